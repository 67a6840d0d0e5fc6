/*
 * Renders the water into an 800 by 600 picture with a black background and judges it by counting
 * black, red or changed pixels. The fixture constructs the water with a default grid but does not
 * create it, so a test decides when create() makes it appear. Other tests replace the grid and
 * read its vertices directly, or load settings from text and look at the options that result.
 */
#include "kits/hydrax/Hydrax.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreTextureManager.h>

#include <locale>

namespace {

using Hydrax::RttManager;
using Hydrax::Module::ProjectedGrid;
using Ogre::Degree;
using Ogre::Vector3;

// The horizon lies at row 300. The 20 rows around it belong to neither area, so the exact edge of
// the water does not matter.
constexpr Area AboveHorizon{0, 0, 800, 290};
constexpr Area BelowHorizon{0, 310, 800, 290};

bool isBlack(const Rgb& colour) {
    return colour.distanceTo({0, 0, 0}) == 0;
}

// Red has to lead both other channels by more than 30, which keeps grey and white highlights out
// of the count.
bool isRed(const Rgb& colour) {
    return colour.r > 30 + colour.g && colour.r > 30 + colour.b;
}

/// Notes its calls, and hides an object during the pass.
struct PassWatcher final : RttManager::RttListener {
    void preRenderTargetUpdate(const RttManager::RttType& type) override { note("pre", type, false); }
    void postRenderTargetUpdate(const RttManager::RttType& type) override { note("post", type, true); }

    // The type is written as its number, so one pass of type 0 reads "pre0 post0 ". The object is
    // hidden from the first call to the second and is back for the main picture.
    void note(const std::string& hook, RttManager::RttType type, bool visible) {
        calls += hook + std::to_string(type) + " ";
        hidden->setVisible(visible);
    }

    Ogre::MovableObject* hidden = nullptr;
    std::string calls;
};

/// Sea level is 0 and the camera looks at the horizon from 100 units above it.
class HydraxTest : public EngineTest {
protected:
    // The water member is initialised before this body runs, so the base class constructor has to
    // have set up the scene, camera and viewport already.
    HydraxTest() {
        cameraNode->setPosition(0, 100, 0);
        useGrid({});
    }

    // The water takes the new grid in place of its present one, so a pointer returned earlier
    // should not be used after another call.
    ProjectedGrid* useGrid(const ProjectedGrid::Options& options, const Ogre::Plane& plane = {Vector3::UNIT_Y, 0}) {
        water->setModule(new ProjectedGrid(water.get(), new Hydrax::Noise::Perlin, plane, Hydrax::NM_VERTEX, options));
        return water->getModule();
    }

    bool loadText(const std::string& text) {
        // The file is written before its folder is first added as a location, so that it is there
        // when the engine indexes the folder. Later calls only overwrite it.
        folder.write("settings/test.hdx", text);
        if (!Ogre::ResourceGroupManager::getSingleton().resourceLocationExists("settings"))
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation("settings", "FileSystem");
        return water->loadCfg("test.hdx");
    }

    // The material glows by itself, so the cube is red without any light. Its name is fixed and
    // must be unique, which allows one cube per test.
    Ogre::Entity* addRedCube(const Vector3& position) {
        const auto material = Ogre::MaterialManager::getSingleton().create("Red", Ogre::RGN_DEFAULT);
        material->setSelfIllumination(1, 0, 0);
        Ogre::Entity* cube = sceneMgr->createEntity(Ogre::SceneManager::PT_CUBE);
        cube->setMaterial(material);
        sceneMgr->getRootSceneNode()->createChildSceneNode(position)->attachObject(cube);
        return cube;
    }

    Picture nextPicture() {
        renderFrames();
        return picture();
    }

    bool showsNothing() {
        const Picture shown = nextPicture();
        return shown.count(shown.whole(), isBlack) == 800 * 600;
    }

    std::unique_ptr<Hydrax::Hydrax> water = std::make_unique<Hydrax::Hydrax>(sceneMgr, camera, viewport);
};

TEST_F(HydraxTest, IsDrawnOnlyOnceCreatedAndWhileVisible) {
    // Updating and showing the water before create() has to be harmless and draw nothing. Hiding
    // it before create() has to hold afterwards, and a second create() must change nothing.
    water->update(1);
    water->setVisible(true);
    EXPECT_TRUE(showsNothing());

    water->setVisible(false);
    water->create();
    water->create();
    EXPECT_TRUE(showsNothing());

    water->setVisible(true);
    const Picture shown = nextPicture();
    EXPECT_EQ(shown.count(BelowHorizon, isBlack), 0);
    EXPECT_EQ(shown.count(AboveHorizon, isBlack), 800 * 290);

    water->setVisible(false);
    EXPECT_TRUE(showsNothing());
}

TEST_F(HydraxTest, FillsTheViewHoweverTheCameraLooksAtIt) {
    const struct {
        Vector3 position;
        float yaw, pitch, roll;
    } views[] = {{{0, 100, 0}, 0, -90, 0},
                 {{5000, 40, -7000}, 130, -30, 0},
                 {{0, 9000, 0}, 250, -60, 0},
                 {{0, 300, 0}, 20, -50, 70},
                 {{0, -200, 0}, 0, 45, 0}};
    water->create();
    for (const auto& view : views) {
        cameraNode->setPosition(view.position);
        // The turns add up, so each view starts from the reset orientation.
        cameraNode->resetOrientation();
        cameraNode->yaw(Degree(view.yaw));
        cameraNode->pitch(Degree(view.pitch));
        cameraNode->roll(Degree(view.roll));
        const Picture shown = nextPicture();
        EXPECT_EQ(shown.count(shown.whole(), isBlack), 0) << view.position;
    }

    // The camera still looks 45 degrees upwards from the last view, so from above the surface it
    // sees no water. After that it sits exactly in the surface and looks level, and some water has
    // to remain.
    cameraNode->setPosition(0, 200, 0);
    EXPECT_TRUE(showsNothing());
    cameraNode->setPosition(Vector3::ZERO);
    cameraNode->resetOrientation();
    EXPECT_FALSE(showsNothing());
}

TEST_F(HydraxTest, ShowsItsColourAndTheSunsGlintFromEitherEndOfTheSunsLine) {
    water->create();
    water->setWaterColor({0, 0.5f, 0});
    water->setSunColor({1, 0, 0});
    // The second position is the first one negated, the other end of the line through the origin.
    // Both must put the glint on the right half of the picture, and red appears in no other colour
    // set here.
    for (const Vector3& sun : {Vector3(300, 200, -1000), Vector3(-300, -200, 1000)}) {
        water->setSunPosition(sun);
        const Picture shown = nextPicture();
        EXPECT_LT(shown.average({0, 550, 200, 50}).distanceTo({0, 100, 0}), 20);
        EXPECT_GT(shown.count({400, 300, 400, 300}, isRed), 1000);
        EXPECT_EQ(shown.count({0, 300, 400, 300}, isRed), 0);
    }
}

TEST_F(HydraxTest, WavesMoveOnlyWhenUpdated) {
    water->create();
    water->setWaterColor({0, 1, 0});
    const Picture before = nextPicture();
    // Rendering alone does not advance the waves; only update() does.
    EXPECT_EQ(nextPicture().differences(before, BelowHorizon, 0), 0);
    water->update(1);
    EXPECT_GT(nextPicture().differences(before, BelowHorizon), 10000);
}

TEST_F(HydraxTest, MirrorsWhatIsAboveItAndNotWhatIsBelow) {
    water->create();
    // With black water, what shows on the surface is the reflection.
    water->setWaterColor(Vector3::ZERO);
    Ogre::Entity* cube = addRedCube({-200, 70, -1000});
    // The cube reaches from 20 to 120 and the camera is at 100, so the cube's own lower part shows
    // below the horizon too. This area starts further down, and the wider one beneath it proves
    // that there is no stray red beside the cube.
    const Area underTheCube{170, 375, 170, 130};
    const Picture shown = nextPicture();
    EXPECT_GT(shown.count(underTheCube, isRed), 2500);
    EXPECT_EQ(shown.count(BelowHorizon, isRed), shown.count({170, 310, 170, 195}, isRed));

    // Now the cube's top is at -50, so it must be neither mirrored nor seen through the water.
    cube->getParentNode()->setPosition(-200, -100, -1000);
    EXPECT_EQ(nextPicture().count(BelowHorizon, isRed), 0);
}

TEST_F(HydraxTest, CallsItsListenersAroundTheReflection) {
    PassWatcher watcher;
    // The cube's bottom is level with the camera at 100, so red below the horizon can only be its
    // reflection.
    watcher.hidden = addRedCube({0, 150, -1000});
    RttManager& passes = *water->getRttManager();
    // Removing a listener that was not added has to be harmless, and adding it twice must still
    // give one call per pass.
    passes.removeRttListener(&watcher, false);
    passes.addRttListener(&watcher);
    passes.addRttListener(&watcher);
    renderFrames();
    EXPECT_EQ(watcher.calls, "");

    water->create();
    water->setWaterColor(Vector3::ZERO);
    const Picture shown = nextPicture();
    EXPECT_EQ(watcher.calls, "pre0 post0 ");
    EXPECT_GT(shown.count(AboveHorizon, isRed), 1000);
    EXPECT_EQ(shown.count(BelowHorizon, isRed), 0);

    // Hidden water makes no reflection pass, so the calls do not grow. Once the listener is
    // removed, the cube stays visible during the pass and its reflection returns.
    water->setVisible(false);
    renderFrames();
    water->setVisible(true);
    passes.removeRttListener(&watcher, false);
    EXPECT_GT(nextPicture().count(BelowHorizon, isRed), 1000);
    EXPECT_EQ(watcher.calls, "pre0 post0 ");
}

TEST_F(HydraxTest, LeavesNothingBehind) {
    const auto countTextures = [] {
        auto textures = Ogre::TextureManager::getSingleton().getResourceIterator();
        return std::distance(textures.begin(), textures.end());
    };
    // One picture is drawn before counting, so that textures the engine makes for its first frame
    // are not blamed on the water.
    renderFrames();
    const auto texturesBefore = countTextures();
    water->create();
    renderFrames();

    water.reset();
    EXPECT_TRUE(showsNothing());
    EXPECT_EQ(countTextures(), texturesBefore);
    // What remains is the camera's own node and the camera itself.
    EXPECT_EQ(sceneMgr->getRootSceneNode()->numChildren(), 1);
    EXPECT_EQ(sceneMgr->getCameras().size(), 1u);
}

TEST_F(HydraxTest, TakesAnotherModuleWhileItIsShown) {
    water->create();
    renderFrames();
    // Passing false leaves the old module to the caller, so this pointer takes it over and deletes
    // it at the end of the test.
    const std::unique_ptr<ProjectedGrid> first(water->getModule());
    water->setModule(nullptr, false);
    EXPECT_TRUE(showsNothing());

    useGrid({32});
    EXPECT_EQ(nextPicture().count({0, 330, 800, 270}, isBlack), 0);
    EXPECT_THROW(useGrid({257}), Ogre::InvalidParametersException);
}

TEST_F(HydraxTest, TheGridFollowsItsPlaneAndOptions) {
    // The plane is tilted by about 6 degrees, so heights have to be measured along its normal and
    // not along y.
    const Ogre::Plane plane(Vector3(0.1f, 1, 0).normalisedCopy(), -300);
    ProjectedGrid::Options options;
    options.Complexity = 64;
    options.Strength = 10;
    options.ChoppyWaves = false;
    const auto plain = useGrid(options, plane)->buildVertices();
    options.ChoppyWaves = true;
    const auto choppy = useGrid(options, plane)->buildVertices();
    options.Smooth = true;
    const auto smooth = useGrid(options, plane)->buildVertices();
    ASSERT_EQ(plain.size(), 64u * 64);

    float highest = 0, farthestDrawn = 0, plainSwell = 0, smoothSwell = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const float height = plane.getDistance(plain[i].position);
        // Choppy waves shift the points along the plane and leave their heights alone. That is why
        // the smooth grid, which is choppy as well, can be compared with the plain one further
        // down.
        ASSERT_NEAR(plane.getDistance(choppy[i].position), height, 0.01f);
        ASSERT_GT(plain[i].normal.dotProduct(plane.normal), 0.9f);
        highest = std::max(highest, std::abs(height));
        farthestDrawn = std::max(farthestDrawn, plain[i].position.distance(choppy[i].position));
        plainSwell += std::abs(height);
        smoothSwell += std::abs(plane.getDistance(smooth[i].position));
    }
    EXPECT_GT(highest, 1);
    // The strength of 10 is the limit for the height of a wave on either side of the plane.
    EXPECT_LE(highest, 10);
    EXPECT_GT(farthestDrawn, 0.1f);
    EXPECT_LT(smoothSwell, plainSwell * 0.99f);
}

TEST_F(HydraxTest, ReadsSettingsOfWaterGridAndNoiseUnderAnyLocale) {
    EXPECT_TRUE(water->loadCfg("HydraxDemo.hdx"));

    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Streams made from now on would read "0.25" as 0 unless the reader sets its own locale. The
    // locale object owns the facet and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale(), new DecimalComma));
    // The text mixes both kinds of line ending with a remark, a blank line, a leading space, a
    // trailing comment, an equals sign without spaces and a last line without an end.
    EXPECT_TRUE(loadText("# A remark\r\n\r\n Water.Color=0.25 0.5 1 # green\r\nGrid.Complexity = 16\n"
                         "Grid.Smooth = true\nNoise.Speed = 2.5"));
    std::locale::global(before);

    EXPECT_EQ(water->getShading().WaterColor, Vector3(0.25f, 0.5f, 1));
    EXPECT_TRUE(water->getModule()->getOptions().Smooth);
    EXPECT_EQ(water->getModule()->buildVertices().size(), 16u * 16);
    EXPECT_EQ(water->getModule()->getNoise()->getOptions().Speed, 2.5f);
    EXPECT_EQ(logged("Hydrax: "), 0);
}

TEST_F(HydraxTest, AMissingOrBrokenFileIsLoggedAndChangesNothing) {
    EXPECT_FALSE(water->loadCfg("missing.hdx"));
    EXPECT_EQ(logged("missing.hdx"), 1);

    // The log keeps growing through the loop, so each bad line has to raise the count by exactly
    // one.
    int failures = 0;
    for (char const* line : {"Sun.Strength", "Sun.Strength =", "Sun.Strength = nan", "Sun.Strength = 1 2", "Tide = 1",
                             "Sun.Color = 1 1", "Grid.Complexity = 257", "Grid.Complexity = 8.5", "Grid.Smooth = 2"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(loadText(std::string("Grid.Strength = 1\n") + line));
        EXPECT_EQ(logged("\"test.hdx\": line 2"), ++failures);
        // The first line is valid, yet its strength of 1 must not be applied: a file with one bad
        // line is rejected as a whole, and the default of 35 stays.
        EXPECT_EQ(water->getModule()->getOptions().Strength, 35);
    }
}

} // namespace
