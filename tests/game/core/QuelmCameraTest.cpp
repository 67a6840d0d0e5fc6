#include "game/core/QuelmFrameListener.h"
#include "tests/support/game/GameTest.h"

#include <OgreEntity.h>

namespace {

using CameraTest = GameTest;

// The player's eye is 10 units above the ground. Looking down steeply, the nearest ground in the picture is about 9
// units deep; a near plane beyond that would cut the whole ground away.
TEST_F(CameraTest, TheGroundJustBelowTheEyeStaysInSight) {
    Ogre::Entity* ground = app.mSceneMgr->createEntity(Ogre::SceneManager::PT_PLANE);
    ground->setMaterialName("BaseWhiteNoLighting");
    Ogre::SceneNode* node = app.mSceneMgr->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, -10, 0));
    node->pitch(Ogre::Degree(-90));
    node->setScale(Ogre::Vector3(10));
    node->attachObject(ground);
    app.SelfNode->rotate(app.mCamera->getDerivedRight(), Ogre::Degree(-60), Ogre::Node::TS_WORLD);

    app.mFrameListener->showDebugOverlay(false);
    renderFrames(2);
    const Picture shown = picture();
    EXPECT_EQ(shown.count(shown.whole(), [](const Rgb& pixel) { return pixel.brightness() < 200; }), 0);
}

} // namespace
