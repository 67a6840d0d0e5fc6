/*
 * Renders the sky with the engine and judges it by the pixels. The fixture builds a sky from a
 * controller, adds it to the window as a listener and stops its clock; a test then changes the
 * hour, the view or an option, calls after() and compares pictures. The stopped clock is what
 * makes two pictures comparable pixel by pixel. The last two tests create skies of their own, to
 * see what is left after destruction and what damaged media leads to.
 */
#include "kits/skyx/SkyX.h"

#include "tests/support/engine/EngineTest.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRenderTexture.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <filesystem>

namespace {

using Ogre::Vector3;

constexpr Area Whole{0, 0, 800, 600};
// Areas are given as left, top, width and height, so this is a ten-pixel square around the centre
// at 400, 300, where whatever the camera points at appears.
constexpr Area Middle{395, 295, 10, 10};
constexpr Area AroundTheMiddle{360, 260, 80, 80};
constexpr int Pixels = 800 * 600;

bool isBright(const Rgb& colour) {
    return colour.brightness() > 110;
}

class SkyXTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This has to exceed the 25000 at which a test puts its red square, or the square would be
        // clipped away.
        camera->setFarClipDistance(30000);
        // Keeps the horizon level when setDirection turns the node; otherwise the roll, and with
        // it the picture, could depend on the earlier directions.
        cameraNode->setFixedYawAxis(true);
        lookAlong({-1, 0.5f, 1});
        sky = std::make_unique<SkyX::SkyX>(sceneMgr, &controller);
        sky->create();
        sky->setTimeMultiplier(0);
        window->addListener(sky.get());
    }
    // The window holds a plain pointer to the sky, so it has to let go before the fixture's
    // members are destroyed.
    void TearDown() override { window->removeAllListeners(); }

    void setHour(float hour) { controller.setTime({hour, 6, 18}); }
    void lookAlong(const Vector3& direction) { cameraNode->setDirection(direction, Ogre::Node::TS_WORLD); }

    // Updates the sky by hand, because the fixture does not add it as a frame listener. With the
    // multiplier at 0 the clock and the flat layers stay where they are, while wind, lightning and
    // a gradual change of humidity still advance by these seconds.
    Picture after(float seconds = 0) {
        sky->update(seconds);
        renderFrames();
        return picture();
    }

    SkyX::VClouds::VClouds& createField(float humidity) {
        sky->getVCloudsManager()->create(sky->getMeshManager()->getSkydomeRadius(camera));
        // False applies the humidity at once; with true the change needs time to pass, as the
        // humidity test shows.
        sky->getVCloudsManager()->getVClouds()->setWheater(humidity, 1, false);
        return *sky->getVCloudsManager()->getVClouds();
    }

    /// A glowing red square in front of the camera that covers the middle of the picture.
    Ogre::Pass* addRedSquare(float distance) {
        const auto material = Ogre::MaterialManager::getSingleton().create("red", Ogre::RGN_DEFAULT);
        material->setSelfIllumination(Ogre::ColourValue::Red);
        Ogre::Entity* square = sceneMgr->createEntity(Ogre::SceneManager::PT_PLANE);
        square->setMaterial(material);
        Ogre::SceneNode* node = cameraNode->createChildSceneNode(Vector3(0, 0, -distance));
        // The scale grows with the distance, so the square fills the same part of the picture
        // wherever it stands; at 25000 the factor is 25.
        node->setScale(Vector3(distance / 1000));
        node->attachObject(square);
        return material->getTechnique(0)->getPass(0);
    }

    // False leaves the controller to the fixture, which holds it by value, so a sky that deleted
    // it would free a member. It is declared before the sky because members are destroyed in
    // reverse, and the sky must not outlive it.
    SkyX::BasicController controller{false};
    std::unique_ptr<SkyX::SkyX> sky;
};

TEST_F(SkyXTest, TimeRunsByTheMultiplierOnlyWhileItListensToFrames) {
    setHour(10);
    sky->setTimeMultiplier(0.25f);
    root->addFrameListener(sky.get());
    // Two frames of one second at 0.25 hours per second bring the clock from 10 to 10.5; the two
    // after the removal must add nothing.
    renderFrames(2, 1);
    root->removeFrameListener(sky.get());
    renderFrames(2, 1);
    sky->update(0);
    EXPECT_EQ(controller.getTime().x, 10.5f);
}

TEST_F(SkyXTest, FollowsTheCameraAndIsGoneAtOnceWhenTakenOffTheWindow) {
    const Picture atHome = after();
    EXPECT_GT(atHome.average(Middle).b, atHome.average(Middle).r + 50);
    // Nearly a hundred thousand units from the start, yet the view must stay the same, so the sky
    // has to move along with the camera.
    cameraNode->setPosition(90000, -40000, 5000);
    EXPECT_EQ(after().differences(atHome, Whole, 2), 0);

    // A flat layer and a cloud field join in so that leaving the window has to hide them too, not
    // just the plain sky.
    sky->getCloudsManager()->add({});
    createField(0.8f);
    after();
    window->removeListener(sky.get());
    EXPECT_EQ(after().differences(Picture(800, 600), Whole, 0), 0);
}

TEST_F(SkyXTest, ShowsInARenderTextureOnlyWhileItShowsInTheWindow) {
    Ogre::RenderTarget* mirror = Ogre::TextureManager::getSingleton()
                                     .createManual("mirror", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 64, 64, 0,
                                                   Ogre::PF_BYTE_RGB, Ogre::TU_RENDERTARGET)
                                     ->getBuffer()
                                     ->getRenderTarget();
    mirror->addViewport(camera);
    // Ogre draws render textures before windows within a frame, so whatever the window's listener
    // switches can reach the texture only in the next one. One frame would be too few.
    renderFrames(2);
    EXPECT_GT(pictureOf(mirror).at(32, 32).b, 100);
    window->removeListener(sky.get());
    renderFrames(2);
    EXPECT_EQ(pictureOf(mirror).at(32, 32).b, 0);
}

TEST_F(SkyXTest, LiesBehindSolidAndTransparentObjectsHoweverFarTheyAre) {
    createField(0.8f);
    const Rgb behind = after().average(Middle);
    Ogre::Pass* square = addRedSquare(25000);
    EXPECT_EQ(after().average(Middle).distanceTo({255, 0, 0}), 0);

    // Adding pure red to the clouds saturates red and leaves green and blue as they were measured
    // without the square. As the square no longer writes depth, a sky drawn after it would cover
    // it and the red would be lost.
    square->setSceneBlending(Ogre::SBT_ADD);
    square->setDepthWriteEnabled(false);
    EXPECT_LE(after().average(Middle).distanceTo({255, behind.g, behind.b}), 1);
}

TEST_F(SkyXTest, NoPartCastsAShadowOrIsHitByARay) {
    sky->getCloudsManager()->add({});
    createField(1);
    after();
    for (char const* type : {"Entity", "BillboardSet"})
        for (const auto& [name, object] : sceneMgr->getMovableObjects(type))
            EXPECT_FALSE(object->getCastShadows()) << name;

    Ogre::RaySceneQuery* query = sceneMgr->createRayQuery({Vector3::ZERO, controller.getMoonDirection()});
    // By default Ogre leaves effects such as billboard sets out of ray queries, so without the
    // full mask the moon's billboard could not be hit and the test would prove nothing about it.
    query->setQueryTypeMask(0xFFFFFFFF);
    for (const auto& hit : query->execute())
        EXPECT_EQ(hit.movable, camera);
    sceneMgr->destroyQuery(query);
}

TEST_F(SkyXTest, TheSunStandsWhereTheControllerSaysAndNewOptionsShowWithoutItMoving) {
    setHour(9);
    lookAlong(controller.getSunDirection());
    const Picture sunny = after();
    EXPECT_GT(sunny.average(Middle).brightness(), 250);
    // The corner has to stay darker, or an overexposed picture would pass as a sun.
    EXPECT_LT(sunny.at(20, 20).r, 150);

    SkyX::AtmosphereManager::Options dim;
    // The hour stays the same, so a sky that worked out its colours only when the sun moves would
    // miss the new exposure.
    dim.Exposure /= 4;
    sky->getAtmosphereManager()->setOptions(dim);
    EXPECT_LT(after().at(20, 20).b, sunny.at(20, 20).b - 40);
}

TEST_F(SkyXTest, TheDaySkyHasNoStepsOrSeamsAllAround) {
    for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 0, -1)}) {
        lookAlong(direction);
        const Picture shown = after();
        int steepest = 0;
        // Starting at 1 gives each pixel a left and an upper neighbour to be compared with. A
        // smooth gradient changes by a few levels from one pixel to the next, whereas a seam or a
        // visible step shows as a larger difference.
        for (int y = 1; y < 600; ++y)
            for (int x = 1; x < 800; ++x)
                steepest = std::max({steepest, shown.at(x, y).distanceTo(shown.at(x - 1, y)),
                                     shown.at(x, y).distanceTo(shown.at(x, y - 1))});
        EXPECT_LE(steepest, 3) << direction;
    }
}

TEST_F(SkyXTest, TheMoonShowsItsPhaseAndCanBeHidden) {
    setHour(22);
    // Stars would be counted as bright pixels next to the moon.
    sky->setStarfieldEnabled(false);
    lookAlong(controller.getMoonDirection());
    const auto litAt = [&](float phase, const Area& area) {
        // Only the phase changes here, not the hour, so the update in after() has to pick it up on
        // its own.
        controller.setMoonPhase(phase);
        return after().count(area, isBright);
    };
    const int full = litAt(1, AroundTheMiddle);
    EXPECT_GT(full, 1000);
    // Phase 0.5 should light half of the disc that phase 1 lights; an eighth is allowed for the
    // soft edge.
    EXPECT_NEAR(litAt(0.5f, AroundTheMiddle), full / 2, full / 8);
    EXPECT_EQ(litAt(0, AroundTheMiddle), 0);
    const Area left{360, 260, 40, 80};
    // The sign of the phase picks the lit side: -0.25 lights mainly the left half and 0.25 the
    // right one.
    EXPECT_GT(litAt(-0.25f, left), 3 * litAt(0.25f, left));

    // litAt updates the sky before it counts, so the billboard has to stay hidden through an
    // update.
    sky->getMoonManager()->getMoonBillboard()->setVisible(false);
    EXPECT_EQ(litAt(1, AroundTheMiddle), 0);
}

TEST_F(SkyXTest, StarsComeOutAtNightUnlessSwitchedOffOrOvercast) {
    // Counts the pixels that differ between two pictures of the same moment, with and without
    // stars. The second one is rendered without a sky update, so switching the stars off must take
    // effect by itself.
    const auto starPixels = [&] {
        sky->setStarfieldEnabled(true);
        const Picture with = after();
        sky->setStarfieldEnabled(false);
        renderFrames();
        return picture().differences(with, Whole);
    };
    setHour(12);
    EXPECT_EQ(starPixels(), 0);
    setHour(0);
    EXPECT_GT(starPixels(), 300);
    // Full humidity closes the sky, and the stars must not shine through the clouds.
    createField(1);
    EXPECT_EQ(starPixels(), 0);
}

TEST_F(SkyXTest, AFlatLayerDriftsWithTheSkysTimeUntilItIsRemoved) {
    const Picture clear = after();
    SkyX::CloudLayer::Options fast;
    fast.TimeMultiplier = 100;
    sky->getCloudsManager()->add(fast);
    const Picture cloudy = after();
    EXPECT_GT(cloudy.differences(clear, Whole), Pixels / 20);
    // A second passes but the sky's multiplier is still 0, so the layer must not move, however
    // large its own multiplier.
    EXPECT_EQ(after(1).differences(cloudy, Whole), 0);

    // The layer's factor of 100 makes a visible drift out of 0.01 hours. The sun hardly moves in
    // that time, so the last picture can still be compared with the clear one from the start.
    sky->setTimeMultiplier(0.01f);
    EXPECT_GT(after(1).differences(cloudy, Whole), Pixels / 20);
    sky->getCloudsManager()->removeAll();
    EXPECT_EQ(after().differences(clear, Whole), 0);
}

TEST_F(SkyXTest, TheFieldCoversMoreOfTheSkyTheHigherTheHumidity) {
    const Picture clear = after();
    SkyX::VClouds::VClouds& field = createField(0);
    // A field without humidity must look exactly like no field at all.
    EXPECT_EQ(after().differences(clear, Whole), 0);
    field.setWheater(0.8f, 1, false);
    const int broken = after().differences(clear, Whole);
    EXPECT_GT(broken, Pixels / 10);

    // With true nothing may change until time passes: the picture first equals the broken sky, and
    // after 60 seconds the clouds cover more than nine tenths of it.
    field.setWheater(1, 1, true);
    EXPECT_EQ(after().differences(clear, Whole), broken);
    EXPECT_GT(after(60).differences(clear, Whole), Pixels * 9 / 10);
    sky->getVCloudsManager()->remove();
    EXPECT_EQ(after().differences(clear, Whole), 0);
}

TEST_F(SkyXTest, TheWindCarriesTheFieldAsFarAsAWalkAgainstItWould) {
    createField(0.8f).setWindDirection(Ogre::Degree(90));
    // 500 units per second for 2 seconds make 1000, the same distance the camera is moved further
    // down, which has to bring back the first view.
    sky->getVCloudsManager()->setWindSpeed(500);
    const Picture start = after();
    const Picture blown = after(2);
    EXPECT_GT(blown.differences(start, Whole), Pixels / 10);

    cameraNode->translate(0, 0, 1000);
    after();
    EXPECT_LT(after().differences(start, Whole), Pixels / 100);

    // The sky's time stands still, and now the wind follows it.
    sky->getVCloudsManager()->setAutoupdate(true);
    EXPECT_LT(after(2).differences(start, Whole), Pixels / 100);
}

TEST_F(SkyXTest, LightningStrikesAboutAsOftenAsAskedAndOnlyWhenEnabled) {
    SkyX::VClouds::LightningManager& lightning = *createField(1).getLightningManager();
    lightning.setAverageLightningApparitionTime(1.5f);
    lightning.setLightningTimeMultiplier(2);
    // Counts the changes from dark to lit, so a flash that lasts for several steps counts once.
    // The step of 0.02 seconds has to stay shorter than a flash and than the pause between two, or
    // strikes would be missed.
    const auto strikesIn200Seconds = [&] {
        int strikes = 0;
        for (int step = 0; step < 10000; ++step) {
            const bool wasDark = lightning.getFlash() == Vector3::ZERO;
            sky->update(0.02f);
            strikes += wasDark && lightning.getFlash() != Vector3::ZERO;
        }
        return strikes;
    };
    EXPECT_EQ(strikesIn200Seconds(), 0);
    lightning.setEnabled(true);
    // 100 strikes in 200 seconds are one every 2 seconds, which is more than the 1.5 asked for, so
    // that time is not the whole period from one strike to the next. The strikes are random, hence
    // the wide margin.
    EXPECT_NEAR(strikesIn200Seconds(), 100, 25);
    sky->getVCloudsManager()->remove();
    EXPECT_EQ(strikesIn200Seconds(), 0);
}

TEST_F(SkyXTest, LightningLightsTheCloudsInItsColourAndSendsBoltsDown) {
    setHour(0);
    SkyX::VClouds::LightningManager& lightning = *createField(1).getLightningManager();
    lightning.setLightningColor({0, 1, 0});
    // An average of 0 makes a strike due at once, so the short update below is enough to start
    // one.
    lightning.setAverageLightningApparitionTime(0);
    int bolts = 0;
    for (int strike = 0; strike < 8; ++strike) {
        // Switching off ends the previous strike, so each round starts from dark clouds.
        lightning.setEnabled(false);
        EXPECT_LT(after().average(Middle).g, 60);
        lightning.setEnabled(true);
        sky->update(0.01f);
        // The direction is read after the update that started the strike, and after() then adds no
        // time, so the picture shows that same flash.
        lookAlong(lightning.getFlashDirection());
        const Picture flash = after();
        EXPECT_GT(flash.average(Middle).g, flash.average(Middle).r + 60);
        // More than 20 strongly green pixels in the lowest third of the picture count as a bolt.
        // Not each strike has to show one, so three out of eight will do.
        bolts += flash.count({0, 400, 800, 200}, [](const Rgb& colour) { return colour.g > 240; }) > 20;
    }
    EXPECT_GE(bolts, 3);
}

TEST_F(SkyXTest, ASecondSkyLeavesNothingBehindAndDeletesItsOwnController) {
    // Counts resources, movable objects and the root's child nodes, so that anything the second
    // sky forgets to destroy shows up as a difference.
    const auto census = [&] {
        const auto count = [](Ogre::ResourceManager& manager) {
            auto resources = manager.getResourceIterator();
            return static_cast<std::size_t>(std::distance(resources.begin(), resources.end()));
        };
        return std::vector<std::size_t>{
            count(Ogre::MaterialManager::getSingleton()),       count(Ogre::MeshManager::getSingleton()),
            count(Ogre::TextureManager::getSingleton()),        sceneMgr->getMovableObjects("Entity").size(),
            sceneMgr->getMovableObjects("BillboardSet").size(), sceneMgr->getRootSceneNode()->numChildren()};
    };
    // The weak pointer taken from this member expires when the controller is destroyed, which can
    // be checked without touching freed memory.
    struct Watched : SkyX::BasicController {
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    const auto before = census();
    auto* owned = new Watched;
    const std::weak_ptr<int> life = owned->life;
    {
        // The fixture's sky is alive meanwhile, so the two must not clash over names, as Ogre
        // throws when a resource name is created twice.
        SkyX::SkyX second(sceneMgr, owned);
        second.create();
        second.getCloudsManager()->add({});
        second.getVCloudsManager()->create(1000);
        // Creating a field over an existing one has to clean up the first, or the census would
        // find its remains.
        second.getVCloudsManager()->create(2000);
    }
    EXPECT_EQ(census(), before);
    EXPECT_TRUE(life.expired());
}

/// Starts the engine with one file of media/sky cut to half its length.
class DamagedSkyTest : public EngineTest, public testing::WithParamInterface<char const*> {
protected:
    // GoogleTest runs the constructor before SetUp, and the base class, with its folder, is
    // already constructed here, so the file is cut before the set-up begins.
    DamagedSkyTest() {
        const auto file = folder.path() / "media/sky" / GetParam();
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    }
};

TEST_P(DamagedSkyTest, CreatingItThrows) {
    // The sky takes over this controller. Its destructor also runs after the failed create, so it
    // has to cope with a sky that is only partly built.
    SkyX::SkyX sky(sceneMgr, new SkyX::BasicController(true));
    EXPECT_THROW(sky.create(), Ogre::Exception);
    EXPECT_FALSE(sky.isCreated());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSkyTest, testing::Values("sky.material", "sky_moon.frag"));

} // namespace
