/*
 * Makes a context on the given device current and lends sources out against a count; the
 * destructor takes down the context before the device.
 */
#include "kits/ogreal/Device.h"

namespace OgreAL {

Device::Device(ALCdevice* device, std::vector<ALCint> contextAttributes, int maxSources)
    : mDevice(device), mFreeSources(maxSources) {
    if (!mDevice)
        return;
    // OpenAL reads the attribute list up to a zero, so even an empty list needs one.
    contextAttributes.push_back(0);
    mContext = alcCreateContext(mDevice, contextAttributes.data());
    if (mContext)
        alcMakeContextCurrent(mContext);
}

Device::~Device() {
    if (mContext) {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
    }
    if (mDevice)
        alcCloseDevice(mDevice);
}

ALuint Device::acquireSource() {
    if (mFreeSources <= 0)
        return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    // A failed request leaves the count as it was.
    if (source)
        --mFreeSources;
    return source;
}

void Device::releaseSource(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    alDeleteSources(1, &source);
    ++mFreeSources;
}

} // namespace OgreAL
