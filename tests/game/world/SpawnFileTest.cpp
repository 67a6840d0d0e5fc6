/*
 * Feeds short texts to the spawn file reader and checks the spawns, mesh definitions and sounds it
 * keeps, which texts it drops quietly and which it rejects. Each text goes through a real file and
 * a new reader, while the zone is shared, so sounds add up from one read to the next. The last
 * cases go the other way: they write a Spawn with Serialize and read the result back.
 */
#include "game/world/Script_EnvironLoader.h"

#include "game/world/Arrays.h"
#include "kivcore/CKiv_Filename.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreEntity.h>

#include <fstream>

namespace {

class SpawnFileTest : public EngineTest {
protected:
    // The old reader goes first, and with it the spawns of the previous text. The stream ends with
    // this call, so afterwards the cases use what Load left in the reader and the zone.
    bool read(const std::string& text, bool items = false) {
        reader.reset();
        CKiv::Stream stream(CKiv::Filename(folder.write("spawns.cfg", text).c_str()), true, false);
        reader = std::make_unique<Script_EnvironLoader>(stream, &zone);
        return reader->Load(items);
    }

    Spawn& spawn(int index) { return **reader->mSpawns.GetAt(index); }

    // The names run together in file order: "oak" and "plain" give "oakplain".
    std::string spawnNames() const {
        std::string names;
        for (const Spawn* each : Each(reader->mSpawns))
            names += std::string(each->name);
        return names;
    }

    // The tracker is passed along because the mesh of a spawn with a definition is looked up
    // there.
    std::string serialized(Spawn& record) {
        CKiv::Stream stream(false);
        stream.CreateAFile("written.cfg");
        record.Serialize(stream, tracker);
        stream.Detach();
        return folder.read("written.cfg");
    }

    Quelm_Zone zone{"zone"};
    Object_Tracker tracker;
    std::unique_ptr<Script_EnvironLoader> reader;
};

/// The set flags as letters: left, right, top, bottom, front, and e for rear.
std::string sidesOf(const UpCloseDef& def) {
    const bool flags[] = {def.left, def.right, def.top, def.bottom, def.front, def.rear};
    std::string letters;
    // Letter and flag share an index, so left and top give "lt", and no flag at all gives an empty
    // string.
    for (size_t i = 0; i < std::size(flags); ++i)
        if (flags[i])
            letters += "lrtbfe"[i];
    return letters;
}

TEST_F(SpawnFileTest, ReadsEveryLineOfAnEntity) {
    // The text mixes the harder forms: several settings on a line, a value on the next line with
    // or without a backslash, and a setting hidden in a block comment. Where Mesh, MeshDef or
    // Animation repeats, the later one holds.
    ASSERT_TRUE(read(R"(
        %% A comment
        Entity oak
        {
            MeshDef overridden
            Mesh trees/oak.mesh   %% the later line holds
            Position (-512.5, 0, 1024)  Rotation 45.5
            Scale \
                2
            /* Scale 3
            */
            Orientation (90,-10)
            Animation : Replaced
            Animation Off Loop:
                Sway
            Sound rustle
            ShallowDungeon
        }
        Entity plain { Animation Off On : Walk })",
                     true));
    ASSERT_EQ(spawnNames(), "oakplain");

    const Spawn& oak = spawn(0);
    EXPECT_EQ(reader->LocateMeshfile(&oak), "trees/oak.mesh");
    EXPECT_TRUE(oak.position == CKiv::Position3d(-512.5, 0.0, 1024.0));
    EXPECT_EQ(oak.ry, 45.5);
    EXPECT_EQ(oak.scale, 2);
    EXPECT_TRUE(oak.xzOrientation == CKiv::Size2d(90.0, -10.0));
    EXPECT_STREQ(oak.mp_Animation->name.c_str(), "Sway");
    EXPECT_FALSE(oak.mp_Animation->bOn);
    EXPECT_TRUE(oak.mp_Animation->bLoop);
    EXPECT_STREQ(oak.sound.c_str(), "rustle");
    EXPECT_TRUE(oak.bShallowDungeon);
    EXPECT_TRUE(oak.bItem);

    // Scale is 1 unless it is given. For the animation the later word wins, so "Off On" is on, and
    // it loops without being told to.
    EXPECT_EQ(spawn(1).scale, 1);
    EXPECT_FALSE(spawn(1).bShallowDungeon);
    EXPECT_TRUE(spawn(1).mp_Animation->bOn);
    EXPECT_TRUE(spawn(1).mp_Animation->bLoop);
}

TEST_F(SpawnFileTest, FindsTheFirstMeshDefinitionOfANameAnywhereInTheFile) {
    // The entities come before the definitions they use. "oak2" must not match "oak", and the
    // second oak must not replace the first.
    ASSERT_TRUE(read(R"(
        Entity a { MeshDef oak }
        Entity b { MeshDef oak2 }
        MeshDef oak {
            Mesh oak.mesh
            UpClose Left Top:side
            UpClose Back Rear : back
            UpClose Right Bottom Front : rest
            UpClose : unused
        }
        MeshDef oak { Mesh other.mesh })"));
    ASSERT_EQ(spawnNames(), "ab");
    EXPECT_FALSE(spawn(0).bItem);
    EXPECT_EQ(reader->LocateMeshfile(&spawn(0)), "oak.mesh");
    EXPECT_EQ(reader->LocateMeshDef(&spawn(1)), nullptr);
    EXPECT_EQ(reader->LocateMeshfile(&spawn(1)), "");

    std::string billboards;
    for (const UpCloseDef* def : Each(reader->LocateMeshDef(&spawn(0))->BillBoards))
        billboards += sidesOf(*def) + ":" + def->textureName.c_str() + " ";
    // Back and Rear together set the rear flag alone, and a line without sides is kept with no
    // flag set.
    EXPECT_EQ(billboards, "lt:side e:back rbf:rest :unused ");
}

TEST_F(SpawnFileTest, TheZoneKeepsTheFirstSoundOfAName) {
    ASSERT_TRUE(read("Sound wind first.wav"));
    // The new reader meets the same zone, which already has a "wind". A sound without a file name
    // is dropped, which leaves two.
    ASSERT_TRUE(read("Sound wind second.wav\nSound windy third.wav\nSound unfinished"));
    EXPECT_EQ(zone.mSounds.GetCount(), 2u);
    EXPECT_STREQ(reader->LocateSoundDef("wind")->wav_filename.c_str(), "first.wav");
    EXPECT_STREQ(reader->LocateSoundDef("windy")->wav_filename.c_str(), "third.wav");
}

// An entity or definition still open at the end of the file is left out, and the load succeeds all
// the same. Whatever follows a closing brace on its line is ignored, which is how "lost"
// disappears, while b on the next line is read.
TEST_F(SpawnFileTest, DropsWhatIsCutShortWithoutFailing) {
    const std::pair<char const*, char const*> spawnsByText[] = {
        {"", ""},
        {"%% only\n\n/* comments */\n", ""},
        {"Entity a { } Entity lost { }\nEntity b { }", "ab"},
        {"Entity a {\n}\nEntity b { Mesh b.mesh", "a"},
        {"Entity a { Animation On", ""},
        {"MeshDef a { UpClose Left :", ""},
        {"Entity a nobrace Entity b { }", "b"},
    };
    for (const auto& [text, names] : spawnsByText) {
        EXPECT_TRUE(read(text)) << text;
        EXPECT_EQ(spawnNames(), names) << text;
        EXPECT_TRUE(reader->mMeshDefs.IsEmpty()) << text;
    }
    EXPECT_EQ(logged("Environ Script Read Failure"), 0);
}

// Keywords need their exact case and a space around them, "{Mesh" being no word. A minus fails in
// a rotation and a mesh name, though a position may have one. Missing brackets, missing colons and
// settings of the wrong block fail too.
TEST_F(SpawnFileTest, AWordThatIsNoKeywordFailsTheFile) {
    int failures = 0;
    for (char const* text : {
             "entity a { }",
             "Entities a { }",
             "Entity a {Mesh a.mesh }",
             "Entity a { Colour red }",
             "Entity a { Rotation -90 }",
             "Entity a { Mesh rock-01.mesh }",
             "Entity a { Position (1,2,3\n}",
             "Entity a { Animation Walk }",
             "MeshDef a { Scale 2 }",
             "MeshDef a { UpClose Left\nUpClose Right : side }",
             "Sound = a.wav",
         }) {
        EXPECT_FALSE(read(text)) << text;
        // The count has to rise by exactly one for each text, so a rejection is logged once.
        EXPECT_EQ(logged("Environ Script Read Failure"), ++failures) << text;
    }
}

// A fault shows as a crash, a hang or a sanitizer's report.
TEST_F(SpawnFileTest, SurvivesEachFuzzSeedCutOffAnywhere) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUELM_SOURCE_DIR "/fuzz/seeds/spawns")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string seed(std::istreambuf_iterator<char>(file), {});
        // The limit is included, so each seed is read from empty up to its full length. The
        // results do not matter, since a cut may or may not leave a valid file.
        for (size_t size = 0; size <= seed.size(); ++size)
            read(seed.substr(0, size));
        ++seeds;
    }
    // An empty folder would otherwise pass without reading anything.
    EXPECT_GT(seeds, 0);
}

TEST_F(SpawnFileTest, SerializeWritesWhatTheReaderReadsBack) {
    Spawn rock;
    rock.name = "rock";
    rock.meshfile = "rock.mesh";
    rock.position.Set(-1.5, 2.0, 3.0);
    rock.scale = 0.25;
    EXPECT_EQ(serialized(rock), "Entity rock {\nMesh rock.mesh\nPosition (-1.500000,2.000000,3.000000)\n"
                                "Rotation 0.000000\nScale 0.250000\n}\n\n\n\n");

    // The reader rejects a minus in Rotation, so the writer brings angles into one positive turn:
    // -90 becomes 270, 725 becomes 725 - 720 = 5, and -360 becomes 0.
    for (const auto& [rotation, readBack] : {std::pair(30.5f, 30.5f), {-90.f, 270.f}, {725.f, 5.f}, {-360.f, 0.f}}) {
        rock.ry = rotation;
        ASSERT_TRUE(read(serialized(rock))) << rotation;
        EXPECT_EQ(spawn(0).ry, readBack);
    }
}

TEST_F(SpawnFileTest, SerializeGetsTheDefinitionsMeshFromTheTracker) {
    Spawn tree;
    tree.name = "tree";
    // With bMeshDef set, this is the name of a definition and not of a mesh file.
    tree.meshfile = "oak";
    tree.bMeshDef = true;
    // The tracker knows no "oak" yet. What is written must still be a readable entity, and the
    // definition itself is not written.
    ASSERT_TRUE(read(serialized(tree)));
    EXPECT_EQ(spawnNames(), "tree");
    EXPECT_TRUE(reader->mMeshDefs.IsEmpty());

    Display_Object views;
    views.m_p_entity3d = sceneMgr->createEntity(Ogre::SceneManager::PT_CUBE);
    const Tracked_Object tracked("oak", "zone", nullptr, &views);
    tracker.AddTrackedObject(&tracked);
    ASSERT_TRUE(read(serialized(tree)));
    ASSERT_EQ(spawnNames(), "tree");
    // Once an object is tracked under "oak", the mesh of its entity is written instead;
    // Prefab_Cube is the engine's name for its built-in cube.
    EXPECT_EQ(reader->LocateMeshfile(&spawn(0)), "Prefab_Cube");
}

} // namespace
