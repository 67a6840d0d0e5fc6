// The shipped zones and the generated meshes have to fit each other and the game's way of moving the player.

#include "game/core/QuelmGame.h"
#include "game/effects/CollisionTools.h"
#include "game/world/QuelmTerrain.h"
#include "tests/support/game/GameTest.h"

#include <OgreEntity.h>
#include <OgreMesh.h>

#include <set>

using Ogre::Vector3;

namespace {

const Vector3 Compass[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

struct Dungeon {
    std::string name;
    Vector3 approach; ///< A place outdoors from which the way to the entrance is clear.
    Vector3 entrance;
};

std::ostream& operator<<(std::ostream& out, const Dungeon& dungeon) {
    return out << dungeon.name;
}

class Zones : public StartedGameTest<QuelmGame>, public testing::WithParamInterface<Dungeon> {
protected:
    static constexpr float EyeHeight = 10;

    /// Walks in from outside, and then takes the step that brings the player down to the floor.
    void enter() {
        Vector3 place = GetParam().approach;
        place.y = app.m_p_Terrain->GetElevationAtPos(place) + EyeHeight;
        const Vector3 heading = (GetParam().entrance - GetParam().approach).normalisedCopy();
        for (int steps = 0; steps < 200 && !app.mp_currentDungeon; ++steps)
            place = step(place, heading);
        step(place, heading);
        ASSERT_EQ(app.m_LoadedZone, GetParam().name);
        renderFrames();
    }

    /// How far it is to the first surface, or infinity.
    float reach(const Vector3& from, const Vector3& direction, std::string* name = nullptr) {
        Vector3 point;
        Ogre::Entity* entity = nullptr;
        float distance = 0;
        if (!app.mp_CollisionTools->raycastFromPoint(from, direction, point, entity, distance, ~0u, ~0u))
            return std::numeric_limits<float>::infinity();
        if (name)
            *name = entity->getMesh()->getName();
        return distance;
    }

    /// Where one step from a place ends.
    Vector3 step(const Vector3& from, const Vector3& way) {
        app.SelfNode->setPosition(from);
        app.SelfLocation.SetFrom2dPosition({from.x, from.z});
        app.moveCamera(Ogre::Radian(0), Ogre::Radian(0), app.mCamera->getDerivedOrientation().Inverse() * way);
        return app.SelfNode->getPosition();
    }

    /// Every eye position on a grid about the player that they can walk to.
    std::vector<Vector3> reachablePlaces() {
        constexpr float Stride = 9;
        constexpr std::size_t MoreThanAnyDungeon = 8000;
        const Vector3 start = app.SelfNode->getPosition();
        std::vector<Vector3> places{start};
        std::set<std::pair<long, long>> known{{0, 0}};
        for (std::size_t next = 0; next < std::min(places.size(), MoreThanAnyDungeon); ++next) {
            for (const Vector3& direction : Compass) {
                const Vector3 place = step(places[next], direction * Stride);
                const Vector3 cell = (place - start) / Stride;
                if (known.emplace(std::lround(cell.x), std::lround(cell.z)).second)
                    places.push_back(place);
            }
        }
        return places;
    }
};

TEST_P(Zones, TheWayInIsClearAndEndsOnALitFloor) {
    testing::internal::CaptureStdout();
    enter();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (char const* trouble : {"Collision!", "ERROR", "Error", "Can't assign", "Cannot locate"})
        EXPECT_EQ(logged(trouble), 0) << trouble;
    EXPECT_NEAR(app.SelfNode->getPosition().y, EyeHeight, 0.01f);

    app.mSceneMgr->getLight("Sun")->setDiffuseColour(Ogre::ColourValue::Black);
    renderFrames();
    EXPECT_GT(picture().average({300, 400, 500, 200}).brightness(), 50);
}

TEST_P(Zones, EveryRoomCanBeReachedAndNoneHasAWayOut) {
    ASSERT_NO_FATAL_FAILURE(enter());

    std::set<std::string> floors;
    for (const Vector3& eye : reachablePlaces()) {
        SCOPED_TRACE(testing::Message() << eye);
        std::string mesh;
        ASSERT_LT(reach(eye, Vector3::NEGATIVE_UNIT_Y, &mesh), 1000);
        floors.insert(mesh);
        ASSERT_LT(reach(eye, Vector3::UNIT_Y), 1000);
        for (const Vector3& direction : Compass)
            ASSERT_LT(reach(eye, direction), 1000);
    }
    for (const auto& [name, object] : app.mSceneMgr->getMovableObjects("Entity")) {
        const std::string& mesh = static_cast<Ogre::Entity*>(object)->getMesh()->getName();
        if (mesh.find("_room") != std::string::npos) {
            EXPECT_EQ(floors.count(mesh), 1u) << name;
        }
    }
}

// The cave is walked into from the home point, toward the origin, which is where the first view looks.
INSTANTIATE_TEST_SUITE_P(Shipped, Zones,
                         testing::Values(Dungeon{"cave", {156, 0, 170}, {0, 0, 0}},
                                         Dungeon{"crypt", {620, 0, -125}, {750, 0, -125}}),
                         testing::PrintToStringParamName());

} // namespace
