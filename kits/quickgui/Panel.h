#pragma once

#include "kits/quickgui/Widget.h"

#include <optional>

namespace QuickGUI {

class Button;
class CheckBox;
class HScrollBar;
class Image;
class Label;
class List;
class Panel;
class TextBox;
class ToolBar;

/// What panels and sheets share: making widgets. Those belong to the container and die with it.
class Container : public Widget {
public:
    Panel* createPanel(const PanelDesc* desc);
    Label* createLabel(const LabelDesc* desc);
    Button* createButton(const ButtonDesc* desc);
    CheckBox* createCheckBox(const CheckBoxDesc* desc);
    Image* createImage(const ImageDesc* desc);
    List* createList(const ListDesc* desc);
    TextBox* createTextBox(const TextBoxDesc* desc);
    HScrollBar* createHScrollBar(const HScrollBarDesc* desc);
    ToolBar* createToolBar(const Rect& dimensions);

protected:
    using Widget::Widget;
};

/// A group of widgets in front of the lists and other controls beside it. It has no scroll bars.
/// A draggable one follows the pointer but stays inside its parent, so one that fills its parent never moves.
class Panel : public Container {
public:
    explicit Panel(const PanelDesc& desc) : Container("Panel", desc, Layer::Panels), mDraggable(desc.draggable) {}

private:
    void onPress(const Point& point) override { mGrip = point; }
    void onDrag(const Point& point) override;

    bool mDraggable;
    Point mGrip;
};

/// The top of a tree of widgets. It has the size it is given until the viewport's size changes, and then takes that.
class Sheet : public Container {
public:
    explicit Sheet(const SheetDesc& desc) : Container("Sheet", desc), mCursorVisible(desc.cursorVisible) {}

    bool getCursorVisible() const { return mCursorVisible; }

private:
    friend class GUIManager;

    void followViewport(const Size& viewportSize);

    bool mCursorVisible;
    /// As it was when the sheet was last shown.
    std::optional<Size> mViewportSize;
};

} // namespace QuickGUI
