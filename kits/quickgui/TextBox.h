#pragma once

#include "kits/quickgui/Controls.h"

#include <functional>

namespace QuickGUI {

/// One line that the user edits after clicking it. A text that is too long scrolls to keep the caret in sight.
class TextBox : public TextWidget {
public:
    explicit TextBox(const TextBoxDesc& desc);

    /// Replaces the validator, which is asked before each typed character goes in: the character, the index it would
    /// get, and the text without it. Deleting and setText() are not checked.
    template <class Owner, class Object>
    void setTextInputValidator(bool (Owner::*validator)(Ogre::UTFString::code_point, unsigned int,
                                                        const Ogre::UTFString&),
                               Object* object) {
        mValidator = [validator, object](auto character, auto index, const auto& text) {
            return (object->*validator)(character, index, text);
        };
    }

private:
    void onTextSet() override;
    float textIndent(const TextLayout& layout) const override;
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;
    void onPress(const Point& point) override;
    void onKey(KeyCode key, char character) override;

    void type(Ogre::UTFString::code_point character);
    void moveCaret(size_t index);

    std::function<bool(Ogre::UTFString::code_point, unsigned int, const Ogre::UTFString&)> mValidator;
    /// The index of the character after the caret.
    size_t mCaret = 0;
    /// The pixels of the text that are hidden on the left.
    float mScroll = 0;
};

} // namespace QuickGUI
