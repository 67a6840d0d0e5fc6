#pragma once

#include "kits/ogreal/AudioObject.h"

#include <exception>
#include <memory>
#include <string>

namespace OgreAL {

class Device;
class Track;

/// One sound file, made and owned by the sound manager. A mono sound is heard from the scene node it is attached to
/// and fades beyond 100 units; a stereo sound is heard as recorded. A silent sound, one that has no device or whose
/// file could not be read, takes every setting and never plays.
class Sound : public AudioObject {
public:
    ~Sound() override;

    /// Starts from the beginning; a sound that is playing plays on. False if it is silent or no source is free.
    bool play();
    void stop();

    /// True from `play` until `stop`, or until the first frame after the sound's end.
    bool isPlaying() const { return mSource != 0; }
    bool isSilent() const { return mTrack == nullptr; }
    bool isLooping() const { return mLoop; }
    bool isStreaming() const { return mStream; }

    /// 1 is as recorded, 0 or less is mute.
    void setGain(float gain);
    float getGain() const { return mGain; }

    /// The sound's position then counts from the listener, so that one on no node is heard alike everywhere.
    void setRelativeToListener(bool relative);
    bool isRelativeToListener() const { return mRelative; }

private:
    friend class SoundManager;

    Sound(Device& device, const std::string& name, const std::string& file, bool loop, bool stream);
    void update();
    void applySettings() const;
    void fallSilent(const std::exception& reason);

    Device& mDevice;
    std::string mFile;
    std::unique_ptr<Track> mTrack;
    unsigned mSource = 0;
    bool mLoop;
    bool mStream;
    float mGain = 1;
    bool mRelative = false;
};

} // namespace OgreAL
