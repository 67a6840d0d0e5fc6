#pragma once

#include "kits/quickgui/Descs.h"
#include "kits/quickgui/Events.h"
#include "kits/quickgui/Skin.h"

#include <memory>
#include <string>
#include <vector>

namespace QuickGUI {

class Canvas;

/// A rectangle of a sheet that is drawn, takes input and owns its children. Children are not clipped: one that reaches
/// beyond its parent is seen and clicked there too.
///
/// The parent holds the only lasting reference. The kit takes a second one while it delivers an event, so a handler may
/// destroy its own widget, or the whole sheet.
class Widget : public std::enable_shared_from_this<Widget> {
public:
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    const std::string& getName() const { return mDesc.name; }
    Widget* getParent() const { return mParent; }
    /// Back to front.
    std::vector<Widget*> getChildren() const;
    /// Does nothing unless `child` is a child of this widget.
    void destroyChild(Widget* child);

    Point getPosition() const { return mDesc.dimensions.position; }
    Size getSize() const { return mDesc.dimensions.size; }
    float getWidth() const { return getSize().width; }
    float getHeight() const { return getSize().height; }
    /// The area for children, in their coordinates.
    Rect getClientDimensions() const { return {Point(), getSize()}; }
    /// The widget's place in viewport pixels.
    Rect getScreenDimensions() const;
    void setPosition(const Point& position) { mDesc.dimensions.position = position; }
    /// The children follow their anchors.
    void setSize(const Size& size);
    void setHorizontalAnchor(HorizontalAnchor anchor) { mDesc.horizontalAnchor = anchor; }
    void setVerticalAnchor(VerticalAnchor anchor) { mDesc.verticalAnchor = anchor; }

    /// False also when a parent is disabled.
    bool getEnabled() const;
    /// A disabled widget is dimmed and ignores input, and so are its children.
    void setEnabled(bool enabled) { mDesc.enabled = enabled; }
    void setSkinType(const std::string& name) { mSkinType = name; }

    template <class Owner, class Object>
    void addWidgetEventHandler(WidgetEvent event, Handler<Owner> handler, Object* object) {
        mEvents.add(event, handler, object);
    }

protected:
    /// Siblings lie in this order whenever they were made; within a layer the newer one is in front.
    enum class Layer { Controls, Panels, Menus };

    /// `kind` names the widget in the skin scripts.
    Widget(char const* kind, const WidgetDesc& desc, Layer layer = Layer::Controls);

    template <class Child, class... Arguments>
    Child* createChild(Arguments&&... arguments) {
        const auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        adopt(child);
        return child.get();
    }

    /// Calls the handlers of an event that has no details. The widget may be gone afterwards.
    template <class Event>
    void fire(const EventTable<Event>& table, Event event) {
        const auto keepAlive = shared_from_this();
        table.fire(event, EventArgs(this));
    }

    /// Draws the widget without its children; `area` is its place on the canvas. This one draws background and border.
    virtual void paint(Canvas& canvas, const Rect& area, const SkinType& skin) const;
    /// Whether the children are drawn and can be clicked.
    virtual bool showsChildren() const { return true; }

    // The left button's way over the widget. Points are measured from the widget's top left corner.
    virtual void onPress(const Point&) {}
    virtual void onDrag(const Point&) {}
    virtual void onClick() {}
    /// True for a widget that is clicked also by a press that began elsewhere.
    virtual bool acceptsAnyRelease() const { return false; }
    /// Notches, positive away from the user.
    virtual void onWheel(float) {}
    /// `character` is 0 for a key that types nothing.
    virtual void onKey(KeyCode, char /*character*/) {}
    /// The widget that gets the focus when this one is pressed.
    virtual Widget* focusTarget() { return this; }
    virtual void onFocusLost() {}

    bool hasFocus() const { return mFocused && getEnabled(); }

private:
    friend class GUIManager;

    void adopt(const std::shared_ptr<Widget>& child);
    void followParent(const Size& growth);
    void draw(Canvas& canvas) const;
    /// The foremost widget at a viewport pixel: this one, one below it in the tree, or null.
    Widget* widgetAt(const Point& point);

    char const* mKind;
    WidgetDesc mDesc;
    Layer mLayer;
    std::string mSkinType = "default";
    Widget* mParent = nullptr;
    std::vector<std::shared_ptr<Widget>> mChildren;
    EventTable<WidgetEvent> mEvents;
    bool mHovered = false;
    bool mPressed = false;
    bool mFocused = false;
};

} // namespace QuickGUI
