/*
 * Exercises the terrain in a real scene: the fixture hangs a downward sun in it, a test calls
 * build() once its files are in place, and then tiles, log lines and rendered pictures are
 * checked. The world is a 3 by 3 grid of tiles 1000 units wide, with tile (0, 0) centred on the
 * origin and y counting towards negative z. Building leaves background work behind, so tests that
 * need a settled picture render until becomesIdle() holds. The last test needs no engine and
 * copies a block between plain arrays.
 */
#include "game/world/QuelmTerrain.h"

#include "game/world/TerrainClipCache.h"
#include "tests/support/Wait.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreHighLevelGpuProgramManager.h>
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace {

using Ogre::Vector3;
using testing::ElementsAre;
using testing::Pair;

class TerrainTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sun = sceneMgr->createLight("Sun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode();
        node->attachObject(sun);
        node->setDirection(Vector3::NEGATIVE_UNIT_Y);
    }

    // The constructor loads tiles at once, so a test has to prepare heightmaps and resource
    // locations before it calls this.
    void build(const Vector3& origin = Vector3::ZERO) { terrain = std::make_unique<QuelmTerrain>(sceneMgr, origin); }

    Ogre::Terrain* tile(long x, long y) const { return terrain->mTerrainGroup->getTerrain(x, y); }

    /// The loaded slots, as "xy xy ...".
    std::string loadedTiles() const {
        std::string slots;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (tile(x, y))
                    slots += std::to_string(x) + std::to_string(y) + " ";
        return slots;
    }

    // Copies the 257 * 257 points, so the result keeps the old heights when the terrain is changed
    // or unloaded. The tile has to be loaded.
    std::vector<float> heights(long x, long y) const {
        return {tile(x, y)->getHeightData(), tile(x, y)->getHeightData() + 257 * 257};
    }

    /// How many points of tile (0, 0) a pit lowers by how much.
    std::map<long, int> punch(const Vector3& position, int depth) {
        // Unchanged points are left out and drops are rounded to whole units, so a pit of depth 12
        // gives the single entry {12, count}. A point lowered twice would add an entry for 24.
        const std::vector<float> before = heights(0, 0);
        EXPECT_TRUE(terrain->PunchEntrance(position, 8, depth));
        const std::vector<float> after = heights(0, 0);
        std::map<long, int> pointsByDrop;
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                ++pointsByDrop[std::lround(before[i] - after[i])];
        return pointsByDrop;
    }

    // Draws frames between the checks, because the engine takes in finished background work while
    // it renders. A failed frame counts as not idle.
    bool becomesIdle() {
        return waitUntil([&] {
            std::string status;
            return renderFrames() && !terrain->IsBusy(status);
        });
    }

    Ogre::Light* sun = nullptr;
    std::unique_ptr<QuelmTerrain> terrain;
};

const std::string AllTiles = "00 01 02 10 11 12 20 21 22 ";

TEST_F(TerrainTest, BuildsNineTilesFromFourHeightmaps) {
    build();
    std::string order;
    // The prefix is 25 characters long, which leaves "0, 0." of the first line. Joined up, the
    // remainders show the order, with y running fastest, and that no tile is loaded twice.
    for (const std::string& line : logLines())
        if (line.find(" * Loading Terrain Tile: ") == 0)
            order += line.substr(25);
    EXPECT_EQ(order, "0, 0.0, 1.0, 2.1, 0.1, 1.1, 2.2, 0.2, 1.2, 2.");
    EXPECT_EQ(logged("TERRAINs DEFINED."), 1);

    // The heightmaps repeat after two tiles in either direction, so (2, 2) has the heights of (0,
    // 0) while (1, 0) has others.
    EXPECT_TRUE(heights(2, 2) == heights(0, 0));
    EXPECT_FALSE(heights(1, 0) == heights(0, 0));
    // 1000 / 1000 = 1 and -2000 / -1000 = 2, so this is the middle of tile (1, 2), point 128 of 0
    // to 256; the 999 plays no part. The next position lies one unit outside the edge at -500,
    // where the elevation is 0.
    EXPECT_NEAR(terrain->GetElevationAtPos({1000, 999, -2000}), tile(1, 2)->getHeightAtPoint(128, 128), 1e-3);
    EXPECT_EQ(terrain->GetElevationAtPos({-501, 0, 0}), 0);

    ASSERT_EQ(tile(0, 0)->getLayerCount(), 3);
    EXPECT_EQ(tile(0, 0)->getLayerTextureName(0, 0), "1024_Grass_V1.jpg");
    EXPECT_EQ(tile(0, 0)->getLayerTextureName(1, 0), "1024_Dirt-Rock-Mix_01.jpg");
    EXPECT_EQ(tile(0, 0)->getLayerTextureName(2, 0), "1024_Mushrooms_01.jpg");
    EXPECT_EQ(tile(0, 0)->getLayerTextureName(2, 1), "LightNormal.jpg");
}

TEST_F(TerrainTest, LoadsAndUnloadsTilesByPosition) {
    build({1000, 0, 0});
    EXPECT_EQ(loadedTiles(), "00 01 02 10 11 12 ");
    EXPECT_FALSE(terrain->PunchEntrance({3000, 0, 0}, 8, 5));
    // Six tiles are there already, so a total of 9 means that these two calls added the missing
    // three and loaded none again.
    terrain->PositionChanged({1000, 0, 0});
    terrain->PositionChanged({1000, 0, 0});
    EXPECT_EQ(logged("Loading Terrain Tile"), 9);

    terrain->UnloadDistantTerrains({1000, 0, 0});
    EXPECT_EQ(loadedTiles(), "00 01 02 10 11 12 20 21 ");
    terrain->UnloadAllTerrains();
    EXPECT_EQ(loadedTiles(), "");
    terrain->LoadAllTerrains();
    EXPECT_EQ(loadedTiles(), AllTiles);
}

// The percentage is of 1500 units, half the width of the nine tiles, and is measured level, so 700
// units of height still give 0. 1199.9 / 1500 is 79.99 percent, which is cut to 79 and hides the
// water; 1200 units are 80 percent and show it.
TEST_F(TerrainTest, WaterShowsFrom1200UnitsOffTheCentre) {
    build();
    EXPECT_EQ(terrain->GetCenter(), Vector3(1000, 0, -1000));
    EXPECT_EQ(terrain->PercentFromCenter({1000, 700, -1000}), 0);
    EXPECT_EQ(terrain->PercentFromCenter({1000, 0, 199.9f}), 79);
    EXPECT_FALSE(terrain->WaterIsVisible({1000, 0, 199.9f}));
    EXPECT_TRUE(terrain->WaterIsVisible({2200, 0, -1000}));
}

TEST_F(TerrainTest, APitLowersEachPointOfItsCircleOnce) {
    build();
    // 250 units are exactly 64 spacings of 1000 / 256, so the pit is centred on a point.
    EXPECT_THAT(punch({250, 0, -250}, 12), ElementsAre(Pair(12, 189)));
    EXPECT_FALSE(terrain->PunchEntrance({0, 0, 501}, 8, 12));

    // In the corner where four tiles meet: the neighbours' edges follow.
    EXPECT_THAT(punch({499, 0, -499}, 5), ElementsAre(Pair(5, testing::Lt(189 / 2))));
    // Column 256 of tile (0, 0) and column 0 of tile (1, 0) are the same line on the ground, x =
    // 500. They have to stay equal or a crack would open; row 254 runs through the pit.
    EXPECT_EQ(tile(1, 0)->getHeightAtPoint(0, 254), tile(0, 0)->getHeightAtPoint(256, 254));

    std::string status;
    EXPECT_TRUE(terrain->IsBusy(status));
    EXPECT_EQ(status, "Building terrain, please wait...");
    // The flag goes down on the way to idle, so it is read both before and after the wait.
    EXPECT_TRUE(terrain->mTerrainNeedsSaving);
    EXPECT_TRUE(becomesIdle());
    EXPECT_FALSE(terrain->mTerrainNeedsSaving);
}

TEST_F(TerrainTest, TakesHeightmapsWhoseEdgesDiffer) {
    Ogre::Image flat(Ogre::PF_L8, 257, 257);
    // An even white image turns one of the four heightmaps into a level plain, whose edges no
    // longer meet those of its neighbours.
    flat.setTo(Ogre::ColourValue::White);
    flat.save("media/heightmaps/terragen_00010000.jpg");
    build();
    // These are still just the pit's own 189 points: pulling the tile's edges towards its
    // neighbours here would add further entries.
    EXPECT_THAT(punch(Vector3::ZERO, 3), ElementsAre(Pair(3, 189)));
    EXPECT_TRUE(becomesIdle());
}

TEST_F(TerrainTest, SwitchedOffAndOnItIsAsAtFirstAndHoldsNoMore) {
    const auto shaderCount = [] {
        auto shaders = Ogre::HighLevelGpuProgramManager::getSingleton().getResourceIterator();
        return std::distance(shaders.begin(), shaders.end());
    };
    const auto shadersWithout = shaderCount();
    build({1000, 0, 0});
    // The terrain is on already, so this must not define it a second time.
    terrain->Enable(true);
    EXPECT_EQ(logged("TERRAINs DEFINED."), 1);
    const std::vector<float> atFirst = heights(0, 0);
    punch({1000, 0, 0}, 12);

    terrain->Enable(false);
    // While the terrain is switched off, a position must not load tiles.
    terrain->PositionChanged({1000, 0, 0});
    EXPECT_EQ(loadedTiles(), "");
    EXPECT_EQ(shaderCount(), shadersWithout);

    terrain->Enable(true);
    EXPECT_EQ(loadedTiles(), AllTiles);
    EXPECT_TRUE(heights(0, 0) == atFirst);
}

TEST_F(TerrainTest, ASavedTileServesEverySlotOfItsName) {
    build();
    punch(Vector3::ZERO, 12);
    const float pit = terrain->GetElevationAtPos(Vector3::ZERO);
    std::filesystem::create_directory("saved");
    tile(0, 0)->save((folder.path() / "saved/terragen_00000000.jpg").string());
    // The old terrain has to go first: build() constructs the new one before the assignment would
    // destroy the old, and the engine's global terrain options can exist only once.
    terrain.reset();

    Ogre::ResourceGroupManager::getSingleton().addResourceLocation("saved", "FileSystem");
    build();
    // The four slots are (0, 0), (0, 2), (2, 0) and (2, 2), so the pit dug at the origin also
    // turns up in the middle of tile (2, 2).
    EXPECT_EQ(logged("TERRAIN EXISTS, USING PREDEFINED: terragen_00000000.jpg."), 4);
    EXPECT_NEAR(terrain->GetElevationAtPos({2000, 0, -2000}), pit, 1e-3);
    EXPECT_TRUE(becomesIdle());
}

TEST_F(TerrainTest, AnUnreadableTileIsAnErrorThatLeavesNothingBehind) {
    const size_t nodes = sceneMgr->getRootSceneNode()->numChildren();
    folder.write("saved/terragen_00010001.jpg", "no tile at all");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation("saved", "FileSystem");
    // When the constructor throws, the destructor of QuelmTerrain does not run, so the scene nodes
    // and the global options made up to then have to be released on the way out.
    EXPECT_THROW(build(), Ogre::Exception);
    EXPECT_EQ(sceneMgr->getRootSceneNode()->numChildren(), nodes);
    EXPECT_EQ(Ogre::TerrainGlobalOptions::getSingletonPtr(), nullptr);
}

TEST_F(TerrainTest, MissingShaderSourcesAreAnErrorNotAHang) {
    Ogre::ResourceGroupManager& resources = Ogre::ResourceGroupManager::getSingleton();
    // A location is removed by its archive's name, which is looked up here through a file that
    // lies in it.
    const std::string location =
        resources.findResourceFileInfo(Ogre::RGN_INTERNAL, "TerrainHelpers.glsl")->at(0).archive->getName();
    resources.removeResourceLocation(location, Ogre::RGN_INTERNAL);
    EXPECT_THROW(build(), Ogre::Exception);
}

TEST_F(TerrainTest, IsLitByTheSunAlikeNearAndFarFromTheFirstFrame) {
    build();
    sun->setDiffuseColour(1, 0.5f, 0);
    sun->setSpecularColour(Ogre::ColourValue::White);
    // There is no wait for idle before this: the sun's colours and direction have to reach the
    // terrain while its background work may still be running.
    terrain->FrameUpdate();
    EXPECT_EQ(terrain->mTerrainGlobals->getCompositeMapDiffuse(), sun->getDiffuseColour());
    EXPECT_TRUE(terrain->mTerrainGlobals->getLightMapDirection().positionEquals(Vector3::NEGATIVE_UNIT_Y));

    const auto groundFrom = [&](float height, int pixels) {
        cameraNode->setPosition(1000, height, -1000);
        renderFrames();
        return picture().average({400 - pixels / 2, 300 - pixels / 2, pixels, pixels});
    };
    cameraNode->pitch(Ogre::Degree(-90));
    // 6000 is four times the height of 1500 and 100 pixels are a quarter of 400, so both squares
    // cover about the same ground.
    const Rgb near = groundFrom(1500, 400);
    EXPECT_GT(near.g, 40);
    EXPECT_LT(groundFrom(6000, 100).distanceTo(near), 6);
}

TEST_F(TerrainTest, LeavesItsNormalsToTheEngineAndIsLitMeanwhile) {
    build();
    std::string status;
    EXPECT_TRUE(terrain->IsBusy(status));
    EXPECT_EQ(status, "Building terrain, please wait...");
    // The first picture proves something only if the tile's derived data is still unfinished when
    // it is taken.
    ASSERT_TRUE(tile(1, 1)->isDerivedDataUpdateInProgress());

    // From above, with the sun low enough that every slope shows.
    sun->getParentSceneNode()->setDirection(Vector3(1, -0.5f, 0.3f), Ogre::Node::TS_WORLD);
    cameraNode->setPosition(1000, 1500, -1000);
    cameraNode->pitch(Ogre::Degree(-90));
    renderFrames();
    const Picture first = picture();
    EXPECT_TRUE(becomesIdle());
    renderFrames();
    const Picture lit = picture();
    EXPECT_GT(lit.average(lit.whole()).g, 40);
    // At most one pixel in a hundred, fewer than 4800, may differ by more than the tolerance of 12
    // once the work is done.
    EXPECT_LT(lit.differences(first, lit.whole(), 12), 800 * 600 / 100);
}

TEST_F(TerrainTest, IsLitLikeEverythingElseOutOfDoorsAlsoWhileTheSunIsLow) {
    build();
    ASSERT_TRUE(becomesIdle());
    // A level square of what the other things out of doors are made of, between the camera and the middle tile.
    Ogre::ManualObject* square = sceneMgr->createManualObject();
    square->begin("World/Sunlit");
    // Seen from above, the corners run anticlockwise, so the quad's front faces up to the camera.
    for (const auto& [x, z] : {std::pair{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}) {
        square->position(float(x), 0, float(z));
        square->normal(Vector3::UNIT_Y);
        square->colour(Ogre::ColourValue::White);
        square->textureCoord(0, 0);
    }
    square->quad(0, 1, 2, 3);
    square->end();
    sceneMgr->getRootSceneNode()->createChildSceneNode(Vector3(1000, 1000, -1000))->attachObject(square);
    cameraNode->setPosition(1000, 1500, -1000);
    cameraNode->pitch(Ogre::Degree(-90));

    sun->setDiffuseColour(0.85f, 0.7f, 0.3f);
    // Returns the brightness of the square in the middle of the picture and of bare ground near
    // its upper left corner. The two have different materials, so the test compares how far each
    // one dims from noon to dawn, not the values themselves.
    const auto brightnessUnder = [&](const Vector3& sunlight) {
        sun->getParentSceneNode()->setDirection(sunlight, Ogre::Node::TS_WORLD);
        terrain->FrameUpdate();
        renderFrames();
        const Picture seen = picture();
        return std::pair{double(seen.average({360, 260, 80, 80}).brightness()),
                         double(seen.average({20, 20, 200, 150}).brightness())};
    };
    const auto [squareAtNoon, groundAtNoon] = brightnessUnder({0.2f, -1, 0.3f});
    const auto [squareAtDawn, groundAtDawn] = brightnessUnder({1, -0.05f, 0.3f});
    EXPECT_NEAR(groundAtDawn / groundAtNoon, squareAtDawn / squareAtNoon, 0.1);
    EXPECT_GT(groundAtDawn, 40);
}

TEST_F(TerrainTest, ItsShadowsTakeTheSunsLightAwayAndLeaveTheSkys) {
    build();
    sun->setDiffuseColour(Ogre::ColourValue::White);
    // The shadow colour is a factor on the ground's own colour: white leaves no shadow, and a
    // lower value a darker one.
    const auto shadowUnder = [&](const Vector3& sunlight) {
        sun->getParentSceneNode()->setDirection(sunlight, Ogre::Node::TS_WORLD);
        renderFrames();
        terrain->FrameUpdate();
        return sceneMgr->getShadowColour();
    };
    const Ogre::ColourValue atNoon = shadowUnder({0, -1, 0});
    EXPECT_LT(atNoon.r, 0.7f);
    EXPECT_LT(atNoon.r, atNoon.b); // what is left is the blue light of the sky
    EXPECT_GT(shadowUnder({1, -0.05f, 0}).r, 0.95f);
    // This light points upwards, so the sun is below the horizon and there is nothing left for a
    // shadow to take away.
    EXPECT_EQ(shadowUnder({1, 0.2f, 0}), Ogre::ColourValue::White);
}

TEST_F(TerrainTest, CastsNoShadowOnItself) {
    build();
    // Without this wait, background work finishing between the two pictures could change pixels
    // that have nothing to do with shadows.
    ASSERT_TRUE(becomesIdle());
    sun->getParentSceneNode()->setDirection(Vector3(1, -1, 1), Ogre::Node::TS_WORLD);
    cameraNode->setPosition(500, 600, -500);
    cameraNode->pitch(Ogre::Degree(-90));
    renderFrames();
    const Picture withoutShadows = picture();

    sceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
    sceneMgr->setShadowFarDistance(1750);
    renderFrames();
    EXPECT_EQ(picture().differences(withoutShadows, withoutShadows.whole()), 0);
}

TEST(TerrainBlock, CopiesARectangleBetweenBuffersOfDifferentWidths) {
    const float from[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    float to[6] = {};
    TerrainBlock block;
    block.Size.Set(2, 2);
    // Reading starts at 1 * 4 + 2 = 6, the value 7, and goes on a row of four later at 11. Writing
    // starts at index 1 and goes on a row of three later at 4, so column 0 keeps its zeros.
    block.CopyFloats(from, 4, {2, 1}, to, 3, {1, 0});
    EXPECT_THAT(to, ElementsAre(0, 7, 8, 0, 11, 12));
}

} // namespace
