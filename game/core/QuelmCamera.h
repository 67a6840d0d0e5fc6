#pragma once

#include <OgrePrerequisites.h>

/// Gives the player's camera its clip distances and its first direction.
class QuelmCamera {
public:
    /// The flag has no effect, here and in createCamera.
    QuelmCamera(Ogre::Camera* camera, bool flag);

    void createCamera(bool flag);

    Ogre::Camera* mCamera;
};
