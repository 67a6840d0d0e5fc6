#pragma once

#include <OgrePrerequisites.h>

#include <memory>
#include <string>

namespace Ogre {
class OverlaySystem;
}
namespace OgreAL {
class SoundManager;
}

/// The game as the frame listener, the zone loader and the dialogs see it: the engine's main objects, and the hooks
/// that each frame and each input event end in.
class OgreProgram {
public:
    OgreProgram();
    virtual ~OgreProgram();

    virtual bool frameStarted(const Ogre::FrameEvent& evt) = 0;
    /// bExiting: the player asked to leave. Returning false ends the render loop.
    virtual bool frameRenderingQueued(const Ogre::FrameEvent& evt, bool bExiting) = 0;
    virtual bool frameEnded(const Ogre::FrameEvent& evt) = 0;
    virtual std::string GetDebugString() = 0;
    /// Turns the player and moves them by `motion`, which is in camera space.
    virtual void moveCamera(const Ogre::Radian& yaw, const Ogre::Radian& pitch, const Ogre::Vector3& motion) = 0;
    /// True when the press was used.
    virtual bool OnMouseDown(int button) = 0;
    virtual void PlaySound(const std::string& name) = 0;

    /// A new child of the scene's root node, at the origin.
    Ogre::SceneNode* CreateChildSceneNode(const std::string& name);

    // The owners are declared in the order in which they are made: the root goes last.
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::OverlaySystem> mOverlaySystem;
    Ogre::Camera* mCamera = nullptr;
    Ogre::SceneNode* mp_cameraNode = nullptr; ///< The node the camera travels with.
    Ogre::SceneNode* mp_parentNode = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::RenderWindow* mWindow = nullptr;
    Ogre::SceneNode* SelfNode = nullptr; ///< The player's node.
    std::unique_ptr<OgreAL::SoundManager> soundManager;
};
