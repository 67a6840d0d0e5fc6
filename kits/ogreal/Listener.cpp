/*
 * Turns the node's orientation and position into OpenAL's listener state; the sound manager calls
 * for it at the start of a frame, before it updates the sounds.
 */
#include "kits/ogreal/Listener.h"

#include <AL/al.h>

namespace OgreAL {

Listener::Listener() : AudioObject("OgreAL/Listener") {}

void Listener::update() const {
    const Ogre::Quaternion orientation = getWorldOrientation();
    const Ogre::Vector3 ahead = -orientation.zAxis();
    const Ogre::Vector3 up = orientation.yAxis();
    // Without a turn this is 0, 0, -1 and 0, 1, 0.
    const ALfloat aheadAndUp[] = {ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, aheadAndUp);
    alListenerfv(AL_POSITION, getWorldPosition().ptr());
}

} // namespace OgreAL
