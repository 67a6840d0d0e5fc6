/*
 * Places a movable object by its parent node, and keeps it out of scene queries and shadow
 * casting. Without a parent it counts as standing unrotated at the origin.
 */
#include "kits/ogreal/AudioObject.h"

#include <OgreNode.h>

namespace OgreAL {

AudioObject::AudioObject(const std::string& name) : MovableObject(name) {
    setQueryFlags(0);
    setCastShadows(false);
}

const Ogre::String& AudioObject::getMovableType() const {
    static const Ogre::String type = "OgreAL";
    return type;
}

Ogre::Vector3 AudioObject::getWorldPosition() const {
    return mParentNode ? mParentNode->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

Ogre::Quaternion AudioObject::getWorldOrientation() const {
    return mParentNode ? mParentNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}

} // namespace OgreAL
