#pragma once

#include "tests/support/engine/EngineHarness.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

namespace Ogre {
class OverlaySystem;
}

/// The real engine without the game: an 800 x 600 window, an empty scene with a black background, and a camera at
/// the origin that looks down the negative Z axis.
class EngineTest : public testing::Test, public EngineHarness {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Initialises the resource groups. What must come before that goes into a derived fixture's constructor.
    void SetUp() override;

    Picture picture() const { return pictureOf(window); }

    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::OverlaySystem> overlaySystem;
    Ogre::RenderWindow* window;
    Ogre::SceneManager* sceneMgr;
    Ogre::Camera* camera;
    Ogre::SceneNode* cameraNode;
    Ogre::Viewport* viewport;
};
