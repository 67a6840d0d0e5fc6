#pragma once

#include "kits/quickgui/Controls.h"

namespace QuickGUI {

/// A row of a menu. Choosing it closes the menu and fires WIDGET_EVENT_MOUSE_BUTTON_UP.
class TextItem : public TextWidget {
public:
    explicit TextItem(const Ogre::UTFString& text);

private:
    float textIndent(const TextLayout& layout) const override;
    bool acceptsAnyRelease() const override { return true; }
    Widget* focusTarget() override { return getParent(); }
    void onClick() override;
};

/// A title on a tool bar. A press drops its items down; they go with the next press on the title or anywhere else.
class Menu : public TextWidget {
public:
    Menu(const Ogre::UTFString& text, float height);

    /// Inserts before the item `index`; -1 appends.
    TextItem* createTextItem(const Ogre::UTFString& text, int index = -1);

    bool isOpen() const { return mOpen; }
    void close() { mOpen = false; }

private:
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;
    bool showsChildren() const override { return mOpen; }
    void onPress(const Point&) override { mOpen = !mOpen; }
    void onFocusLost() override { close(); }

    bool mOpen = false;
};

/// A row of menus with a narrow band below it. It lies in front of its siblings, so nothing covers an open menu.
class ToolBar : public Widget {
public:
    explicit ToolBar(const Rect& dimensions);

    /// Inserts before the menu `index`; -1 appends.
    Menu* createMenu(const Ogre::UTFString& text, int index = -1);

private:
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;
};

} // namespace QuickGUI
