// The frame step: statistics, movement and the debug keys. Devices and event routing are in
// QuelmFrameListenerInput.cpp.
#include "game/core/QuelmFrameListener.h"

#include "game/core/Deprecated.h"
#include "game/core/Log.h"
#include "game/core/QuelmApplication.h"

#include <OISJoyStick.h>
#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

using OgreBites::WindowEventUtilities;

namespace {

constexpr Ogre::Real SprintFactor = 10;
constexpr Ogre::Real SpeedDecay = 0.3f; // A second; the speed builds up at 1 a second.

// What one pixel of mouse motion amounts to, in units or degrees.
constexpr double SlidePerPixel = 0.25;
constexpr double StrafeTurnPerPixel = 0.53;
constexpr double LookPerPixel = 0.33;

// Seconds after a debug key during which no debug key acts.
constexpr Ogre::Real LongPause = 1;
constexpr Ogre::Real ShortPause = 0.5f;

// The axis indexes the motion vector in camera space: 0 points right, 1 up and 2 backward, which
// is why the forward keys have the sign -1 on axis 2.
struct MoveKey {
    OIS::KeyCode key;
    int axis;
    Ogre::Real sign;
};

// Of two keys on one axis, the later row wins.
constexpr MoveKey MoveKeys[] = {
    {OIS::KC_A, 0, -1},   {OIS::KC_D, 0, 1}, {OIS::KC_UP, 2, -1},  {OIS::KC_W, 2, -1},
    {OIS::KC_DOWN, 2, 1}, {OIS::KC_S, 2, 1}, {OIS::KC_PGUP, 1, 1}, {OIS::KC_PGDOWN, 1, -1},
};

constexpr Ogre::PolygonMode PolygonModes[] = {Ogre::PM_SOLID, Ogre::PM_WIREFRAME, Ogre::PM_POINTS};

constexpr int Anisotropy = 8;

// The software rasterizer's anisotropic filter is slow beyond use: a frame at the home point takes half a second or
// more, and some views take minutes, so that the game seems to freeze. There the anisotropic step takes one sample, as
// trilinear filtering does.
int anisotropyLimit() {
    const Ogre::RenderSystem* renderer = Ogre::Root::getSingleton().getRenderSystem();
    // With no render system or no capabilities to ask, the device doesn't count as software and
    // the full limit applies.
    const Ogre::RenderSystemCapabilities* capabilities = renderer ? renderer->getCapabilities() : nullptr;
    const bool software = capabilities && capabilities->getDeviceName().find("llvmpipe") != std::string::npos;
    return software ? 1 : Anisotropy;
}

std::string rateAndTime(float framesPerSecond, unsigned long milliseconds) {
    return Ogre::StringConverter::toString(framesPerSecond) + " " + std::to_string(milliseconds) + " ms";
}

// A new caption rebuilds the element's geometry, so one that is shown already is left alone.
void setCaption(Ogre::OverlayElement& element, const std::string& caption) {
    if (element.getCaption() != caption)
        element.setCaption(caption);
}

// Null when the overlays lack it. Asked first, because the engine would log a failed lookup twice in every frame.
Ogre::OverlayElement* statisticsElement(char const* name) {
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    return overlays.hasOverlayElement(name) ? overlays.getOverlayElement(name) : nullptr;
}

Ogre::DataStreamPtr windowAsPng(Ogre::RenderWindow& window) {
    Ogre::Image image(window.suggestPixelFormat(), window.getWidth(), window.getHeight());
    // The box points into the image's own memory, so copying the window into it fills the image
    // that is encoded next.
    const Ogre::PixelBox pixels = image.getPixelBox();
    window.copyContentsToMemory(Ogre::Box(0, 0, window.getWidth(), window.getHeight()), pixels);
    return image.encode("png");
}

// A taken name is kept apart from other failures because only it makes takeScreenshot try the next
// number. With an unwritable folder, going on would never end.
enum class NewFile { Written, NameTaken, Failed };

// The file is made only when nothing of that name exists, in one step, so no file is ever written over. One that can't
// be written whole is taken away again.
NewFile writeNewFile(const std::string& name, Ogre::DataStream& content) {
    // The "x" makes fopen itself refuse an existing file. Testing first and opening afterwards
    // would leave a gap in which another program could make the file.
    std::FILE* file = std::fopen(name.c_str(), "wbx");
    if (!file)
        return errno == EEXIST ? NewFile::NameTaken : NewFile::Failed;
    content.seek(0);
    // The picture goes out in pieces of up to 65536 bytes: 150000 bytes take two full pieces and
    // one of 18928. A short write ends the loop.
    char buffer[1 << 16];
    bool whole = true;
    while (whole && !content.eof()) {
        const std::size_t size = content.read(buffer, sizeof buffer);
        whole = std::fwrite(buffer, 1, size, file) == size;
    }
    // fclose stands first so that it runs after a failed write as well. Its result counts because
    // buffered data may reach the disk only here, and the file must be closed before it is
    // removed.
    whole = std::fclose(file) == 0 && whole;
    if (whole)
        return NewFile::Written;
    std::remove(name.c_str());
    return NewFile::Failed;
}

} // namespace

QuelmFrameListener::QuelmFrameListener(QuelmRenderer* app, Ogre::RenderWindow* win, Ogre::Camera* cam,
                                       bool bufferedKeys, bool bufferedMouse, bool bufferedJoy)
    : mApp(app), m_bufferedKeys(bufferedKeys), m_bufferedMouse(bufferedMouse), m_bufferedJoy(bufferedJoy), mCamera(cam),
      mWindow(win), mDebugOverlay(Ogre::OverlayManager::getSingleton().getByName("Core/DebugOverlay")) {
    _initializeOIS();
    // These calls name their class: an override in a derived class can't run yet, because that
    // part of the object isn't built.
    QuelmFrameListener::windowResized(mWindow);
    QuelmFrameListener::showDebugOverlay(true);
    WindowEventUtilities::_addRenderWindow(mWindow);
    WindowEventUtilities::addWindowEventListener(mWindow, this);
    logMessage("*** FrameListener Constructed ***");
}

QuelmFrameListener::~QuelmFrameListener() {
    // The listener is taken off first, so no window event reaches an object that is being
    // destroyed. The window must still exist here, which is why QuelmApplication releases the
    // input before the engine. There windowClosed has already been called once, so it has to bear
    // this second call.
    WindowEventUtilities::removeWindowEventListener(mWindow, this);
    WindowEventUtilities::_removeRenderWindow(mWindow);
    QuelmFrameListener::windowClosed(mWindow);
}

bool QuelmFrameListener::frameStarted(const Ogre::FrameEvent& evt) {
    // Window events are handled before the game's step, so a closed window is known when
    // frameRenderingQueuedInternal asks for it later in the frame.
    WindowEventUtilities::messagePump();
    return mApp->frameStarted(evt);
}

bool QuelmFrameListener::frameRenderingQueued(const Ogre::FrameEvent& evt) {
    updateStats();
    // The wish to leave is only passed on: goOn false becomes bExiting true, and the application's
    // answer decides whether the loop continues.
    const bool goOn = frameRenderingQueuedInternal(evt);
    return mApp->frameRenderingQueued(evt, !goOn);
}

bool QuelmFrameListener::frameEnded(const Ogre::FrameEvent& evt) {
    // The application's result isn't used here; this hook doesn't end the loop.
    mApp->frameEnded(evt);
    updateStats();
    return true;
}

void QuelmFrameListener::updateStats() {
    const Ogre::RenderTarget::FrameStats& stats = mWindow->getStatistics();
    const std::pair<char const*, std::string> rates[] = {
        {"Core/AverageFps", "Average FPS: " + Ogre::StringConverter::toString(stats.avgFPS)},
        {"Core/CurrFps", "Current FPS: " + Ogre::StringConverter::toString(stats.lastFPS)},
        {"Core/BestFps", "Best FPS: " + rateAndTime(stats.bestFPS, stats.bestFrameTime)},
        {"Core/WorstFps", "Worst FPS: " + rateAndTime(stats.worstFPS, stats.worstFrameTime)},
    };
    // All four elements are looked up before any is changed, so the rates are updated together or
    // not at all. If one is missing, the lines below are left alone too, the debug text among
    // them.
    Ogre::OverlayElement* rateElements[std::size(rates)];
    for (size_t index = 0; index < std::size(rates); ++index) {
        if (!(rateElements[index] = statisticsElement(rates[index].first)))
            return;
    }
    for (size_t index = 0; index < std::size(rates); ++index)
        setCaption(*rateElements[index], rates[index].second);

    const std::pair<char const*, std::string> lines[] = {
        {"Core/NumTris", "Triangle Count: " + std::to_string(stats.triangleCount)},
        {"Core/NumBatches", "Batch Count: " + std::to_string(stats.batchCount)},
        {"Core/DebugText", mDebugText},
    };
    // Unlike the rates, these are written one by one, up to the first that is missing.
    for (const auto& [name, caption] : lines) {
        Ogre::OverlayElement* element = statisticsElement(name);
        if (!element)
            return;
        setCaption(*element, caption);
    }
}

void QuelmFrameListener::showDebugOverlay(bool show) {
    if (!mDebugOverlay)
        return;
    if (show)
        mDebugOverlay->show();
    else
        mDebugOverlay->hide();
}

void QuelmFrameListener::moveCamera() {
    mApp->moveCamera(mRotX, mRotY, mTranslateVector);
}

bool QuelmFrameListener::frameRenderingQueuedInternal(const Ogre::FrameEvent& evt) {
    if (mWindow->isClosed() || !mInputManager)
        return false;
    // Comes before the modal test, so the devices are still read while a modal dialog holds the
    // player still.
    capture({mKeyboard, mMouse, mJoy});
    if (mbModalGUI)
        return true;

    // Copied before pollInput clears the vector; rampSpeed needs it to let the player coast.
    const Ogre::Vector3 lastMotion = mTranslateVector;
    if (mbAnyUnbuffered && !pollInput(evt))
        return false;
    rampSpeed(lastMotion, evt.timeSinceLastFrame);
    if (mbAnyUnbuffered)
        moveCamera();
    return true;
}

bool QuelmFrameListener::pollInput(const Ogre::FrameEvent& evt) {
    const Ogre::Real seconds = evt.timeSinceLastFrame;
    // Counts in frame time and stops once below zero. It runs before the keys are read, so a pause
    // that ends in this frame already lets a key act.
    if (mTimeUntilNextToggle >= 0)
        mTimeUntilNextToggle -= seconds;
    // Scaling by the frame's length makes the speed independent of the frame rate: 100 units a
    // second over 0.02 seconds is 2 units.
    mMoveScale = mMoveSpeed * seconds;
    mRotScale = mRotateSpeed * seconds;
    mRotX = mRotY = Ogre::Radian(0);
    mTranslateVector = Ogre::Vector3::ZERO;

    // A buffered device is skipped here, since its input arrives as events. False means that the
    // player wants to leave.
    if (!mKeyboard->buffered() && !processUnbufferedKeyInput(evt))
        return false;
    return mMouse->buffered() || processUnbufferedMouseInput(evt);
}

void QuelmFrameListener::rampSpeed(const Ogre::Vector3& lastMotion, Ogre::Real seconds) {
    // Without new motion the player coasts on the last one, which already carries the previous
    // frame's speed, so the slowing compounds. From full speed with frames of 0.1 seconds, the
    // factors are 0.97 and then 0.94, leaving 0.97 * 0.94, about 0.91, of the motion after two
    // frames.
    if (mTranslateVector == Ogre::Vector3::ZERO) {
        mCurrentSpeed -= SpeedDecay * seconds;
        mTranslateVector = lastMotion;
    } else {
        mCurrentSpeed += seconds;
    }
    // Keeps the speed a fraction: from rest, motion reaches full strength after one second, and
    // coasting ends at zero instead of turning backward.
    mCurrentSpeed = std::clamp<Ogre::Real>(mCurrentSpeed, 0, 1);
    mTranslateVector *= mCurrentSpeed;
}

bool QuelmFrameListener::processUnbufferedKeyInput(const Ogre::FrameEvent&) {
    SimulateBufferedKeyboardInputToGUIS();
    // Returns before any movement or debug key acts. The false goes up through pollInput and
    // reaches the application as bExiting.
    if (mKeyboard->isKeyDown(OIS::KC_ESCAPE))
        return false;
    processMovementKeys();
    processDebugKeys();
    return true;
}

void QuelmFrameListener::processMovementKeys() {
    const Ogre::Real distance = mKeyboard->isKeyDown(OIS::KC_LSHIFT) ? mMoveScale * SprintFactor : mMoveScale;
    // Distances are assigned, not added, so W together with the up arrow is no faster than W
    // alone.
    for (const MoveKey& move : MoveKeys)
        if (mKeyboard->isKeyDown(move.key))
            mTranslateVector[move.axis] = move.sign * distance;

    // The arrows turn the camera at once, past mRotX and rampSpeed, so turning neither builds up
    // nor coasts. A positive angle turns left.
    if (mKeyboard->isKeyDown(OIS::KC_RIGHT))
        turnCamera(-mRotScale);
    if (mKeyboard->isKeyDown(OIS::KC_LEFT))
        turnCamera(mRotScale);
}

// About the world's vertical. The camera's own yaw uses the vertical of its node, which leans when the player looks up.
void QuelmFrameListener::turnCamera(Ogre::Degree angle) {
    // The camera's rotation takes its axis in the space of its node, so the world's vertical is
    // carried there by the inverse of the node's orientation. For a node that looks straight up,
    // the axis becomes (0, 0, -1), the line of sight. A camera without a node uses the vertical as
    // it is.
    const Ogre::SceneNode* node = mCamera->getParentSceneNode();
    const Ogre::Quaternion toNode = node ? node->_getDerivedOrientation().Inverse() : Ogre::Quaternion::IDENTITY;
    QUELM_DEPRECATED_BEGIN
    mCamera->rotate(toNode * Ogre::Vector3::UNIT_Y, angle);
    QUELM_DEPRECATED_END
}

void QuelmFrameListener::processDebugKeys() {
    // All debug keys share one timer. When several are down, the first one tested here acts and
    // its pause holds back the others.
    if (toggleFires(OIS::KC_F, LongPause)) {
        mStatsOn = !mStatsOn;
        showDebugOverlay(mStatsOn);
    }
    if (toggleFires(OIS::KC_T, LongPause))
        cycleFiltering();
    if (toggleFires(OIS::KC_SYSRQ, ShortPause))
        takeScreenshot();
    if (toggleFires(OIS::KC_R, ShortPause))
        cyclePolygonMode();
    if (toggleFires(OIS::KC_P, ShortPause)) {
        displayCameraDetails = !displayCameraDetails;
        mDebugText.clear();
    }
    // Asked for again in each polled frame, so the details stay current. Once they are switched
    // off, the text cleared above leaves the line blank.
    if (displayCameraDetails)
        mDebugText = mApp->GetDebugString();
}

bool QuelmFrameListener::toggleFires(OIS::KeyCode key, Ogre::Real pause) {
    // A key that is held acts again after its pause. With a pause of 0.5 and frames of 0.2
    // seconds, the timer goes 0.3, 0.1, -0.1, and the key acts in the third frame.
    if (!mKeyboard->isKeyDown(key) || mTimeUntilNextToggle > 0)
        return false;
    mTimeUntilNextToggle = pause;
    return true;
}

void QuelmFrameListener::cycleFiltering() {
    // Goes from bilinear to trilinear to anisotropic and round again; any other setting leads to
    // bilinear.
    mFiltering = mFiltering == Ogre::TFO_BILINEAR    ? Ogre::TFO_TRILINEAR
                 : mFiltering == Ogre::TFO_TRILINEAR ? Ogre::TFO_ANISOTROPIC
                                                     : Ogre::TFO_BILINEAR;
    // Outside the anisotropic step the limit returns to 1. Both values are the engine's defaults,
    // so they reach the texture units that set no filtering of their own.
    mAniso = mFiltering == Ogre::TFO_ANISOTROPIC ? std::min(Anisotropy, anisotropyLimit()) : 1;
    Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(mFiltering);
    Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(mAniso);
    showDebugOverlay(mStatsOn);
}

void QuelmFrameListener::cyclePolygonMode() {
    // The remainder wraps the index within the table: after 2 comes 0, solid again.
    mSceneDetailIndex = (mSceneDetailIndex + 1) % std::size(PolygonModes);
    mCamera->setPolygonMode(PolygonModes[mSceneDetailIndex]);
}

// Numbers go on after the last picture, past every name that is taken, and a picture never replaces a file: the
// pictures of an earlier run stay, and so does a file that appears while the game runs.
void QuelmFrameListener::takeScreenshot() {
    // Taken once, before the search for a name, so each try writes the same picture.
    const Ogre::DataStreamPtr picture = windowAsPng(*mWindow);
    // With screenshot_1.png and screenshot_2.png present, the first picture of a run that counts
    // from 0 becomes number 3 and the next search starts at 4.
    for (unsigned int number = mNumScreenShots + 1;; ++number) {
        const std::string name = "screenshot_" + std::to_string(number) + ".png";
        const NewFile written = writeNewFile(name, *picture);
        if (written == NewFile::NameTaken)
            continue;
        // The count moves only after a success, so a number that could not be saved is tried again
        // next time.
        if (written == NewFile::Written)
            mNumScreenShots = number;
        mDebugText = (written == NewFile::Written ? "Saved: " : "Could not save: ") + name;
        return;
    }
}

bool QuelmFrameListener::processUnbufferedMouseInput(const Ogre::FrameEvent&) {
    if (!application().m_GUIs.IsEmpty())
        SimulateBufferedMouseInputToGUIS();

    const OIS::MouseState& state = mMouse->getMouseState();
    const double x = state.X.rel;
    const double y = state.Y.rel;
    // The right button goes before the left when both are down. Mouse y grows downward, hence the
    // minus: 8 pixels down slide the player by -2 units, before rampSpeed scales the motion.
    if (state.buttonDown(OIS::MB_Right)) {
        mTranslateVector.x += Ogre::Real(x * SlidePerPixel);
        mTranslateVector.y -= Ogre::Real(y * SlidePerPixel);
    } else if (state.buttonDown(OIS::MB_Left)) {
        // Slides and turns together, adding to the motion from the keys: 10 pixels to the right
        // give 5.3 units and 5.3 degrees. The turn has the opposite sign to the free look below,
        // so the view swings against the slide.
        mTranslateVector.x += Ogre::Real(x * StrafeTurnPerPixel);
        mRotX = Ogre::Degree(Ogre::Real(x * StrafeTurnPerPixel));
    } else {
        // With no button the mouse only looks around: 10 pixels to the right yaw by -3.3 degrees.
        // The angles don't pass through rampSpeed, so the view follows the mouse without delay.
        mRotX = Ogre::Degree(Ogre::Real(-x * LookPerPixel));
        mRotY = Ogre::Degree(Ogre::Real(-y * LookPerPixel));
    }
    return true;
}
