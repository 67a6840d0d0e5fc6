/*
 * Gives containers their widget factories, keeps a dragged panel within its parent's bounds and
 * resizes a sheet with the viewport. Each create method dereferences its description, so that must
 * not be null, and returns a pointer to a widget that the container goes on owning.
 */
#include "kits/quickgui/Panel.h"

#include "kits/quickgui/Controls.h"
#include "kits/quickgui/HScrollBar.h"
#include "kits/quickgui/List.h"
#include "kits/quickgui/Menu.h"
#include "kits/quickgui/TextBox.h"

#include <algorithm>
#include <utility>

namespace QuickGUI {
namespace {

/// With less than no room the panel overhangs its parent, and may slide as long as it still covers it.
float keptInside(float position, float room) {
    // With room 70, a position of 90 becomes 70; with room -30 the range is -30 to 0. The bounds
    // are sorted because std::clamp needs the lower one first.
    return std::clamp(position, std::min(room, 0.0f), std::max(room, 0.0f));
}

} // namespace

Panel* Container::createPanel(const PanelDesc* desc) {
    return createChild<Panel>(*desc);
}

Label* Container::createLabel(const LabelDesc* desc) {
    return createChild<Label>(*desc);
}

Button* Container::createButton(const ButtonDesc* desc) {
    return createChild<Button>(*desc);
}

CheckBox* Container::createCheckBox(const CheckBoxDesc* desc) {
    return createChild<CheckBox>(*desc);
}

Image* Container::createImage(const ImageDesc* desc) {
    return createChild<Image>(*desc);
}

List* Container::createList(const ListDesc* desc) {
    return createChild<List>(*desc);
}

TextBox* Container::createTextBox(const TextBoxDesc* desc) {
    return createChild<TextBox>(*desc);
}

HScrollBar* Container::createHScrollBar(const HScrollBarDesc* desc) {
    return createChild<HScrollBar>(*desc);
}

ToolBar* Container::createToolBar(const Rect& dimensions) {
    return createChild<ToolBar>(dimensions);
}

void Panel::onDrag(const Point& point) {
    if (!mDraggable || !getParent())
        return;
    // Both points are measured from the panel's corner, so their difference is the movement still
    // to make: position 100, grip 10 and point 15 give 105.
    const Point wanted = getPosition() + point - mGrip;
    setPosition({keptInside(wanted.x, getParent()->getWidth() - getWidth()),
                 keptInside(wanted.y, getParent()->getHeight() - getHeight())});
}

void Sheet::followViewport(const Size& viewportSize) {
    // The first call finds no earlier size and only records this one, so the sheet keeps the size
    // it was given.
    const std::optional<Size> before = std::exchange(mViewportSize, viewportSize);
    if (before && *before != viewportSize)
        setSize(viewportSize);
}

} // namespace QuickGUI
