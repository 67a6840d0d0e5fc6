#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

namespace OgreAL {

/// An OpenAL device with its context, current for as long as this lives. It lends out a limited number of sources.
class Device {
public:
    /// Takes `device` over; it may be null.
    Device(ALCdevice* device, std::vector<ALCint> contextAttributes, int maxSources);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// While false, no OpenAL call may be made.
    bool isOpen() const { return mContext != nullptr; }

    /// A fresh source, or 0 if none is left.
    ALuint acquireSource();

    /// Stops the source, which lets go of its buffers.
    void releaseSource(ALuint source);

private:
    ALCdevice* mDevice;
    ALCcontext* mContext = nullptr;
    int mFreeSources;
};

} // namespace OgreAL
