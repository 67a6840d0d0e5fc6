/*
 * Covers what dialogs share through QuelmGUI: one GUI manager, a stack of sheets, input,
 * placement, backgrounds and render textures. Enable() builds a dialog's widgets and puts its
 * sheet on top; Disable() or destruction takes it out of the stack and uncovers the one below.
 * Most tests use a minimal dialog, and the inventory and the gadget follow as real ones.
 */
#include "game/gui/GUI_Gadget.h"
#include "game/gui/GUI_Invo.h"
#include "tests/game/gui/DialogTest.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>

using namespace QuickGUI;
using Dialogs = DialogTest;

namespace {

/// A dialog with a scroll bar in its panel's corner.
struct Plain : QuelmGUI {
    // An empty panel rectangle makes the panel fill the window. The rectangle is stored here
    // because the panel is not built until Enable().
    explicit Plain(QuelmApplication* app, const std::string& name = "Plain", const Rect& panel = {},
                   bool background = false, bool modal = false)
        : QuelmGUI(name, app, background, modal) {
        mControlPanelRect = panel;
    }
    void _defineGUI() override { bar = mControlPanel->createHScrollBar(freshDesc<HScrollBarDesc>()); }

    using QuelmGUI::mControlPanel;
    // Null until _defineGUI() has run.
    HScrollBar* bar = nullptr;
};

struct Inventory : GUI_Invo {
    using GUI_Invo::GUI_Invo, GUI_Invo::mActionsLabel, GUI_Invo::mItemNameLabel, GUI_Invo::mSheet;
};

struct Gadget : GUI_Gadget {
    using GUI_Gadget::GUI_Gadget, GUI_Gadget::mButton;
};

} // namespace

TEST_F(Dialogs, RemovingTheShownDialogUncoversTheOneEnabledLast) {
    Plain second(&app, "second");
    // Built in another order than they are enabled, to show that the order of Enable() calls
    // decides which sheet lies on top.
    Plain first(&app, "first");
    auto third = std::make_unique<Plain>(&app, "third");
    auto fourth = std::make_unique<Plain>(&app, "fourth");
    for (Plain* dialog : {&first, &second, third.get(), fourth.get()})
        dialog->Enable();
    EXPECT_EQ(logged("Create QuickGUI Manager"), 1);
    EXPECT_EQ(logged("defineGUI()"), 4);

    // Removing a covered dialog must leave the shown one alone and drop its own place in the
    // stack, so that second, not third, appears next.
    third.reset();
    EXPECT_EQ(shownSheet()->getName(), "fourth");
    fourth.reset();
    EXPECT_EQ(shownSheet()->getName(), "second");
    second.Disable();
    EXPECT_FALSE(second.TakingInput());
    EXPECT_EQ(shownSheet()->getName(), "first");
    first.Disable();
    EXPECT_EQ(shownSheet(), nullptr);
}

TEST_F(Dialogs, OnlyAModalDialogTakesTheInputAndClosesOnEscape) {
    for (const bool modal : {false, true}) {
        Plain dialog(&app, "Plain", {}, false, modal);
        // Not enabled yet, so the dialog must refuse the event.
        EXPECT_FALSE(dialog.MouseDown(OIS::MB_Left));
        dialog.Enable();
        EXPECT_EQ(app.mFrameListener->mKeyboard->buffered(), modal);
        EXPECT_EQ(shownSheet()->getCursorVisible(), modal);

        // Neither pressing Escape nor releasing another key closes the dialog; releasing Escape
        // does, if it is modal.
        dialog.KeyDown(OIS::KC_ESCAPE);
        dialog.KeyUp(OIS::KC_RETURN);
        EXPECT_FALSE(dialog.HasClosed());
        dialog.KeyUp(OIS::KC_ESCAPE);
        EXPECT_EQ(dialog.HasClosed(), modal);
        // Closing is not disabling: the dialog still reports that it takes input, though the
        // keyboard is already unbuffered.
        EXPECT_TRUE(dialog.TakingInput());
        EXPECT_FALSE(app.mFrameListener->mKeyboard->buffered());
    }
}

TEST_F(Dialogs, ANotchOfTheWheelOfferedToEveryDialogActsOnce) {
    Plain* const dialogs[] = {open<Plain>(), open<Plain>(), open<Plain>()};
    for (const Plain* dialog : dialogs)
        dialog->MouseMove(50, 10, -120);
    // One notch moves the bar by 0.05. If each of the three calls acted on the shown sheet, it
    // would stand at 0.15.
    EXPECT_FLOAT_EQ(dialogs[2]->bar->getPercentage(), 0.05f);
    EXPECT_EQ(dialogs[0]->bar->getPercentage(), 0);
}

TEST_F(Dialogs, PlacesFollowFromTheWindowSize) {
    Plain* dialog = open<Plain>();
    EXPECT_EQ(dialog->mControlPanel->getScreenDimensions(), Rect(0, 0, 800, 600));
    EXPECT_EQ(dialog->GetCenter(), Point(400, 300));

    Rect rect;
    dialog->GetCenterRect(rect, 45, 250);
    // (800 - 45) / 2 = 377.5 becomes 377. A rectangle wider than the window gets a negative place:
    // (800 - 803) / 2 = -1.5 becomes -1, rounded towards zero.
    EXPECT_EQ(rect, Rect(377, 175, 45, 250));
    dialog->GetCenterRect(rect, 803, 600);
    EXPECT_EQ(rect, Rect(-1, 0, 803, 600));

    CKiv::Rect2dU smaller(10, 20, 300, 200);
    EXPECT_TRUE(dialog->Resize(smaller));
    renderFrames();
    EXPECT_EQ(shownSheet()->getScreenDimensions(), Rect(10, 20, 300, 200));
}

TEST_F(Dialogs, TheBackgroundPictureCoversThePanel) {
    Ogre::Image white(Ogre::PF_BYTE_RGB, 8, 8);
    white.setTo(Ogre::ColourValue::White);
    folder.write("art/readme", "");
    // The file name is the dialog's name with _dlg.jpg added. It is saved before the folder is
    // added as a resource location, because Ogre lists a folder's files at that moment.
    white.save("art/Shop_dlg.jpg");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation("art", "FileSystem", "Art");

    Plain* dialog = open<Plain>("Shop", Rect(100, 50, 300, 200), true);
    // The bar lies on the panel and would hide part of the picture. The exact count of 300 * 200
    // then shows that the picture fills the panel and goes no further.
    dialog->DestroyWidget(dialog->bar);
    const Picture shown = nextPicture();
    EXPECT_GT(shown.average({100, 50, 300, 200}).brightness(), 250);
    EXPECT_EQ(litPixels(shown, shown.whole()), 300 * 200);
}

TEST_F(Dialogs, ARenderTextureIsMadeOnce) {
    Plain dialog(&app);
    dialog._createRenderToTexture(app.mCamera, "Preview", 64, 32, 0x10);
    // The name is taken, so this call must change nothing: not the size, the number of viewports
    // or the mask.
    dialog._createRenderToTexture(app.mCamera, "Preview", 8, 8, 0x20);

    auto* target = Ogre::TextureManager::getSingleton().getByName("Preview")->getBuffer()->getRenderTarget();
    EXPECT_EQ(target->getWidth(), 64u);
    ASSERT_EQ(target->getNumViewports(), 1);
    EXPECT_EQ(target->getViewport(0)->getVisibilityMask(), 0x10u);
}

TEST_F(Dialogs, InventoriesStackUpAndShowTheirHelp) {
    open<Inventory>();
    const Picture one = nextPicture();
    Inventory* last = open<Inventory>();

    EXPECT_EQ(shownSheet(), last->mSheet);
    // The second inventory hides the first exactly, so the picture does not change.
    EXPECT_EQ(nextPicture().differences(one, one.whole(), 0), 0);
    EXPECT_EQ(last->mActionsLabel->getText().asUTF8(), "(E) Use     (D) Drop    (F) Favorites");
    EXPECT_EQ(last->mItemNameLabel->getText().asUTF8(), "Current Item: ");
    EXPECT_GT(litPixels(one, {100, 502, 100, 15}), 100);
    EXPECT_GT(litPixels(one, {250, 250, 80, 15}), 100);
}

TEST_F(Dialogs, TheGadgetShowsItsCompassAndClosesByItsButton) {
    Gadget* gadget = open<Gadget>();
    const Picture shown = nextPicture();
    EXPECT_GT(litPixels(shown, {20, 60, 150, 200}), 1000);
    // The gadget keeps to the left; nothing from column 250 on may be lit.
    EXPECT_EQ(litPixels(shown, {250, 0, 550, 600}), 0);

    click(gadget->mButton);
    EXPECT_TRUE(gadget->HasClosed());
    EXPECT_EQ(logged("CLOSING GADGET  GUI"), 1);
}

// Uses no fixture, because two applications are started in turn. At the end of the block the
// dialog goes before the app, and the shared manager pointer must then be null, or the second run
// would use a manager of an engine that is gone. The log spans both runs, so the count equals the
// run.
TEST(DialogsAcrossEngines, EachEngineGetsItsOwnManager) {
    EngineHarness harness;
    for (int run = 1; run <= 2; ++run) {
        {
            EmptyGame app;
            ASSERT_TRUE(app.setup());
            Plain dialog(&app);
            dialog.Enable();
            harness.renderFrames(2);
            EXPECT_GT(harness.pictureOf(app.mWindow).at(400, 0).brightness(), 40);
        }
        EXPECT_EQ(QuelmGUI::mQuickGUIManager, nullptr);
        EXPECT_EQ(harness.logged("Create QuickGUI Manager"), run);
    }
}
