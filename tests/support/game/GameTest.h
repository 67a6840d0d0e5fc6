#pragma once

#include "game/core/QuelmApplication.h"
#include "tests/support/engine/EngineHarness.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

/// The application with nothing in its scene but the player's node, which carries the camera. It notes what the
/// frame listener hands it and does nothing about it.
class EmptyGame : public QuelmApplication {
public:
    void createScene() override {
        mp_cameraNode = SelfNode = CreateChildSceneNode("CameraNode");
        SelfNode->attachObject(mCamera);
    }
    bool frameStarted(const Ogre::FrameEvent&) override { return true; }
    bool frameRenderingQueued(const Ogre::FrameEvent&, bool bExiting) override { return !bExiting; }
    bool frameEnded(const Ogre::FrameEvent&) override { return true; }
    std::string GetDebugString() override { return "debug string"; }
    void moveCamera(const Ogre::Radian& yaw, const Ogre::Radian& pitch, const Ogre::Vector3& motion) override {
        turned += Ogre::Vector2(yaw.valueDegrees(), pitch.valueDegrees());
        moved += motion;
    }
    bool OnMouseDown(int button) override {
        presses.push_back(button);
        return true;
    }
    void PlaySound(const std::string&) override {}

    Ogre::Vector2 turned = Ogre::Vector2::ZERO; ///< Yaw and pitch so far, in degrees.
    Ogre::Vector3 moved = Ogre::Vector3::ZERO;
    std::vector<int> presses;
};

/// A game of the given class after its real start-up, before its first frame.
template <class Game>
class StartedGameTest : public testing::Test, public EngineHarness {
protected:
    void SetUp() override { ASSERT_TRUE(app.setup()); }

    Picture picture() const { return pictureOf(app.mWindow); }

    Game app;
};

using GameTest = StartedGameTest<EmptyGame>;
