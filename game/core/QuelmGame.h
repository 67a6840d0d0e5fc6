#pragma once

#include "game/core/QuelmApplication.h"
#include "game/world/QuelmEnviron.h"

#include <OISKeyboard.h>

class GameThread;
class GUI_Reticle;
class OgreText;
class QuelmLoader;

/// The text box that shows the debug string; made in the first frame.
extern std::unique_ptr<OgreText> globaltext;

/// The game object: it builds the scene, acts on the game's keys in each frame, moves the player, and swaps the
/// outdoor world for a dungeon when the player walks into its entrance. Only GoHome leads back out.
class QuelmGame : public QuelmApplication {
public:
    QuelmGame();
    ~QuelmGame() override;

    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameRenderingQueued(const Ogre::FrameEvent& evt, bool bExiting) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;
    /// The camera's position and, outdoors, the ground's height, the tile and how far out on the terrain that is.
    std::string GetDebugString() override;
    /// The horizon stays level, and the view stops just short of straight up and down. A blocked move only turns.
    void moveCamera(const Ogre::Radian& RotX, const Ogre::Radian& RotY, const Ogre::Vector3& motion) override;
    /// The left button fires.
    bool OnMouseDown(int id) override;
    void PlaySound(const std::string& csName) override;
    void createScene() override;
    void destroyScene() override;

    /// Creates the sound manager and the music, which it does not start.
    void InitializeSound();
    void InitCamera();
    /// Each component truncated toward zero.
    static Ogre::Vector3 Integerize(Ogre::Vector3 v);
    /// Removes and deletes the dialogs that have closed.
    void EndAnyClosedGUIS();
    /// Starts the piece generator, unless one is running.
    void DrawGame();
    /// Shows the generator's pieces once it has finished.
    void CheckReadyToDraw();

    /// Shifts the player's location, and enters the dungeon whose entrance lies there.
    void MoveSelf(const Ogre::Vector3& offset);
    /// The entrance to switch to; null means no switch, never "go outdoors".
    Quelm_Environ* DifferentDungeon(const Quelm_WorldLocation& loc);
    /// True while `loc` is near the last switch, which is forgotten once it no longer is.
    bool CloseToBefore(const Quelm_WorldLocation& loc);
    /// Null stands for outdoors.
    void EnterEnviron(Quelm_Environ* env);
    void GoInside();
    void GoOutside();
    /// Swaps the loaded zone for this one, unless it is the same.
    void LoadZone(const std::string& zoneName);
    void UnloadZone();
    /// Keeps the water and the terrain's tiles in step with the player's position.
    void CheckBody();
    void GoHome();
    /// Puts the player on the home point, looking at the world's origin.
    void InitCameraPosition();

    /// Logs what is within reach under the crosshair; picks nothing up.
    void PickupItem();
    /// With the left Ctrl key opens one more inventory, otherwise PickupItem.
    void InventoryButton();
    /// Opens the browser dialog.
    void ShowGUI();
    void CreateReticle();
    void FireGun();

    std::unique_ptr<QuelmLoader> mQuelmLoader;
    Ogre::Entity* Self = nullptr;
    Quelm_WorldLocation SelfLocation;
    GUI_Reticle* mReticleGui = nullptr; ///< Owned by m_GUIs.
    std::unique_ptr<GameThread> mp_gt;
    Quelm_Environ* mp_currentDungeon = nullptr; ///< Null outdoors; owned by the zone loader.
    Ogre::Real mKeyBuffer = -1;                 ///< Seconds until the preset keys act again.
    int mCurrentPreset = 1;
    OIS::KeyCode mKeydown = OIS::KC_UNASSIGNED; ///< The key that has acted and must be released first.
    std::string m_LoadedZone;
    Quelm_WorldLocation m_LastDungeonSwitchLocation;
    bool m_bvalid_dsl_loc = false;

private:
    void createPlayer();
    OIS::Keyboard* polledKeyboard() const;
    void processPresetKeys();
    void processActionKeys(const OIS::Keyboard& keyboard);
    void updateDebugText();
    void turnPlayer(const Ogre::Radian& yaw, const Ogre::Radian& pitch);
};
