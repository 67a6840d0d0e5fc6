#include "kits/quickgui/Menu.h"

#include "kits/quickgui/Canvas.h"

#include <algorithm>

namespace QuickGUI {
namespace {

constexpr float Padding = 10;
constexpr float BandHeight = 5;
constexpr float ItemHeight = 25;
constexpr float MinimumItemWidth = 100;

WidgetDesc placedAt(const Rect& dimensions) {
    WidgetDesc desc;
    desc.dimensions = dimensions;
    return desc;
}

Text inDefaultFont(const Ogre::UTFString& string) {
    Text text;
    text.string = string;
    return text;
}

float paddedWidth(const Ogre::UTFString& text) {
    return TextLayout(inDefaultFont(text)).size.width + 2 * Padding;
}

/// The children in the order they are shown along `axis`, the newest of them at `index`.
std::vector<Widget*> inShownOrder(const Widget& parent, float Point::*axis, int index) {
    std::vector<Widget*> row = parent.getChildren();
    std::sort(row.begin(), row.end() - 1,
              [axis](const Widget* a, const Widget* b) { return a->getPosition().*axis < b->getPosition().*axis; });
    if (index >= 0 && static_cast<size_t>(index) < row.size())
        std::rotate(row.begin() + index, row.end() - 1, row.end());
    return row;
}

} // namespace

TextItem::TextItem(const Ogre::UTFString& text)
    : TextWidget("TextItem", placedAt({0, 0, paddedWidth(text), ItemHeight}), inDefaultFont(text)) {}

float TextItem::textIndent(const TextLayout&) const {
    return Padding;
}

void TextItem::onClick() {
    if (auto* menu = dynamic_cast<Menu*>(getParent()))
        menu->close();
}

Menu::Menu(const Ogre::UTFString& text, float height)
    : TextWidget("Menu", placedAt({0, 0, paddedWidth(text), height}), inDefaultFont(text)) {}

TextItem* Menu::createTextItem(const Ogre::UTFString& text, int index) {
    TextItem* created = createChild<TextItem>(text);
    const std::vector<Widget*> items = inShownOrder(*this, &Point::y, index);

    float width = MinimumItemWidth;
    for (const Widget* item : items)
        width = std::max(width, item->getWidth());
    float y = getHeight();
    for (Widget* item : items) {
        item->setPosition({0, y});
        item->setSize({width, ItemHeight});
        y += ItemHeight;
    }
    return created;
}

void Menu::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    if (mOpen)
        canvas.fill(area, skin.accent);
    TextWidget::paint(canvas, area, skin);
}

ToolBar::ToolBar(const Rect& dimensions) : Widget("ToolBar", placedAt(dimensions), Layer::Menus) {}

Menu* ToolBar::createMenu(const Ogre::UTFString& text, int index) {
    Menu* created = createChild<Menu>(text, getHeight());
    float x = 0;
    for (Widget* menu : inShownOrder(*this, &Point::x, index)) {
        menu->setPosition({x, 0});
        x += menu->getWidth();
    }
    return created;
}

void ToolBar::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    Widget::paint(canvas, area, skin);
    canvas.fill({area.position.x, area.bottom(), area.size.width, BandHeight}, skin.accent);
}

} // namespace QuickGUI
