/*
 * Runs the tree of widgets: ownership, stacking, resizing by anchors, drawing and finding the
 * widget under a point. Children are kept back to front, so draw() walks them forwards and
 * widgetAt() backwards, and the one drawn last is found first. Positions are relative to the
 * parent and are added up whenever a screen place is needed.
 */
#include "kits/quickgui/Widget.h"

#include "kits/quickgui/Canvas.h"

#include <algorithm>

namespace QuickGUI {
namespace {

constexpr float DisabledOpacity = 0.45f;

/// The shares of a parent's growth that go into a child's position and size.
struct AnchorShares {
    float move;
    float stretch;
};

/// Indexed by either kind of anchor.
constexpr AnchorShares SharesOf[] = {{0, 0}, {0.5f, 0}, {0, 0}, {1, 0}, {0, 1}};

} // namespace

Widget::Widget(char const* kind, const WidgetDesc& desc, Layer layer) : mKind(kind), mDesc(desc), mLayer(layer) {}

Widget::~Widget() {
    // A child whose event is being delivered outlives its parent.
    for (const auto& child : mChildren)
        child->mParent = nullptr;
}

std::vector<Widget*> Widget::getChildren() const {
    std::vector<Widget*> children;
    for (const auto& child : mChildren)
        children.push_back(child.get());
    return children;
}

void Widget::adopt(const std::shared_ptr<Widget>& child) {
    // Inserting before the first sibling of a higher layer keeps the list sorted, with the
    // newcomer last in its own layer.
    const auto inFront = std::find_if(mChildren.begin(), mChildren.end(),
                                      [&](const auto& sibling) { return sibling->mLayer > child->mLayer; });
    mChildren.insert(inFront, child);
    child->mParent = this;
}

void Widget::destroyChild(Widget* child) {
    const auto found =
        std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& owned) { return owned.get() == child; });
    if (found == mChildren.end())
        return;
    // Someone may still hold a reference to the child, and its parent pointer must not outlast the
    // parent.
    child->mParent = nullptr;
    mChildren.erase(found);
}

Rect Widget::getScreenDimensions() const {
    const Point origin = mParent ? mParent->getScreenDimensions().position : Point();
    return {origin + getPosition(), getSize()};
}

void Widget::setSize(const Size& size) {
    if (size == getSize())
        return;
    const Size growth(size.width - getWidth(), size.height - getHeight());
    // Stored before the children follow, so their handlers already see the new size.
    mDesc.dimensions.size = size;

    // The children's handlers may destroy widgets.
    const auto keepAlive = shared_from_this();
    // Loops over a copy, because a handler that adds or destroys a sibling would invalidate
    // iterators into mChildren. The copy also keeps each child alive until the loop ends.
    for (const auto& child : std::vector(mChildren))
        child->followParent(growth);
    fire(mEvents, WIDGET_EVENT_SIZE_CHANGED);
}

void Widget::followParent(const Size& growth) {
    // The anchor's value is the index, so SharesOf must keep the order of both enums.
    const AnchorShares& across = SharesOf[mDesc.horizontalAnchor];
    const AnchorShares& down = SharesOf[mDesc.verticalAnchor];
    // When the parent grows by 100, a move share of 0.5 shifts the child by 50 and a stretch share
    // of 1 widens it by 100.
    setPosition(getPosition() + Point(growth.width * across.move, growth.height * down.move));
    setSize({getWidth() + growth.width * across.stretch, getHeight() + growth.height * down.stretch});
}

bool Widget::getEnabled() const {
    return mDesc.enabled && (!mParent || mParent->getEnabled());
}

void Widget::draw(Canvas& canvas) const {
    if (!mDesc.visible)
        return;
    const float parentOpacity = canvas.opacity;
    // Looks at the widget's own flag, not getEnabled(): a disabled parent has already dimmed the
    // canvas, and 0.45 would apply twice.
    canvas.opacity *= mDesc.relativeOpacity * (mDesc.enabled ? 1 : DisabledOpacity);

    paint(canvas, getScreenDimensions(), SkinTypeManager::getSingleton().getSkinType(mKind, mSkinType));
    if (showsChildren()) {
        for (const auto& child : mChildren)
            child->draw(canvas);
    }
    // Gives the next sibling the parent's opacity again.
    canvas.opacity = parentOpacity;
}

void Widget::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    canvas.fill(area, skin.background);
    if (mHovered && getEnabled())
        canvas.fill(area, mPressed ? skin.pressed : skin.hover);
    canvas.frame(area, skin.border);
}

Widget* Widget::widgetAt(const Point& point) {
    if (!mDesc.visible)
        return nullptr;
    if (showsChildren()) {
        // Children come before the widget's own area is tested, since they may reach beyond it.
        for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
            if (Widget* found = (*child)->widgetAt(point))
                return found;
        }
    }
    return getScreenDimensions().contains(point) ? this : nullptr;
}

} // namespace QuickGUI
