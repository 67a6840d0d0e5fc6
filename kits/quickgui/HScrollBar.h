#pragma once

#include "kits/quickgui/Widget.h"

#include <optional>

namespace QuickGUI {

/// A slider between two arrows. It is dragged, or moved in steps by the arrows, the track beside it and the wheel.
class HScrollBar : public Widget {
public:
    explicit HScrollBar(const HScrollBarDesc& desc);

    /// From 0 at the left to 1 at the right.
    float getPercentage() const { return mPercentage; }
    /// Limited to 0..1. Fires SCROLLBAR_EVENT_ON_SCROLLED when that moves the slider.
    void setPercentage(float percentage);

    template <class Owner, class Object>
    void addScrollBarEventHandler(ScrollBarEvent event, Handler<Owner> handler, Object* object) {
        mScrollBarEvents.add(event, handler, object);
    }

private:
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;
    void onPress(const Point& point) override;
    void onDrag(const Point& point) override;
    void onWheel(float notches) override;

    /// The arrows and the slider are squares with this side.
    float side() const { return getHeight(); }
    /// How far the slider can move.
    float travel() const;
    float sliderLeft() const { return side() + mPercentage * travel(); }

    float mPercentage;
    /// Where the last press took hold of the slider, from the slider's left edge; nothing when it missed.
    std::optional<float> mGrip;
    EventTable<ScrollBarEvent> mScrollBarEvents;
};

} // namespace QuickGUI
