/*
 * Carries the sky along with the camera and decides in which views it is drawn. `add` hangs an
 * object on a child of the stage's node and makes the stage its listener. `open` then moves and
 * scales that node for a camera, and `objectRendering` admits the objects while the stage is open,
 * or in other targets shortly after. Parts must be destroyed before the stage.
 */
#include "kits/skyx/Stage.h"

#include "kits/skyx/CloudNoise.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace SkyX {
namespace {

constexpr float ShareOfFarClip = 0.95f;
constexpr float RadiusWithoutFarClip = 100000;

unsigned long frameNumber() {
    return Ogre::Root::getSingleton().getNextFrameNumber();
}

} // namespace

float domeRadius(const Ogre::Camera& camera) {
    const float farClip = camera.getFarClipDistance();
    // A far clip distance of 0 means infinitely far in Ogre, so a fixed radius stands in. A
    // distance of 1000 gives 950.
    return farClip > 0 ? farClip * ShareOfFarClip : RadiusWithoutFarClip;
}

Stage::Stage(Ogre::SceneManager& scene) : mScene(scene), mNode(scene.getRootSceneNode()->createChildSceneNode()) {}

Stage::~Stage() {
    mScene.destroySceneNode(mNode);
    if (mNoise)
        Ogre::TextureManager::getSingleton().remove(mNoise);
}

void Stage::add(Ogre::MovableObject& object) {
    object.setCastShadows(false);
    object.setQueryFlags(0);
    object.setListener(this);
    mNode->createChildSceneNode()->attachObject(&object);
}

void Stage::destroy(Ogre::MovableObject& object) {
    // The node is found through the object, so it has to go while the object still exists.
    mScene.destroySceneNode(object.getParentSceneNode());
    mScene.destroyMovableObject(&object);
}

void Stage::open(const Ogre::Viewport& viewport) {
    const Ogre::Camera* camera = viewport.getCamera();
    // A camera of another scene leaves the stage closed, with its place unchanged.
    if (!camera || camera->getSceneManager() != &mScene)
        return;
    // The node hangs on the root, so the camera's world position can be used as it is.
    mNode->setPosition(camera->getDerivedPosition());
    mNode->setScale(Ogre::Vector3(domeRadius(*camera)));
    mOpen = true;
    mLastTarget = viewport.getTarget();
    mLastFrame = frameNumber();
}

const Ogre::Vector3& Stage::eye() const {
    return mNode->getPosition();
}

const Ogre::TexturePtr& Stage::noise() {
    if (!mNoise)
        mNoise = Ogre::TextureManager::getSingleton().loadImage(uniqueName(), Ogre::RGN_INTERNAL, makeCloudNoise(),
                                                                Ogre::TEX_TYPE_2D, Ogre::MIP_UNLIMITED);
    return mNoise;
}

std::string Stage::uniqueName() {
    // Shared by all stages, so that two skies don't clash in the engine's global resource
    // managers.
    static unsigned long count = 0;
    return "SkyX/" + std::to_string(++count);
}

bool Stage::objectRendering(const Ogre::MovableObject*, const Ogre::Camera*) {
    if (mOpen)
        return true;
    // A reflection is rendered ahead of its window, so all there is to go by is the window's previous frame.
    const Ogre::Viewport* viewport = mScene.getCurrentViewport();
    // If the window was last open in frame 10, a texture is still served in frame 11 but not in
    // 12. Other viewports of the window itself get no sky.
    return mLastTarget && viewport && viewport->getTarget() != mLastTarget && frameNumber() - mLastFrame <= 1;
}

} // namespace SkyX
