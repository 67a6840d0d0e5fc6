#pragma once

#include "kits/skyx/ColorGradient.h"

#include <OgreFrameListener.h>

/// Drives the scene's lights "Sun", "SkyLight" and "Moon" and its texture shadows from the global sky. The lights and
/// the sky must exist while the listener is registered with the root.
class SkyListener : public Ogre::FrameListener {
public:
    SkyListener(Ogre::Camera* cam, Ogre::SceneManager* sm);

    /// Lifts the camera above the world geometry below it, then runs the two updates. Always true.
    bool frameStarted(const Ogre::FrameEvent& e) override;

    /// Colours and places the lights, and switches shadows off while the sun is well below the horizon.
    void updateEnvironmentLighting();

    /// Far from the middle of the world, moves the sun's shadow distance one step along with the camera's.
    void updateShadowFarDistance();

private:
    void keepCameraAboveGround();
    void switchShadows(bool off);

    Ogre::SceneManager* mSceneMgr;
    Ogre::Camera* mCamera;
    float mLastPositionLength; ///< The camera's distance from the middle, as far as the shadows have followed it.
    float mKeyBuffer = -1;
    bool mForceDisableShadows = true;
    SkyX::ColorGradient mSunGradient;
    SkyX::ColorGradient mAmbientGradient;
};
