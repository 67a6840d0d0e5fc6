// Scene creation and the work of each frame. The player's moves and actions are in QuelmGamePlayer.cpp.
#include "game/core/QuelmGame.h"

#include "game/core/GameThread.h"
#include "game/core/Log.h"
#include "game/core/OgreText.h"
#include "game/core/Player.h"
#include "game/core/QuelmFrameListener.h"
#include "game/effects/CollisionTools.h"
#include "game/effects/SkyX_Quelm.h"
#include "game/gui/GUI_Reticle.h"
#include "game/world/QuelmLoader.h"
#include "game/world/QuelmTerrain.h"
#include "kits/ogreal/OgreAL.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>
#include <OgreTerrainGroup.h>

#include <algorithm>
#include <cmath>
#include <mutex>

// It lives outside the game object, so destroyScene has to drop it; otherwise it would last until
// the program's globals are destroyed.
std::unique_ptr<OgreText> globaltext;

namespace {

// A key's place here is its index into gSkyX_Presets: KC_4 stands at 3 and picks the fourth entry.
// Keep the order, and no more keys than presets.
constexpr OIS::KeyCode PresetKeys[] = {OIS::KC_1, OIS::KC_2, OIS::KC_3, OIS::KC_4, OIS::KC_5, OIS::KC_6};
constexpr Ogre::Real PresetPause = 0.25f;

// The day is kept bright: from the evening hour on, the clock is put back.
constexpr Ogre::Real EveningHour = 17;
constexpr Ogre::Real HoursWoundBack = 7;

// Only the hour in x changes: 17.5 becomes 10.5. It runs in each frame with the sky enabled, so
// the clock is caught soon after it reaches 17.
void windBackEvening() {
    Ogre::Vector3 time = gBasicController->getTime();
    if (time.x < EveningHour)
        return;
    time.x -= HoursWoundBack;
    gBasicController->setTime(time);
}

} // namespace

QuelmGame::QuelmGame() = default;

QuelmGame::~QuelmGame() {
    // After an error the loop has not done this.
    QuelmGame::destroyScene();
}

// The order matters. The player's node takes the sound listener, so sound comes first; InitCamera
// needs that node and the terrain's height; GoHome needs the loader, the terrain and the camera.
void QuelmGame::createScene() {
    logMessage("main: Creating Scene");
    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.75f, 0.75f, 0.75f));
    InitializeSound();

    mp_parentNode = CreateChildSceneNode("Parent");
    mp_parentNode->setPosition(-500, 0, -500);
    mQuelmLoader = std::make_unique<QuelmLoader>(this, "media/");
    // The parent node's offset cancels out: (500, 0, 500) plus (-500, 0, -500) hands the terrain
    // the world's origin.
    m_p_Terrain = std::make_unique<QuelmTerrain>(mSceneMgr, Ogre::Vector3(500, 0, 500) + mp_parentNode->getPosition());
    mQuelmLoader->Enable_Terrain(true);

    createPlayer();
    InitCamera();
    mp_CollisionTools = std::make_unique<MOC::CollisionTools>(mSceneMgr, m_p_Terrain.get());
    mp_CollisionTools->setHeightAdjust(Player::EyeHeight);
    CreateReticle();
    GoHome();
    logMessage("main: EXIT CreateScene");
}

// A second run does nothing, since resetting an empty pointer has no effect. No frame may follow,
// because the frame methods use the loader and the terrain unchecked.
void QuelmGame::destroyScene() {
    m_p_Terrain.reset();
    mQuelmLoader.reset();
    globaltext.reset();
}

void QuelmGame::InitializeSound() {
    soundManager = std::make_unique<OgreAL::SoundManager>("", 100);
    OgreAL::Sound* music = soundManager->createSound("Drumlo", "Drumlo - Untitled.ogg", true, true);
    music->setGain(0.5f);
    // The source moves with the listener, so walking about does not change the music's volume.
    music->setRelativeToListener(true);
}

void QuelmGame::createPlayer() {
    Self = mSceneMgr->createEntity("Self", "Sinbad.mesh", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    // The camera sits inside the figure: it must block neither the view nor the rays cast from there.
    Self->setVisible(false);
    Self->setQueryFlags(0);

    // The figure, the listener and later the camera hang on this one node, so moving it moves all
    // three.
    SelfNode = CreateChildSceneNode("CameraNode");
    SelfNode->attachObject(Self);
    SelfNode->attachObject(soundManager->getListener());
}

void QuelmGame::InitCamera() {
    // Both names mean the same node: turnPlayer turns it as SelfNode, and moveCamera shifts it as
    // mp_cameraNode.
    mp_cameraNode = SelfNode;
    InitCameraPosition();
    mp_cameraNode->attachObject(mCamera);
}

bool QuelmGame::frameStarted(const Ogre::FrameEvent&) {
    if (mQuelmLoader->bSkyXEnabled) {
        processPresetKeys();
        // After the preset keys, so that an evening hour set by a preset is put back in the same
        // frame.
        windBackEvening();
    }
    // Asked only now, because the capture in processPresetKeys may have replaced the keyboard.
    if (const OIS::Keyboard* keyboard = polledKeyboard())
        processActionKeys(*keyboard);
    if (mQuelmLoader->m_bTerrainEnabled)
        m_p_Terrain->FrameUpdate();
    updateDebugText();
    return true;
}

bool QuelmGame::frameRenderingQueued(const Ogre::FrameEvent& evt, bool bExiting) {
    for (unsigned long cursor = m_GUIs.StartIteration(); QuelmGUI* gui = m_GUIs.GetNext(cursor);)
        gui->frameupdate(evt.timeSinceLastFrame);

    if (const OIS::Keyboard* keyboard = polledKeyboard()) {
        if (keyboard->isKeyDown(OIS::KC_G))
            DrawGame();
        // The name check keeps a held key from opening another browser in each frame.
        if (keyboard->isKeyDown(OIS::KC_8) && !GuiRegistered("HUD"))
            ShowGUI();
    }
    // Closed dialogs are deleted only after the loop above, which must not lose the dialog it
    // stands on.
    EndAnyClosedGUIS();
    mQuelmLoader->OnFrameRenderingQueued(evt, bExiting);
    // False makes Ogre leave its render loop.
    return !bExiting;
}

bool QuelmGame::frameEnded(const Ogre::FrameEvent& evt) {
    mQuelmLoader->m_ot.RefreshScene(mCamera->getDerivedPosition(), false);
    CheckReadyToDraw();
    // Falls on below zero, which just means that the preset keys are free.
    mKeyBuffer -= evt.timeSinceLastFrame;
    return true;
}

// Null while a modal dialog has the keyboard, and after the window has closed.
OIS::Keyboard* QuelmGame::polledKeyboard() const {
    OIS::Keyboard* keyboard = mFrameListener->mKeyboard;
    // The test is the device's mode, not mbModalGUI, so a keyboard kept buffered by the listener's
    // constructor flag is refused too.
    return keyboard && !keyboard->buffered() ? keyboard : nullptr;
}

void QuelmGame::processPresetKeys() {
    mFrameListener->captureKeyboard();
    // Read after the capture, which may have replaced the keyboard or, if the window closed, left
    // none.
    const OIS::Keyboard* keyboard = mFrameListener->mKeyboard;
    if (!keyboard || mKeyBuffer >= 0)
        return;

    // The first match wins: with 2 and 5 held, 2 is taken.
    const auto key = std::find_if(std::begin(PresetKeys), std::end(PresetKeys),
                                  [&](OIS::KeyCode code) { return keyboard->isKeyDown(code); });
    const int preset = int(key - std::begin(PresetKeys));
    // With no key down, `preset` is 6, one past the last key, so this test must come before the
    // table is indexed. A key for the current preset does nothing and starts no pause.
    if (key == std::end(PresetKeys) || preset == mCurrentPreset)
        return;
    mCurrentPreset = preset;
    setSkyXPreset(mSceneMgr, gSkyX_Presets[preset], mCamera);
    mKeyBuffer = PresetPause;
}

void QuelmGame::processActionKeys(const OIS::Keyboard& keyboard) {
    if (mKeydown != OIS::KC_UNASSIGNED && keyboard.isKeyDown(mKeydown))
        return;
    mKeydown = OIS::KC_UNASSIGNED;
    if (keyboard.isKeyDown(OIS::KC_H)) {
        GoHome();
        mKeydown = OIS::KC_H;
    } else if (keyboard.isKeyDown(OIS::KC_I)) {
        InventoryButton();
        mKeydown = OIS::KC_I;
    }
}

void QuelmGame::updateDebugText() {
    if (!globaltext) {
        globaltext = std::make_unique<OgreText>();
        globaltext->setTextHeight(20);
        globaltext->setPos(10, 10);
    }
    std::string status;
    // While the terrain reports itself busy, the old text stays. `status` is filled by the call
    // but not shown.
    if (!m_p_Terrain->IsBusy(status))
        globaltext->setText(GetDebugString().c_str());
}

std::string QuelmGame::GetDebugString() {
    const Ogre::Vector3 position = mCamera->getDerivedPosition();
    const std::string text = "P: " + Ogre::StringConverter::toString(Integerize(position));
    // Without terrain the height and tile questions below are not asked.
    if (!mQuelmLoader->m_bTerrainEnabled)
        return text + " : No Terrain Exists Here!";

    long x = 0, y = 0;
    m_p_Terrain->mTerrainGroup->convertWorldPositionToTerrainSlot(position, &x, &y);
    return text + " Height: " + std::to_string(int(m_p_Terrain->GetElevationAtPos(position))) +
           "  On Terrain: " + std::to_string(x) + "," + std::to_string(y) + "." +
           " % Out = " + std::to_string(m_p_Terrain->PercentFromCenter(position));
}

// For example (156.9, -0.4, -3.7) becomes (156, 0, -3).
Ogre::Vector3 QuelmGame::Integerize(Ogre::Vector3 v) {
    // Adding zero turns the -0 of a small negative number into 0.
    return Ogre::Vector3(std::trunc(v.x), std::trunc(v.y), std::trunc(v.z)) + Ogre::Vector3::ZERO;
}

void QuelmGame::EndAnyClosedGUIS() {
    // The index advances only past a dialog that stays. If B closes in A, B, C, C slides into
    // place 1 and is looked at next.
    for (int index = 0; QuelmGUI* gui = m_GUIs.GetAt(index);) {
        if (!gui->HasClosed()) {
            ++index;
            continue;
        }
        logMessage("main: Removing Close GUI: " + gui->mName);
        // Cleared before the dialog is deleted; FireGun then finds null and does nothing.
        if (gui == mReticleGui)
            mReticleGui = nullptr;
        m_GUIs.RemoveAt(index);
    }
}

void QuelmGame::DrawGame() {
    // Set from the start until the pieces have been shown, so a held G starts one generator, not
    // one per frame.
    if (mp_gt)
        return;
    mp_gt = std::make_unique<GameThread>(mSceneMgr);
    mp_gt->start(100);
}

void QuelmGame::CheckReadyToDraw() {
    if (!mp_gt)
        return;
    {
        // The generator is its own lock, and its finished flag is read under it. The inner block
        // ends before the reset below, because the guard must unlock the object while it still
        // exists.
        const std::lock_guard<GameThread> guard(*mp_gt);
        if (!mp_gt->m_finished)
            return;
        mp_gt->join();
        mp_gt->Show();
    }
    mp_gt.reset();
}

void QuelmGame::PlaySound(const std::string& csName) {
    mQuelmLoader->PlaySound(csName);
}
