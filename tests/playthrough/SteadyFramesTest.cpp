#include "tests/playthrough/RunningGame.h"
#include "tests/support/FrameWatch.h"

namespace {

constexpr int Frames = 20;
// No step of the filtering cycle costs anything like this much more than the plain one.
constexpr double SlowerAtMost = 4;
// The game's debug keys wait a second after each other.
constexpr double DebugKeyPause = 1.5;

class SteadyFrames : public RunningGame {
protected:
    /// How long the next frames take to show, walking on.
    double secondsFor(FrameWatch& frames, int count) {
        frames.takeNew();
        const int first = frames.frames();
        const auto start = FrameWatch::Clock::now();
        const bool drawn = until([&] { return frames.frames() >= first + count || frames.sinceLast() > 5; });
        const double seconds = std::chrono::duration<double>(FrameWatch::Clock::now() - start).count();
        EXPECT_TRUE(drawn);
        EXPECT_LE(frames.sinceLast(), 5) << "the game stopped drawing";
        return seconds;
    }

    /// The key is held until the game has seen it, once.
    void pressOnce(FrameWatch& frames, const std::string& key) {
        const int seen = frames.frames();
        display.xdotool("keydown " + key);
        EXPECT_TRUE(until([&] { return frames.frames() >= seen + 2; }));
        display.xdotool("keyup " + key);
        const auto pressed = FrameWatch::Clock::now();
        EXPECT_TRUE(until(
            [&] { return std::chrono::duration<double>(FrameWatch::Clock::now() - pressed).count() > DebugKeyPause; }));
    }
};

// Anisotropic filtering, the third step of T, made each frame take seconds, and at times minutes, while the player
// walked towards the cave.
TEST_F(SteadyFrames, EveryFilteringStepKeepsTheFramesComing) {
    ASSERT_TRUE(startAndWait());
    FrameWatch frames(display.window(Title));
    display.xdotool("keydown Up");
    const double plain = secondsFor(frames, Frames);
    display.xdotool("keyup Up");

    for (const char* step : {"trilinear", "anisotropic"}) {
        pressOnce(frames, "t");
        display.xdotool("keydown Up");
        const double filtered = secondsFor(frames, Frames);
        display.xdotool("keyup Up");
        EXPECT_LT(filtered, plain * SlowerAtMost) << step << " filtering: " << filtered << " s against " << plain;
    }
}

} // namespace
