// The game's speed and size as a player meets them, in software rendering on a virtual display.
#include "game/core/QuelmGame.h"
#include "game/effects/SkyX_Quelm.h"
#include "game/world/QuelmLoader.h"
#include "game/world/QuelmTerrain.h"
#include "tests/support/Process.h"
#include "tests/support/Wait.h"
#include "tests/support/engine/EngineHarness.h"

#include <OgreViewport.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

template <class Work>
double millisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void await(const std::function<bool()>& condition) {
    if (!waitUntil(condition))
        throw std::runtime_error("the game did not get there");
}

double residentMegabytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that was resident at any time so far.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        double kilobytes = 0;
        if (field == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    return 0;
}

/// How many tasks were running or waiting over the last minute: on a busy machine the times grow with it.
double loadAverage() {
    double oneMinute = 0;
    std::ifstream("/proc/loadavg") >> oneMinute;
    return oneMinute;
}

/// The game after its first frame.
struct Game : EngineHarness {
    Game() {
        app.setup();
        renderFrames();
    }

    void waitForTerrain() {
        std::string status;
        await([&] { return renderFrames() && !app.m_p_Terrain->IsBusy(status); });
    }

    struct Frames {
        double median; ///< A burst of other work on the machine slows a few frames, not this one.
        double mean;   ///< Holds what the game does only now and then, and the bursts too.
    };

    static Frames frames() {
        constexpr int Count = 240;
        renderFrames(30);
        std::vector<double> times(Count);
        for (double& time : times)
            time = millisecondsFor([] { renderFrames(); });
        const double mean = std::accumulate(times.begin(), times.end(), 0.0) / Count;
        std::nth_element(times.begin(), times.begin() + Count / 2, times.end());
        return {times[Count / 2], mean};
    }

    /// The longest frame of a walk from home into the cave and a little beyond.
    double walkIntoTheCave() {
        double longest = 0;
        for (int framesInside = 0; framesInside < 10; framesInside += app.mp_currentDungeon != nullptr)
            longest = std::max(longest, millisecondsFor([&] {
                                   app.moveCamera(Ogre::Radian(0), Ogre::Radian(0), Ogre::Vector3(0, 0, -15));
                                   renderFrames();
                               }));
        return longest;
    }

    double comeHome() {
        double longest = millisecondsFor([&] {
            app.GoHome();
            renderFrames();
        });
        for (int frame = 0; frame < 10; ++frame)
            longest = std::max(longest, millisecondsFor([] { renderFrames(); }));
        return longest;
    }

    QuelmGame app;
};

/// A frame at the home point under each sky, then without a sky, then without the overlays either, against a frame of
/// nothing but the terrain and its shadow pass. The skies' frames show the overlays, as the player sees them.
void FrameAtHome(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.waitForTerrain();
        Game::Frames worst{0, 0};
        for (int preset = 0; preset < 6; ++preset) {
            setSkyXPreset(game.app.mSceneMgr, gSkyX_Presets[preset], game.app.mCamera);
            const Game::Frames sky = game.frames();
            state.counters["sky" + std::to_string(preset + 1) + "_ms"] = sky.median;
            worst = {std::max(worst.median, sky.median), std::max(worst.mean, sky.mean)};
        }

        game.app.mQuelmLoader->Enable_Sky(false);
        const double overlays = game.frames().median;
        state.counters["overlays_ms"] = overlays;
        game.app.m_ViewPort->setOverlaysEnabled(false);
        const double zone = game.frames().median;
        state.counters["zone_ms"] = zone;

        game.app.UnloadZone();
        const Game::Frames bare = game.frames();
        state.counters["bare_ms"] = bare.median;
        state.counters["zone_to_bare"] = zone / bare.median;
        state.counters["overlays_to_bare"] = overlays / bare.median;
        state.counters["worst_to_bare"] = worst.median / bare.median;
        state.counters["worst_to_bare_of_means"] = worst.mean / bare.mean;
        state.counters["load_average"] = loadAverage();
    }
}

/// Fifty times into the cave and home, the first time while the terrain is still being built.
void RoundTrips(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        double entering = 0, leaving = 0;
        for (int trip = 1; trip <= 50; ++trip) {
            entering = std::max(entering, game.walkIntoTheCave());
            leaving = std::max(leaving, game.comeHome());
            game.clearLog();
            if (trip == 5 || trip == 50) {
                game.waitForTerrain();
                state.counters["resident_after_" + std::to_string(trip) + "_MB"] = residentMegabytes();
            }
        }
        state.counters["longest_entering_ms"] = entering;
        state.counters["longest_coming_home_ms"] = leaving;
        state.counters["resident_peak_MB"] = peakResidentMegabytes();
        state.counters["load_average"] = loadAverage();
    }
}

/// The real program, from being started to its first picture, and from Escape, right then, to its end.
void StartAndExit(benchmark::State& state) {
    constexpr char Title[] = "OGRE Render Window";
    EngineHarness harness;
    const VirtualDisplay& display = harness.display;
    for (auto _ : state) {
        std::optional<Process> game;
        state.counters["start_ms"] = millisecondsFor([&] {
            game.emplace(std::vector<std::string>{QUELM_DIST_DIR "/quelmgame"},
                         [] { dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO); });
            await([&] { return harness.folder.read("Ogre.log").find("EXIT CreateScene") != std::string::npos; });
            await([&] { return display.picture(Title).at(500, 60).brightness() > 0; });
        });
        state.counters["exit_ms"] = millisecondsFor([&] {
            display.xdotool("keydown Escape");
            game->wait();
        });
        display.xdotool("keyup Escape");
        state.counters["load_average"] = loadAverage();
    }
}

// The round trips come first, so that their memory figures hold nothing of an earlier engine.
BENCHMARK(RoundTrips)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FrameAtHome)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StartAndExit)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
