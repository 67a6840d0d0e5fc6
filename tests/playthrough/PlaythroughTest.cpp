#include "tests/playthrough/RunningGame.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace {

// Places in the view from the home point.
constexpr Area Sky{420, 40, 140, 40};
constexpr Area WholeSky{220, 35, 400, 60};
constexpr Area Ground{40, 520, 200, 60};
constexpr Area TextBox{10, 10, 400, 20};
constexpr Area CrosshairTop{378, 278, 45, 20};
constexpr Area MeshList{620, 450, 160, 130};
constexpr Area RightHalf{400, 100, 400, 250};

constexpr char ShotFrom[] = "shot from: ";
// How far from a wall the game stops the player.
constexpr double CollisionRadius = 2.5;

struct Place {
    double x = 0, y = 0, z = 0;

    double distanceTo(const Place& other) const { return std::hypot(x - other.x, y - other.y, z - other.z); }
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << '(' << place.x << ", " << place.y << ", " << place.z << ')';
}

bool showsBlueSky(const Picture& picture) {
    const Rgb sky = picture.average(Sky);
    return sky.b > 130 && sky.b > sky.r + 30;
}

bool showsStormSky(const Picture& picture) {
    const Rgb sky = picture.average(Sky);
    return sky.brightness() > 20 && std::abs(sky.b - sky.r) < 20;
}

// The sun has just risen, and the sky is still more red than blue.
bool showsSunriseSky(const Picture& picture) {
    const Rgb sky = picture.average(Sky);
    return sky.b < sky.r + 45;
}

bool showsGrass(const Picture& picture) {
    const Rgb ground = picture.average(Ground);
    return ground.g > ground.r + 10 && ground.g > ground.b + 30;
}

bool showsCrosshair(const Picture& picture) {
    return picture.count(CrosshairTop, [](const Rgb& colour) { return colour.brightness() > 180; }) > 30;
}

bool showsBrowser(const Picture& picture) {
    return picture.count(MeshList, [](const Rgb& colour) { return colour.brightness() > 60; }) == 0;
}

int white(const Picture& picture, const Area& area) {
    return picture.count(area, [](const Rgb& colour) { return colour.brightness() == 255; });
}

bool showsBeam(const Picture& picture) {
    return picture.count(RightHalf, [](const Rgb& colour) { return colour.r == 255 && colour.b < 60; }) > 800;
}

class Playthrough : public RunningGame {
protected:
    template <class Test>
    std::function<bool()> shown(Test test) {
        return [this, test] { return test(picture()); };
    }

    /// Presses and releases a "key" or a "mouse" button, over and over.
    testing::AssertionResult tapUntil(const std::string& device, const std::string& which,
                                      const std::function<bool()>& condition) {
        bool down = false;
        testing::AssertionResult result = until([&] {
            down = !down;
            display.xdotool(device + (down ? "down " : "up ") + which);
            return condition();
        });
        display.xdotool(device + "up " + which);
        return result;
    }

    void arriveAtHome() {
        ASSERT_TRUE(startAndWait());
        ASSERT_TRUE(until([&] {
            home = picture();
            return white(home, TextBox) > 2000;
        }));
        EXPECT_EQ(logged("Finished Loading Zone: sinbad"), 1);
        EXPECT_EQ(logged(" * Loading Terrain Tile: "), 9);
        EXPECT_TRUE(showsBlueSky(home) && showsGrass(home) && showsCrosshair(home));
        EXPECT_FALSE(showsBeam(home) || showsBrowser(home) || white(home, WholeSky));
    }

    void changeTheWeather() {
        ASSERT_TRUE(holdUntil("3", shown(showsStormSky)));
        ASSERT_TRUE(holdUntil("2", shown(showsBlueSky)));
    }

    void watchTheSunrise() {
        // The ground is lit by the sky, as all that stands on it is, before the sun is high enough to light it.
        Picture dawn{0, 0};
        ASSERT_TRUE(holdUntil("5", [&] {
            dawn = picture();
            return showsSunriseSky(dawn);
        }));
        const Rgb ground = dawn.average(Ground);
        EXPECT_GT(ground.g, std::max(ground.r, ground.b) + 20) << ground;
        EXPECT_GT(ground.brightness(), home.average(Ground).brightness() * 45 / 100) << ground;
        ASSERT_TRUE(holdUntil("2", shown(showsBlueSky)));
    }

    void fire() {
        // A beam lasts 1.3 seconds, which a busy machine can let pass between two looks: keep clicking.
        ASSERT_TRUE(tapUntil("mouse", "1", shown(showsBeam)));
        EXPECT_GE(logged("shot from: 156 "), 1);
        ASSERT_TRUE(until(std::not_fn(shown(showsBeam))));
    }

    void openAndCloseTheBrowser() {
        ASSERT_TRUE(holdUntil("8", shown(showsBrowser)));
        EXPECT_FALSE(showsCrosshair(picture()));
        display.xdotool("key Escape");
        ASSERT_TRUE(untilLogged("main: Removing Close GUI: HUD"));
        ASSERT_TRUE(until(shown(showsCrosshair)));
    }

    void scatterPieces() {
        ASSERT_TRUE(holdUntil("g", [&] { return white(picture(), WholeSky) > 10; }));
    }

    void walkIntoTheCave() {
        // At a few frames a second one stride can clear the entrance; the player then starts over from home.
        const auto entered = [&] { return logged("Entering New Environ: cave.") > logged("Zone Unloaded: cave"); };
        for (int attempt = 0; attempt < 8 && !entered(); ++attempt) {
            if (attempt > 0) {
                ASSERT_TRUE(holdUntilLogged("h", "Entering New Environ: OUTSIDE."));
                ASSERT_TRUE(until(std::not_fn(entered)));
            }
            const auto walkedPast = std::chrono::steady_clock::now() + std::chrono::seconds(8);
            ASSERT_TRUE(holdUntil("w", [&] { return entered() || std::chrono::steady_clock::now() > walkedPast; }));
        }
        ASSERT_TRUE(entered());
        ASSERT_TRUE(untilLogged("Finished Loading Zone: cave"));
        EXPECT_EQ(logged("Loading Zone: cave with mp_terrain :false"), logged("Entering New Environ: cave."));
        EXPECT_GE(logged(" SkyX Enabled: false"), 1);
        ASSERT_TRUE(until(shown([](const Picture& cave) {
            return !showsBlueSky(cave) && !showsGrass(cave) && cave.average(Ground).brightness() > 15;
        })));
    }

    void walkIntoAWall() {
        const auto bumps = [&](int more) {
            return [&, enough = logged("main: Collision!!!!!!!") + more] {
                return logged("main: Collision!!!!!!!") >= enough;
            };
        };
        // A stride that would end too near the wall is dropped whole, so the player stops short of it by as much as
        // one stride, which is as long as the frame took. A shorter stride later, or the coasting once the key is let
        // go, takes them closer: each place is read once they have come to rest.
        ASSERT_TRUE(holdUntil("w", bumps(10)));
        Place stopped;
        ASSERT_TRUE(restingPlace(stopped));
        ASSERT_TRUE(holdUntil("w", bumps(30)));
        Place pushed;
        ASSERT_TRUE(restingPlace(pushed));
        // Kept at least the collision radius from the wall, they can only take up what they stopped short of it,
        // while going through it would take them the radius and more.
        EXPECT_LT(pushed.distanceTo(stopped), CollisionRadius) << "from " << stopped << " to " << pushed;
    }

    /// Fires and reads where the shot came from, which is where the player stands.
    testing::AssertionResult shootFrom(Place& place) {
        const std::size_t before = loggedAfter(ShotFrom).size();
        std::vector<std::string> shots;
        testing::AssertionResult shot = tapUntil("mouse", "1", [&] {
            shots = loggedAfter(ShotFrom);
            return shots.size() > before;
        });
        if (shot && !(std::istringstream(shots.back()) >> place.x >> place.y >> place.z))
            return testing::AssertionFailure() << "a shot from \"" << shots.back() << '"';
        return shot;
    }

    /// Where the player stands once two shots in a row, a beam's time apart, come from one place. A walk coasts on for
    /// a few seconds after the key is let go.
    testing::AssertionResult restingPlace(Place& place) {
        Place before;
        if (testing::AssertionResult shot = shootFrom(before); !shot)
            return shot;
        for (int shots = 1; shots < 10; ++shots, before = place) {
            if (testing::AssertionResult shot = shootFrom(place); !shot || place.distanceTo(before) == 0)
                return shot;
        }
        return testing::AssertionFailure() << "the player never came to rest";
    }

    void comeHome() {
        // Pressed again and again, because the player may still be coasting from the walk.
        ASSERT_TRUE(tapUntil("key", "h", [&] { return picture().differences(home, TextBox) == 0; }));
        EXPECT_GE(logged("Finished Loading Zone: sinbad"), 2);
        ASSERT_TRUE(until(shown(showsBlueSky)));
        ASSERT_TRUE(until(shown(showsGrass)));
    }

    void takeAScreenshot() {
        ASSERT_TRUE(holdUntil("Print", [&] { return folder.read(gameFolder / "screenshot_1.png").size() > 50000; }));
    }

    Picture home{0, 0};
};

TEST_F(Playthrough, FromTheStartThroughTheCaveAndHome) {
    ASSERT_NO_FATAL_FAILURE(arriveAtHome());
    ASSERT_NO_FATAL_FAILURE(changeTheWeather());
    ASSERT_NO_FATAL_FAILURE(watchTheSunrise());
    ASSERT_NO_FATAL_FAILURE(fire());
    ASSERT_NO_FATAL_FAILURE(openAndCloseTheBrowser());
    ASSERT_NO_FATAL_FAILURE(scatterPieces());
    ASSERT_NO_FATAL_FAILURE(walkIntoTheCave());
    ASSERT_NO_FATAL_FAILURE(walkIntoAWall());
    ASSERT_NO_FATAL_FAILURE(comeHome());
    ASSERT_NO_FATAL_FAILURE(takeAScreenshot());

    display.xdotool("keydown Escape");
    EXPECT_EQ(game->wait(), 0);
    display.xdotool("keyup Escape");
    EXPECT_EQ(errorOutput(), "");
}

} // namespace
