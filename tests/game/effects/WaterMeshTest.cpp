/*
 * Checks a WaterMesh's height grid through its public calls and through the vertex buffers it
 * uploads. A test sets the frame time with updateMesh(), moves points with push() and compares
 * heights or normals with worked-out values. That order matters, because push() scales its depth
 * by the last frame time and waves advance only when updateMesh() reaches the next thirtieth of a
 * second.
 */
#include "game/effects/WaterMesh.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <limits>

namespace {

using Ogre::Vector2;
using Ogre::Vector3;

constexpr float Step = 1.0f / 30;
// A step adds own height * OwnTerm, the height one step earlier * OldTerm and the four neighbours'
// sum * NeighbourTerm. The weights total 1.955619 - 0.993521 + 4 * 0.009475 = 0.999998, so a level
// surface hardly moves.
constexpr float OwnTerm = 1.955619f;
constexpr float OldTerm = -0.993521f;
constexpr float NeighbourTerm = 0.009475f;
constexpr float Infinite = std::numeric_limits<float>::infinity();

template <class Element>
std::vector<Element> contentsOf(Ogre::HardwareBuffer& buffer) {
    std::vector<Element> elements(buffer.getSizeInBytes() / sizeof(Element));
    buffer.readData(0, buffer.getSizeInBytes(), elements.data());
    return elements;
}

/// Ten cells of ten units each way.
class WaterMeshTest : public EngineTest {
protected:
    static Ogre::SubMesh& subMesh() { return *Ogre::MeshManager::getSingleton().getByName("Pond")->getSubMesh(0); }

    /// What the graphics card holds for a grid point.
    template <class Element>
    static Element uploaded(int source, int column, int row) {
        // Ten cells have eleven points a side, so point (5, 10) is element 5 + 11 * 10 = 115.
        return contentsOf<Element>(*subMesh().vertexData->vertexBufferBinding->getBuffer(source))[column + 11 * row];
    }

    WaterMesh pond{"Pond", 100, 10};
};

TEST_F(WaterMeshTest, IsAFlatGridThatLeavesWithItsOwner) {
    EXPECT_EQ(uploaded<Vector3>(0, 5, 10), Vector3(50, 0, 100));
    EXPECT_EQ(uploaded<Vector2>(2, 5, 10), Vector2(0.5f, 0));
    const auto indices = contentsOf<std::uint16_t>(*subMesh().indexData->indexBuffer);
    // 10 * 10 cells of two triangles make 600 indices. The last cell's corners are 9 + 11 * 9 =
    // 108, 109, 119 and 120.
    ASSERT_EQ(indices.size(), 600u);
    EXPECT_EQ(std::vector<int>(indices.end() - 6, indices.end()), (std::vector{119, 109, 108, 119, 120, 109}));

    // 255 cells a side give 256 * 256 = 65536 points, the most that 16-bit indices can address.
    // Each temporary must free its name before the next takes it.
    for (const int complexity : {1, 255})
        WaterMesh("Other", 100, complexity).updateMesh(Step);
    for (const int complexity : {-1, 0, 256})
        EXPECT_THROW(WaterMesh("Other", 100, complexity), Ogre::InvalidParametersException);
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("Other"));
}

TEST_F(WaterMeshTest, APushIsSharedByDistanceAndScaledByTheFrameTime) {
    pond.updateMesh(2 * Step);
    pond.push(3, 4, 5, false);
    EXPECT_FLOAT_EQ(pond.getHeight(3, 4), 10);
    EXPECT_EQ(pond.getHeight(4, 4), 0);
    EXPECT_FLOAT_EQ(pond.getHeight(3.25f, 4.5f), 10 * 0.75f * 0.5f);

    // The frame lasted two steps, so 2 counts as 4 and is split three to one: 10 + 3 = 13 and 0 +
    // 1 = 1.
    pond.push(3.25f, 4, 2, false);
    EXPECT_FLOAT_EQ(pond.getHeight(3, 4), 13);
    EXPECT_FLOAT_EQ(pond.getHeight(4, 4), 1);
    EXPECT_EQ(pond.getHeight(3, 5), 0);

    // With true the push replaces heights instead of adding to them, even at (4, 4), whose share
    // is 0.
    pond.push(3, 4, -1, true);
    EXPECT_FLOAT_EQ(pond.getHeight(3, 4), -2);
    EXPECT_EQ(pond.getHeight(4, 4), 0);
}

TEST_F(WaterMeshTest, OffTheGridNothingIsTouched) {
    pond.updateMesh(Step);
    for (const float off : {-1.0f, 11.0f, 12.5f, -1e9f, 1e30f, Infinite, std::nanf("")}) {
        pond.push(off, 5, 1, true);
        pond.push(5, off, 1, false);
        EXPECT_EQ(pond.getHeight(off, 5), 0);
        EXPECT_EQ(pond.getHeight(5, off), 0);
    }
    // Half of this push falls on column 10; the other half belongs to column 11 and is dropped.
    pond.push(10.5f, 10, 1, false);
    for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column <= 10; ++column)
            EXPECT_FLOAT_EQ(pond.getHeight(column, row), column + row == 20 ? 0.5f : 0);
    }
}

TEST_F(WaterMeshTest, WavesSpreadInStepsOfAThirtiethSecond) {
    // The step at time 0 is run first; the next two are due at 1/30 and 2/30.
    pond.updateMesh(0);
    pond.updateMesh(Step / 2);
    // After half a step's frame, 2 counts as 1. The clock then reads 0.0267, short of 1/30, and
    // passes it at 0.0467.
    pond.push(5, 5, 2, false);
    pond.updateMesh(0.01f);
    EXPECT_FLOAT_EQ(pond.getHeight(5, 5), 1);

    pond.updateMesh(0.02f);
    EXPECT_NEAR(pond.getHeight(5, 5), OwnTerm, 1e-5);
    for (const Vector2& beside : {Vector2(4, 5), Vector2(6, 5), Vector2(5, 4), Vector2(5, 6)})
        EXPECT_NEAR(pond.getHeight(beside.x, beside.y), NeighbourTerm, 1e-5);
    EXPECT_EQ(pond.getHeight(6, 6), 0);

    pond.updateMesh(Step);
    EXPECT_NEAR(uploaded<Vector3>(0, 5, 5).y, OwnTerm * OwnTerm + 4 * NeighbourTerm * NeighbourTerm + OldTerm, 1e-5);
}

TEST_F(WaterMeshTest, KeepsItsPaceAfterAnyFrameTime) {
    for (const float seconds : {-5.0f, std::nanf(""), 0.51f, 1e9f, Infinite})
        pond.updateMesh(seconds);
    // Long enough for the clocks to be wound back.
    for (int frame = 0; frame < 12; ++frame)
        pond.updateMesh(5);

    pond.updateMesh(Step);
    // The height is now exactly 1, so the next frame must run just one step: none would leave 1,
    // two would give about 2.83.
    pond.push(5, 5, 1, false);
    pond.updateMesh(Step);
    EXPECT_NEAR(pond.getHeight(5, 5), OwnTerm, 1e-5);
}

TEST_F(WaterMeshTest, FakeNormalsFollowHeightDifferencesAndPointUpOnTheBorder) {
    pond.updateMesh(Step);
    pond.push(1, 2, 30, true);
    pond.calculateNormals();
    EXPECT_LT(uploaded<Vector3>(1, 0, 2).x, -0.5f);
    EXPECT_GT(uploaded<Vector3>(1, 1, 3).z, 0.5f);
    EXPECT_NEAR(uploaded<Vector3>(1, 1, 3).length(), 1, 1e-5);
    EXPECT_TRUE(uploaded<Vector3>(1, 8, 8).positionEquals(Vector3::UNIT_Y));

    // No time passes, yet the normals are written again, now the fake ones, which leave the border
    // point upright.
    pond.updateMesh(0);
    EXPECT_EQ(uploaded<Vector3>(1, 0, 2), Vector3::UNIT_Y);
    EXPECT_TRUE(uploaded<Vector3>(1, 2, 2).positionEquals(Vector3(-1, 1, 0).normalisedCopy()));
    EXPECT_TRUE(uploaded<Vector3>(1, 1, 3).positionEquals(Vector3(0, 1, 1).normalisedCopy()));

    pond.useFakeNormals = false;
    pond.updateMesh(0);
    EXPECT_LT(uploaded<Vector3>(1, 0, 2).x, -0.5f);
}

} // namespace
