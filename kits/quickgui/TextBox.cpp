/*
 * Edits one line of text at a caret and scrolls it sideways. Presses, keys, accepted characters
 * and onTextSet() all end in moveCaret(), which keeps the caret within the text and adjusts the
 * scroll. Painting and presses both go through textIndent(), so a click lands on the glyph that is
 * seen.
 */
#include "kits/quickgui/TextBox.h"

#include "kits/quickgui/Canvas.h"

#include <algorithm>

namespace QuickGUI {
namespace {

constexpr float Padding = 3;
constexpr float CaretMargin = 5;

} // namespace

TextBox::TextBox(const TextBoxDesc& desc) : TextWidget("TextBox", desc, desc.text) {}

void TextBox::onTextSet() {
    moveCaret(mText.string.size());
}

float TextBox::textIndent(const TextLayout&) const {
    return Padding - mScroll;
}

void TextBox::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    TextWidget::paint(canvas, area, skin);
    if (!hasFocus())
        return;
    const TextLayout layout(mText);
    const Point caretTop = area.position + Point(textIndent(layout) + layout.offsetOf(mCaret), CaretMargin);
    canvas.fill({caretTop, {1, area.size.height - 2 * CaretMargin}}, skin.accent);
    canvas.frame(area, skin.accent);
}

void TextBox::onPress(const Point& point) {
    const TextLayout layout(mText);
    const float x = point.x - textIndent(layout);
    // The number of glyph centres left of the press is the nearest gap: with glyphs 10 wide, x 14
    // gives 1 and x 16 gives 2.
    moveCaret(std::count_if(layout.glyphs.begin(), layout.glyphs.end(),
                            [x](const TextLayout::Glyph& glyph) { return glyph.place.center().x < x; }));
}

void TextBox::onKey(KeyCode key, char character) {
    Ogre::UTFString& text = mText.string;
    size_t caret = mCaret;
    if (character)
        return type(character);

    if (key == KC_BACK && caret > 0)
        text.erase(--caret, 1);
    else if (key == KC_DELETE && caret < text.size())
        text.erase(caret, 1);
    else if (key == KC_LEFT && caret > 0)
        --caret;
    else if (key == KC_RIGHT)
        ++caret;
    else if (key == KC_HOME)
        caret = 0;
    else if (key == KC_END)
        caret = text.size();
    // Needed even when the index stays the same, because Delete changes the text's width and with
    // it the scroll limit. It also stops a step right at the end of the text.
    moveCaret(caret);
}

void TextBox::type(Ogre::UTFString::code_point character) {
    if (mValidator && !mValidator(character, mCaret, mText.string))
        return;
    mText.string.insert(mCaret, Ogre::UTFString(1, character));
    moveCaret(mCaret + 1);
}

void TextBox::moveCaret(size_t index) {
    mCaret = std::min(index, mText.string.size());

    const TextLayout layout(mText);
    const float room = std::max(getWidth() - 2 * Padding, 0.0f);
    const float caret = layout.offsetOf(mCaret);
    // With room 100 and no scroll, a caret at 130 scrolls to 30; going back to 20 then scrolls to
    // 20.
    mScroll = std::clamp(mScroll, caret - room, caret);
    // Leaves no gap on the right after deleting: a text 110 wide in room 100 scrolls by 10 at
    // most, and one that fits by 0.
    mScroll = std::min(mScroll, std::max(layout.size.width - room, 0.0f));
}

} // namespace QuickGUI
