/*
 * Real key and mouse events, sent through xdotool to the virtual display, drive the frame listener
 * here, and the tests read what came of them. Movement, turns and button presses are recorded in
 * `app`; other effects show in Ogre's overlays, camera and materials. Input reaches the listener
 * only when it captures, so helpers render frames or poll until the event has arrived. Tests
 * choose the length of their frames, because speed, coasting and the pause between key presses
 * depend on frame time and not on the clock on the wall.
 */
#include "game/core/QuelmFrameListener.h"
#include "game/gui/HUDGUI.h"
#include "tests/game/core/Keys.h"
#include "tests/support/game/GameTest.h"

#include <OISInputManager.h>
#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <csignal>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

using Ogre::Vector2;
using Ogre::Vector3;

namespace {

// Counts for the whole process and is never set back, so an exact expectation holds only where no
// earlier game in the process has made an input system.
int inputSystemsMade = 0;

} // namespace

// Counts the input systems that the game makes, and hands each request on to the input library.
OIS::InputManager* OIS::InputManager::createInputSystem(ParamList& parameters) {
    using Create = InputManager* (*)(ParamList&);
    // This definition takes the place of the library's, so RTLD_NEXT looks for the next one in the
    // search order; a plain call would come back here. The string is the mangled name with
    // libstdc++'s multimap of strings in it, and must match the library's ABI exactly. The
    // function is a static member, so an ordinary function pointer can hold it.
    static const auto create = reinterpret_cast<Create>(
        dlsym(RTLD_NEXT, "_ZN3OIS12InputManager17createInputSystemERSt8multimapINSt7__cxx1112basic_stringIcSt11char_"
                         "traitsIcESaIcEEES7_St4lessIS7_ESaISt4pairIKS7_S7_EEE"));
    // Without this, a symbol that isn't found would end in a call through null.
    if (!create)
        throw std::runtime_error("the input library has no createInputSystem");
    // Counted before the call, so a request that throws is counted too.
    ++inputSystemsMade;
    return create(parameters);
}

namespace {

/// No file of this process grows past a few bytes while it lives, as on a full disk.
class FullDisk {
public:
    // The member initialisers have run by now, so the signal is already ignored when the limit
    // drops. Only the soft limit changes; the hard one stays, which lets the destructor raise the
    // soft one again without privileges.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        rlimit full = mBefore;
        // Too little for any PNG: its signature and header chunk alone take 33 bytes.
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Undone in reverse: the limit goes first, so that no write can meet it once the signal has
    // its old effect back.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mBefore);
        signal(SIGXFSZ, mSignal);
    }
    // A copy would lift the limit when it died, while the original still counted on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mBefore{};
    void (*mSignal)(int) = signal(SIGXFSZ, SIG_IGN); // A write then fails instead of ending the process.
};

class FrameListenerTest : public GameTest {
protected:
    // Must not be called once mFrameListener has been reset.
    QuelmFrameListener& listener() { return *app.mFrameListener; }

    /// One frame with these keys down. Its default length reaches full speed and outlasts every debounce.
    bool frameWith(std::vector<std::string> keys, float seconds = 1) {
        // Lives until the frame has been rendered, so the keys go up after it. The release is
        // delivered to the listener as well, within this call.
        const HeldKeys held(listener(), std::move(keys));
        return renderFrames(1, seconds);
    }

    // The condition is looked at only after a frame that went through; once the render loop has
    // ended it can't be met.
    bool renderUntil(const std::function<bool()>& condition, float seconds = 1) {
        return waitUntil([&] { return renderFrames(1, seconds) && condition(); });
    }

    // X numbers the left button 1 and the right one 3; any button other than the left is taken for
    // the right. A failed assertion leaves this helper only, not the test.
    void setButton(OIS::MouseButtonID button, bool down) {
        display.xdotool(std::string(down ? "mousedown " : "mouseup ") + (button == OIS::MB_Left ? "1" : "3"));
        ASSERT_TRUE(renderUntil([&] { return listener().mMouse->getMouseState().buttonDown(button) == down; }));
    }

    /// Moves the mouse by (20, 10) and leaves in `app` what that did.
    void moveMouse() {
        renderFrames(1, 10); // Ends any coasting.
        // Cleared after the long frame, so that the last of the coasting isn't taken for the
        // mouse's work.
        app.moved = Vector3::ZERO;
        app.turned = Vector2::ZERO;
        display.xdotool("mousemove_relative 20 10");
        ASSERT_TRUE(renderUntil([&] { return app.moved != Vector3::ZERO || app.turned != Vector2::ZERO; }));
    }

    QuelmGUI& openBrowser() {
        auto* browser = new HUDGUI(&app);
        app.RegisterGUI(browser);
        browser->Enable();
        return *browser;
    }

    static std::string caption(const std::string& element) {
        return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->getCaption();
    }

    static bool statisticsShown() {
        return Ogre::OverlayManager::getSingleton().getByName("Core/DebugOverlay")->isVisible();
    }
};

TEST_F(FrameListenerTest, KeysMoveAHundredUnitsASecond) {
    // One second at full speed gives 100 units, and Shift makes that 1000. Opposite keys don't
    // cancel out: D beats A, S beats W and Next beats Prior. Two directions together aren't
    // shortened to one length, so D and S give 100 on both axes.
    const std::pair<std::vector<std::string>, Vector3> cases[] = {
        {{"w"}, {0, 0, -100}},
        {{"Up"}, {0, 0, -100}},
        {{"Down"}, {0, 0, 100}},
        {{"a"}, {-100, 0, 0}},
        {{"Prior"}, {0, 100, 0}},
        {{"d", "a", "s", "w"}, {100, 0, 100}},
        {{"Next", "Prior"}, {0, -100, 0}},
        {{"Shift_L", "w"}, {0, 0, -1000}},
    };
    for (const auto& [keys, expected] : cases) {
        app.moved = Vector3::ZERO;
        frameWith(keys);
        EXPECT_EQ(app.moved, expected) << testing::PrintToString(keys);
    }
}

// Speed grows with the time a key is held: half a second brings half speed, and 50 x 0.5 is 25.
// The coasting numbers match a factor that falls by 0.3 a second and is applied to the move of the
// frame before: 0.7 x 50 is 35, 0.4 x 35 is 14, and two more seconds take the factor below zero,
// where the player rests.
TEST_F(FrameListenerTest, SpeedBuildsUpOverASecondAndThePlayerCoastsToRest) {
    const auto step = [&](float seconds) {
        app.moved = Vector3::ZERO;
        renderFrames(1, seconds);
        return app.moved.x;
    };
    {
        const HeldKeys held(listener(), {"d"});
        EXPECT_FLOAT_EQ(step(0.5f), 25);
        EXPECT_FLOAT_EQ(step(0.5f), 50);
        EXPECT_FLOAT_EQ(step(0.5f), 50);
    }
    EXPECT_FLOAT_EQ(step(1), 35);
    EXPECT_FLOAT_EQ(step(1), 14);
    EXPECT_EQ(step(2), 0);
}

TEST_F(FrameListenerTest, ArrowKeysTurnTheCameraAboutTheVertical) {
    // Tilts the view first. With a level camera, a turn about its own up axis would look the same
    // as one about the world's vertical.
    app.SelfNode->rotate(app.mCamera->getDerivedRight(), Ogre::Degree(30), Ogre::Node::TS_WORLD);
    const Vector3 before = app.mCamera->getDerivedDirection();

    frameWith({"Shift_L", "Left"}, 2);
    frameWith({"Right"}, 1);
    // At 36 degrees a second, two seconds left and one right leave 72 - 36 = 36 to the left. Shift
    // speeds up walking but not turning.
    const Vector3 expected = Ogre::Quaternion(Ogre::Degree(36), Vector3::UNIT_Y) * before;
    EXPECT_LT(app.mCamera->getDerivedDirection().distance(expected), 1e-4);
    // A level right-hand axis means that the turns added no roll.
    EXPECT_NEAR(app.mCamera->getDerivedRight().y, 0, 1e-4);
}

TEST_F(FrameListenerTest, MouseLooksStrafesOrSlidesByTheButtonsHeld) {
    // With no button held, the mouse only looks: 20 x 0.33 and 10 x 0.33, both negated.
    moveMouse();
    EXPECT_LT(app.turned.distance({-6.6f, -3.3f}), 1e-4);
    EXPECT_EQ(app.moved, Vector3::ZERO);

    // The left button turns and strafes by the same 20 x 0.53, and ignores the vertical part.
    setButton(OIS::MB_Left, true);
    moveMouse();
    EXPECT_LT(app.turned.distance({10.6f, 0}), 1e-4);
    EXPECT_EQ(app.moved, Vector3(10.6f, 0, 0));

    // The left button is still down, so this also shows that the right one wins. It slides by a
    // quarter of the mouse's way, and down on the screen is down in the world.
    setButton(OIS::MB_Right, true);
    moveMouse();
    EXPECT_EQ(app.turned, Vector2::ZERO);
    EXPECT_EQ(app.moved, Vector3(5, -2.5f, 0));

    setButton(OIS::MB_Left, false);
    setButton(OIS::MB_Right, false);
    EXPECT_THAT(app.presses, testing::IsEmpty()) << "presses are only made up while there is a dialog";
}

TEST_F(FrameListenerTest, DebugKeysShareOnePause) {
    EXPECT_TRUE(statisticsShown());
    const HeldKeys held(listener(), {"f", "r"});
    // The first frame hides the statistics. The next two come 0.4 and 0.8 seconds later, within
    // the pause; the fourth comes after 1.2 and shows them again. R is held all along but finds
    // the pause taken by F.
    for (const bool expected : {false, false, false, true}) {
        renderFrames(1, 0.4f);
        EXPECT_EQ(statisticsShown(), expected);
    }
    EXPECT_EQ(app.mCamera->getPolygonMode(), Ogre::PM_SOLID) << "F comes first each time";
}

TEST_F(FrameListenerTest, FilteringAndPolygonModeCycle) {
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    const std::tuple<Ogre::FilterOptions, Ogre::FilterOptions, unsigned, Ogre::PolygonMode> steps[] = {
        {Ogre::FO_LINEAR, Ogre::FO_LINEAR, 1, Ogre::PM_WIREFRAME},
        {Ogre::FO_ANISOTROPIC, Ogre::FO_LINEAR, 1, Ogre::PM_POINTS}, // one sample on the software rasterizer
        {Ogre::FO_LINEAR, Ogre::FO_POINT, 1, Ogre::PM_SOLID},
    };
    // T and R get a long frame each, so that a pause begun by one can't swallow the other. The
    // third round ends in solid polygons again.
    for (const auto& expected : steps) {
        frameWith({"t"});
        frameWith({"r"});
        EXPECT_EQ(std::make_tuple(materials.getDefaultTextureFiltering(Ogre::FT_MIN),
                                  materials.getDefaultTextureFiltering(Ogre::FT_MIP), materials.getDefaultAnisotropy(),
                                  app.mCamera->getPolygonMode()),
                  expected);
    }
}

TEST_F(FrameListenerTest, OverlayShowsStatisticsScreenshotsAndTheDebugString) {
    frameWith({"Print"});
    frameWith({"Print"});
    // The first byte of a PNG isn't a letter; the three after it spell the name.
    EXPECT_EQ(folder.read("screenshot_1.png").substr(1, 3), "PNG");
    EXPECT_EQ(caption("Core/DebugText"), "Saved: screenshot_2.png");
    EXPECT_THAT(caption("Core/WorstFps"), testing::MatchesRegex("Worst FPS: [0-9.]+ [0-9]+ ms"));
    EXPECT_THAT(caption("Core/NumBatches"), testing::MatchesRegex("Batch Count: [1-9][0-9]*"));

    frameWith({"p"});
    EXPECT_EQ(caption("Core/DebugText"), "debug string");
    frameWith({"p"});
    EXPECT_EQ(caption("Core/DebugText"), "");
}

TEST_F(FrameListenerTest, PrintTakesTheNextFreeNameAndWritesOverNothing) {
    const fs::path here = folder.path();
    folder.write("screenshot_1.png", "a picture");
    // Writing a file below this path makes screenshot_2.png a folder, which takes up the name as
    // well.
    folder.write("screenshot_2.png/in the way", "a folder");
    // The link points nowhere, so a check that follows links finds nothing there, and a picture
    // written through it would land elsewhere.
    fs::create_symlink(here / "elsewhere" / "picture.png", here / "screenshot_3.png");
    frameWith({"Print"});
    EXPECT_EQ(caption("Core/DebugText"), "Saved: screenshot_4.png");
    EXPECT_EQ(folder.read("screenshot_4.png").substr(1, 3), "PNG");
    EXPECT_EQ(folder.read("screenshot_1.png"), "a picture");
    EXPECT_EQ(folder.read("screenshot_2.png/in the way"), "a folder");
    EXPECT_FALSE(fs::exists(here / "elsewhere"));

    // The next name is taken while the game runs.
    folder.write("screenshot_5.png", "another program's picture");
    frameWith({"Print"});
    EXPECT_EQ(caption("Core/DebugText"), "Saved: screenshot_6.png");
    EXPECT_EQ(folder.read("screenshot_5.png"), "another program's picture");

    {
        // The block ends before the checks, because the limit would also cut off a test report
        // that goes to a file.
        const FullDisk full;
        frameWith({"Print"});
    }
    EXPECT_EQ(caption("Core/DebugText"), "Could not save: screenshot_7.png");
    // The few bytes that still fitted must not stay behind as a broken picture.
    EXPECT_FALSE(fs::exists(here / "screenshot_7.png"));
    EXPECT_EQ(folder.read("screenshot_6.png").substr(1, 3), "PNG");
    // A failure uses up no number: 7 is free again and is taken now.
    frameWith({"Print"});
    EXPECT_EQ(caption("Core/DebugText"), "Saved: screenshot_7.png");
}

TEST_F(FrameListenerTest, ModalDialogStopsThePlayerAndTakesEscape) {
    QuelmGUI& browser = openBrowser();
    EXPECT_TRUE(frameWith({"w", "f"}));
    EXPECT_EQ(app.moved, Vector3::ZERO);
    EXPECT_TRUE(statisticsShown());

    setButton(OIS::MB_Left, true);
    setButton(OIS::MB_Left, false);
    EXPECT_THAT(app.presses, testing::ElementsAre(OIS::MB_Left));

    // The release closes the dialog from inside the keyboard's own event delivery.
    EXPECT_TRUE(frameWith({"Escape"}));
    EXPECT_TRUE(browser.HasClosed());
    EXPECT_FALSE(listener().mKeyboard->buffered());

    // Presses are still recorded after the dialog has closed.
    setButton(OIS::MB_Right, true);
    setButton(OIS::MB_Right, false);
    EXPECT_THAT(app.presses, testing::ElementsAre(OIS::MB_Left, OIS::MB_Right));
    EXPECT_FALSE(frameWith({"Escape"}));
}

TEST_F(FrameListenerTest, ResizingTheWindowKeepsThePictureAndTheMouseInShape) {
    display.resizeWindow("OGRE Render Window", 1000, 500);
    // The new size arrives as a window event, which takes frames to come through.
    ASSERT_TRUE(renderUntil([&] { return app.mWindow->getWidth() == 1000; }));
    EXPECT_EQ(listener().mMouse->getMouseState().width, 1000);
    EXPECT_FLOAT_EQ(app.mCamera->getAspectRatio(), 2);
}

TEST_F(FrameListenerTest, StartUpMakesOneInputSystemAndEachChangeOfModeOneMore) {
    EXPECT_EQ(inputSystemsMade, 1);
    EXPECT_FALSE(listener().mKeyboard->buffered());

    // A dialog needs buffered keys, and the change of mode costs a whole new input system.
    openBrowser();
    EXPECT_EQ(inputSystemsMade, 2);
    EXPECT_TRUE(listener().mKeyboard->buffered());
}

TEST_F(FrameListenerTest, ClosingTheWindowEndsTheLoopAndReleasesTheInput) {
    QuelmGUI& browser = openBrowser();
    display.closeWindow("OGRE Render Window");
    ASSERT_TRUE(waitUntil([] { return !renderFrames(); }));

    // Closing a dialog normally puts the keyboard back to unbuffered. With the window gone, that
    // must not bring a new keyboard into being.
    browser.CloseGUI();
    EXPECT_EQ(listener().mKeyboard, nullptr);
}

TEST_F(FrameListenerTest, LetsGoOfKeyboardAndMouseWhileTheWindowStillStands) {
    EXPECT_TRUE(display.inputIsGrabbed());
    // Ogre's root keeps a plain pointer to the listener, so it has to forget it before the
    // listener is destroyed.
    app.mRoot->removeFrameListener(&listener());
    app.mFrameListener.reset();
    EXPECT_FALSE(display.inputIsGrabbed());
}

} // namespace
