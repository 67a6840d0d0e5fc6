/*
 * Checks what the weather presets set in the sky kit, and how the sky listener drives lights,
 * shadows and camera height from frame to frame. The fixture creates three named lights, a
 * controller whose sun can follow its clock or be pinned at a height, and a global sky object
 * registered as a listener of the window. Most tests pin the sun or move the camera, run one frame
 * through the listener, and read the lights or the scene manager. One test needs world geometry to
 * stand on and brings a scene manager of its own.
 */
#include "game/effects/SkyFrameListener.h"
#include "game/effects/SkyX_Quelm.h"

#include "game/core/Deprecated.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreShadowCameraSetupFocused.h>

#include <cmath>
#include <optional>
#include <utility>

namespace {

using Ogre::Vector3;

/// A clock whose sun can also be put at an exact height.
struct MovableSun : SkyX::BasicController {
    Vector3 getSunDirection() override {
        // Tests whether a height is set, not its value, so a height of 0 is a valid sun on the
        // horizon. While unset, the clock decides.
        return height ? Vector3(std::sqrt(1 - *height * *height), *height, 0) : BasicController::getSunDirection();
    }
    std::optional<float> height;
};

// Compares red, green and blue within 0.0001 and leaves alpha out.
testing::AssertionResult isColour(const Ogre::ColourValue& colour, const Vector3& expected) {
    if (Vector3(colour.r, colour.g, colour.b).positionEquals(expected, 1e-4f))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << colour << " is not " << expected;
}

class SkyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera->setFarClipDistance(30000);
        cameraNode->setFixedYawAxis(true);
        // The listener and the presets work on lights found by name, so these must exist before
        // either is used.
        createLights(*sceneMgr);
        gBasicController = controller = new MovableSun;
        gSkyX = new SkyX::SkyX(sceneMgr, gBasicController);
        gSkyX->create();
        window->addListener(gSkyX);
    }

    void TearDown() override {
        // The window must forget the sky before it is deleted, or it would keep a dangling
        // pointer. The exchange clears the global before the destructor runs.
        window->removeListener(gSkyX);
        delete std::exchange(gSkyX, nullptr);
        gBasicController = nullptr;
    }

    // Takes the scene as a parameter because the test with its own scene manager needs the same
    // lights there.
    static void createLights(Ogre::SceneManager& scene) {
        scene.createLight("Sun")->setType(Ogre::Light::LT_DIRECTIONAL);
        scene.createLight("SkyLight")->setCastShadows(false);
        scene.createLight("Moon")->setCastShadows(false);
    }

    void apply(int preset) { setSkyXPreset(sceneMgr, gSkyX_Presets[preset], camera); }
    Ogre::Light& light(char const* name) { return *sceneMgr->getLight(name); }
    static void runFrame(SkyListener& listener) { EXPECT_TRUE(listener.frameStarted({0.02f, 0.02f})); }

    MovableSun* controller = nullptr;
};

TEST_F(SkyTest, EachPresetSetsItsClockMoonlightAndCloudsWhicheverCameBefore) {
    const struct {
        float hour, speed, moonlight;
        std::size_t layers;
        bool field, lightning;
    } moods[] = {{8.85f, 0.1f, 0.1875f, 0, true, false},  {17.16f, 0.2f, 0.1875f, 0, false, false},
                 {12.23f, 0.15f, 0.1875f, 0, true, true}, {10.23f, 0.15f, 0.1875f, 0, true, true},
                 {7.59f, 0.15f, 0.2f, 1, false, false},   {21.5f, 0.13f, 0.0625f, 1, false, false}};
    SkyX::VCloudsManager& clouds = *gSkyX->getVCloudsManager();
    // Counts through all ordered pairs of the six presets, each followed by itself included: pair
    // 8 applies preset 1, then preset 2. Whatever the first one leaves behind, such as a cloud
    // layer, a cloud field or lightning, must be gone if the second does not have it.
    for (int pair = 0; pair < 36; ++pair) {
        SCOPED_TRACE(testing::Message() << pair / 6 << " then " << pair % 6);
        apply(pair / 6);
        apply(pair % 6);
        const auto& mood = moods[pair % 6];
        // The vector holds the current hour, then sunrise and sunset, which are the same for all
        // presets.
        EXPECT_EQ(gBasicController->getTime(), Vector3(mood.hour, 7.5f, 20.5f));
        EXPECT_EQ(gSkyX->getTimeMultiplier(), mood.speed);
        EXPECT_TRUE(isColour(light("Moon").getDiffuseColour(), Vector3(mood.moonlight)));
        EXPECT_EQ(gSkyX->getCloudsManager()->getCloudLayers().size(), mood.layers);
        EXPECT_EQ(clouds.isCreated(), mood.field);
        // Without a cloud field the wind must be back at 0, even if the preset before had set it
        // to 300.
        EXPECT_EQ(clouds.getWindSpeed(), mood.field ? 300 : 0);
        EXPECT_EQ(clouds.getVClouds()->getLightningManager()->isEnabled(), mood.lightning);
    }
}

TEST_F(SkyTest, APresetHandsAllItsWeatherToTheKit) {
    apply(0);
    SkyX::VClouds::VClouds& clouds = *gSkyX->getVCloudsManager()->getVClouds();
    EXPECT_EQ(clouds.getWindDirection().valueRadians(), 270);
    EXPECT_EQ(clouds.getWheater(), Ogre::Vector2(0.8f, 1));

    // Unlike preset 0, this one has lightning, so the lightning values can be checked here as
    // well.
    apply(3);
    EXPECT_EQ(gSkyX->getAtmosphereManager()->getOptions().Exposure, 0.5f);
    EXPECT_EQ(clouds.getAmbientColor(), Vector3(0.63f, 0.63f, 0.7f));
    EXPECT_EQ(clouds.getLightResponse(), Ogre::Vector4(0, 0.02f, 0.34f, 0.24f));
    EXPECT_EQ(clouds.getAmbientFactors(), Ogre::Vector4(0.29f, 0.3f, 0.6f, 1));
    EXPECT_EQ(clouds.getLightningManager()->getAverageLightningApparitionTime(), 0.5f);
    EXPECT_EQ(clouds.getLightningManager()->getLightningColor(), Vector3(0.95f, 1, 1));
    EXPECT_EQ(clouds.getLightningManager()->getLightningTimeMultiplier(), 2);
}

TEST_F(SkyTest, TheSixPresetsLookUnlikeEachOtherAtOnce) {
    cameraNode->setDirection({1, 0.5f, 1});
    std::vector<Rgb> seen;
    for (int preset = 0; preset < 6; ++preset) {
        apply(preset);
        renderFrames();
        const Rgb colour = picture().average({0, 0, 800, 600});
        // Compares with all earlier presets, 15 pairs in total. One rendered frame each has to be
        // enough for the change to show.
        for (const Rgb& other : seen)
            EXPECT_GT(colour.distanceTo(other), 20) << preset << ": " << colour << " and " << other;
        seen.push_back(colour);
    }
}

TEST_F(SkyTest, TheLightsTakeTheirColoursFromTheHeightOfTheSun) {
    const Vector3 gold(0.6f, 0.5f, 0.2f);
    // Above the horizon the sun is a multiple of gold, at height 0 gold * 1.1 = (0.66, 0.55,
    // 0.22). In the cases below it the colour is a plain grey that darkens as the sun sinks.
    const struct {
        float height;
        Vector3 sun;
        float skyLight;
    } cases[] = {{1, gold * 1.45f, 1},        {0.5f, gold * 1.4f, 1},         {0.1f, gold * 1.26f, 0.8f},
                 {0, gold * 1.1f, 0.6f},      {-0.1f, Vector3(0.325f), 0.3f}, {-0.2f, Vector3(0.125f), 0.2f},
                 {-1, Vector3(0.005f), 0.05f}};
    SkyListener listener(camera, sceneMgr);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.height);
        controller->height = each.height;
        runFrame(listener);
        EXPECT_TRUE(isColour(light("Sun").getDiffuseColour(), each.sun));
        // The sky light takes the sun's colour as its specular colour, while its diffuse colour is
        // a grey with its own scale.
        EXPECT_TRUE(isColour(light("SkyLight").getSpecularColour(), each.sun));
        EXPECT_TRUE(isColour(light("SkyLight").getDiffuseColour(), Vector3(each.skyLight)));
    }
}

TEST_F(SkyTest, TheLightsArePlacedAlongTheWayTheirLightTravels) {
    controller->height = 0.6f;
    SkyListener listener(camera, sceneMgr);
    runFrame(listener);
    // A height of 0.6 puts the sun at (0.8, 0.6, 0), and its light travels the opposite way. The
    // moon shines exactly against it.
    const Vector3 sunlight(-0.8f, -0.6f, 0);
    const Vector3 rim = sunlight * gSkyX->getMeshManager()->getSkydomeRadius(camera);
    EXPECT_TRUE(light("Sun").getDerivedDirection().positionEquals(sunlight));
    EXPECT_TRUE(light("Moon").getDerivedDirection().positionEquals(-sunlight));
    // The sun light's position also lies along the direction of travel, a tenth of the dome's
    // radius out: for a radius of 1000 that would be (-80, -60, 0). The moon is as far out on the
    // other side, the sky light at a fiftieth.
    EXPECT_TRUE(light("Sun").getDerivedPosition().positionEquals(rim * 0.1f, 0.01f));
    EXPECT_TRUE(light("Moon").getDerivedPosition().positionEquals(rim * -0.1f, 0.01f));
    EXPECT_TRUE(light("SkyLight").getDerivedPosition().positionEquals(rim * 0.02f, 0.01f));
}

TEST_F(SkyTest, ShadowsAreSwitchedOnlyWhenTheSunCrossesItsLimit) {
    SkyListener listener(camera, sceneMgr);
    const auto techniqueAt = [&](float height) {
        controller->height = height;
        runFrame(listener);
        return sceneMgr->getShadowTechnique();
    };
    // A technique that the listener does not set in this test, so finding it unchanged after the
    // first frame shows that nothing was switched.
    sceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_ADDITIVE);
    sceneMgr->setShadowTextureSize(64);
    EXPECT_EQ(techniqueAt(-0.16f), Ogre::SHADOWTYPE_TEXTURE_ADDITIVE);
    // Crossing the limit upwards turns on modulative shadows and replaces the texture size of 64
    // set above; falling back to -0.16 turns shadows off altogether.
    EXPECT_EQ(techniqueAt(-0.15f), Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
    EXPECT_EQ(sceneMgr->getShadowTextureConfigList().at(0).width, 512u);
    EXPECT_EQ(techniqueAt(-0.16f), Ogre::SHADOWTYPE_NONE);
}

TEST_F(SkyTest, TheShadowDistanceFollowsTheCameraInStepsFarFromTheMiddle) {
    // Places the camera at this distance from (1500, 1500) along x: 990 gives x = 510.
    const auto standAt = [&](float distance) { cameraNode->setPosition(1500 - distance, 100, 1500); };
    // The camera has to stand here before the listener is built, because the steps below are
    // counted from 990.
    standAt(990);
    light("Sun").setShadowFarDistance(1750);
    SkyListener listener(camera, sceneMgr);
    // The shadow distance moves by at most 100 a frame, and only when the camera is more than 100
    // from where the last step left off. Going from 990 to 1550 takes five steps, up to 1490. From
    // there 1390 is exactly 100 back and changes nothing, while 1389 takes one step down. At 999
    // the camera is in the middle, where the shadow distance stays as it is, and counting
    // restarts: 1099 is not yet enough, 1100 is.
    const std::pair<float, float> frames[] = {{1550, 1850}, {1550, 1950}, {1550, 2050}, {1550, 2150},
                                              {1550, 2250}, {1550, 2250}, {1390, 2250}, {1389, 2150},
                                              {999, 2150},  {1099, 2150}, {1100, 2250}};
    for (const auto& [distance, shadowDistance] : frames) {
        standAt(distance);
        runFrame(listener);
        EXPECT_EQ(light("Sun").getShadowFarDistance(), shadowDistance) << distance;
    }
}

/// A kind of scene that, unlike the generic one, has world geometry: a floor at height 50.
class SceneWithFloor : public Ogre::SceneManager {
public:
    SceneWithFloor() : SceneManager("SceneWithFloor") {}
    const Ogre::String& getTypeName() const override { return getName(); }

    // Hands out the query that knows the floor to whoever asks this scene for a ray.
    Ogre::RaySceneQuery* createRayQuery(const Ogre::Ray& ray, Ogre::uint32) override {
        Ogre::RaySceneQuery* query = new Query(this);
        query->setRay(ray);
        return query;
    }

private:
    struct Query : Ogre::DefaultRaySceneQuery {
        using DefaultRaySceneQuery::DefaultRaySceneQuery;
        void execute(Ogre::RaySceneQueryListener* listener) override {
            // The plane lies at y = 50, so a ray straight down from height 150 meets it at
            // distance 100.
            const float distance = mRay.intersects(Ogre::Plane(Vector3::UNIT_Y, 50)).second;
            floor.singleIntersection = mRay.getPoint(distance);
            listener->queryResult(&floor, distance);
            // Adds the ordinary objects after the floor, so a caller gets both kinds of hit with
            // their distances.
            DefaultRaySceneQuery::execute(listener);
        }
        // A member rather than a local variable, because the listener is given a pointer to it
        // that is still needed after execute() returns.
        WorldFragment floor{};
    };
};

TEST_F(SkyTest, TheCameraIsLiftedAboveWorldGeometryUnlessAnObjectIsHitFirst) {
    SceneWithFloor scene;
    createLights(scene);
    Ogre::Camera* eye = scene.createCamera("eye");
    SkyListener listener(eye, &scene);
    const auto heightFrom = [&](float height) {
        QUELM_DEPRECATED_BEGIN
        eye->setPosition(7, height, 9);
        QUELM_DEPRECATED_END
        runFrame(listener);
        return eye->getDerivedPosition();
    };
    // The camera is lifted to 30 above the floor, 50 + 30 = 80. At 81 it is already higher and
    // stays where it is.
    EXPECT_EQ(heightFrom(-200), Vector3(7, 80, 9));
    EXPECT_EQ(heightFrom(81), Vector3(7, 81, 9));

    Ogre::SceneNode* roof = scene.getRootSceneNode()->createChildSceneNode(Vector3(0, 500, 0));
    roof->attachObject(scene.createEntity(Ogre::SceneManager::PT_CUBE));
    // This scene is never rendered, so the cube's bounds have to be updated by hand before a ray
    // can hit it.
    roof->_update(true, true);
    // The roof's top is at 550, above the floor, so it is hit first and the camera stays at -200.
    EXPECT_EQ(heightFrom(-200), Vector3(7, -200, 9));
}

TEST_F(SkyTest, TheShadowMaterialsDarkenTheGroundBelowACasterAndLeaveTheRestAlone) {
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    sceneMgr->setShadowCameraSetup(Ogre::FocusedShadowCameraSetup::create());
    sceneMgr->setShadowTextureCasterMaterial(materials.getByName("ShadowCaster"));
    sceneMgr->setShadowTextureReceiverMaterial(materials.getByName("ShadowReceiver"));
    light("Sun").setShadowFarDistance(1750);
    const auto addBox = [&](const Vector3& position, const Vector3& scale, bool casts) {
        Ogre::Entity* box = sceneMgr->createEntity(Ogre::SceneManager::PT_CUBE);
        box->setCastShadows(casts);
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode(position);
        node->setScale(scale);
        node->attachObject(box);
    };
    // The ground is 4000 wide with its top at -100 and casts no shadow. The thin box above it is
    // the one caster.
    addBox({0, -150, 0}, {40, 1, 40}, false);
    addBox({0, 0, -500}, {1, 0.1f, 1}, true);
    controller->height = 0.999f;
    SkyListener listener(camera, sceneMgr);
    // Turns the shadows on, as the nearly overhead sun is above the listener's limit. The caster
    // and receiver materials must be set by then.
    runFrame(listener);
    renderFrames(2);
    const Picture shadowed = picture();
    // Renders the same scene without shadows, so any difference between the two pictures is due to
    // them.
    sceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    renderFrames();
    const Picture plain = picture();

    const Area below{300, 420, 200, 60};
    // The shadow must take away at least a quarter of the brightness without turning the ground
    // black.
    EXPECT_LT(shadowed.at(400, 445).brightness(), plain.at(400, 445).brightness() * 3 / 4);
    EXPECT_GT(shadowed.at(400, 445).brightness(), 20);
    // Equal counts for the whole picture and for the area below the caster mean that no pixel
    // outside that area changed.
    EXPECT_EQ(shadowed.differences(plain, plain.whole(), 2), shadowed.differences(plain, below, 2));
}

} // namespace
