/*
 * Runs a rain-covered pond and checks how drops become ripples, how ripples age and look, and what
 * is freed afterwards. The fixture creates the pond under a node of its own and fetches the
 * particle system by name. Time passes in two steps per frame: rendering moves the drops, then
 * frameRenderingQueued lets the pond react. Ripples are found through the scene, as root nodes
 * with a certain name prefix, and pictures are measured around the middle of the window.
 */
#include "game/effects/Sample_Water.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreParticle.h>
#include <OgreParticleSystem.h>
#include <OgreSubMesh.h>
#include <OgreTextureManager.h>

namespace {

using Ogre::Vector3;

/// The camera looks straight down on the middle of the pond.
class RainTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cameraNode->setPosition(500, 700, 500);
        cameraNode->pitch(Ogre::Degree(-90));
        waterNode = sceneMgr->getRootSceneNode()->createChildSceneNode();
        startPond();
    }

    // Also fetches the particle system again, since the pointer kept from an earlier pond does not
    // outlive that pond.
    void startPond() {
        pond = std::make_unique<Sample_Water>();
        ASSERT_EQ(pond->setupContent(sceneMgr, waterNode, camera), waterNode);
        rain = sceneMgr->getParticleSystem("rain");
    }

    // Switching the rain off does not remove drops already falling; without clear() they would
    // still land and add ripples.
    void stopRainAtOnce() {
        pond->Rain(false);
        rain->clear();
    }

    void run(int frames, float seconds = 0.1f) {
        for (int frame = 0; frame < frames; ++frame) {
            renderFrames(1, seconds);
            // A failed ASSERT in this helper leaves only the helper; the calling test carries on.
            ASSERT_TRUE(pond->frameRenderingQueued({seconds, seconds}, false));
        }
    }

    std::vector<Vector3> ripples() const {
        std::vector<Vector3> positions;
        for (const Ogre::Node* node : sceneMgr->getRootSceneNode()->getChildren()) {
            if (Ogre::StringUtil::startsWith(node->getName(), "Circle#", false))
                positions.push_back(node->getPosition());
        }
        return positions;
    }

    // Reads one vertex from the buffer. There are 101 vertices to a row, 10 units apart, so column
    // 99 in row 20 is the point x = 990, z = 200.
    float waterHeight(int column, int row) const {
        const Ogre::VertexData& data = *sceneMgr->getEntity("WaterEntity")->getMesh()->getSubMesh(0)->vertexData;
        Vector3 position;
        data.vertexBufferBinding->getBuffer(0)->readData((column + 101 * row) * sizeof position, sizeof position,
                                                         &position);
        return position.y;
    }

    Ogre::SceneNode* waterNode = nullptr;
    Ogre::ParticleSystem* rain = nullptr;
    std::unique_ptr<Sample_Water> pond;
};

TEST_F(RainTest, RainMakesRipplesAllOverThePondUntilItIsSwitchedOff) {
    // A hundred drops a second, and each ripple lasts half a second.
    run(10);
    // 100 drops a second times 0.5 seconds of life is 50 ripples at once; the wide margin allows
    // for random emission.
    EXPECT_NEAR(ripples().size(), 50, 20);
    Ogre::AxisAlignedBox spread;
    for (const Vector3& position : ripples())
        spread.merge(position);
    EXPECT_GT(std::min(spread.getSize().x, spread.getSize().z), 600);

    pond->Rain(false);
    // Three seconds, long enough for the last drops to land and their ripples to run out.
    run(10, 0.3f);
    EXPECT_EQ(ripples().size(), 0u);
    pond->Rain(true);
    run(10, 0.3f);
    EXPECT_GT(ripples().size(), 0u);
}

TEST_F(RainTest, ADropLandsOnceAndOneBesideThePondAtItsRim) {
    stopRainAtOnce();
    run(1, 0.05f);
    // The first drop has reached the water but lies beside the pond, so its x of 1500 is pulled in
    // to 990. The second is still at height 1 and must leave no ripple.
    for (const Vector3& position : {Vector3(1500, 0, 200), Vector3(500, 1, 500)}) {
        Ogre::Particle* drop = rain->createParticle();
        drop->mPosition = position;
        drop->mTimeToLive = 1;
    }
    pond->processParticles();
    // The landed drop is offered again in the queued frame, yet a single ripple is expected.
    pond->frameRenderingQueued({0, 0}, false);

    ASSERT_EQ(ripples().size(), 1u);
    EXPECT_TRUE(ripples()[0].positionEquals({990, 10, 200}));
    EXPECT_NEAR(waterHeight(99, 20), -9.5 * 1.5, 4.5 * 1.5 + 0.01);

    // 0.49 seconds is just short of the half second a ripple lasts; another 0.02 takes it to 0.51
    // and removes it.
    pond->processCircles(0.49f);
    EXPECT_EQ(ripples().size(), 1u);
    pond->processCircles(0.02f);
    EXPECT_EQ(ripples().size(), 0u);
}

TEST_F(RainTest, ARippleIsARingThatGrowsAndFadesAndNoFoggySquare) {
    stopRainAtOnce();
    // Hides the water so that the ripple, in the middle of the window, is the only thing to
    // measure.
    waterNode->setVisible(false);
    WaterCircle ripple("Ripple", 50, 50);

    int lastRadius = 0;
    // Above the highest possible brightness, so the first comparison always holds.
    int lastBrightness = 256;
    for (int level = 0; level < 15; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(ripple.lvl, level);
        renderFrames();
        const Picture shown = picture();
        const auto brightness = [&](int radius) { return shown.at(400 + radius, 300).brightness(); };
        int radius = 0;
        // Walks right from the centre and keeps the brightest pixel. The strict comparison keeps
        // the innermost one when several are equal.
        for (int x = 0; x < 400; ++x)
            radius = brightness(x) > brightness(radius) ? x : radius;

        EXPECT_EQ(brightness(0), 0);
        EXPECT_GT(radius, lastRadius);
        lastRadius = radius;
        // The ring is too thin to be equally bright on every pixel, so compare over a few levels.
        if (level % 4 == 0) {
            EXPECT_LT(brightness(radius), lastBrightness);
            lastBrightness = brightness(radius);
        }
        // One sixteenth of the half-second life, which is exactly one level.
        ripple.animate(0.5f / 16);
    }
    // A huge time step must stop at level 16 instead of running past it.
    ripple.animate(1e30f);
    EXPECT_EQ(ripple.lvl, 16);
}

TEST_F(RainTest, TheWaterTakesThreeTimesTheColourGiven) {
    stopRainAtOnce();
    const auto colourWith = [&](float red) {
        pond->setWaterColor({red, 0, 0, 1});
        renderFrames();
        return picture().average({350, 250, 100, 100});
    };
    const Rgb black = colourWith(0);
    const Rgb red = colourWith(0.25f);
    // The mirrored sky and the fog cover a quarter of the deep colour.
    EXPECT_NEAR(red.r - black.r, 255 * 0.75 * 0.75, 15);
    EXPECT_EQ(red.g, black.g);
}

TEST_F(RainTest, RipplesGoOnAfterTheSharedBuffersWereFreed) {
    run(2);
    EXPECT_FALSE(pond->frameRenderingQueued({0.1f, 0.1f}, true));
    waterNode->setVisible(false);
    rain->setVisible(false);
    // These 0.8 seconds outlast the ripples made before the buffers were freed, so the bright
    // pixels come from ripples made afterwards. They must have got new buffers.
    run(8);
    EXPECT_GT(picture().count(picture().whole(), [](const Rgb& colour) { return colour.brightness() > 60; }), 10000);
}

TEST_F(RainTest, FreesWhatItMadeSoThatAnotherCanStart) {
    run(2);
    // Takes the newest root child, which is a ripple once run(2) has produced some, and finds its
    // mesh under the node's name. Holding the index buffer here makes a count of 1 below mean that
    // nobody else kept it.
    const auto sharedIndices = Ogre::MeshManager::getSingleton()
                                   .getByName(sceneMgr->getRootSceneNode()->getChildren().back()->getName())
                                   ->getSubMesh(0)
                                   ->indexData->indexBuffer;
    pond.reset();

    EXPECT_EQ(sharedIndices.use_count(), 1);
    EXPECT_EQ(sceneMgr->getRootSceneNode()->numChildren(), 2);
    // The material and the texture have fixed names, so leftovers would get in the way of the
    // second pond started below.
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Examples/Water/Circles"));
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("Examples/Water/Circles"));
    startPond();
    run(2);
    EXPECT_GT(ripples().size(), 0u);
}

} // namespace
