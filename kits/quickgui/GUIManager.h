#pragma once

#include "kits/quickgui/Events.h"
#include "kits/quickgui/Keyboard.h"

#include <OgreRenderQueueListener.h>
#include <OgreViewport.h>

#include <functional>
#include <map>
#include <memory>

namespace QuickGUI {

class Renderer;
class Sheet;

/// The viewport and the scene manager must outlive the manager.
struct GUIManagerDesc {
    Ogre::Viewport* viewport = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    /// When false, the cursor shows only on the sheets that ask for it.
    bool cursorVisible = true;
    /// Called when the manager goes with its Root, for those who keep a pointer to it.
    std::function<void()> onDestroyed;
};

/// Draws one sheet over everything else in a viewport, overlays included, and hands it the injected input.
/// Handlers run inside the inject calls.
class GUIManager : private Ogre::RenderQueueListener, private Ogre::Viewport::Listener {
public:
    explicit GUIManager(const GUIManagerDesc& desc);
    ~GUIManager() override;

    /// Null when there is none, or when it has been destroyed.
    Sheet* getActiveSheet() const { return mActiveSheet.lock().get(); }
    /// May be null. The sheet before it loses the focus, and keys and buttons count as released.
    void setActiveSheet(Sheet* sheet);

    void injectKeyDown(KeyCode key);
    void injectKeyUp(KeyCode key);
    /// In window pixels.
    void injectMousePosition(int x, int y);
    /// In notches, positive away from the user.
    void injectMouseWheelChange(float delta);
    void injectMouseButtonDown(MouseButtonID button);
    void injectMouseButtonUp(MouseButtonID button);

private:
    void postRenderQueues() override;
    void viewportDimensionsChanged(Ogre::Viewport* viewport) override;

    Size viewportSize() const;
    /// The widget under the pointer, unless that is disabled.
    std::shared_ptr<Widget> pointedWidget() const;
    Point pointerIn(const Widget& widget) const;
    void setFocus(Widget* widget);
    /// Makes `widget` the one that `holder` points to, and the only one with `flag` set.
    static void handOver(std::weak_ptr<Widget>& holder, bool Widget::*flag, Widget* widget);

    GUIManagerDesc mDesc;
    std::unique_ptr<Renderer> mRenderer;
    Keyboard mKeyboard;
    /// In viewport pixels.
    Point mPointer;
    std::weak_ptr<Sheet> mActiveSheet;
    std::weak_ptr<Widget> mHovered;
    std::weak_ptr<Widget> mFocused;
    /// What the left button holds down.
    std::weak_ptr<Widget> mHeld;
    /// Where each button that is down was pressed.
    std::map<MouseButtonID, std::weak_ptr<Widget>> mPressedOn;
};

} // namespace QuickGUI
