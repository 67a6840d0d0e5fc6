/*
 * Ties a track to a source that is borrowed from the device only while the sound plays. `play`
 * borrows and starts it, `update` moves it with the node and feeds it once a frame, and `stop`
 * gives it back. A nonzero `mSource` marks a playing sound, a null `mTrack` a silent one. Whatever
 * the track throws ends in `fallSilent`, from which there is no way back.
 */
#include "kits/ogreal/Sound.h"

#include "kits/ogreal/Device.h"
#include "kits/ogreal/Track.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <utility>

namespace OgreAL {
namespace {

constexpr float FullVolumeDistance = 100;

} // namespace

Sound::Sound(Device& device, const std::string& name, const std::string& file, bool loop, bool stream)
    : AudioObject(name), mDevice(device), mFile(file), mLoop(loop), mStream(stream) {
    if (!mDevice.isOpen())
        return;
    try {
        mTrack = Track::open(file, loop, stream);
    } catch (const std::exception& error) {
        fallSilent(error);
    }
}

Sound::~Sound() {
    stop();
}

bool Sound::play() {
    // A sound that has ended since the last frame starts again.
    update();
    if (isPlaying())
        return true;
    if (isSilent())
        return false;
    mSource = mDevice.acquireSource();
    if (!mSource)
        return false;

    // Set before the start, so that the first samples already have the right gain and place.
    applySettings();
    try {
        mTrack->start(mSource);
    } catch (const std::exception& error) {
        fallSilent(error);
    }
    return isPlaying();
}

void Sound::stop() {
    if (isPlaying())
        mDevice.releaseSource(std::exchange(mSource, 0));
}

void Sound::setGain(float gain) {
    mGain = std::max(0.0f, gain);
    applySettings();
}

void Sound::setRelativeToListener(bool relative) {
    mRelative = relative;
    applySettings();
}

void Sound::update() {
    if (!isPlaying())
        return;
    applySettings();
    try {
        if (!mTrack->feed(mSource))
            stop();
    } catch (const std::exception& error) {
        fallSilent(error);
    }
}

void Sound::applySettings() const {
    if (!isPlaying())
        return;
    alSourcef(mSource, AL_GAIN, mGain);
    alSourcef(mSource, AL_REFERENCE_DISTANCE, FullVolumeDistance);
    alSourcei(mSource, AL_SOURCE_RELATIVE, mRelative);
    alSourcefv(mSource, AL_POSITION, getWorldPosition().ptr());
}

void Sound::fallSilent(const std::exception& reason) {
    // The source goes first: OpenAL refuses to delete buffers that a source still holds.
    stop();
    mTrack.reset();
    Ogre::LogManager::getSingleton().logMessage("OgreAL: cannot play \"" + mFile + "\": " + reason.what());
}

} // namespace OgreAL
