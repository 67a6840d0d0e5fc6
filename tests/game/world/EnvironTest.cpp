/*
 * Checks how positions map to hexes, how a location keeps its hex while it moves, and when a
 * location touches an entrance. All three rest on GlobalMap, a grid stored row by row with 100
 * hexes to a row.
 */
#include "game/world/QuelmEnviron.h"

#include "tests/support/engine/EngineHarness.h"

#include <OgreVector.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

Quelm_WorldLocation at(float x, float z) {
    Quelm_WorldLocation location;
    location.SetFrom2dPosition({x, z});
    return location;
}

// Columns are about 433.01 wide, so x = 433 is in column 0 and 433.02 in column 1. Positions off
// the map are clamped to 0 or 99, and NaN counts as 0.
TEST(HexMap, FindsAHexOfTheMapForEveryPosition) {
    const struct {
        float x, z;
        int column, row;
    } cases[] = {
        {433, 10, 0, 0},   {433.02f, 10, 1, 0},    {10, 250, 0, 0},        {400, 251, 0, 1},
        {10, 375, 0, 1},   {1300, 1200, 3, 3},     {-400, 260, 0, 0},      {-5000, -2500, 0, 0},
        {900, -900, 2, 0}, {50000, 800, 99, 2},    {10, 37400, 0, 99},     {1e30f, -1e30f, 99, 0},
        {NAN, 800, 0, 2},  {-INFINITY, NAN, 0, 0}, {900, INFINITY, 2, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        const Quelm_Hex* hex = GlobalMap.GetHexFromPosition({c.x, c.z});
        ASSERT_EQ(hex, &GlobalMap.m_Map[c.row * 100 + c.column]);
        EXPECT_EQ(hex->m_D_Hex_Number, c.column);
        EXPECT_EQ(hex->m_hexX, int(433.0127 * c.column));
        EXPECT_EQ(hex->m_hexY, 375 * c.row);
    }
}

TEST(WorldLocation, KeepsItsHexInStepWithItsPosition) {
    EngineHarness engine;
    Quelm_WorldLocation location;
    location.SetFromTerrainPosition({900, 42, 10});
    EXPECT_EQ(engine.logged(" Terrain position is in hex 2"), 1);

    // The step is relative: (900, 10) becomes (800, 410), which is row 1, column 1, so index 101.
    // Its y of 5 leaves the elevation at 42.
    location.Move({-100, 5, 400});
    EXPECT_TRUE(location.mPosition == CKiv::Size2dF(800, 410));
    EXPECT_EQ(location.mp_hex, &GlobalMap.m_Map[101]);
    EXPECT_EQ(location.RelativeElevation, 42);

    location.SetFrom2dPosition({1, 1});
    EXPECT_EQ(location.mp_hex, &GlobalMap.m_Map[0]);
    EXPECT_EQ(location.RelativeElevation, 0);
    EXPECT_EQ(engine.logged("Terrain position"), 1);
}

TEST(Entrance, IsTouchedWithinItsReachAndItsHex) {
    Quelm_Environ entrance;
    entrance.m_QuelmLocation = at(430, 100);
    EXPECT_TRUE(entrance.CollidesWithLocation(at(422, 108)));
    EXPECT_FALSE(entrance.CollidesWithLocation(at(422, 108.01f)));
    // This point is just 4 units away, but the column edge at 433.01 lies between, so it is in
    // another hex.
    EXPECT_FALSE(entrance.CollidesWithLocation(at(434, 100)));
}

} // namespace
