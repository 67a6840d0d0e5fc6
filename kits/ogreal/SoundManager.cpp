/*
 * Keeps sounds by name and drives them from the engine's frame events: at the start of a frame the
 * listener is updated first, then the sounds. Without an open device the frame event does nothing.
 * Members are destroyed in reverse order, so the sounds give back their sources while the device
 * is still open.
 */
#include "kits/ogreal/SoundManager.h"

#include "kits/ogreal/Device.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

namespace OgreAL {

SoundManager::SoundManager(const std::string& deviceName, int maxSources)
    : SoundManager(alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str()), {}, maxSources) {}

SoundManager::SoundManager(ALCdevice* device, std::vector<ALCint> contextAttributes, int maxSources)
    : mDevice(std::make_unique<Device>(device, std::move(contextAttributes), maxSources)) {
    if (!mDevice->isOpen())
        Ogre::LogManager::getSingleton().logMessage("OgreAL: no sound device, all sounds are silent");
    Ogre::Root::getSingleton().addFrameListener(this);
}

SoundManager::~SoundManager() {
    Ogre::Root::getSingleton().removeFrameListener(this);
}

Sound* SoundManager::createSound(const std::string& name, const std::string& file, bool loop, bool stream) {
    if (getSound(name))
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "There already is a sound named \"" + name + "\"");
    // The constructor is private to this friend, out of reach of `std::make_unique`.
    std::unique_ptr<Sound> sound(new Sound(*mDevice, name, file, loop, stream));
    return mSounds.emplace(name, std::move(sound)).first->second.get();
}

Sound* SoundManager::getSound(const std::string& name) const {
    const auto found = mSounds.find(name);
    return found == mSounds.end() ? nullptr : found->second.get();
}

void SoundManager::destroySound(const std::string& name) {
    // Erasing deletes the sound, which stops it; pointers handed out for it are invalid from then
    // on.
    if (const auto found = mSounds.find(name); found != mSounds.end())
        mSounds.erase(found);
}

bool SoundManager::frameStarted(const Ogre::FrameEvent&) {
    if (!mDevice->isOpen())
        return true;
    mListener.update();
    for (const auto& [name, sound] : mSounds)
        sound->update();
    // False would end the engine's rendering loop.
    return true;
}

} // namespace OgreAL
