#include "kits/quickgui/HScrollBar.h"

#include "kits/quickgui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace QuickGUI {
namespace {

constexpr float ArrowStep = 0.05f;
constexpr float TrackStep = 0.2f;
constexpr float SliderMargin = 4;

/// Takes what is not a number for 0.
float limited(float percentage) {
    return percentage > 0 ? std::min(percentage, 1.0f) : 0;
}

} // namespace

HScrollBar::HScrollBar(const HScrollBarDesc& desc)
    : Widget("HScrollBar", desc), mPercentage(limited(desc.sliderPercentage)) {}

void HScrollBar::setPercentage(float percentage) {
    if (limited(percentage) == mPercentage)
        return;
    mPercentage = limited(percentage);
    fire(mScrollBarEvents, SCROLLBAR_EVENT_ON_SCROLLED);
}

float HScrollBar::travel() const {
    return std::max(getWidth() - 3 * side(), 1.0f);
}

void HScrollBar::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    Widget::paint(canvas, area, skin);

    const Size square(side(), side());
    for (const float direction : {-1.0f, 1.0f}) {
        const Rect box(area.position + Point(direction < 0 ? 0 : getWidth() - side(), 0), square);
        const Point tip = box.center() + Point(direction * side() / 8, 0);
        const Point base = box.center() - Point(direction * side() / 8, 0);
        canvas.frame(box, skin.border);
        canvas.triangle(tip, base + Point(0, side() / 4), base - Point(0, side() / 4), skin.accent);
    }
    canvas.fill(Rect(area.position + Point(std::round(sliderLeft()), 0), square).inset(SliderMargin), skin.accent);
}

void HScrollBar::onPress(const Point& point) {
    mGrip.reset();
    const float fromSlider = point.x - sliderLeft();
    if (fromSlider >= 0 && fromSlider < side()) {
        mGrip = fromSlider;
        return;
    }
    const bool onArrow = point.x < side() || point.x >= getWidth() - side();
    setPercentage(mPercentage + std::copysign(onArrow ? ArrowStep : TrackStep, fromSlider));
}

void HScrollBar::onDrag(const Point& point) {
    if (!mGrip)
        return;
    setPercentage((point.x - *mGrip - side()) / travel());
    fire(mScrollBarEvents, SCROLLBAR_EVENT_SLIDER_DRAGGED);
}

void HScrollBar::onWheel(float notches) {
    setPercentage(mPercentage - notches * ArrowStep);
}

} // namespace QuickGUI
