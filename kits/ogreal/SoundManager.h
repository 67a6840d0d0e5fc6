#pragma once

#include "kits/ogreal/Listener.h"
#include "kits/ogreal/Sound.h"

#include <AL/alc.h>
#include <OgreFrameListener.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OgreAL {

/// Owns the sound device, the listener and the sounds, and keeps them up to date as a frame listener of the engine's
/// root. Make one at a time, after the root, and delete it before the root. Without a device it logs one line and
/// all its sounds are silent.
class SoundManager : public Ogre::FrameListener {
public:
    /// The empty name is the default device. At most `maxSources` sounds play at once.
    SoundManager(const std::string& deviceName, int maxSources);

    /// Takes over a device that is already open and needs context attributes (name and value by turns), such as a
    /// loopback device.
    SoundManager(ALCdevice* device, std::vector<ALCint> contextAttributes, int maxSources);
    ~SoundManager() override;

    /// A stopped sound of an Ogg Vorbis resource, decoded bit by bit while it plays if `stream`, else whole and at
    /// once. Never null: a missing or damaged file is logged and gives a silent sound. Throws if the name is taken.
    Sound* createSound(const std::string& name, const std::string& file, bool loop = false, bool stream = false);

    /// Null if there is none of that name.
    Sound* getSound(const std::string& name) const;

    /// Does nothing if there is none of that name.
    void destroySound(const std::string& name);

    Listener* getListener() { return &mListener; }

    bool frameStarted(const Ogre::FrameEvent& event) override;

private:
    std::unique_ptr<Device> mDevice;
    Listener mListener;
    std::map<std::string, std::unique_ptr<Sound>> mSounds;
};

} // namespace OgreAL
