#pragma once

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <OgreFrameListener.h>
#include <OgreVector.h>
#include <OgreWindowEventUtilities.h>

#include <optional>
#include <string>

class QuelmApplication;
class QuelmRenderer;
namespace Ogre {
class Overlay;
}

/// The game's frame listener and input hub. It owns the input devices, turns held keys and mouse motion into the
/// player's moves, handles the debug keys, and forwards frame events to the game and input events to the dialogs.
///
/// Input is unbuffered in normal play: the devices are polled, and the dialogs get mouse events made up from the mouse
/// state. While a modal dialog is open it is buffered: all events go to the dialogs and the player does not move.
/// Each change of mode replaces the devices, so a key held across it counts as released.
class QuelmFrameListener : public Ogre::FrameListener,
                           public OgreBites::WindowEventListener,
                           public OIS::KeyListener,
                           public OIS::MouseListener {
public:
    /// `app` must be a QuelmApplication. The flags keep a device buffered in normal play as well.
    QuelmFrameListener(QuelmRenderer* app, Ogre::RenderWindow* win, Ogre::Camera* cam, bool bufferedKeys,
                       bool bufferedMouse, bool bufferedJoy);
    ~QuelmFrameListener() override;
    QuelmFrameListener(const QuelmFrameListener&) = delete;
    QuelmFrameListener& operator=(const QuelmFrameListener&) = delete;

    /// Also delivers the window's pending events.
    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;

    /// Writes the frame rates, the counts and the debug text into the debug overlay. It stops at the first element
    /// that the overlays lack, and writes no rate unless all four are there.
    virtual void updateStats();
    void windowResized(Ogre::RenderWindow* rw) override;
    /// For the game's window: releases the devices for good.
    void windowClosed(Ogre::RenderWindow* rw) override;
    /// False when Escape is down.
    virtual bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt);
    /// Hands the mouse's state to the dialogs, if there are any, then turns its motion into a slide (right button
    /// held), a strafe and turn (left button) or a look. Always true.
    virtual bool processUnbufferedMouseInput(const Ogre::FrameEvent& evt);
    /// Hands this frame's turn and translation to the game.
    virtual void moveCamera();
    virtual void showDebugOverlay(bool show);

    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    /// A press that no dialog uses goes to the game.
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    /// A modal dialog opens / a dialog closes. Called while a device delivers its events, the devices are replaced
    /// only once it has finished.
    void AttachGUI();
    void DetachGUI();
    void SwitchToBufferedInput();
    void SwitchToUnbufferedInput();

    /// Reads the keyboard between two frame steps. Use this, not mKeyboard->capture(): an event may replace the device.
    void captureKeyboard();

    bool mbModalGUI = false;
    OIS::Mouse* mMouse = nullptr;       ///< Null once the window has closed.
    OIS::Keyboard* mKeyboard = nullptr; ///< Null once the window has closed.

private:
    void _initializeOIS();
    void CreateInputs(bool buffered);
    void ReleaseInputs();
    void switchInput(bool buffered);
    void capture(std::initializer_list<OIS::Object*> devices);

    bool frameRenderingQueuedInternal(const Ogre::FrameEvent& evt);
    bool pollInput(const Ogre::FrameEvent& evt);
    void rampSpeed(const Ogre::Vector3& lastMotion, Ogre::Real seconds);
    void processMovementKeys();
    void processDebugKeys();
    bool toggleFires(OIS::KeyCode key, Ogre::Real pause);
    void turnCamera(Ogre::Degree angle);
    void cycleFiltering();
    void cyclePolygonMode();
    void takeScreenshot();

    /// Does nothing: in normal play the dialogs get no key events.
    void SimulateBufferedKeyboardInputToGUIS() {}
    void SimulateBufferedMouseInputToGUIS();
    void simulateButton(OIS::MouseButtonID id, bool& wasDown);
    QuelmApplication& application() const;

    struct InputSystemDeleter {
        void operator()(OIS::InputManager* manager) const;
    };

    QuelmRenderer* mApp;
    bool m_bufferedKeys;
    bool m_bufferedMouse;
    bool m_bufferedJoy;
    bool mbAnyUnbuffered = false;
    Ogre::Camera* mCamera;
    Ogre::Vector3 mTranslateVector = Ogre::Vector3::ZERO; ///< This frame's translation, in camera space.
    Ogre::Real mCurrentSpeed = 0;                         ///< The share of the full speed reached so far.
    Ogre::RenderWindow* mWindow;
    bool mStatsOn = true;
    std::string mDebugText;
    unsigned int mNumScreenShots = 0; ///< The number in the name of the last picture saved; the next is higher.
    float mMoveScale = 0;
    Ogre::Degree mRotScale{0};
    Ogre::Real mTimeUntilNextToggle = 0;
    Ogre::Radian mRotX{0};
    Ogre::Radian mRotY{0};
    Ogre::TextureFilterOptions mFiltering = Ogre::TFO_BILINEAR;
    int mAniso = 1;
    int mSceneDetailIndex = 0;
    Ogre::Real mMoveSpeed = 100;   ///< Units a second.
    Ogre::Degree mRotateSpeed{36}; ///< A second.
    Ogre::Overlay* mDebugOverlay;
    std::unique_ptr<OIS::InputManager, InputSystemDeleter> mInputManager; ///< Owns the devices.
    bool mInputSystemUsed = false;                                        ///< mInputManager has given out devices.
    OIS::JoyStick* mJoy = nullptr;

    bool displayCameraDetails = false;
    int iX = -1, iY = -1;               ///< The mouse position last sent to the dialogs.
    bool bRight = false, bLeft = false; ///< The button states last sent to the dialogs.
    bool mCapturing = false;
    std::optional<bool> mPendingBuffered; ///< The mode asked for during a capture.
};
