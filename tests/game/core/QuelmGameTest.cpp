/*
 * Plays the full game on its terrain, from start-up through walking, dungeons, sky, dialogs and
 * spawn files to the closing of the window. Some tests hold real keys for a frame, others call the
 * game's own methods to move an exact distance. Results are read from the camera, the loaded zone,
 * the dialog list and the log, where counting a line shows how often something happened. Frames
 * are kept short or of zero length where passing time would blur the result.
 */
#include "game/core/QuelmGame.h"
#include "game/core/GameThread.h"
#include "game/effects/SkyX_Quelm.h"
#include "game/gui/QuelmGUI.h"
#include "game/world/QuelmLoader.h"
#include "game/world/QuelmTerrain.h"
#include "tests/game/core/Keys.h"
#include "tests/support/game/GameTest.h"

#include <OgreEntity.h>
#include <gmock/gmock.h>

#include <filesystem>

using Ogre::Degree;
using Ogre::Vector3;

namespace {

class QuelmGameTest : public StartedGameTest<QuelmGame> {
protected:
    // The short default keeps a walking key or the sky's clock from changing much while another
    // key is tested.
    void frameWith(std::vector<std::string> keys, float seconds = 0.01f) {
        const HeldKeys held(*app.mFrameListener, std::move(keys));
        renderFrames(1, seconds);
    }

    Vector3 eye() const { return app.mCamera->getDerivedPosition(); }
    Vector3 ahead() const { return app.mCamera->getDerivedDirection(); }
    // The camera looks along its negative z axis, so ahead is minus z.
    void forward(float distance) { app.moveCamera(Degree(0), Degree(0), Vector3(0, 0, -distance)); }

    /// Moves the player's location, past every obstacle, to a place beside the entrance of this name.
    void goTo(const std::string& name, float offsetX = 0) {
        const auto& entrances = app.mQuelmLoader->m_DungeonList;
        for (unsigned long cursor = 0; Quelm_Environ** entrance = entrances.GetNext(cursor);) {
            // MoveSelf takes a step and not a target, so the way is worked out from where the
            // player is now. The second coordinate of a location is the world's z.
            const CKiv::Size2dF way = (*entrance)->m_QuelmLocation.mPosition - app.SelfLocation.mPosition;
            if ((*entrance)->m_Name == name)
                return app.MoveSelf(Vector3(way.GetX() + offsetX, 0, way.GetY()));
        }
        FAIL() << "no entrance " << name;
    }

    /// Puts up a wall across the view, its face this far from the eye.
    void buildWall(float distance) {
        // The plane takes the camera's orientation, so it faces the eye squarely.
        app.mSceneMgr->getRootSceneNode()
            ->createChildSceneNode(eye() + ahead() * distance, app.mCamera->getDerivedOrientation())
            ->attachObject(app.mSceneMgr->createEntity(Ogre::SceneManager::PT_PLANE));
        // Brings the new node's bounds up to date before rays are cast at it.
        renderFrames();
    }

    std::vector<Ogre::MovableObject*> manualObjects() const {
        std::vector<Ogre::MovableObject*> objects;
        for (const auto& [name, object] : app.mSceneMgr->getMovableObjects("ManualObject"))
            objects.push_back(object);
        return objects;
    }
};

TEST_F(QuelmGameTest, StartsAtHomeWithoutAComplaintInTheLog) {
    renderFrames();
    // The eye stands 10 units above the ground, so the height in the debug string follows from the
    // terrain.
    const int ground = int(app.m_p_Terrain->GetElevationAtPos(eye()));
    EXPECT_EQ(app.GetDebugString(), "P: 156 " + std::to_string(ground + 10) + " 170 Height: " + std::to_string(ground) +
                                        "  On Terrain: 0,0. % Out = 96");
    // Home faces the world's origin, at a height 10 below the eye.
    EXPECT_LT(ahead().distance(Vector3(-156, -10, -170).normalisedCopy()), 1e-4);
    for (const std::string& line : logLines())
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("^(Error|Warning)|ERROR|Exception")));
    // Cuts towards zero: rounding down would give -1 for -0.5 and -3 for -2.9.
    EXPECT_EQ(Ogre::StringConverter::toString(QuelmGame::Integerize({-0.5f, 2.9f, -2.9f})), "0 2 -2");
}

TEST_F(QuelmGameTest, LookingAroundKeepsTheHorizonLevel) {
    const Vector3 start = eye();
    const float elevation = Ogre::Math::ASin(ahead().y).valueDegrees();
    // Turns the view and returns how far it then points above the horizon, in degrees. The two
    // checks inside hold after any turn: no roll, and never upside down.
    const auto look = [&](float yaw, float pitch) {
        app.moveCamera(Degree(yaw), Degree(pitch), Vector3::ZERO);
        EXPECT_NEAR(app.mCamera->getDerivedRight().y, 0, 1e-4);
        EXPECT_GT(app.mCamera->getDerivedUp().y, 0);
        return Ogre::Math::ASin(ahead().y).valueDegrees();
    };
    EXPECT_NEAR(look(0, 30), elevation + 30, 0.01);
    EXPECT_NEAR(look(70, -50), elevation - 20, 0.01);
    // Home looks down by about 2.5 degrees. The looks before have brought that to -22.5; another
    // -120 would go past straight down, so the pitch stops at -89.
    EXPECT_NEAR(look(10, -120), -89, 0.1);
    EXPECT_EQ(eye(), start);

    app.GoHome();
    EXPECT_NEAR(look(0, 0), elevation, 0.01);
}

TEST_F(QuelmGameTest, WalksOnTheGroundUntilAWallStopsThePlayer) {
    const Vector3 start = eye();
    buildWall(25);
    for (int step = 0; step < 30; ++step) {
        forward(1);
        ASSERT_NEAR(eye().y, app.m_p_Terrain->GetElevationAtPos(eye()) + 10, 1e-3);
    }
    // The player halts about 3 units before the wall at 25, and the remaining steps change
    // nothing.
    EXPECT_NEAR(eye().distance(start), 22, 1);
    EXPECT_GT(logged("main: Collision!!!!!!!"), 0);
    // The location that decides about entrances has to keep up with the camera, also when steps
    // are refused.
    EXPECT_NEAR(app.SelfLocation.mPosition.GetX(), eye().x, 1e-2);
}

// The figure hangs from the eye, so a steep look puts it under the rays that find the ground, and into the view.
TEST_F(QuelmGameTest, ThePlayerNeitherMeetsNorSeesTheirOwnFigure) {
    const Area scene{0, 40, 800, 400}; // between the debug text and the statistics
    for (const float pitch : {-85.0f, -60.0f, 60.0f, 85.0f}) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            app.GoHome();
            app.moveCamera(Degree(yaw), Degree(pitch), Vector3::ZERO);
            for (int step = 0; step < 5; ++step) {
                forward(1);
                ASSERT_NEAR(eye().y, app.m_p_Terrain->GetElevationAtPos(eye()) + 10, 1e-3) << pitch << " " << yaw;
            }

            // Terrain that is still loading could change between the two pictures. The frames have
            // no length, so nothing in the sky moves on either.
            ASSERT_TRUE(waitUntil([&] {
                std::string status;
                return renderFrames(1, 0) && !app.m_p_Terrain->IsBusy(status);
            }));
            renderFrames(1, 0);
            const Picture seen = picture();
            // The same view is drawn without the figure; a differing pixel would be a part of the
            // figure that the player could see.
            app.Self->detachFromParent();
            renderFrames(1, 0);
            EXPECT_EQ(picture().differences(seen, scene), 0) << pitch << " " << yaw;
            // Put back, because the next round has to be tested with the figure in place.
            app.SelfNode->attachObject(app.Self);
        }
    }
    EXPECT_EQ(logged("main: Collision"), 0);
}

TEST_F(QuelmGameTest, WalksOverSomethingLowAndDownAgain) {
    const Vector3 start = eye();
    Ogre::SceneNode* block = app.mSceneMgr->getRootSceneNode()->createChildSceneNode();
    block->attachObject(app.mSceneMgr->createEntity(Ogre::SceneManager::PT_CUBE));
    // Ogre's cube is 100 units wide, so this makes it 16. Its centre lies at ground level, which
    // leaves 8 units sticking out, the height that the eye is expected to gain.
    block->setScale(Vector3(0.16f));
    block->setPosition((start + ahead() * 20) * Vector3(1, 0, 1) + Vector3(0, start.y - 10, 0));
    renderFrames();

    float highest = 0;
    // The block is centred 20 units ahead and reaches less than 12 units from there, so 45 steps
    // lead well past it.
    for (int step = 0; step < 45; ++step) {
        forward(1);
        highest = std::max(highest, eye().y);
    }
    EXPECT_NEAR(highest, start.y + 8, 0.01);
    EXPECT_NEAR(eye().y, start.y, 0.5);
    EXPECT_EQ(logged("main: Collision"), 0);
}

TEST_F(QuelmGameTest, PickupReachesTwelveUnitsFromTheNearPlane) {
    const std::string found = "PICKUP ITEM LOCATED AN ENTITY OF SOME SORT!";
    // The two distances enclose a reach of 14 from the eye, which puts the near plane 2 units
    // ahead of it: 2 + 12 = 14.
    buildWall(14.1f);
    app.PickupItem();
    EXPECT_EQ(logged(found), 0);
    buildWall(13.9f);
    frameWith({"i"});
    EXPECT_EQ(logged(found), 1);
}

TEST_F(QuelmGameTest, OnlyAnotherEntranceOrHomeLeadsOutOfADungeon) {
    // Twelve units from the entrance is still outside, eleven is inside.
    goTo("cave", 12);
    EXPECT_EQ(app.m_LoadedZone, "sinbad");
    goTo("cave", 11);
    EXPECT_EQ(app.m_LoadedZone, "cave");
    EXPECT_THAT(app.GetDebugString(), testing::EndsWith(" : No Terrain Exists Here!"));
    EXPECT_FALSE(app.mQuelmLoader->bSkyXEnabled || app.mQuelmLoader->bHydraxEnabled);

    // Walks away from the entrance and back over it. While its dungeon is loaded, the entrance
    // must not be entered anew.
    for (const float offset : {-50.0f, 0.0f, 50.0f})
        goTo("cave", offset);
    EXPECT_EQ(logged("Entering New Environ: cave."), 1);

    // Leads straight from one dungeon into another, which has to unload the first.
    goTo("crypt");
    EXPECT_EQ(app.m_LoadedZone, "crypt");
    EXPECT_EQ(logged("Zone Unloaded: cave"), 1);

    frameWith({"h"});
    EXPECT_EQ(app.m_LoadedZone, "sinbad");
    EXPECT_TRUE(app.mQuelmLoader->bSkyXEnabled && app.mQuelmLoader->m_bTerrainEnabled);
}

TEST_F(QuelmGameTest, NoSwitchHappensNearTheLastOne) {
    goTo("cave", 5);
    app.GoHome();
    // The last switch at the cave was at +5. From there to -6 is 11 units, too near; to -8 it is
    // 13, far enough.
    goTo("cave", -6);
    EXPECT_EQ(app.m_LoadedZone, "sinbad");
    goTo("cave", -8);
    EXPECT_EQ(app.m_LoadedZone, "cave") << "the distance counts in every direction";
}

TEST_F(QuelmGameTest, PresetKeysPauseAndActOnlyUnderTheSky) {
    frameWith({"3"}, 0.2f);
    EXPECT_NEAR(gBasicController->getTime().x, gSkyX_Presets[2].time.x, 0.1);
    // Comes 0.2 seconds after the first key took effect, within the pause, and is ignored. The
    // next frame is 0.5 seconds after it and acts, and of its two keys the 4 wins.
    frameWith({"1"}, 0.2f);
    EXPECT_EQ(app.mCurrentPreset, 2);
    frameWith({"6", "4"}, 0.3f);
    EXPECT_EQ(app.mCurrentPreset, 3);

    goTo("cave");
    frameWith({"1"});
    EXPECT_EQ(app.mCurrentPreset, 3);
}

TEST_F(QuelmGameTest, EveningIsWoundBackToMorning) {
    // From 17 o'clock on, seven hours are taken off: 17 becomes 10, and 21.5 becomes 14.5. A
    // moment before, nothing changes.
    for (const auto& [hour, expected] : {std::pair{16.99f, 16.99f}, {17.0f, 10.0f}, {21.5f, 14.5f}}) {
        gBasicController->setTime({hour, 7.5f, 20.5f});
        renderFrames(1, 0);
        EXPECT_FLOAT_EQ(gBasicController->getTime().x, expected);
    }
}

TEST_F(QuelmGameTest, HomeAndInventoryActOncePerPress) {
    {
        const HeldKeys held(*app.mFrameListener, {"Control_L", "i", "h"});
        renderFrames(3);
    }
    // One of the two lines is from the start and one from H, though H was held for three frames.
    // The zone was loaded already and isn't loaded again.
    EXPECT_EQ(logged("Entering New Environ: OUTSIDE."), 2);
    EXPECT_EQ(logged("Finished Loading Zone: sinbad"), 1);
    EXPECT_FALSE(app.GuiRegistered("Edges"));

    for (int press = 0; press < 2; ++press) {
        // A frame with the keys up, so that the next press counts as a new one.
        renderFrames();
        const HeldKeys held(*app.mFrameListener, {"Control_L", "i"});
        renderFrames(3);
    }
    // One dialog is there from the start and each press adds one. Counting frames instead of
    // presses would give seven.
    EXPECT_EQ(app.m_GUIs.GetCount(), 3u);
}

TEST_F(QuelmGameTest, BrowserSilencesTheGameKeysAndClosedDialogsAreRemoved) {
    frameWith({"Control_L", "i"});
    frameWith({"8"});
    // With the browser open, 8 opens no second one, H doesn't go home and G starts no generator.
    frameWith({"8", "h", "g", "3"});
    EXPECT_EQ(app.m_GUIs.GetCount(), 3u);
    EXPECT_EQ(logged("Entering New Environ"), 1);
    EXPECT_EQ(app.mp_gt, nullptr);
    EXPECT_EQ(app.mCurrentPreset, 2) << "the sky keys still act";

    app.m_GUIs.GetAt(1)->CloseGUI();
    app.m_GUIs.GetAt(2)->CloseGUI();
    // Closing only marks the dialogs; the next frame takes them off the list.
    renderFrames();
    EXPECT_EQ(app.m_GUIs.GetCount(), 1u);
    EXPECT_EQ(logged("main: Removing Close GUI: Edges") + logged("main: Removing Close GUI: HUD"), 2);
}

TEST_F(QuelmGameTest, OneGeneratorAtATimeScattersAThousandPieces) {
    const auto before = manualObjects();
    app.DrawGame();
    const GameThread* first = app.mp_gt.get();
    app.DrawGame();
    EXPECT_EQ(app.mp_gt.get(), first);
    // The test polls by itself instead of rendering. The generator is dropped once its pieces are
    // in the scene.
    ASSERT_TRUE(waitUntil([&] {
        app.CheckReadyToDraw();
        return !app.mp_gt;
    }));

    Ogre::AxisAlignedBox spread;
    for (Ogre::MovableObject* object : manualObjects())
        if (std::find(before.begin(), before.end(), object) == before.end())
            spread.merge(object->getParentNode()->getPosition());
    EXPECT_EQ(manualObjects().size(), before.size() + 1000);
    EXPECT_TRUE(Ogre::AxisAlignedBox(-250, -250, -250, 249, 249, 249).contains(spread));
    // A box that stays well inside the limits: among a thousand pieces spread evenly, about a
    // tenth lie beyond each of its faces, so the spread has to cover it.
    EXPECT_TRUE(spread.contains(Ogre::AxisAlignedBox(-200, -200, -200, 200, 200, 200)));
}

// The game is then deleted with all three under way, which the sanitizers watch.
TEST_F(QuelmGameTest, WindowClosesOverABeamTheBrowserAndTheGenerator) {
    app.FireGun();
    app.ShowGUI();
    display.closeWindow("OGRE Render Window");
    // Frames of zero length keep the beam from running out before the window is gone.
    ASSERT_TRUE(waitUntil([] { return !renderFrames(1, 0); }));
    EXPECT_TRUE(app.mSceneMgr->hasManualObject("PhTubes"));
    // Started only after the loop has ended, so that it is still at work when the game is deleted.
    app.DrawGame();
}

// Each spawn lies on the way ahead of the home point. The player walks over it, into it or past it, as the keys move
// them, and fires at it: every number of a spawn must either be placed and stay finite wherever the player goes, or
// be skipped with a line that names the cause.
TEST_F(QuelmGameTest, NoNumberOfASpawnFileStopsTheGame) {
    // Most of these fit into a float, but their products may not: 1e20 squared is 1e40, past the
    // limit of about 3.4e38, and turns infinite. Very small scales vanish in the same way. The
    // mixed lines bring scale, position and rotation together, where infinities could cancel out
    // to something that isn't a number.
    const std::vector<std::string> extremes = {
        "Scale 1e20",
        "Scale 1e20 Position (330, 0, 200)",
        "Scale 1e6",
        "Scale 1e38",
        "Scale 340000000000000000000000000000000000000",
        "Scale 0.000000000000000000000000000001",
        "Scale 0",
        "Scale 1e20 Position (146, -1e21, 159)",
        "Scale 1e15 Position (146, -1e17, 159)",
        "Scale 1e19 Orientation (-90, 45)",
        "Position (1e38, 0, 0)",
        "Position (0, -3.4e38, 0)",
        "Position (3.4e38, 3.4e38, -3.4e38)",
        "Position (-1e20, 1e20, 1e20)",
        "Rotation 1e38",
        "Orientation (-1e38, 1e38)",
        "Scale 1e37 Position (3e38, -3e38, 3e38) Orientation (45, 45) Rotation 45",
    };
    struct Kind {
        std::string category;
        std::string mark;
        bool indoors; ///< Without a terrain, so that nothing but the spawn holds the player up.
    };
    // The entrances come last: their pits stay in the ground, and the static geometry would find the spot too deep.
    const Kind kinds[] = {
        {"static", "", false}, {"movable", "", false}, {"movable", "", true}, {"movable", " ShallowDungeon", false}};
    const Vector3 spot = eye() + ahead() * 12;
    const std::string ahead12 = "(" + std::to_string(int(spot.x)) + ", 0, " + std::to_string(int(spot.z)) + ")";

    int number = 0;
    for (const Kind& kind : kinds) {
        for (const std::string& extreme : extremes) {
            // A new name for each spawn, so that the log lines checked below can't belong to an
            // earlier one.
            const std::string name = "spawn" + std::to_string(++number);
            const std::string file = "media/extreme/spawns_" + kind.category + ".cfg";
            SCOPED_TRACE(kind.category + kind.mark + (kind.indoors ? " indoors: " : ": ") + extreme);
            if (kind.indoors)
                goTo("cave");
            // Otherwise the spawn file of the kind before would be loaded along with this one.
            std::filesystem::remove_all(folder.path() / "media/extreme");
            folder.write(file, "Entity " + name + " { Mesh crypt_stairs.mesh Position " + ahead12 + " " + extreme +
                                   kind.mark + " }\n");
            clearLog();
            testing::internal::CaptureStdout();
            app.mQuelmLoader->loadZone("extreme");
            const std::string printed = testing::internal::GetCapturedStdout();
            // The loader prints only when it skips a spawn. Silence therefore has to come with
            // exactly one line in the log about adding it.
            if (printed.empty())
                EXPECT_EQ(logged("QuelmLoader: ADDING Entity " + name), 1);
            else
                EXPECT_THAT(printed, testing::StartsWith("\n|= Quelm3D =| Zoneloader 0.80: spawnloader error - "
                                                         "problems reading " +
                                                         file + ":Entity " + name + ": "));

            for (char const* key : {"d", "s", "w", "a"}) {
                const HeldKeys held(*app.mFrameListener, {key});
                renderFrames(5, 0.1f);
            }
            app.FireGun();
            ASSERT_EQ(logged("shot from: "), 1);
            // The beam has to end by itself, which shows that a shot at this spawn has a finite
            // course in time.
            ASSERT_TRUE(waitUntil([&] { return renderFrames(1, 0.1f) && !app.mSceneMgr->hasManualObject("PhTubes"); }));
            // The next spawn is again placed ahead of home, so the player has to be back there
            // first.
            app.GoHome();
            app.mQuelmLoader->unloadZone("extreme");
        }
    }
}

// Has the engine but no started game, so a test here can run the set-up by itself.
class StartUpTest : public testing::Test, public EngineHarness {};

TEST_F(StartUpTest, ResourceLocationsKeepTheOrderOfTheirFile) {
    // The added lines mix the forms that are allowed: a comment, blanks around the sign, a Windows
    // line end, a colon or a tab as separator, an empty section, and a last line without an end.
    // Zebra stands before Ant, so sorting the sections would show.
    folder.write("resources.cfg", folder.read("resources.cfg") + "[Zebra]\n# FileSystem=media/none\n"
                                                                 " FileSystem = media/sky \r\nFileSystem:media/fonts\n"
                                                                 "[Empty]\n[Ant]\nFileSystem\tmedia/water");
    struct Application : EmptyGame {
        // Refusing here stops the set-up early, when the resource locations are already in the
        // log.
        bool configure() override { return false; }
    } app;
    EXPECT_FALSE(app.setup());

    std::vector<std::string> added;
    for (const std::string& line : logLines())
        if (line.find("Added resource location") == 0)
            added.push_back(line);
    // Keeps the last three lines, which belong to the sections added above; the file's own
    // locations come before them.
    added.erase(added.begin(), added.end() - 3);
    EXPECT_THAT(added, testing::ElementsAre(testing::ContainsRegex("'media/sky'.*'Zebra'"),
                                            testing::ContainsRegex("'media/fonts'.*'Zebra'"),
                                            testing::ContainsRegex("'media/water'.*'Ant'")));
}

} // namespace
