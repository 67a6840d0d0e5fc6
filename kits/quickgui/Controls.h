#pragma once

#include "kits/quickgui/Widget.h"

namespace QuickGUI {

/// A widget that shows one line of text, centred in its height.
class TextWidget : public Widget {
public:
    const Ogre::UTFString& getText() const { return mText.string; }
    /// Keeps font and colour.
    void setText(const Ogre::UTFString& text) { setText(text, mText.fontName, mText.colour); }
    void setText(const Ogre::UTFString& text, const std::string& fontName, const Ogre::ColourValue& colour);

protected:
    TextWidget(char const* kind, const WidgetDesc& desc, const Text& text);

    virtual void onTextSet() {}
    /// The distance from the widget's left edge to the text. This one centres it.
    virtual float textIndent(const TextLayout& layout) const;
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;

    Text mText;
};

class Label : public TextWidget {
public:
    explicit Label(const LabelDesc& desc);

private:
    void onTextSet() override;
    float textIndent(const TextLayout& layout) const override;
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;

    bool mFitsText;
};

/// Its click is WIDGET_EVENT_MOUSE_BUTTON_UP.
class Button : public TextWidget {
public:
    explicit Button(const ButtonDesc& desc) : TextWidget("Button", desc, desc.text) {}
};

class CheckBox : public Widget {
public:
    explicit CheckBox(const CheckBoxDesc& desc) : Widget("CheckBox", desc), mChecked(desc.checked) {}

    bool getChecked() const { return mChecked; }

    template <class Owner, class Object>
    void addCheckBoxEventHandler(CheckBoxEvent event, Handler<Owner> handler, Object* object) {
        mCheckBoxEvents.add(event, handler, object);
    }

private:
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;
    void onClick() override;

    bool mChecked;
    EventTable<CheckBoxEvent> mCheckBoxEvents;
};

/// A picture stretched over the widget. It shows its texture as it is in each frame, so a render target stays live.
/// The pointer meets the whole unrotated rectangle, transparent or not. A missing picture is logged and left blank; one
/// that can't be read throws an error that names it.
class Image : public Widget {
public:
    explicit Image(const ImageDesc& desc);

private:
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;

    Ogre::TexturePtr mTexture;
    float mRotationDegrees;
    bool mDrawBackgroundLast;
};

} // namespace QuickGUI
