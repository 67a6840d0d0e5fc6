// The player: moving, changing between outdoors and the dungeons, and the actions behind keys and buttons.
#include "game/core/QuelmGame.h"

#include "game/core/Deprecated.h"
#include "game/core/Log.h"
#include "game/core/Player.h"
#include "game/core/QuelmFrameListener.h"
#include "game/effects/CollisionTools.h"
#include "game/gui/GUI_Invo.h"
#include "game/gui/GUI_Reticle.h"
#include "game/gui/HUDGUI.h"
#include "game/world/QuelmLoader.h"
#include "game/world/QuelmTerrain.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace {

// As a mask this accepts any object with at least one query flag. The player's own figure has
// flags 0 and so is still passed over.
constexpr unsigned AllBits = 0xFFFFFFFF;
// Outdoors is loaded as a zone like the dungeons, so LoadZone can compare it by name.
constexpr char OutdoorZone[] = "sinbad";
constexpr Ogre::Real HomeX = 156;
constexpr Ogre::Real HomeZ = 170;
/// How far the player must get from one switch of environ before the next can happen.
constexpr float SwitchClearance = 12;
/// Beyond the vertical the world would hang upside down.
const Ogre::Radian SteepestView = Ogre::Degree(89);

} // namespace

void QuelmGame::moveCamera(const Ogre::Radian& RotX, const Ogre::Radian& RotY, const Ogre::Vector3& motion) {
    // Turning comes first, so the motion below follows the new view. A frame without motion ends
    // after this and tests no collision.
    turnPlayer(RotX, RotY);
    if (motion == Ogre::Vector3::ZERO)
        return;

    const bool outdoors = mQuelmLoader->m_bTerrainEnabled;
    const auto atEyeLevel = [&](const Ogre::Vector3& place) {
        // Indoors the floor is taken to lie at height 0.
        const Ogre::Real ground = outdoors ? m_p_Terrain->GetElevationAtPos(place) : 0;
        return Ogre::Vector3(place.x, ground + Player::EyeHeight, place.z);
    };
    const Ogre::Vector3 oldPos = mp_cameraNode->getPosition();
    // Motion is in camera space. Looking 60 degrees up, 10 forward gives about 5 along the ground
    // and 8.7 upward.
    const Ogre::Vector3 offset = mCamera->getDerivedOrientation() * motion;
    // The rise or fall in the offset is dropped here: the target stands at eye level above its own
    // ground.
    const Ogre::Vector3 newPos = atEyeLevel(oldPos + offset);

    // The test starts at eye level even when the player stands on something. From up there it would point down into
    // that very thing, whichever way they went.
    if (mp_CollisionTools->collidesWithEntity(atEyeLevel(oldPos), newPos, Player::CollisionRadius,
                                              Player::CollisionLevel, AllBits, AllBits)) {
        logMessage("main: Collision!!!!!!!");
        return;
    }
    mp_cameraNode->translate(offset, Ogre::Node::TS_PARENT);
    // Has to follow the translation, which also carried the node along the slope of the view; the
    // height is worked out for the new place.
    mp_CollisionTools->calculateY(mp_cameraNode, outdoors, true, Player::Stance, AllBits);
    // Reached only by a move that was not blocked, so SelfLocation stays in step with the node.
    MoveSelf(newPos - oldPos);
}

// The camera is turned against its node, so pitching about the node's own X axis would roll the view.
void QuelmGame::turnPlayer(const Ogre::Radian& yaw, const Ogre::Radian& pitch) {
    // The parent's upright axis keeps the horizon level.
    SelfNode->yaw(yaw, Ogre::Node::TS_PARENT);
    const Ogre::Radian elevation = Ogre::Math::ASin(mCamera->getDerivedDirection().y);
    // The limits are what is left up to 89 degrees either way. At an elevation of 80, a pitch of
    // 20 is cut to 9, while downward up to 169 would be allowed.
    const Ogre::Radian turn = std::clamp(pitch, -SteepestView - elevation, SteepestView - elevation);
    // The right axis is read after the yaw and is in world terms, so it fits parent space only
    // while the node's parent is not rotated.
    SelfNode->rotate(mCamera->getDerivedRight(), turn, Ogre::Node::TS_PARENT);
}

void QuelmGame::MoveSelf(const Ogre::Vector3& offset) {
    SelfLocation.Move(offset);
    if (Quelm_Environ* env = DifferentDungeon(SelfLocation)) {
        EnterEnviron(env);
        logMessage("main: MoveSelf() New Environ Moved Into Success!!!!!!!!!!");
    } else {
        CheckBody();
    }
}

Quelm_Environ* QuelmGame::DifferentDungeon(const Quelm_WorldLocation& loc) {
    // Without this check, a player on the edge of an entrance could switch back and forth with
    // each small step. It also has to run on each move, since it is what forgets the last switch.
    if (CloseToBefore(loc))
        return nullptr;
    Quelm_Environ* env = mQuelmLoader->WithinAnyDungeon(loc);
    if (env == mp_currentDungeon)
        return nullptr;
    // The place of the switch becomes the centre of the zone in which CloseToBefore blocks the
    // next one.
    m_LastDungeonSwitchLocation.SetFrom2dPosition(loc.mPosition);
    m_bvalid_dsl_loc = true;
    return env;
}

bool QuelmGame::CloseToBefore(const Quelm_WorldLocation& loc) {
    const CKiv::Size2dF delta = loc.mPosition - m_LastDungeonSwitchLocation.mPosition;
    // Measured flat: a distance of (6, 8) is 10 and still blocks, while (9, 8) is just over 12 and
    // ends the block. Coming back does not restore it. Before the first switch the flag is false,
    // so nothing is blocked.
    if (std::hypot(delta.GetX(), delta.GetY()) > SwitchClearance)
        m_bvalid_dsl_loc = false;
    return m_bvalid_dsl_loc;
}

void QuelmGame::EnterEnviron(Quelm_Environ* env) {
    logMessage("Entering New Environ: " + (env ? env->m_Name : "OUTSIDE") + ".");
    // Set before the branch, because GoInside reads it.
    mp_currentDungeon = env;
    // An environ with a terrain of its own takes the outdoor path.
    if (!env || env->m_pTerrain)
        GoOutside();
    else
        GoInside();
}

void QuelmGame::GoInside() {
    mQuelmLoader->Enable_Terrain(mp_currentDungeon->m_pTerrain != nullptr);
    mQuelmLoader->Enable_Water(false);
    mQuelmLoader->Enable_Sky(false);
    LoadZone(mp_currentDungeon->m_Name);
}

void QuelmGame::GoOutside() {
    const Ogre::Vector3 position = mCamera->getDerivedPosition();
    mQuelmLoader->Enable_Terrain(true);
    // Judged from where the camera is now. GoHome calls this before it moves the player, and its
    // CheckBody then judges the water again.
    mQuelmLoader->Enable_Water(m_p_Terrain->WaterIsVisible(position));
    mQuelmLoader->Enable_Sky(true);
    LoadZone(OutdoorZone);
}

void QuelmGame::LoadZone(const std::string& zoneName) {
    // Going home while already outdoors therefore reloads nothing.
    if (m_LoadedZone == zoneName)
        return;
    UnloadZone();
    m_LoadedZone = zoneName;
    mQuelmLoader->loadZone(zoneName);
}

void QuelmGame::UnloadZone() {
    // Nothing is loaded before the first LoadZone, so there is nothing to unload.
    if (m_LoadedZone.empty())
        return;
    mQuelmLoader->unloadZone(m_LoadedZone);
    m_LoadedZone.clear();
}

void QuelmGame::CheckBody() {
    // Indoors the water stays as GoInside left it, and the tiles are not told of the move.
    if (!mQuelmLoader->m_bTerrainEnabled)
        return;
    const Ogre::Vector3 position = mCamera->getDerivedPosition();
    mQuelmLoader->Enable_Water(m_p_Terrain->WaterIsVisible(position));
    m_p_Terrain->PositionChanged(position);
}

void QuelmGame::GoHome() {
    // Null also clears the current dungeon, and the terrain is enabled before its height is asked
    // for.
    EnterEnviron(nullptr);
    InitCameraPosition();
    CheckBody();
    // Again, now that the tiles around the home point are sure to be loaded.
    InitCameraPosition();
}

void QuelmGame::InitCameraPosition() {
    const Ogre::Real ground = m_p_Terrain->GetElevationAtPos(Ogre::Vector3(HomeX, 0, HomeZ));
    const Ogre::Vector3 position(HomeX, ground + Player::EyeHeight, HomeZ);
    mp_cameraNode->setPosition(position);
    // Set outright here; MoveSelf only adds shifts to it. Whoever places the node directly must
    // set this as well, or entrances would be looked for in the wrong place.
    SelfLocation.SetFromTerrainPosition(position);
    // This turns the camera and not its node, so the two directions differ from here on. The
    // target lies at ground height, so the view slopes slightly down.
    QUELM_DEPRECATED_BEGIN
    mCamera->lookAt(0, ground, 0);
    QUELM_DEPRECATED_END
}

void QuelmGame::PickupItem() {
    // Whole-number halves: a 1280 by 720 window gives (640, 360).
    const Ogre::Vector2 centre(Ogre::Real(mWindow->getWidth() / 2), Ogre::Real(mWindow->getHeight() / 2));
    Ogre::Vector3 point;
    Ogre::Entity* target = nullptr;
    float distance = 0;
    const bool hit =
        mp_CollisionTools->raycastFromCamera(mWindow, mCamera, centre, point, target, distance, AllBits, AllBits);
    // Without a hit there is no target to look up, and exactly at arm's length is already too far.
    if (!hit || distance >= Player::Reach)
        return;

    logMessage("PICKUP ITEM LOCATED AN ENTITY OF SOME SORT!");
    if (mQuelmLoader->LocateEntity(target))
        logMessage("PICKUP ITEM LOCATED A GAME OBJECT!");
}

void QuelmGame::InventoryButton() {
    const OIS::Keyboard* keyboard = mFrameListener->mKeyboard;
    if (!keyboard || !keyboard->isKeyDown(OIS::KC_LCONTROL)) {
        PickupItem();
        return;
    }
    auto* inventory = new GUI_Invo(this);
    // From here the dialog list owns the dialog, and EndAnyClosedGUIS deletes it once it has
    // closed.
    RegisterGUI(inventory);
    inventory->Enable();
}

void QuelmGame::ShowGUI() {
    // The pointer keeps ownership until registration, so a throw from Enable does not leak the
    // dialog.
    auto browser = std::make_unique<HUDGUI>(this);
    browser->Enable();
    RegisterGUI(browser.release());
}

void QuelmGame::CreateReticle() {
    // A second pointer to a dialog that the list owns, so it must not be deleted through this one.
    mReticleGui = new GUI_Reticle(this);
    mReticleGui->SetBulletType(BULLET_LASER);
    RegisterGUI(mReticleGui);
    mReticleGui->Enable();
}

// The listener calls this only for presses that no dialog used. The result says whether the game
// used the button.
bool QuelmGame::OnMouseDown(int id) {
    if (id != OIS::MB_Left)
        return false;
    FireGun();
    return true;
}

void QuelmGame::FireGun() {
    if (mReticleGui)
        mReticleGui->Fire();
}
