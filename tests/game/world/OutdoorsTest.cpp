/*
 * Covers what surrounds the zones: sky, water, fog, and the way into a dungeon and back. The sky
 * and water live in globals that the loader creates and takes away, so the cases watch these
 * globals, the log and the rendered picture. The later fixtures start the whole game and compare
 * the scene before and after visits, or load the example from the zone guide.
 */
#include "game/world/QuelmLoader.h"

#include "game/core/QuelmGame.h"
#include "game/effects/HydroFrameListener.h"
#include "game/effects/SkyX_Quelm.h"
#include "game/world/QuelmTerrain.h"
#include "tests/game/world/SceneInventory.h"
#include "tests/support/game/GameTest.h"

#include <OgreMaterialManager.h>
#include <gmock/gmock.h>

#include <fstream>

namespace {

class OutdoorsTest : public GameTest {
protected:
    // Not part of the set-up, because one case needs the scene as it was before any loader and
    // also a loader that fails to start.
    void makeLoader() { loader = std::make_unique<QuelmLoader>(&app, "zones/"); }

    // Renders first, so the patch it averages belongs to the current state. With the sky off the
    // result is 0.
    int skyBrightness() {
        renderFrames();
        return picture().average({300, 50, 200, 50}).brightness();
    }

    std::unique_ptr<QuelmLoader> loader;
};

TEST_F(OutdoorsTest, TheSkyIsDrawnAndRunsOnlyWhileItIsOn) {
    makeLoader();
    const float hour = gBasicController->getTime().x;
    EXPECT_EQ(hour, gSkyX_Presets[1].time.x);
    EXPECT_EQ(skyBrightness(), 0);

    loader->Enable_Sky(true);
    // Asking for the state it is already in does nothing, so the log has a single line.
    loader->Enable_Sky(true);
    EXPECT_EQ(logged(" SkyX Enabled: true"), 1);
    EXPECT_GT(skyBrightness(), 60);
    EXPECT_NE(app.mSceneMgr->getLight("Sun")->getDiffuseColour(), Ogre::ColourValue::White);
    const float later = gBasicController->getTime().x;
    EXPECT_GT(later, hour);

    loader->Enable_Sky(false);
    EXPECT_EQ(logged(" SkyX Enabled: false"), 1);
    EXPECT_EQ(skyBrightness(), 0);
    // The frame rendered just before must not have moved the clock, which stands still while the
    // sky is off.
    EXPECT_EQ(gBasicController->getTime().x, later);
}

TEST_F(OutdoorsTest, TheWaterFollowsTheSunOnlyWhileItIsOn) {
    makeLoader();
    // Sets the sun colour to zero as a mark and renders. If another colour is there afterwards,
    // the frame updated the water.
    const auto isUpdated = [] {
        gHydrax->setSunColor(Ogre::Vector3::ZERO);
        renderFrames();
        return gHydrax->getShading().SunColor != Ogre::Vector3::ZERO;
    };
    EXPECT_FALSE(isUpdated());

    loader->Enable_Water(true);
    loader->Enable_Water(true);
    EXPECT_EQ(logged(" Enable Water: true"), 1);
    EXPECT_TRUE(isUpdated());
    // Switching the water on does not yet create it; that takes Enable_Hydrax, further down. The
    // sun colour is followed either way.
    EXPECT_FALSE(gHydrax->isCreated());

    loader->Enable_Water(false);
    EXPECT_FALSE(isUpdated());
    EXPECT_FALSE(gHydrax->isVisible());

    loader->Enable_Water(true);
    loader->Enable_Hydrax();
    EXPECT_TRUE(isUpdated());
    EXPECT_TRUE(gHydrax->isVisible() && gHydrax->isCreated());
}

TEST_F(OutdoorsTest, TheLoaderTakesEverythingBackWhenItGoesOrFailsToStart) {
    const auto empty = inventoryOf(*app.mSceneMgr);
    const auto expectNothingLeft = [&] {
        EXPECT_TRUE(!gSkyX && !gBasicController && !gHydrax && !gModule);
        EXPECT_EQ(inventoryOf(*app.mSceneMgr), empty);
        EXPECT_EQ(skyBrightness(), 0);
    };
    makeLoader();
    loader->Enable_Sky(true);
    loader->Enable_Water(true);
    renderFrames();
    loader.reset();
    EXPECT_EQ(logged("DESTRUCTOR: ~QuelmLoader()"), 1);
    expectNothingLeft();

    // Without this material the constructor throws partway. C++ runs no destructor for an object
    // whose constructor threw, so the constructor has to remove what it had made by itself.
    Ogre::MaterialManager::getSingleton().remove("SkyX/Dome", Ogre::RGN_DEFAULT);
    EXPECT_THROW(makeLoader(), Ogre::Exception);
    expectNothingLeft();
}

TEST_F(OutdoorsTest, ReadsTheFogOfTheZoneBeingLoaded) {
    makeLoader();
    // Both "=" and ":" are accepted between name and value, and the missing FogG counts as 0. The
    // folder comes from the zone set by hand on the next line.
    folder.write("zones/z/zonesettings.cfg", "FogR = 0.5\nFogB: 0.25\nFogStart = 10\nFogEnd = 200\n");
    loader->mp_Zone = std::make_unique<Quelm_Zone>("z");
    loader->loadFog("");
    EXPECT_EQ(app.mSceneMgr->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(app.mSceneMgr->getFogColour(), Ogre::ColourValue(0.5f, 0, 0.25f));
    EXPECT_EQ(app.mSceneMgr->getFogEnd(), 200);
}

using RoundTripTest = StartedGameTest<QuelmGame>;

TEST_F(RoundTripTest, TwentyVisitsToADungeonLeaveTheOutdoorsAsTheyWere) {
    const QuelmLoader& loader = *app.mQuelmLoader;
    // The same pointer is used for all twenty visits, so the record must survive each unloading of
    // the outdoors.
    Quelm_Environ* const entrance = *loader.m_DungeonList[0];
    const auto scene = [&] {
        renderFrames(1, 0);
        return inventoryOf(*app.mSceneMgr);
    };
    const auto pitAndRecords = [&] {
        // The second coordinate of a flat position is the z of the world.
        const CKiv::Size2dF& pit = entrance->m_QuelmLocation.mPosition;
        return std::tuple(app.m_p_Terrain->GetElevationAtPos({pit.GetX(), 0, pit.GetY()}), loader.m_Zones.GetCount(),
                          loader.m_DungeonList.GetCount(), loader.mAnimations.GetCount(),
                          loader.m_ot.m_objs.GetCount());
    };
    const auto sceneAtStart = scene();
    const auto pitAndRecordsAtStart = pitAndRecords();

    for (int visit = 0; visit < 20; ++visit) {
        SCOPED_TRACE(visit);
        app.EnterEnviron(entrance);
        // Makes sure that the visit changed the scene at all. The height of the pit is compared
        // exactly after each return, so it may not grow deeper from visit to visit.
        ASSERT_NE(scene(), sceneAtStart);
        app.GoHome();
        ASSERT_THAT(scene(), testing::ContainerEq(sceneAtStart));
        ASSERT_EQ(pitAndRecords(), pitAndRecordsAtStart);
    }
}

/// The guide's example, its first block of code added to the outdoors and its second as the zone behind.
class ZoneGuideTest : public StartedGameTest<QuelmGame> {
protected:
    void SetUp() override {
        std::vector<std::string> blocks;
        bool inBlock = false;
        std::ifstream guide(QUELM_SOURCE_DIR "/docs/zones.md");
        for (std::string line; std::getline(guide, line);) {
            // A fence line flips inBlock: an opening one starts an empty block, and a closing one
            // leaves it false, so neither branch runs and the fence itself is not kept.
            if (line.rfind("```", 0) == 0 && (inBlock = !inBlock))
                blocks.emplace_back();
            else if (inBlock)
                blocks.back() += line + "\n";
        }
        ASSERT_GE(blocks.size(), 2u);
        // Added to the end of the outdoors' own file. The temporary stream closes with this
        // statement, so the text is on disk before the game starts below and reads it.
        std::ofstream(folder.path() / "media/sinbad/spawns_static.cfg", std::ios::app) << blocks[0];
        folder.write("media/cellar/spawns_movable.cfg", blocks[1]);

        testing::internal::CaptureStdout();
        StartedGameTest::SetUp();
        printed = testing::internal::GetCapturedStdout();
    }

    std::string printed;
};

TEST_F(ZoneGuideTest, TheExampleIsEnteredWhereItSaysAndPlacedWhole) {
    EXPECT_EQ(printed, "");
    // MoveSelf takes a step, not a target, so the present position is subtracted from the place of
    // the entrance. Arriving there is enough to load the zone behind it.
    const CKiv::Size2dF way = CKiv::Size2dF(260, 120) - app.SelfLocation.mPosition;
    testing::internal::CaptureStdout();
    app.MoveSelf({way.GetX(), 0, way.GetY()});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(app.m_LoadedZone, "cellar");
    EXPECT_EQ(logged("Syntax ERROR"), 0);
    for (char const* name : {"room", "cistern", "keeper"})
        EXPECT_TRUE(app.mSceneMgr->hasEntity(name)) << name;
    EXPECT_TRUE(app.mSceneMgr->hasBillboardSet("cistern2"));
    ASSERT_EQ(app.mQuelmLoader->mAnimations.GetCount(), 1u);
    EXPECT_TRUE((*app.mQuelmLoader->mAnimations[0])->mState->getEnabled());
}

} // namespace
