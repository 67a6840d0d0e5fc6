/*
 * Runs the listeners that tie the water to the sky and checks the water's colours, sun position
 * and waves, and which parts of the sky are shown in each of its render passes. The fixture
 * publishes a sky, a sun controller and a water object through global pointers, which is where the
 * listeners find them. Tests then set the sun's direction or the camera, call a listener directly,
 * and read the result from the water or sky. Only the last test renders a picture.
 */
#include "game/effects/HydroFrameListener.h"
#include "game/effects/SkyX_Quelm.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>

#include <cmath>
#include <optional>

namespace {

using Hydrax::RttManager;
using Ogre::Vector3;

/// Holds the sun wherever a test puts it.
struct PinnedSun : SkyX::BasicController {
    Vector3 getSunDirection() override { return direction; }

    Vector3 direction = Vector3::UNIT_Y;
};

class WaterListenersTest : public EngineTest {
protected:
    // The base SetUp runs first, then the sky is built around the pinned sun and created. The
    // water gets its module but is not created; the tests that need it running call create()
    // themselves.
    void SetUp() override {
        EngineTest::SetUp();
        gBasicController = sun = new PinnedSun;
        gSkyX = &sky.emplace(sceneMgr, sun);
        sky->create();
        gHydrax = &water;
        water.setModule(new Hydrax::Module::ProjectedGrid(&water, new Hydrax::Noise::Perlin, {Vector3::UNIT_Y, 0},
                                                          Hydrax::NM_VERTEX));
    }

    // This body runs before the members are destroyed, so the globals are cleared while the sky
    // and water they point to still exist.
    ~WaterListenersTest() override {
        gHydrax = nullptr;
        gSkyX = nullptr;
        gBasicController = nullptr;
    }

    PinnedSun* sun = nullptr;
    std::optional<SkyX::SkyX> sky;
    Hydrax::Hydrax water{sceneMgr, camera, viewport};
};

TEST_F(WaterListenersTest, ColoursFollowTheSunsHeight) {
    const Vector3 sea(0.058209f, 0.535822f, 0.679105f);
    const Vector3 gold(0.6f, 0.5f, 0.2f);
    const Vector3 grey(0.5f, 0.5f, 0.5f);
    const struct {
        float sunY;
        Vector3 waterColor, sunColor;
    } cases[] = {{1, Vector3(0.058209f, 0.535822f, 0.779105f) * 0.4f, gold * 1.45f},
                 {0.6f, Vector3(0.058209f, 0.535822f, 0.729105f) * 0.3f, gold * 1.41f},
                 {0.2f, sea * 0.25f, gold * 1.32f},
                 {-0.02f, sea * 0.18f, gold * 0.88f + grey * 0.13f},
                 {-1, sea * 0.025f, grey * 0.01f}};

    HydroListener listener(camera, sceneMgr);
    for (const auto& [sunY, waterColor, sunColor] : cases) {
        // Keeps the direction at unit length: a height of 0.6 goes with x = 0.8.
        sun->direction = Vector3(std::sqrt(1 - sunY * sunY), sunY, 0);
        // With a frame time of zero the sun's height is the one thing that differs between the
        // cases.
        EXPECT_TRUE(listener.frameStarted({0, 0}));
        EXPECT_LT(water.getShading().WaterColor.distance(waterColor), 1e-5f) << sunY;
        EXPECT_LT(water.getShading().SunColor.distance(sunColor), 1e-5f) << sunY;
    }
}

TEST_F(WaterListenersTest, TheSunPositionLiesAlongTheLightFromTheOriginNotFromTheCamera) {
    // Far from the origin on purpose. The pinned sun is straight overhead, so its light travels
    // down and the expected position has x and z of 0; measuring from the camera would add 500 and
    // -700.
    cameraNode->setPosition(500, 80, -700);
    HydroListener(camera, sceneMgr).updateEnvironmentLighting();
    const float radius = sky->getMeshManager()->getSkydomeRadius(camera);
    EXPECT_LT(water.getShading().SunPosition.distance({0, -0.1f * radius, 0}), 0.01f);
}

TEST_F(WaterListenersTest, EachFrameMovesTheWavesOnByItsTime) {
    water.create();
    // The event holds the time since the last event, 9, and since the last frame, 0.5. The waves
    // must advance by the second, as the twin noise below does.
    HydroListener(camera, sceneMgr).frameStarted({9, 0.5f});

    Hydrax::Noise::Perlin expected;
    expected.update(0.5f);
    EXPECT_EQ(water.getModule()->getNoise()->getValue(10, 20), expected.getValue(10, 20));
}

TEST_F(WaterListenersTest, EachPassLeavesOutItsPartOfTheSky) {
    // Names the visible parts in a fixed order, so one string comparison also catches a part
    // hidden by mistake.
    const auto shown = [&] {
        return std::string(sky->isStarfieldEnabled() ? "stars " : "") +
               (sky->getMeshManager()->getEntity()->getVisible() ? "dome " : "") +
               (sky->getMoonManager()->getMoonBillboard()->getVisible() ? "moon " : "");
    };
    const std::string all = "stars dome moon ";
    const std::pair<RttManager::RttType, std::string> passes[] = {
        {RttManager::RTT_REFLECTION, "dome moon "}, {RttManager::RTT_REFRACTION, all},
        {RttManager::RTT_DEPTH, "stars "},          {RttManager::RTT_DEPTH_REFLECTION, "stars "},
        {RttManager::RTT_DEPTH_AIP, all},           {RttManager::RTT_GPU_NORMAL_MAP, all}};

    // One listener serves all passes, so a part it failed to bring back would also be missing in
    // the next pass.
    HydraxRttListener listener;
    for (const auto& [pass, during] : passes) {
        listener.preRenderTargetUpdate(pass);
        EXPECT_EQ(shown(), during) << pass;
        listener.postRenderTargetUpdate(pass);
        EXPECT_EQ(shown(), all) << pass;
    }
}

TEST_F(WaterListenersTest, TheSkyIsMirroredInTheWater) {
    cameraNode->setPosition(0, 100, 0);
    // With water and sun colour black, the blue measured in the sea has to come from the mirrored
    // sky.
    water.setWaterColor(Vector3::ZERO);
    water.setSunColor(Vector3::ZERO);
    water.create();
    sky->update(0);
    window->addListener(&*sky);
    renderFrames();
    window->removeListener(&*sky);

    // The two strips mirror each other about the middle row, 300: rows 330 to 389 below it and 210
    // to 269 above. The reflection must be visible but clearly darker than the sky itself.
    const Rgb sea = picture().average({0, 330, 800, 60});
    EXPECT_GT(sea.b, 40);
    EXPECT_LT(sea.b, picture().average({0, 210, 800, 60}).b * 0.7);
}

} // namespace
