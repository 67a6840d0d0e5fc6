/*
 * Runs playGame with a game whose listener throws while the window closes, after a loop that stops
 * at its first frame. The error must turn into the exit code and one line on stderr, and dialogs,
 * root and input must be gone all the same.
 */
#include "game/core/PlayGame.h"
#include "game/core/QuelmFrameListener.h"
#include "game/gui/GUI_Invo.h"
#include "tests/support/game/GameTest.h"

#include <OgreException.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// Lets go of the input, and then reports that it couldn't.
class StuckListener : public QuelmFrameListener {
public:
    using QuelmFrameListener::QuelmFrameListener;
    void windowClosed(Ogre::RenderWindow* window) override {
        // The base class comes first: an exception thrown before it would leave the input grabbed.
        QuelmFrameListener::windowClosed(window);
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "the input is stuck");
    }
};

/// Plays one frame with a dialog open, and its input fails at the end.
class StuckGame : public EmptyGame {
public:
    void createFrameListener() override {
        // The game owns the listener; the root only gets a plain pointer.
        mFrameListener = std::make_unique<StuckListener>(this, mWindow, mCamera, false, false, false);
        mRoot->addFrameListener(mFrameListener.get());
    }
    void createScene() override {
        EmptyGame::createScene();
        auto* inventory = new GUI_Invo(this);
        RegisterGUI(inventory);
        inventory->Enable();
    }
    bool frameStarted(const Ogre::FrameEvent&) override { return false; }
};

TEST(PlayGame, AnErrorInTheTeardownIsReportedAndTheRestIsStillTakenDown) {
    EngineHarness engine;
    StuckGame game;
    // Capturing starts after the game is built, so the exact comparison covers playGame alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(playGame(game), EXIT_FAILURE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quelmgame: the input is stuck\n");
    EXPECT_TRUE(game.m_GUIs.IsEmpty());
    EXPECT_EQ(game.mRoot, nullptr);
    EXPECT_FALSE(engine.display.inputIsGrabbed());
}

} // namespace
