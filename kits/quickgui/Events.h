#pragma once

#include "kits/quickgui/Geometry.h"
#include "kits/quickgui/Keyboard.h"

#include <functional>
#include <map>
#include <vector>

namespace QuickGUI {

class Widget;

/// Numbered as in OIS.
enum MouseButtonID : unsigned { MB_Left = 0, MB_Right = 1, MB_Middle = 2 };

enum WidgetEvent {
    /// Fires after the children have followed their anchors.
    WIDGET_EVENT_SIZE_CHANGED = 4,
    /// Fires on the widget with the focus, with KeyEventArgs.
    WIDGET_EVENT_KEY_DOWN = 10,
    /// Fires, with MouseEventArgs, when a button is released over the widget it was pressed on, or over a menu item.
    WIDGET_EVENT_MOUSE_BUTTON_UP = 15,
};
enum ListEvent { LIST_EVENT_SELECTION_CHANGED = 0 };
enum ScrollBarEvent { SCROLLBAR_EVENT_ON_SCROLLED = 0, SCROLLBAR_EVENT_SLIDER_DRAGGED = 1 };
enum CheckBoxEvent { CHECKBOX_EVENT_CHECK_CHANGED = 0 };

struct EventArgs {
    explicit EventArgs(Widget* widget = nullptr) : widget(widget) {}
    virtual ~EventArgs() = default;

    Widget* widget;
};

struct KeyEventArgs : EventArgs {
    KeyEventArgs(Widget* widget, KeyCode key) : EventArgs(widget), key(key) {}

    KeyCode key;
};

struct MouseEventArgs : EventArgs {
    MouseEventArgs(Widget* widget, MouseButtonID button) : EventArgs(widget), button(button) {}

    MouseButtonID button;
};

/// A member operation that handles an event.
template <class Owner>
using Handler = void (Owner::*)(const EventArgs&);

/// The handlers of one family of events, called in the order they were added.
template <class Event>
class EventTable {
public:
    template <class Owner, class Object>
    void add(Event event, Handler<Owner> handler, Object* object) {
        mHandlers[event].push_back([handler, object](const EventArgs& args) { (object->*handler)(args); });
    }

    void fire(Event event, const EventArgs& args) const {
        const auto found = mHandlers.find(event);
        if (found == mHandlers.end())
            return;
        const auto handlers = found->second; // A handler may add another.
        for (const auto& handler : handlers)
            handler(args);
    }

private:
    std::map<Event, std::vector<std::function<void(const EventArgs&)>>> mHandlers;
};

} // namespace QuickGUI
