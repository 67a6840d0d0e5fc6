#include "game/core/QuelmCamera.h"

#include "game/core/Deprecated.h"
#include "game/core/Log.h"

#include <OgreCamera.h>

namespace {

// Nearer than the 2.5 units at which a wall ahead stops the player, and well short of the ground 10 units below the
// eye.
constexpr Ogre::Real NearClip = 2;
constexpr Ogre::Real FarClip = 30000;

} // namespace

QuelmCamera::QuelmCamera(Ogre::Camera* camera, bool flag) : mCamera(camera) {
    logMessage("Create camera");
    createCamera(flag);
}

void QuelmCamera::createCamera(bool) {
    logMessage("Create camera");
    mCamera->setFarClipDistance(FarClip);
    mCamera->setNearClipDistance(NearClip);
    QUELM_DEPRECATED_BEGIN
    mCamera->setDirection(1, 0, 1);
    QUELM_DEPRECATED_END
}
