#pragma once

#include <OgrePlane.h>
#include <OgreTexture.h>

#include <string>

namespace Hydrax {

class RttManager;

/// The scene as the water mirrors it: a texture half the size of the viewport, and the camera that draws it.
class Reflection {
public:
    Reflection(const std::string& name, Ogre::SceneManager& scene, Ogre::Viewport& viewport);
    ~Reflection();
    Reflection(const Reflection&) = delete;
    Reflection& operator=(const Reflection&) = delete;

    const Ogre::TexturePtr& getTexture() const { return mTexture; }

    /// Draws what `eye` would see in a mirror lying in `plane`.
    void render(const Ogre::Camera& eye, Ogre::Plane plane, RttManager& passes);

private:
    Ogre::SceneManager& mScene;
    Ogre::Viewport& mViewport;
    Ogre::TexturePtr mTexture;
    Ogre::RenderTarget* mTarget;
    Ogre::Camera* mCamera;
    Ogre::SceneNode* mCameraNode;
};

} // namespace Hydrax
