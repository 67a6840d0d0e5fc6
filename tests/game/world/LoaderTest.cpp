/*
 * Writes small spawn files into a temporary zones folder, lets a QuelmLoader load and unload them,
 * and compares the scene, the engine's log and the printed messages with what is expected. A
 * typical case calls write, then load, then looks at the scene or at `printed`, and may take an
 * inventory before and after to show that nothing was left behind. The loader works on the scene
 * of the app that the base fixture sets up, so that set-up has to come first. Spawn files are read
 * in the order groundcover, mobile, movable, static, and several cases depend on it.
 */
#include "game/world/QuelmLoader.h"

#include "game/world/QuelmTerrain.h"
#include "kits/ogreal/OgreAL.h"
#include "tests/game/world/SceneInventory.h"
#include "tests/support/game/GameTest.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <OgreSkeleton.h>
#include <OgreStaticGeometry.h>
#include <gmock/gmock.h>

namespace {

using Ogre::Vector3;
using testing::HasSubstr;

const std::string SpawnError = "\n|= Quelm3D =| Zoneloader 0.80: spawnloader error - problems reading zones/";
// Both UpClose lines claim Rear, and the later one gets it: the first impostor, oak1, is left with
// Front, and oak2 shows from behind. The closing newline lets an Entity follow directly.
const std::string Oak = "MeshDef oak { Mesh post.mesh\n UpClose Front Rear : BaseWhite\n UpClose Rear : BaseWhite }\n";

class LoaderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = app.mSceneMgr;
        loader = std::make_unique<QuelmLoader>(&app, "zones/");
        makePostMesh();
        const Ogre::MeshPtr figure = Ogre::MeshManager::getSingleton().load("Sinbad.mesh", Ogre::RGN_DEFAULT);
        scene->destroyEntity(scene->createEntity(figure)); // Loads its textures now, which the engine logs.
        // Taken from the skeleton, so that the scripts name an animation the figure really has.
        animation = figure->getSkeleton()->getAnimation(0)->getName();
    }

    /// "post.mesh" is 10 units high.
    void makePostMesh() {
        Ogre::ManualObject post("post");
        post.begin("BaseWhite");
        for (const Vector3& corner : {Vector3(-1, 0, -1), Vector3(1, 0, 1), Vector3(0, 10, 0)})
            post.position(corner);
        post.triangle(0, 1, 2);
        post.end();
        // Passing false keeps the engine from padding the box, so the height stays exactly 10. The
        // mesh outlives the ManualObject it was made from.
        post.convertToMesh("post.mesh")->_setBounds({-1, 0, -1, 1, 10, 1}, false);
    }

    // Gives the app a terrain before the loader is told to use it. groundAt reads that terrain
    // through the app's pointer, so a case has to call this before it asks for a height.
    void switchTerrainOn() {
        app.m_p_Terrain = std::make_unique<QuelmTerrain>(scene, Vector3::ZERO);
        loader->Enable_Terrain(true);
    }

    // For example, zone "z" and category "static" give zones/z/spawns_static.cfg, under the same
    // "zones/" that the loader was made with. Writing again replaces the earlier file, which is
    // how a case mends or varies a zone.
    void write(const std::string& zone, const std::string& category, const std::string& text) {
        folder.write("zones/" + zone + "/spawns_" + category + ".cfg", text);
    }

    /// Leaves what the loader prints in `printed`.
    bool load(const std::string& zone) {
        testing::internal::CaptureStdout();
        const bool loaded = loader->loadZone(zone);
        printed = testing::internal::GetCapturedStdout();
        return loaded;
    }

    // Hands the loader the time of one frame directly, without rendering, so that animations
    // advance by an exact amount.
    void tick(float seconds) { loader->OnFrameRenderingQueued({seconds, seconds}, false); }
    float groundAt(float x, float z) const { return app.m_p_Terrain->GetElevationAtPos({x, 0, z}); }

    // Gives null where no recorded entrance is within reach. The entrance belongs to the loader's
    // list.
    Quelm_Environ* entranceAt(float x, float z) {
        Quelm_WorldLocation location;
        location.SetFrom2dPosition({x, z});
        return loader->WithinAnyDungeon(location);
    }

    Ogre::SceneManager* scene = nullptr;
    std::unique_ptr<QuelmLoader> loader;
    std::string animation;
    std::string printed;
};

TEST_F(LoaderTest, LoadsAndUnloadsEveryCategoryAndLogsEachStep) {
    write("z", "static", "Entity rock { Mesh post.mesh Position (0,0,-50) }");
    write("z", "movable", Oak + "Entity tree { MeshDef oak Position (0,0,500) }");
    write("z", "mobile", "Entity man { Mesh Sinbad.mesh Animation : " + animation + " }");
    write("z", "groundcover", "Sound wind wind.ogg\nEntity grass { Mesh post.mesh }");
    // Taken before the load, to be compared after the unload. The log is cleared next so that the
    // full list of lines below starts with the loader's own.
    const auto empty = inventoryOf(*scene);
    clearLog();

    ASSERT_TRUE(load("z"));
    EXPECT_EQ(printed, "");
    EXPECT_EQ(scene->getStaticGeometry("zgroundcover")->getRenderingDistance(), 50);
    EXPECT_EQ(scene->getStaticGeometry("zstatic")->getRenderingDistance(), 1500);
    EXPECT_EQ(scene->getStaticGeometry("zstatic")->getRegions().size(), 1u);
    // The entities of a static zone are baked into one static geometry, named after zone and
    // category, and are then gone from the scene. Those of mobile files stay as entities on their
    // own nodes.
    EXPECT_FALSE(scene->hasEntity("rock"));
    EXPECT_EQ(scene->getEntity("man")->getQueryFlags(), 256u);

    loader->unloadZone("z");
    EXPECT_EQ(inventoryOf(*scene), empty);
    EXPECT_TRUE(loader->m_Zones.IsEmpty() && loader->mAnimations.IsEmpty() && loader->m_ot.m_objs.IsEmpty());

    const std::string rule = " " + std::string(56, '*');
    const std::string released = "QuelmLoader:   -- Releasing ScriptEnvironLoader";
    // The whole log has to match, line for line and in order, so an extra or missing message fails
    // too. The sound in the groundcover file adds no line of its own.
    EXPECT_THAT(logLines(), testing::ElementsAreArray<std::string>({
                                "Loading Zone: z with mp_terrain :false" + rule,
                                "QuelmLoader: Loading Script filename zones/z/spawns_groundcover.cfg",
                                "QuelmLoader: ADDING Entity grass",
                                released,
                                "QuelmLoader: Loading Script filename zones/z/spawns_mobile.cfg",
                                "QuelmLoader: ADDING Entity man",
                                released,
                                "QuelmLoader: Loading Script filename zones/z/spawns_movable.cfg",
                                "QuelmLoader: ADDING Entity tree",
                                "QuelmLoader: Adding Tracked Object.",
                                "QuelmLoader: CREATE BillboardSet oak1 w/Texture BaseWhite",
                                "QuelmLoader: CREATE BillboardSet oak2 w/Texture BaseWhite",
                                released,
                                "QuelmLoader: Loading Script filename zones/z/spawns_static.cfg",
                                "QuelmLoader: ADDING Entity rock",
                                released,
                                ">Finished Loading Zone: z",
                                "UnLoading Zone: z" + rule,
                                "QuelmLoader: Zone NodeList Located: ",
                                "DESTROY Billboard Set oak1",
                                "DESTROY Billboard Set oak2",
                                "DESTROY Static Geometry zgroundcover",
                                "DESTROY Static Geometry zstatic",
                                "DESTROY Entity manNode",
                                "DESTROY Entity treeNode",
                                "Zone Unloaded: z",
                                "Exiting UNloader",
                            }));
}

TEST_F(LoaderTest, AZoneThatPlacesNothingLoadsButIsNotRecorded) {
    // This text would fail the zone if it were read, so a successful load shows that switching
    // mobiles off skips the file.
    write("z", "mobile", "no keyword");
    loader->mLoadMobiles = false;
    EXPECT_TRUE(load("z"));
    // A zone without any spawn file is no error either. Neither zone placed anything, so neither
    // is listed, and either could be loaded again without an unload.
    EXPECT_TRUE(load("missing"));
    EXPECT_TRUE(loader->m_Zones.IsEmpty());
}

TEST_F(LoaderTest, PlacesTurnsAndScalesAnEntityOnItsNode) {
    write("z", "movable", "Entity a { Mesh post.mesh Position (1,2,3) Rotation 90 Orientation (90,180) Scale 4 }");
    ASSERT_TRUE(load("z"));
    const Ogre::SceneNode* node = scene->getSceneNode("aNode");
    EXPECT_EQ(scene->getEntity("a")->getParentNode(), node);
    EXPECT_EQ(node->getPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(node->getScale(), Vector3(4));
    // About Z first, then Y, then X.
    EXPECT_TRUE((node->getOrientation() * Vector3(1, 2, 3)).positionEquals({3, -1, -2}));
}

TEST_F(LoaderTest, ATakenNameIsReplacedButTheEntranceKeepsIt) {
    write("z", "movable", "Entity a { Mesh post.mesh }\nEntity a { Mesh post.mesh Position (90,0,90) ShallowDungeon }");
    ASSERT_TRUE(load("z"));
    // Names are recorded in the order of the file, so index 1 is the second entity, under its
    // invented name. Its node is named after the invented name too.
    const std::string name = *loader->m_Zones[0]->mEntityNames[1];
    EXPECT_THAT(name, testing::MatchesRegex("Entity[0-9]{6}"));
    EXPECT_TRUE(scene->hasSceneNode(name + "Node"));
    EXPECT_EQ(printed,
              "\n|= Quelm3D =| Zoneloader 0.80: Entity with the name a already exists, creating a random name:" + name +
                  ".\n");
    // An entrance is recorded here even though no terrain is switched on.
    ASSERT_TRUE(entranceAt(90, 90));
    EXPECT_EQ(entranceAt(90, 90)->m_Name, "a");
}

// Entity b gets in turn a missing mesh, no mesh, a picture instead of a mesh, a lone dot and a
// definition without a mesh. What came before it in the file stays, what follows is dropped, and
// the static file, which is read later, still loads.
TEST_F(LoaderTest, AMeshThatCannotBeLoadedEndsItsFileOnly) {
    write("z", "static", "Entity last { Mesh post.mesh }");
    for (const std::string line : {"Mesh missing.mesh", "", "Mesh LightNormal.jpg", "Mesh .", "MeshDef bare"}) {
        SCOPED_TRACE(line);
        write("z", "movable",
              "MeshDef bare { }\nEntity a { Mesh post.mesh }\nEntity b { " + line + " }\nEntity c { Mesh post.mesh }");
        EXPECT_TRUE(load("z"));
        EXPECT_THAT(printed, testing::ContainsRegex("Zoneloader 0.80: Error [0-9] creating Entity b: "));
        EXPECT_TRUE(scene->hasEntity("a") && scene->hasStaticGeometry("zstatic"));
        EXPECT_FALSE(scene->hasEntity("b") || scene->hasEntity("c"));
        // Needed before the next round, since loading a zone that is already loaded returns false.
        loader->unloadZone("z");
    }
}

// Unlike an unloadable mesh, a bad number costs just the one entity: "good" comes after it in the
// same file and is still added. The message names the file it came from.
TEST_F(LoaderTest, ASpawnWithImpossibleNumbersIsSkipped) {
    switchTerrainOn();
    // What the engine refuses on a node of its own; a static geometry refuses more.
    const std::vector<std::string> impossible = {
        "Position (nan,0,0)", "Position (0,-inf,0)", "Rotation inf",    "Rotation 1e300", "Orientation (0,nan)",
        "Scale nan",          "Scale 1e38",          "MeshDef unknown", "Scale 1e30",     "Scale 1400000"};
    std::vector<std::string> tooLarge = impossible;
    // An entity on its own node may have these values, as the next case shows, so they are added
    // for the static zone alone.
    tooLarge.insert(tooLarge.end(), {"Position (0,0,1e7)", "Position (1e38,0,0)", "Scale 40000"});
    for (const auto& [category, lines] : {std::pair{"movable", impossible}, std::pair{"static", tooLarge}}) {
        for (const std::string& line : lines) {
            // category is a plain char pointer, so the brackets build a string first; without them
            // two pointers would be added, which does not compile.
            SCOPED_TRACE(category + (": " + line));
            write(category, category,
                  "Entity bad { Mesh post.mesh ShallowDungeon " + line + " }\nEntity good { Mesh post.mesh }");
            clearLog();
            EXPECT_TRUE(load(category));
            EXPECT_THAT(printed, testing::StartsWith(SpawnError + category + "/spawns_" + category + ".cfg:"));
            EXPECT_EQ(logged("ADDING Entity good"), 1);
            EXPECT_FALSE(scene->hasEntity("bad") || scene->hasSceneNode("badNode"));
            loader->unloadZone(category);
        }
    }
    // Each bad entity asked to be an entrance as well, so a record made before the numbers were
    // checked would be left here.
    EXPECT_TRUE(loader->m_DungeonList.IsEmpty());
}

// These values lie just inside what is refused above: the spawns have to load without a message
// and then survive being drawn, where the engine works out their bounds. The definition of oak
// stands last on purpose, after the entity that uses it.
TEST_F(LoaderTest, ExtremeButPossibleSpawnsArePlacedAndDrawn) {
    const std::string text = "Entity " + std::string(3000, 'n') + " { Mesh post.mesh }\n" + R"(
        Entity none { Mesh post.mesh Scale 0 }
        Entity speck { Mesh post.mesh Scale 0.00000000000000000001 }
        Entity giant { Mesh post.mesh Scale 2000 Rotation 1e38 }
        Entity far { Mesh post.mesh Scale 2000 Position (-449000,449000,449000) }
        Entity flat { MeshDef oak Scale 0 Position (100,0,200) }
        )" + Oak;
    // Only a static geometry has to refuse these.
    const std::string onNodes = R"(
        Entity out { Mesh post.mesh Position (0,0,1e7) }
        Entity huge { Mesh post.mesh Scale 40000 }
        Entity edge { Mesh post.mesh Scale 3e37 Position (3e38,-3e38,3e38) Orientation (45,45) Rotation 45 }
        Entity deep { Mesh post.mesh Scale 1000000 Position (1e38,0,0) ShallowDungeon }
        )";
    write("z", "movable", text + onNodes);
    write("y", "static", text);
    // The static zone goes first. Its entities are gone once they are baked, so the movable zone
    // can use the same names without being given random ones, which would print a message.
    EXPECT_TRUE(load("y"));
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(load("z"));
    EXPECT_EQ(printed, "");
    for (char const* name : {"out", "huge", "edge", "deep"})
        EXPECT_TRUE(scene->hasSceneNode(name + NodeSuffix)) << name;
    loader->Enable_Sky(true);
    EXPECT_TRUE(renderFrames(2));

    // Entrances are now dug into the ground as well. At this scale the post is 10 million units
    // high, so the pit has to cope with an enormous depth.
    switchTerrainOn();
    write("x", "movable", "Entity deeper { Mesh post.mesh Scale 1000000 Position (300,0,300) ShallowDungeon }");
    EXPECT_TRUE(load("x"));
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(scene->hasSceneNode("deeperNode"));
    EXPECT_TRUE(renderFrames(2));
}

// Each text fails after part of the work may be done: an unknown animation, an entity called
// Camera, a second impostor with an unknown material after a good first one, and impostors whose
// names oak1 and oak2 the first zone already holds. Nothing of the entity may stay, and the first
// zone must not suffer.
TEST_F(LoaderTest, ASpawnThatFailsHalfwayIsTakenBack) {
    switchTerrainOn();
    write("first", "movable", Oak + "Entity tree { MeshDef oak }");
    ASSERT_TRUE(load("first"));
    const auto before = inventoryOf(*scene);
    const float ground = groundAt(0, 0);

    for (const std::string& text : {
             std::string("Entity a { Mesh Sinbad.mesh Animation : Unknown ShallowDungeon }"),
             std::string("Entity Camera { Mesh post.mesh ShallowDungeon }"),
             std::string("MeshDef d { Mesh post.mesh UpClose : BaseWhite UpClose : Unknown }\nEntity a { MeshDef d }"),
             Oak + "Entity a { MeshDef oak ShallowDungeon }",
         }) {
        SCOPED_TRACE(text);
        // No unload is needed between the rounds, because a zone that placed nothing is not
        // recorded and can be loaded again.
        write("z", "movable", text);
        EXPECT_TRUE(load("z"));
        EXPECT_THAT(printed, HasSubstr(SpawnError));
        EXPECT_EQ(inventoryOf(*scene), before);
    }
    // The ground must be back at exactly its old height, and the one tracked object left is the
    // tree of the first zone.
    EXPECT_EQ(groundAt(0, 0), ground);
    EXPECT_EQ(entranceAt(0, 0), nullptr);
    EXPECT_EQ(loader->m_ot.m_objs.GetCount(), 1u);
}

// A word that is no keyword fails the whole zone, where a bad mesh or number does not. By then
// groundcover has dug a pit and mobile has added a tracked object and an animation, so all of that
// has to be undone; the static file is never reached.
TEST_F(LoaderTest, AZoneThatFailsLeavesNothingAndLoadsOnceMended) {
    switchTerrainOn();
    write("z", "groundcover", "Entity hole { Mesh post.mesh Position (2000,0,-1000) ShallowDungeon }");
    write("z", "mobile",
          Oak + "Entity tree { MeshDef oak }\nEntity man { Mesh Sinbad.mesh Animation : " + animation + " }");
    write("z", "movable", "Entity a { Mesh post.mesh }\nEntity b { Colour red }");
    write("z", "static", "Entity rock { Mesh post.mesh }");
    const auto empty = inventoryOf(*scene);
    const float ground = groundAt(2000, -1000);

    EXPECT_FALSE(load("z"));
    EXPECT_EQ(logged("Environ Script Read Failure"), 1);
    EXPECT_EQ(logged("!!!ERROR! Syntax ERROR in: zones/z/spawns_movable.cfg"), 1);
    EXPECT_EQ(logged("spawns_static.cfg"), 0);
    EXPECT_EQ(inventoryOf(*scene), empty);
    // Filling the pit may leave a rounding error, hence the small tolerance.
    EXPECT_NEAR(groundAt(2000, -1000), ground, 1e-4);
    EXPECT_FALSE(GlobalMap.GetHexFromPosition({2000, -1000})->m_bHasDungeon);
    EXPECT_TRUE(loader->m_Zones.IsEmpty() && loader->mAnimations.IsEmpty() && loader->m_ot.m_objs.IsEmpty() &&
                loader->m_DungeonList.IsEmpty());

    // A name left over from the failed attempt would make this load print that the name exists.
    write("z", "movable", "Entity a { Mesh post.mesh }");
    EXPECT_TRUE(load("z"));
    EXPECT_EQ(printed, "");
}

// The second load is refused before it can add anything or, in cleaning up after itself, remove
// what the first one placed.
TEST_F(LoaderTest, LoadingALoadedZoneAgainDoesNotHarmIt) {
    write("z", "movable", Oak + "Entity tree { MeshDef oak }\nEntity a { Mesh post.mesh }");
    write("z", "static", "Entity rock { Mesh post.mesh }");
    ASSERT_TRUE(load("z"));
    const auto once = inventoryOf(*scene);
    EXPECT_FALSE(load("z"));
    EXPECT_EQ(inventoryOf(*scene), once);
    EXPECT_EQ(loader->m_ot.m_objs.GetCount(), 1u);
}

TEST_F(LoaderTest, RefusesAZoneNameThatClimbsOutOfItsFolder) {
    // This file really exists beside the zones folder, so a name that climbed out would place
    // entity a.
    folder.write("secret/spawns_movable.cfg", "Entity a { Mesh post.mesh }");
    // Two dots inside a longer name are harmless; what is refused is ".." standing as a whole part
    // of the path, with either kind of slash.
    write("a..b", "movable", "Entity b { Mesh post.mesh }");
    for (char const* name : {"../secret", "..\\secret", "a..b/../../secret", "secret/.."})
        EXPECT_FALSE(load(name)) << name;
    EXPECT_EQ(logged("Refusing the zone name"), 4);
    EXPECT_FALSE(scene->hasEntity("a"));
    EXPECT_TRUE(load("a..b"));
    EXPECT_TRUE(scene->hasEntity("b"));
    // A name far too long for a folder is treated like a missing zone, not as an error.
    EXPECT_TRUE(load(std::string(5000, 'n')));
}

// "cave" is the beginning of "cave2", so a comparison of beginnings alone would take the wrong
// zone. The second unload finds nothing and logs nothing, and the two animations of "cave" stay.
TEST_F(LoaderTest, UnloadsOnlyTheZoneOfThatWholeNameWithItsAnimations) {
    const auto figure = [&](const std::string& name, const std::string& flags) {
        return "Entity " + name + " { Mesh Sinbad.mesh Animation " + flags + ": " + animation + " }\n";
    };
    write("cave", "mobile", figure("runs", "On") + figure("rests", "Off"));
    write("cave2", "mobile", figure("goes", ""));
    ASSERT_TRUE(load("cave") && load("cave2"));

    loader->unloadZone("cave2");
    loader->unloadZone("cave2");
    EXPECT_EQ(logged("Zone Unloaded"), 1);
    EXPECT_FALSE(scene->hasEntity("goes"));
    EXPECT_EQ(loader->mAnimations.GetCount(), 2u);

    // One eighth has an exact binary form, so the time can be compared without a tolerance. The
    // animation that is off must not advance.
    tick(0.125f);
    const Ogre::AnimationState* running = scene->getEntity("runs")->getAnimationState(animation);
    const Ogre::AnimationState* resting = scene->getEntity("rests")->getAnimationState(animation);
    EXPECT_TRUE(running->getEnabled() && running->getLoop());
    EXPECT_EQ(running->getTimePosition(), 0.125f);
    EXPECT_FALSE(resting->getEnabled());
    EXPECT_EQ(resting->getTimePosition(), 0);
}

TEST_F(LoaderTest, UnloadingGoesOnPastANodeThatIsGone) {
    write("z", "movable", "Entity a { Mesh post.mesh }\nEntity b { Mesh post.mesh }");
    ASSERT_TRUE(load("z"));
    // Removed without the loader's knowledge, so unloading fails on a. The error is printed and b
    // is still destroyed.
    scene->destroySceneNode("aNode");
    testing::internal::CaptureStdout();
    loader->unloadZone("z");
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("\n|= Quelm =| Zoneloader 0.80: Error - "));
    EXPECT_FALSE(scene->hasEntity("b"));
}

TEST_F(LoaderTest, UpCloseObjectsShowAtOnceThoughTheCameraHasNotMoved) {
    write("z", "movable", Oak + "Entity tree { MeshDef oak Position (0,0,500) }");
    // Shows the tracker the camera's position before the tree exists. The load must then choose a
    // view itself, since a tracker that waited for movement would show nothing.
    loader->m_ot.RefreshScene(app.mCamera->getDerivedPosition(), false);
    ASSERT_TRUE(load("z"));
    // Seen from the rear, which the second impostor took from the first.
    EXPECT_THAT(scene->getSceneNode("treeNode")->getAttachedObjects(),
                testing::ElementsAre(scene->getBillboardSet("oak2")));

    // From 50 units away the real entity takes the place of its impostor.
    loader->m_ot.RefreshScene({0, 0, 450}, false);
    EXPECT_THAT(scene->getSceneNode("treeNode")->getAttachedObjects(), testing::ElementsAre(scene->getEntity("tree")));
}

// The entrance digs its pit first and stands 12 below the old ground. The second entity then
// stands 1 above the new floor, so at ground - 12 + 1 = ground - 11. In the opposite order it
// would be placed on the undisturbed ground.
TEST_F(LoaderTest, AnEntranceSinksIntoItsPitAndIsRecordedOnce) {
    switchTerrainOn();
    const float ground = groundAt(100, 200);
    write("z", "movable", R"(Entity cave { Mesh post.mesh Position (100,0,200) ShallowDungeon }
                             Entity inPit { Mesh post.mesh Position (100,1,200) })");
    ASSERT_TRUE(load("z"));
    EXPECT_NEAR(scene->getSceneNode("caveNode")->getPosition().y, ground - 12, 1e-3);
    EXPECT_NEAR(scene->getSceneNode("inPitNode")->getPosition().y, ground - 11, 1e-3);
    Quelm_Environ* const entrance = entranceAt(105, 205);
    ASSERT_TRUE(entrance);
    EXPECT_EQ(entrance->m_Name, "cave");
    // 12 units away is out of reach, while 5 on each axis, as above, is within it.
    EXPECT_EQ(entranceAt(112, 200), nullptr);

    loader->unloadZone("z");
    // Entrances outlive their zone, as the very same record is found after the unload. Loading the
    // zone again must therefore not add a second one.
    EXPECT_EQ(entranceAt(105, 205), entrance);

    loader->Enable_Terrain(false);
    ASSERT_TRUE(load("z"));
    // Without terrain the height in the file is taken as it stands.
    EXPECT_EQ(scene->getSceneNode("inPitNode")->getPosition().y, 1);
    EXPECT_EQ(loader->m_DungeonList.GetCount(), 1u);
}

TEST_F(LoaderTest, PlaysAndDestroysSoundsByName) {
    app.soundManager = std::make_unique<OgreAL::SoundManager>("", 4);
    // Made through the manager rather than a zone, so the loader has to find and destroy it by its
    // name alone.
    app.soundManager->createSound("tune", "Drumlo - Untitled.ogg", false, true);
    EXPECT_TRUE(loader->PlaySound("tune"));

    SoundDef tune{"tune", ""};
    loader->DestroySound(&tune);
    EXPECT_EQ(logged("DESTROY Sound tune"), 1);
    EXPECT_FALSE(loader->PlaySound("tune"));
}

} // namespace
