#pragma once

#include "kits/quickgui/Widget.h"

#include <optional>

namespace QuickGUI {

/// Rows of text in the default font. A click selects a row and the wheel scrolls.
class List : public Widget {
public:
    explicit List(const ListDesc& desc) : Widget("List", desc) {}

    void addItem(const Ogre::UTFString& text);
    size_t getItemCount() const { return mItems.size(); }
    std::optional<size_t> getSelectedIndex() const { return mSelected; }

    template <class Owner, class Object>
    void addListEventHandler(ListEvent event, Handler<Owner> handler, Object* object) {
        mListEvents.add(event, handler, object);
    }

private:
    void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const override;
    void onPress(const Point& point) override;
    void onWheel(float notches) override;

    /// `pixels`, limited to what can be hidden above the list at its present height.
    float limitedScroll(float pixels) const;

    std::vector<Text> mItems;
    std::optional<size_t> mSelected;
    float mScroll = 0;
    EventTable<ListEvent> mListEvents;
};

} // namespace QuickGUI
