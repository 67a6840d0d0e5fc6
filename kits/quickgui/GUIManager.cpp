#include "kits/quickgui/GUIManager.h"

#include "kits/quickgui/Canvas.h"
#include "kits/quickgui/Panel.h"
#include "kits/quickgui/Renderer.h"

#include <OgreSceneManager.h>

namespace QuickGUI {
namespace {

void paintArrow(Canvas& canvas, const Point& tip, const Ogre::ColourValue& colour) {
    canvas.triangle(tip, tip + Point(0, 15), tip + Point(4, 11), colour);
    canvas.triangle(tip, tip + Point(4, 11), tip + Point(11, 11), colour);
    canvas.quad({tip + Point(3, 10), tip + Point(6, 10), tip + Point(9, 17), tip + Point(6, 18)}, colour);
}

void paintCursor(Canvas& canvas, const Point& tip) {
    const SkinType skin = SkinTypeManager::getSingleton().getSkinType("Cursor", "default");
    for (const Point& outline : {Point(-1, 0), Point(1, 0), Point(0, -1), Point(0, 1)})
        paintArrow(canvas, tip + outline, skin.border);
    paintArrow(canvas, tip, skin.background);
}

} // namespace

GUIManager::GUIManager(const GUIManagerDesc& desc) : mDesc(desc) {
    if (!desc.viewport || !desc.sceneManager)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "A GUI manager needs a viewport and a scene manager");
    mRenderer = std::make_unique<Renderer>(*desc.sceneManager);
    mDesc.sceneManager->addRenderQueueListener(this);
    mDesc.viewport->addListener(this);
}

GUIManager::~GUIManager() {
    mDesc.viewport->removeListener(this);
    mDesc.sceneManager->removeRenderQueueListener(this);
    if (mDesc.onDestroyed)
        mDesc.onDestroyed();
}

void GUIManager::setActiveSheet(Sheet* sheet) {
    setFocus(nullptr);
    handOver(mHovered, &Widget::mHovered, nullptr);
    handOver(mHeld, &Widget::mPressed, nullptr);
    mPressedOn.clear();
    mKeyboard.releaseAll();

    mActiveSheet = sheet ? std::static_pointer_cast<Sheet>(sheet->shared_from_this()) : nullptr;
    if (sheet)
        sheet->followViewport(viewportSize());
}

void GUIManager::injectKeyDown(KeyCode key) {
    const char character = mKeyboard.press(key);
    const auto widget = mFocused.lock();
    if (!widget || !widget->getEnabled())
        return;
    widget->onKey(key, character);
    widget->mEvents.fire(WIDGET_EVENT_KEY_DOWN, KeyEventArgs(widget.get(), key));
}

void GUIManager::injectKeyUp(KeyCode key) {
    mKeyboard.release(key);
}

void GUIManager::injectMousePosition(int x, int y) {
    const Point pointer = Point(x, y) - Point(mDesc.viewport->getActualLeft(), mDesc.viewport->getActualTop());
    const bool moved = !(pointer == mPointer);
    mPointer = pointer;
    if (const auto held = mHeld.lock(); held && moved && held->getEnabled())
        held->onDrag(pointerIn(*held));
    handOver(mHovered, &Widget::mHovered, pointedWidget().get());
}

void GUIManager::injectMouseWheelChange(float delta) {
    if (const auto widget = pointedWidget())
        widget->onWheel(delta);
}

void GUIManager::injectMouseButtonDown(MouseButtonID button) {
    const auto widget = pointedWidget();
    mPressedOn[button] = widget;
    if (button != MB_Left)
        return;
    handOver(mHovered, &Widget::mHovered, widget.get());
    handOver(mHeld, &Widget::mPressed, widget.get());
    setFocus(widget ? widget->focusTarget() : nullptr);
    if (widget)
        widget->onPress(pointerIn(*widget));
}

void GUIManager::injectMouseButtonUp(MouseButtonID button) {
    const auto pressedOn = mPressedOn[button].lock();
    mPressedOn.erase(button);
    if (button == MB_Left)
        handOver(mHeld, &Widget::mPressed, nullptr);

    const auto widget = pointedWidget();
    if (!widget || (widget != pressedOn && !widget->acceptsAnyRelease()))
        return;
    if (button == MB_Left)
        widget->onClick();
    widget->mEvents.fire(WIDGET_EVENT_MOUSE_BUTTON_UP, MouseEventArgs(widget.get(), button));
}

void GUIManager::postRenderQueues() {
    // The scene manager also renders shadow textures and other targets.
    const Sheet* sheet = getActiveSheet();
    if (!sheet || mDesc.sceneManager->getCurrentViewport() != mDesc.viewport)
        return;

    Canvas canvas;
    sheet->draw(canvas);
    if (mDesc.cursorVisible || sheet->getCursorVisible())
        paintCursor(canvas, mPointer);
    mRenderer->render(canvas, viewportSize());
}

void GUIManager::viewportDimensionsChanged(Ogre::Viewport*) {
    if (Sheet* sheet = getActiveSheet())
        sheet->followViewport(viewportSize());
}

Size GUIManager::viewportSize() const {
    return Size(mDesc.viewport->getActualWidth(), mDesc.viewport->getActualHeight());
}

std::shared_ptr<Widget> GUIManager::pointedWidget() const {
    Sheet* sheet = getActiveSheet();
    Widget* widget = sheet ? sheet->widgetAt(mPointer) : nullptr;
    return widget && widget->getEnabled() ? widget->shared_from_this() : nullptr;
}

Point GUIManager::pointerIn(const Widget& widget) const {
    return mPointer - widget.getScreenDimensions().position;
}

void GUIManager::setFocus(Widget* widget) {
    const auto before = mFocused.lock();
    handOver(mFocused, &Widget::mFocused, widget);
    if (before && before.get() != widget)
        before->onFocusLost();
}

void GUIManager::handOver(std::weak_ptr<Widget>& holder, bool Widget::*flag, Widget* widget) {
    if (const auto before = holder.lock())
        (*before).*flag = false;
    holder.reset();
    if (!widget)
        return;
    widget->*flag = true;
    holder = widget->weak_from_this();
}

} // namespace QuickGUI
