// Loading and unloading must grow in step with the number of spawns: 10,000 in at most 15 times the time of 1,000.
// Reading a zone must grow in step with its statements: 10,000 of each in at most 12 times the time of 1,000.
// The collision work of one step must stay below 0.5 ms anywhere in the game's zones.

#include "game/core/QuelmGame.h"
#include "game/effects/CollisionTools.h"
#include "game/world/Arrays.h"
#include "game/world/QuelmLoader.h"
#include "game/world/QuelmTerrain.h"
#include "tests/support/engine/EngineHarness.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSkeleton.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>

namespace {

/// The started game on a display of its own. It logs to a file, as it does for a player.
struct Game {
    Game() {
        Ogre::LogManager::getSingleton().createLog("Benchmark.log", true, false);
        app.setup();
    }

    EngineHarness engine;
    QuelmGame app;
};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Rocks on a grid. Every tenth spawn is an animated figure instead, and every hundredth an up-close object.
std::string spawnFile(long count) {
    const Ogre::MeshPtr figure = Ogre::MeshManager::getSingleton().getByName("Sinbad.mesh");
    std::ostringstream text;
    for (long i = 0; i < count; ++i) {
        text << "Entity thing" << i << " { Position (" << i % 100 * 20 << ", 0, " << i / 100 * -20 << ") ";
        if (i % 100 == 0)
            text << "MeshDef def" << i << "_ }\nMeshDef def" << i << "_ { Mesh boulder.mesh UpClose Front : BaseWhite";
        else if (i % 10 == 0)
            text << "Mesh Sinbad.mesh Animation : " << figure->getSkeleton()->getAnimation(0)->getName();
        else
            text << "Mesh boulder.mesh";
        text << " }\n";
    }
    return text.str();
}

/// Definitions that no entity uses.
std::string meshDefFile(long count) {
    std::ostringstream text;
    for (long i = 0; i < count; ++i)
        text << "MeshDef def" << i << " { Mesh boulder.mesh UpClose Front : BaseWhite }\n";
    return text.str();
}

/// Sounds of different names, which the zone only declares.
std::string soundFile(long count) {
    std::ostringstream text;
    for (long i = 0; i < count; ++i)
        text << "Sound sound" << i << " sound" << i << ".ogg\n";
    return text.str();
}

enum class Timed { Loading, Unloading };

void zone(benchmark::State& state, Timed timed, const std::string& category, std::string (*file)(long)) {
    Game game;
    game.engine.folder.write("media/many/spawns_" + category + ".cfg", file(state.range(0)));
    QuelmLoader& loader = *game.app.mQuelmLoader;
    for (auto _ : state) {
        const double loading = secondsOf([&] { loader.loadZone("many"); });
        const double unloading = secondsOf([&] { loader.unloadZone("many"); });
        state.SetIterationTime(timed == Timed::Loading ? loading : unloading);
    }
}

/// A grid of places in and around the box of each solid thing.
std::vector<Ogre::Vector3> placesAmongEntities(QuelmGame& app) {
    constexpr float Shares[] = {-0.1f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f};
    std::vector<Ogre::Vector3> places;
    for (const auto& [name, entity] : app.mSceneMgr->getMovableObjects("Entity")) {
        if (entity->getQueryFlags() != ENTITY_MASK || !entity->isInScene())
            continue;
        const Ogre::AxisAlignedBox& box = entity->getWorldBoundingBox();
        for (const float x : Shares) {
            for (const float z : Shares) {
                places.push_back(box.getMinimum() + box.getSize() * Ogre::Vector3(x, 0, z));
                places.back().y = app.m_p_Terrain->GetElevationAtPos(places.back()) + 10;
            }
        }
    }
    return places;
}

/// The move test and the ground clamp, as the game does them. The best of three leaves out the machine's other work.
double secondsOfStep(QuelmGame& app, const Ogre::Vector3& from, const Ogre::Vector3& to) {
    const auto step = [&] {
        app.mp_CollisionTools->collidesWithEntity(from, to, 2.5f, -1, ~0u, ~0u);
        app.SelfNode->setPosition(to);
        app.mp_CollisionTools->calculateY(app.SelfNode, app.mQuelmLoader->m_bTerrainEnabled, true, 2, ~0u);
    };
    return std::min({secondsOf(step), secondsOf(step), secondsOf(step)});
}

void slowestStep(benchmark::State& state, const std::string& zoneName) {
    Game game;
    for (Quelm_Environ* entrance : Each(game.app.mQuelmLoader->m_DungeonList))
        if (entrance->m_Name == zoneName)
            game.app.EnterEnviron(entrance);
    game.engine.renderFrames();

    const std::vector<Ogre::Vector3> places = placesAmongEntities(game.app);
    for (auto _ : state) {
        double slowest = 0;
        for (const Ogre::Vector3& from : places) {
            for (int degrees = 0; degrees < 360; degrees += 45) {
                const Ogre::Quaternion heading(Ogre::Degree(float(degrees)), Ogre::Vector3::UNIT_Y);
                slowest = std::max(slowest, secondsOfStep(game.app, from, from + heading * Ogre::Vector3::UNIT_Z));
            }
        }
        state.SetIterationTime(slowest);
    }
}

void bySpawnCount(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void once(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(zone, loadOnNodes, Timed::Loading, "movable", spawnFile)->Apply(bySpawnCount);
BENCHMARK_CAPTURE(zone, unloadOnNodes, Timed::Unloading, "movable", spawnFile)->Apply(bySpawnCount);
BENCHMARK_CAPTURE(zone, loadStatic, Timed::Loading, "static", spawnFile)->Apply(bySpawnCount);
BENCHMARK_CAPTURE(zone, unloadStatic, Timed::Unloading, "static", spawnFile)->Apply(bySpawnCount);
BENCHMARK_CAPTURE(zone, loadMeshDefs, Timed::Loading, "movable", meshDefFile)->Apply(bySpawnCount);
BENCHMARK_CAPTURE(zone, loadSounds, Timed::Loading, "movable", soundFile)->Apply(bySpawnCount);
BENCHMARK_CAPTURE(slowestStep, sinbad, "sinbad")->Apply(once);
BENCHMARK_CAPTURE(slowestStep, cave, "cave")->Apply(once);
BENCHMARK_CAPTURE(slowestStep, crypt, "crypt")->Apply(once);

} // namespace

BENCHMARK_MAIN();
