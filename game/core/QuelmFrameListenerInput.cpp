// The input devices, their two modes, and the way of their events to the dialogs.
#include "game/core/QuelmFrameListener.h"

#include "game/core/Log.h"
#include "game/core/QuelmApplication.h"
#include "game/gui/QuelmGUI.h"

#include <OISException.h>
#include <OISInputManager.h>
#include <OISJoyStick.h>
#include <OgreRenderWindow.h>

#include <utility>

namespace {

// The walk ends at the first null that GetNext returns, so the action needs no null check of its
// own.
template <class Action>
void forEachDialog(const CKiv::Array<QuelmGUI>& dialogs, Action action) {
    for (unsigned long cursor = dialogs.StartIteration(); QuelmGUI* dialog = dialogs.GetNext(cursor);)
        action(*dialog);
}

// OIS takes its parameters as text, so the native window handle is written out in decimal: handle
// 4096 becomes "4096". The caller owns the result and must give it back through
// destroyInputSystem.
OIS::InputManager* createInputSystem(Ogre::RenderWindow& window) {
    std::size_t handle = 0;
    window.getCustomAttribute("WINDOW", &handle);
    OIS::ParamList parameters{{"WINDOW", std::to_string(handle)}};
    return OIS::InputManager::createInputSystem(parameters);
}

// A joystick is optional: OIS throws when it has none to give, and that becomes null here. A
// keyboard or mouse that cannot be created still throws out of CreateInputs.
OIS::JoyStick* createJoyStick(OIS::InputManager& manager, bool buffered) {
    try {
        return static_cast<OIS::JoyStick*>(manager.createInputObject(OIS::OISJoyStick, buffered));
    } catch (const OIS::Exception&) {
        return nullptr;
    }
}

} // namespace

// An input system must go back through OIS, not through delete. That also ends the devices it
// made, so ReleaseInputs has to run first or the device pointers would dangle.
void QuelmFrameListener::InputSystemDeleter::operator()(OIS::InputManager* manager) const {
    OIS::InputManager::destroyInputSystem(manager);
}

QuelmApplication& QuelmFrameListener::application() const {
    return static_cast<QuelmApplication&>(*mApp);
}

void QuelmFrameListener::_initializeOIS() {
    logMessage("*** Initializing OIS ***");
    mInputManager.reset(createInputSystem(*mWindow));
    // The new manager has given out nothing yet, so switchInput uses it as it is instead of
    // building another.
    mInputSystemUsed = false;
    SwitchToUnbufferedInput();
}

void QuelmFrameListener::CreateInputs(bool buffered) {
    logMessage("Creating Inputs: buffered = " + asText(buffered));
    // Set before the first device is asked for, so a throw halfway still marks this manager as
    // used up.
    mInputSystemUsed = true;
    // Either the mode or the constructor's flag is enough: with m_bufferedKeys set, the keyboard
    // stays buffered even when `buffered` is false.
    mKeyboard =
        static_cast<OIS::Keyboard*>(mInputManager->createInputObject(OIS::OISKeyboard, buffered || m_bufferedKeys));
    mMouse = static_cast<OIS::Mouse*>(mInputManager->createInputObject(OIS::OISMouse, buffered || m_bufferedMouse));
    mJoy = createJoyStick(*mInputManager, buffered || m_bufferedJoy);

    mKeyboard->setEventCallback(this);
    mMouse->setEventCallback(this);
    // A new mouse starts with a small default area for its absolute position, so it needs the
    // window's size at once. The qualified name bypasses overrides.
    QuelmFrameListener::windowResized(mWindow);
    // True when at least one existing device is polled. A missing joystick does not count as one.
    mbAnyUnbuffered = !(mMouse->buffered() && mKeyboard->buffered() && (!mJoy || mJoy->buffered()));
}

void QuelmFrameListener::ReleaseInputs() {
    logMessage("Releasing Inputs");
    // The member is nulled as its device is destroyed, so a second call finds nothing to do.
    const auto release = [this](auto*& device) {
        if (device)
            mInputManager->destroyInputObject(std::exchange(device, nullptr));
    };
    release(mKeyboard);
    release(mMouse);
    release(mJoy);
}

void QuelmFrameListener::switchInput(bool buffered) {
    // During a capture the device is still running its own code and must not be destroyed under
    // it. The wish is only noted, and a later one replaces it.
    if (mCapturing) {
        mPendingBuffered = buffered;
    } else if (mInputManager) {
        ReleaseInputs();
        // Under X11 an input system gives out its keyboard and its mouse only once.
        if (mInputSystemUsed)
            mInputManager.reset(createInputSystem(*mWindow));
        CreateInputs(buffered);
    }
}

void QuelmFrameListener::SwitchToBufferedInput() {
    switchInput(true);
}

void QuelmFrameListener::SwitchToUnbufferedInput() {
    switchInput(false);
}

void QuelmFrameListener::AttachGUI() {
    SwitchToBufferedInput();
    // Set at once, even if the devices are to be replaced only after the running capture.
    mbModalGUI = true;
}

void QuelmFrameListener::DetachGUI() {
    SwitchToUnbufferedInput();
    mbModalGUI = false;
}

void QuelmFrameListener::capture(std::initializer_list<OIS::Object*> devices) {
    mCapturing = true;
    for (OIS::Object* device : devices)
        if (device)
            device->capture();
    // Must be cleared before switchInput, which would otherwise just note the request again.
    mCapturing = false;

    // The request is taken out before it is acted on, so it runs once. After buffered and then
    // unbuffered in one capture, only unbuffered happens. Callers must read the device pointers
    // again afterwards.
    if (const std::optional<bool> buffered = std::exchange(mPendingBuffered, std::nullopt))
        switchInput(*buffered);
}

void QuelmFrameListener::captureKeyboard() {
    capture({mKeyboard});
}

void QuelmFrameListener::windowResized(Ogre::RenderWindow* rw) {
    if (!mMouse)
        return;
    // OIS declares width and height mutable, so they can be set through the const state.
    const OIS::MouseState& state = mMouse->getMouseState();
    state.width = int(rw->getWidth());
    state.height = int(rw->getHeight());
}

void QuelmFrameListener::windowClosed(Ogre::RenderWindow* rw) {
    if (rw != mWindow || !mInputManager)
        return;
    // Devices go back while their manager still exists. With the manager gone, later mode switches
    // do nothing.
    ReleaseInputs();
    mInputManager.reset();
}

bool QuelmFrameListener::keyPressed(const OIS::KeyEvent& e) {
    forEachDialog(application().m_GUIs, [&](QuelmGUI& dialog) { dialog.KeyDown(e.key); });
    // True tells OIS to go on with the events still waiting in its buffer.
    return true;
}

bool QuelmFrameListener::keyReleased(const OIS::KeyEvent& e) {
    forEachDialog(application().m_GUIs, [&](QuelmGUI& dialog) { dialog.KeyUp(e.key); });
    return true;
}

bool QuelmFrameListener::mouseMoved(const OIS::MouseEvent& e) {
    forEachDialog(application().m_GUIs,
                  [&](QuelmGUI& dialog) { dialog.MouseMove(e.state.X.abs, e.state.Y.abs, float(e.state.Z.rel)); });
    return true;
}

bool QuelmFrameListener::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    bool used = false;
    // The first dialog that uses the press ends the asking: if the second of three takes it, the
    // third is never called and the game hears nothing.
    forEachDialog(application().m_GUIs, [&](QuelmGUI& dialog) { used = used || dialog.MouseDown(id); });
    if (!used)
        mApp->OnMouseDown(id);
    return true;
}

bool QuelmFrameListener::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    // Unlike a press, a release goes to all dialogs, whoever took the press.
    forEachDialog(application().m_GUIs, [&](QuelmGUI& dialog) { dialog.MouseUp(id); });
    return true;
}

// A dialog that closes on one of these events replaces the mouse, so each step asks the current one anew.
void QuelmFrameListener::SimulateBufferedMouseInputToGUIS() {
    // A copy, because the mouse that holds the original may be destroyed by the calls below.
    const OIS::MouseState state = mMouse->getMouseState();
    // The stored position starts at -1, -1, so the first poll inside the window sends a move.
    // Moves go before buttons, so a dialog knows the place before the click.
    if (state.X.abs != iX || state.Y.abs != iY) {
        iX = state.X.abs;
        iY = state.Y.abs;
        mouseMoved(OIS::MouseEvent(mMouse, state));
    }
    simulateButton(OIS::MB_Right, bRight);
    simulateButton(OIS::MB_Left, bLeft);
}

void QuelmFrameListener::simulateButton(OIS::MouseButtonID id, bool& wasDown) {
    const OIS::MouseState state = mMouse->getMouseState();
    if (state.buttonDown(id) == wasDown)
        return;
    // Flipped before the event goes out. A button held for ten polls gives one press, and the
    // first poll after its release gives one release.
    wasDown = !wasDown;
    if (wasDown)
        mousePressed(OIS::MouseEvent(mMouse, state), id);
    else
        mouseReleased(OIS::MouseEvent(mMouse, state), id);
}
