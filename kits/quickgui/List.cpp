#include "kits/quickgui/List.h"

#include "kits/quickgui/Canvas.h"

#include <algorithm>

namespace QuickGUI {
namespace {

constexpr float RowHeight = 20;
constexpr float TextIndent = 5;

} // namespace

void List::addItem(const Ogre::UTFString& text) {
    mItems.emplace_back().string = text;
}

void List::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    Widget::paint(canvas, area, skin);
    canvas.clip = area.inset(1);

    const float scroll = limitedScroll(mScroll);
    for (size_t index = scroll / RowHeight; index < mItems.size(); ++index) {
        const Rect row(area.position + Point(0, index * RowHeight - scroll), {area.size.width, RowHeight});
        if (row.position.y >= area.bottom())
            break;
        if (index == mSelected)
            canvas.fill(row, skin.accent);
        const TextLayout layout(mItems[index]);
        canvas.text(row.position + Point(TextIndent, (RowHeight - layout.size.height) / 2), layout,
                    mItems[index].colour);
    }
    canvas.clip.reset();
}

void List::onPress(const Point& point) {
    const size_t index = (point.y + limitedScroll(mScroll)) / RowHeight;
    if (index >= mItems.size() || index == mSelected)
        return;
    mSelected = index;
    fire(mListEvents, LIST_EVENT_SELECTION_CHANGED);
}

void List::onWheel(float notches) {
    mScroll = limitedScroll(limitedScroll(mScroll) - notches * RowHeight);
}

float List::limitedScroll(float pixels) const {
    return std::clamp(pixels, 0.0f, std::max(mItems.size() * RowHeight - getHeight(), 0.0f));
}

} // namespace QuickGUI
