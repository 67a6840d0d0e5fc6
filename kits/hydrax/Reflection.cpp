/*
 * Draws the mirrored scene into a texture through a camera of its own. render copies the eye's
 * pose and lens to that camera, reflects it in the plane, clips what lies below, and lets the
 * RttManager update the target between its listeners' calls.
 */
#include "kits/hydrax/Reflection.h"

#include "kits/hydrax/RttManager.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>

namespace Hydrax {
namespace {

/// The picture reaches this far under the mirror, so that no gap opens between a shore and its image in a trough.
constexpr float ShoreOverlap = 4;

// The size is read once, at creation, and kept to at least one pixel for a viewport of no size.
Ogre::TexturePtr createTexture(const std::string& name, const Ogre::Viewport& viewport) {
    return Ogre::TextureManager::getSingleton().createManual(
        name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, std::max(1, viewport.getActualWidth() / 2),
        std::max(1, viewport.getActualHeight() / 2), 0, Ogre::PF_BYTE_RGB, Ogre::TU_RENDERTARGET);
}

} // namespace

Reflection::Reflection(const std::string& name, Ogre::SceneManager& scene, Ogre::Viewport& viewport)
    : mScene(scene), mViewport(viewport), mTexture(createTexture(name, viewport)),
      mTarget(mTexture->getBuffer()->getRenderTarget()), mCamera(scene.createCamera(name)),
      mCameraNode(scene.createSceneNode()) {
    mCamera->setQueryFlags(0);
    mCameraNode->attachObject(mCamera);
    // Only render may draw the target, as the camera is not set up before that.
    mTarget->setAutoUpdated(false);
    Ogre::Viewport* view = mTarget->addViewport(mCamera);
    view->setOverlaysEnabled(false);
    view->setShadowsEnabled(false);
}

// The viewport refers to the camera, so it goes first.
Reflection::~Reflection() {
    mTarget->removeAllViewports();
    Ogre::TextureManager::getSingleton().remove(mTexture);
    mScene.destroyCamera(mCamera);
    mScene.destroySceneNode(mCameraNode);
}

void Reflection::render(const Ogre::Camera& eye, Ogre::Plane plane, RttManager& passes) {
    if (plane.getDistance(eye.getDerivedPosition()) < 0)
        plane = -plane;
    // The clipping plane must stay in front of the mirrored eye.
    const float overlap = std::min(ShoreOverlap, plane.getDistance(eye.getDerivedPosition()) / 2);

    // The node has no parent, so the eye's world pose can be set as its local one.
    mCameraNode->setPosition(eye.getDerivedPosition());
    mCameraNode->setOrientation(eye.getDerivedOrientation());
    mCamera->setFOVy(eye.getFOVy());
    mCamera->setAspectRatio(eye.getAspectRatio());
    mCamera->setNearClipDistance(eye.getNearClipDistance());
    mCamera->setFarClipDistance(eye.getFarClipDistance());
    mCamera->setLodCamera(&eye);
    mCamera->enableReflection(plane);
    // Raising d lowers the clipping plane along the normal, after the mirror itself is set. An eye
    // 100 above gets the full 4; one 6 above gets 3, halfway to its image at -6.
    plane.d += overlap;
    mCamera->enableCustomNearClipPlane(plane);

    mTarget->getViewport(0)->setBackgroundColour(mViewport.getBackgroundColour());
    passes.render(RttManager::RTT_REFLECTION, *mTarget);
}

} // namespace Hydrax
