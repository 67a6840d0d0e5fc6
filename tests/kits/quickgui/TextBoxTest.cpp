/*
 * Types into a focused text box and checks the text, the validator's questions and the place of
 * the caret. The fixture puts a narrow box on the sheet and clicks near its right end, so each
 * test starts with the focus in an empty box. The caret has no getter here and is found in the
 * picture by its reddish colour.
 */
#include "tests/kits/quickgui/KitTest.h"

using namespace QuickGUI;

namespace {

class Typing : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const auto desc = at<TextBoxDesc>({100, 100, 60, 25});
        box = sheet->createTextBox(&desc);
        click(155, 110);
    }

    std::string text() const { return box->getText(); }

    /// The column in which the caret is drawn, or -1.
    int caretColumn() {
        const Picture shown = nextPicture();
        // Leaves out the outermost pixel on each side. A column counts as the caret when more than
        // 10 of its 23 pixels are reddish; the leftmost one wins.
        for (int x = 101; x < 159; ++x)
            if (shown.count({x, 101, 1, 23}, [](const Rgb& pixel) { return pixel.r > pixel.b + 100; }) > 10)
                return x;
        return -1;
    }

    TextBox* box = nullptr;
};

} // namespace

TEST_F(Typing, KeyCodesBecomeCharacters) {
    using namespace OIS;
    // The last three keys produce no characters, so they are absent from the expected texts.
    const auto keys = {KC_1,     KC_EQUALS, KC_Q,       KC_RBRACKET, KC_A,  KC_GRAVE, KC_BACKSLASH,
                       KC_SLASH, KC_SPACE,  KC_NUMPAD7, KC_DECIMAL,  KC_F1, KC_TAB,   KC_RETURN};
    const struct {
        unsigned held;
        char const* typed;
    } cases[] = {
        {OIS::KC_UNASSIGNED, "1=q]a`\\/ 7."},
        {OIS::KC_RSHIFT, "!+Q}A~|? 7."},
        {OIS::KC_LCONTROL, ""},
        {OIS::KC_CAPITAL, "1=Q]A`\\/ 7."},
    };
    for (const auto& [held, typed] : cases) {
        box->setText("");
        // The first case holds an unassigned key, which must act like holding none. Shift changes
        // all but space, keypad and decimal point, caps lock only the letters, and control
        // suppresses every character.
        manager->injectKeyDown(static_cast<QuickGUI::KeyCode>(held));
        type(keys);
        manager->injectKeyUp(static_cast<QuickGUI::KeyCode>(held));
        EXPECT_EQ(text(), typed);
    }
}

TEST_F(Typing, EditsAtTheCaret) {
    // The first four keys find an empty box and must do nothing, which leaves "abc".
    type({OIS::KC_BACK, OIS::KC_DELETE, OIS::KC_LEFT, OIS::KC_RIGHT, OIS::KC_A, OIS::KC_B, OIS::KC_C});
    // Left goes between b and c, Backspace takes the b, and x fills its place.
    type({OIS::KC_LEFT, OIS::KC_BACK, OIS::KC_X});
    EXPECT_EQ(text(), "axc");
    // Delete removes the x after the caret, and End puts the z last.
    type({OIS::KC_HOME, OIS::KC_RIGHT, OIS::KC_DELETE, OIS::KC_END, OIS::KC_Z});
    EXPECT_EQ(text(), "acz");
    click(101, 110);
    type({OIS::KC_0});
    EXPECT_EQ(text(), "0acz");
}

TEST_F(Typing, TheValidatorSeesEachCharacterAndCanRejectIt) {
    struct NoB {
        bool check(Ogre::UTFString::code_point character, unsigned index, const Ogre::UTFString& text) {
            asked.push_back(char(character) + std::to_string(index) + text.asUTF8());
            return character != 'b';
        }
        std::vector<std::string> asked;
    } validator;
    Counter keys;
    box->setTextInputValidator(&NoB::check, &validator);
    box->addWidgetEventHandler(WIDGET_EVENT_KEY_DOWN, &Counter::count, &keys);

    type({OIS::KC_A, OIS::KC_B, OIS::KC_HOME, OIS::KC_C});
    EXPECT_EQ(text(), "ca");
    // Each entry is the character, its index and the text before it is inserted: b was asked about
    // at 1, after "a", and c at 0, after Home.
    EXPECT_EQ(validator.asked, (std::vector<std::string>{"a0", "b1a", "c0a"}));
    // Home and the rejected b count as well, since the event is about keys and not about
    // characters.
    EXPECT_EQ(keys.calls, 4);
}

TEST_F(Typing, TheCaretStaysInSightUntilTheFocusIsLost) {
    const int atStart = caretColumn();
    EXPECT_GT(atStart, 0);
    box->setText("much more than fits into the box");
    EXPECT_GT(caretColumn(), 150);
    const Picture shown = picture();
    // Exactly the box is lit, so the long text does not run out of it. This uses the picture
    // caretColumn() has just rendered.
    EXPECT_EQ(shown.count(shown.whole(), [](const Rgb& pixel) { return pixel.brightness() > 0; }), 60 * 25);
    box->setText("");
    EXPECT_EQ(caretColumn(), atStart);

    // A click on the bare sheet takes the focus away, and the caret with it.
    click(10, 10);
    type({OIS::KC_A});
    EXPECT_EQ(text(), "");
    EXPECT_EQ(caretColumn(), -1);
}

TEST_F(Typing, AShiftWhoseReleaseWentToNobodyDoesNotStick) {
    manager->injectKeyDown(KC_LSHIFT);
    // Without an active sheet the box loses the focus, and the shift's release is never injected.
    // A shift that stuck would turn the 1 into an exclamation mark.
    manager->setActiveSheet(nullptr);
    manager->setActiveSheet(sheet);
    click(155, 110);
    type({OIS::KC_1});
    EXPECT_EQ(text(), "1");
}
