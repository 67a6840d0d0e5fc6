/*
 * Works the animation browser with real mouse and key events while an inventory dialog lies
 * beneath it. Events pass through the window system and take effect some frames later, so tests
 * render until a condition holds before they check the outcome. With two dialogs offered each
 * event, a doubled reaction would show up in the checks.
 */
#include "game/gui/HUDGUI.h"
#include "game/gui/GUI_Invo.h"
#include "tests/game/gui/DialogTest.h"

using namespace QuickGUI;

namespace {

// The using declarations make inherited protected members public, so that tests can reach the
// widgets.
struct OpenBrowser : HUDGUI {
    using HUDGUI::HUDGUI, HUDGUI::mAnimationList, HUDGUI::mAnimationSpeedScrollBar, HUDGUI::mControlPanel,
        HUDGUI::mLoopCheckBox, HUDGUI::mMeshList, HUDGUI::mPlayButton, HUDGUI::mTimePositionScrollBar,
        HUDGUI::mTimePositionTextBox;
};

/// The browser, over another dialog that is offered every event as well.
class Browser : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Opened first, so that the browser ends up on top.
        open<GUI_Invo>();
        hud = open<OpenBrowser>();
    }

    std::string timeText() const { return hud->mTimePositionTextBox->getText(); }

    // A timeout inside renderUntil() ends only that helper, so the lines after it still run.
    // Closing must also switch the keyboard back to unbuffered input.
    void expectClosed() {
        renderUntil([&] { return hud->HasClosed(); });
        renderFrames();
        EXPECT_FALSE(app.mFrameListener->mKeyboard->buffered());
    }

    OpenBrowser* hud = nullptr;
};

} // namespace

TEST_F(Browser, ClosesByItsMenu) {
    // With the menu shut this spot does nothing. The click at (20, 10) opens the menu, and the
    // same spot then holds the entry that closes the browser.
    click({20, 35});
    click({20, 10});
    EXPECT_FALSE(hud->HasClosed());
    click({20, 35});
    expectClosed();
}

TEST_F(Browser, ClosesByQuitAndTheClickStillReachesTheGame) {
    click(hud->mPlayButton);
    expectClosed();
    // Exactly one press may arrive, although two dialogs were offered it.
    EXPECT_EQ(app.presses, std::vector<int>{OIS::MB_Left});
}

TEST_F(Browser, ClosesByEscapeWithoutEndingTheGame) {
    display.xdotool("key Escape");
    expectClosed();
}

TEST_F(Browser, EachClickAndKeyActsOnce) {
    // The box starts out checked, so a click that acted twice would leave it checked.
    click(hud->mLoopCheckBox);
    EXPECT_FALSE(hud->mLoopCheckBox->getChecked());

    click(hud->mTimePositionTextBox);
    display.xdotool("key 1 period x period 5");
    // The 5 is typed last, so once it shows, the earlier keys have been handled, including the
    // rejected x and second period.
    renderUntil([&] { return timeText().find('5') != std::string::npos; });
    EXPECT_EQ(timeText(), "1.5");
}

TEST_F(Browser, TheTimeFieldTakesSixCharactersOfANumber) {
    const struct {
        char const* text;
        char typed;
        bool accepted;
    } cases[] = {
        {"", '0', true},    {"12345", '9', true}, {"123456", '7', false}, {"12345", '.', true}, {"123456", '.', false},
        {"1.", '.', false}, {"", '/', false},     {"", ':', false},       {"", '-', false},
    };
    for (const auto& [text, typed, accepted] : cases)
        EXPECT_EQ(hud->timeInputValidator(typed, 0, text), accepted) << text << " + " << typed;
}

TEST_F(Browser, ThePositionBarZeroesTheTimeAndANewSelectionRewindsIt) {
    hud->mTimePositionTextBox->setText("42");
    EXPECT_EQ(hud->mAnimationSpeedScrollBar->getPercentage(), 0.5f);

    hud->enableAnimationControls(false);
    // Disabled controls must ignore the click, so 42 stays. Enabled, the same click moves the bar
    // and sets the time to 0.
    click(hud->mTimePositionScrollBar);
    EXPECT_EQ(timeText(), "42");
    hud->enableAnimationControls(true);
    click(hud->mTimePositionScrollBar);
    EXPECT_EQ(timeText(), "0");
    EXPECT_GT(hud->mTimePositionScrollBar->getPercentage(), 0);

    hud->mAnimationList->addItem("Dance");
    click(hud->mAnimationList->getScreenDimensions().position + Point(150, 10));
    EXPECT_EQ(hud->mTimePositionScrollBar->getPercentage(), 0);
}

TEST_F(Browser, NoControlCoversAnother) {
    std::vector<Rect> places;
    for (const Widget* widget : hud->mControlPanel->getChildren())
        if (widget != hud->mAnimationList)
            places.push_back(widget->getScreenDimensions().inset(2)); // The blank around a label's text may overlap.

    for (size_t index = 0; index < places.size(); ++index) {
        for (size_t other = 0; other < index; ++other) {
            const Rect &a = places[index], &b = places[other];
            // Two rectangles are apart if one ends before the other starts on either axis;
            // touching edges are allowed.
            EXPECT_TRUE(a.right() <= b.position.x || b.right() <= a.position.x || a.bottom() <= b.position.y ||
                        b.bottom() <= a.position.y)
                << "at " << a.position.x << ", " << a.position.y << " and " << b.position.x << ", " << b.position.y;
        }
    }
}

TEST_F(Browser, AResizedWindowPutsThePanelAtTheBottomBesideTheMeshList) {
    EXPECT_EQ(hud->mControlPanel->getScreenDimensions(), Rect(200, 175, 400, 250));
    resizeWindow(1000, 700);
    EXPECT_EQ(hud->mMeshList->getScreenDimensions(), Rect(800, 0, 200, 700));
    // The panel's top is 700 - 250 = 450, and its right edge at 600 stays clear of the list, which
    // starts at 1000 - 200 = 800.
    EXPECT_EQ(hud->mControlPanel->getScreenDimensions(), Rect(200, 450, 400, 250));
}
