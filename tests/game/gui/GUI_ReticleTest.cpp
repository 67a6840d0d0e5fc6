/*
 * Fires the reticle's laser beam and tracer at a known pose and checks the result in the scene
 * graph, the log and rendered pictures. Each test arms a reticle, calls Fire() and moves time on
 * by hand with frameupdate(), so a shot's age is the sum of the seconds passed in. Once a shot has
 * ended, the crosshair must be the only thing lit.
 */
#include "game/gui/GUI_Reticle.h"
#include "game/effects/CollisionTools.h"
#include "game/gui/HUDGUI.h"
#include "tests/game/gui/DialogTest.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>

using Ogre::Vector3;

namespace {

/// The player stands away from the origin and looks along the X axis, so that their right is the Z axis.
const Vector3 Eye(100, 20, 300);
// This is (98, 23.75, 315): 2 behind the eye, 3.75 above it and 15 to its right.
const Vector3 Muzzle = Eye + Vector3(-2, 3.75f, 15);

class Reticle : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        app.mp_CollisionTools = std::make_unique<MOC::CollisionTools>(app.mSceneMgr);
        app.SelfNode->setPosition(Eye);
        // The inverse cancels the turn the camera already has, so that the camera itself ends up
        // turned by -90 degrees, which takes its view from -Z to +X.
        app.SelfNode->setOrientation(Ogre::Quaternion(Ogre::Degree(-90), Vector3::UNIT_Y) *
                                     app.mCamera->getDerivedOrientation().Inverse());
    }

    // The kind is set before Enable(). If a reticle is still held, the new one is built before the
    // assignment deletes the old one, so a test that needs a clean scene resets it first.
    void arm(eBulletType type) {
        reticle = std::make_unique<GUI_Reticle>(&app);
        reticle->SetBulletType(type);
        reticle->Enable();
    }

    bool beamIsShown() const { return app.mSceneMgr->hasManualObject("PhTubes"); }

    // Compares bounding boxes, so the tubes must span muzzle and target and no more; the tolerance
    // of 0.5 leaves room for their thickness.
    void expectBeamTo(const Vector3& target) const {
        for (char const* name : {"PhTubes", "PhTubes1", "PhTubes2"}) {
            const Ogre::ManualObject* tube = app.mSceneMgr->getManualObject(name);
            Ogre::AxisAlignedBox expected;
            expected.merge(Muzzle);
            expected.merge(target);
            const Ogre::AxisAlignedBox& box = tube->getWorldBoundingBox(true);
            EXPECT_LT(box.getMinimum().distance(expected.getMinimum()), 0.5f) << box;
            EXPECT_LT(box.getMaximum().distance(expected.getMaximum()), 0.5f) << box;
            EXPECT_FALSE(tube->getCastShadows());
        }
    }

    void expectCrosshairInTheMiddle() {
        const Picture shown = nextPicture();
        const Area whole = shown.whole();
        const int lit = litPixels(shown, whole);
        EXPECT_GT(lit, 40);
        // Equal counts mean that nothing outside the middle square is lit, so this also shows that
        // no shot is visible. At 800 by 600 the square starts at (377, 277).
        EXPECT_EQ(litPixels(shown, {whole.width / 2 - 23, whole.height / 2 - 23, 46, 46}), lit);
    }

    // Owned here and not registered with the application. As a member of the derived class it is
    // destroyed before the base's members, among them the app it points to.
    std::unique_ptr<GUI_Reticle> reticle;
};

} // namespace

TEST_F(Reticle, TheCrosshairIsOneQuadThatCannotBeDraggedAway) {
    arm(BULLET_LASER);
    reticle->MouseMove(100, 100, 0);
    reticle->MouseDown(OIS::MB_Left);
    reticle->MouseMove(300, 250, 0);
    reticle->MouseUp(OIS::MB_Left);

    expectCrosshairInTheMiddle();
    // The face count is that of the last rendered frame, so this has to follow the picture taken
    // above. One quad is two triangles.
    EXPECT_EQ(app.mRoot->getRenderSystem()->_getFaceCount(), 2u);
}

TEST_F(Reticle, TheCrosshairStaysInTheMiddleOfAResizedWindowAlsoFromUnderTheBrowser) {
    arm(BULLET_LASER);
    resizeWindow(1001, 701);
    expectCrosshairInTheMiddle();
    {
        // The browser covers the reticle during the resize and goes at the end of the block, so
        // the crosshair must have followed a size it was not shown at.
        HUDGUI browser(&app);
        browser.Enable();
        resizeWindow(640, 400);
    }
    expectCrosshairInTheMiddle();
}

TEST_F(Reticle, TheBeamRunsFromTheMuzzleToTheEntityUnderTheCrosshair) {
    Ogre::Entity* cube = app.mSceneMgr->createEntity(Ogre::SceneManager::PT_CUBE); // 100 units wide
    // The cube's near face is 200 - 50 = 150 ahead. Its centre is off the line of sight by 7 and
    // 3, so a beam aimed at the centre would miss the expected end.
    app.mSceneMgr->getRootSceneNode()->createChildSceneNode(Eye + Vector3(200, 7, 3))->attachObject(cube);
    arm(BULLET_LASER);
    renderFrames();

    reticle->Fire();
    expectBeamTo(Eye + Vector3(150, 0, 0));
    EXPECT_EQ(logged("shot from: 100 20 300"), 1);
    EXPECT_EQ(logged("shifted: 98 23.75 315"), 1);
}

TEST_F(Reticle, AMissEndsFarAheadAndGlows) {
    arm(BULLET_LASER);
    reticle->Fire();
    // The distance of 1000 counts from the near clip plane, not from the eye.
    expectBeamTo(Eye + Vector3(1000 + app.mCamera->getNearClipDistance(), 0, 0));

    const Picture shown = nextPicture();
    const Area upperRight{430, 0, 370, 300};
    EXPECT_GT(shown.count(upperRight, [](const Rgb& pixel) { return pixel.brightness() > 220; }), 300);
    EXPECT_GT(shown.count(upperRight, [](const Rgb& pixel) { return pixel.r > pixel.b + 60; }), 3000);
    EXPECT_EQ(litPixels(shown, {0, 0, 370, 600}), 0);
}

TEST_F(Reticle, OneShotAtATimeLastsItsDuration) {
    arm(BULLET_LASER);
    for (int shot = 1; shot <= 2; ++shot) {
        // Time spent idle must not shorten the next shot. The shot is still there after 1.25
        // seconds, when a second Fire() is ignored, and gone after 1.35.
        reticle->frameupdate(5);
        reticle->Fire();
        reticle->frameupdate(1.25f);
        reticle->Fire();
        EXPECT_TRUE(beamIsShown());
        EXPECT_EQ(logged("shot from: "), shot);

        reticle->frameupdate(0.1f);
        EXPECT_FALSE(beamIsShown());
        EXPECT_FALSE(app.mSceneMgr->hasSceneNode("Tube3"));
    }
}

TEST_F(Reticle, ATracerFliesFromTheMuzzleWhereverThePlayerStands) {
    arm(BULLET_STANDARD);
    reticle->Fire();
    reticle->frameupdate(0.13f);

    const Ogre::BillboardChain* chain = app.mSceneMgr->getBillboardChain("Bullet1.bbc");
    // Chain positions are local to the node, so they are converted before the muzzle is
    // subtracted. Element 0 is the head, 77 units in front of element 1.
    const auto ahead = [&](int element) {
        return chain->getParentSceneNode()->convertLocalToWorldPosition(chain->getChainElement(0, element).position) -
               Muzzle;
    };
    EXPECT_LT(ahead(0).distance({100, 0, 0}), 1);
    EXPECT_LT(ahead(1).distance({23, 0, 0}), 1);
    EXPECT_GT(litPixels(nextPicture(), {430, 0, 370, 300}), 500);

    reticle->frameupdate(1.2f);
    expectCrosshairInTheMiddle();
}

TEST_F(Reticle, AChangeOfKindNeitherStrandsAShotNorDrawsAnUnpreparedOne) {
    arm(BULLET_LASER);
    reticle->Fire();
    for (const eBulletType type : {BULLET_STANDARD, BULLET_2D}) {
        // The kind changes after Enable() here, unlike in arm(), and a shot fired then must draw
        // nothing. The 2 seconds outlast the laser shot.
        reticle->SetBulletType(type);
        reticle->frameupdate(2);
        reticle->Fire();
        reticle->frameupdate(0.2f);
        expectCrosshairInTheMiddle();
    }
}

TEST_F(Reticle, DeletingItInMidShotClearsTheScene) {
    for (const eBulletType type : {BULLET_STANDARD, BULLET_LASER}) {
        arm(type);
        reticle->Fire();
        reticle.reset();
        EXPECT_FALSE(beamIsShown());
        EXPECT_FALSE(app.mSceneMgr->hasBillboardChain("Bullet1.bbc"));
        EXPECT_EQ(app.mSceneMgr->getRootSceneNode()->numChildren(), 1);
    }
}
