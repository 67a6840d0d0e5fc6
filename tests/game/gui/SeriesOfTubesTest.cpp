/*
 * Builds tubes around lines of points and reads their vertices and indices back from the hardware
 * buffers to check shape, winding, updates and clean-up. Points and a scene node are set first,
 * createTubes() then makes the object, and _update() rebuilds it after the points change. Object
 * and node names are fixed, so each set of tubes has to release them before the next is made.
 */
#include "game/gui/SeriesOfTubes.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>

using Ogre::Vector2;
using Ogre::Vector3;

namespace {

// Mirrors the interleaved layout of buffer 0, so the order of the fields must match the order in
// which the tube writes them.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// What the first section of a tube with normals and texture coordinates holds.
struct Geometry {
    explicit Geometry(const Ogre::ManualObject* object) {
        // Throws if the object has no section, so empty tubes are checked without this type.
        const Ogre::RenderOperation& drawn = *object->getSections().at(0)->getRenderOperation();
        vertices.resize(drawn.vertexData->vertexCount);
        drawn.vertexData->vertexBufferBinding->getBuffer(0)->readData(0, vertices.size() * sizeof(Vertex),
                                                                      vertices.data());
        indices.resize(drawn.indexData->indexCount);
        drawn.indexData->indexBuffer->readData(0, indices.size() * sizeof(Ogre::uint16), indices.data());
    }

    std::vector<Vertex> vertices;
    std::vector<Ogre::uint16> indices;
};

class Tubes : public EngineTest {
protected:
    // The tubes have a radius of 2. The node's name is unique in the scene, so only one result may
    // be alive at a time.
    std::unique_ptr<SeriesOfTubes> along(const std::vector<Vector3>& points, unsigned sides = 16) {
        auto tubes = std::make_unique<SeriesOfTubes>(sceneMgr, sides, 2.0f);
        for (const Vector3& point : points)
            tubes->addPoint(point);
        tubes->setSceneNode(sceneMgr->getRootSceneNode()->createChildSceneNode("TubeNode"));
        return tubes;
    }

    static Ogre::ManualObject* build(SeriesOfTubes& tubes, bool dynamic = false) {
        // The last two flags stay false to keep normals and texture coordinates, which Geometry
        // relies on; with both true only positions remain.
        return tubes.createTubes("Tube", "BulletMat", false, dynamic, false, false);
    }
};

} // namespace

TEST_F(Tubes, ASegmentAlongZHasTwoRingsWithASeam) {
    const Vector3 start(5, 6, 7);
    const auto tubes = along({start, start + Vector3(0, 0, 10)});
    const Geometry geometry(build(*tubes));

    // Each ring has 16 + 1 vertices, the last at the place of the first, so that the texture can
    // run from 0 to 1 without a jump.
    ASSERT_EQ(geometry.vertices.size(), 34u);
    EXPECT_EQ(geometry.indices.size(), 34u * 3);
    for (int index = 0; index < 34; ++index) {
        // Index 20, for example, is vertex 3 of the far ring: 20 % 17 = 3, a turn of 3 / 16.
        const float turn = (index % 17) / 16.0f;
        const bool far = index >= 17;
        const Vector3 offset(2 * std::cos(turn * Ogre::Math::TWO_PI), 2 * std::sin(turn * Ogre::Math::TWO_PI),
                             far ? 10 : 0);
        const Vertex& vertex = geometry.vertices[index];
        EXPECT_TRUE(vertex.position.positionEquals(start + offset)) << index;
        EXPECT_TRUE(vertex.normal.positionEquals(offset.normalisedCopy())) << index;
        EXPECT_EQ(vertex.uv, Vector2(turn, far ? 0 : 1)) << index;
    }
}

TEST_F(Tubes, EverySegmentIsWrappedInOutwardTriangles) {
    // The segments run backwards along Z, along X and aslant, each 10 long: the last is the root
    // of 6 * 6 + 8 * 8. One expected area therefore fits them all.
    const std::vector<Vector3> points = {{0, 0, 0}, {0, 0, -10}, {10, 0, -10}, {16, 8, -10}};
    const auto tubes = along(points, 4);
    const Geometry geometry(build(*tubes));

    constexpr size_t IndicesPerSegment = 10 * 3;
    ASSERT_EQ(geometry.indices.size(), 3 * IndicesPerSegment);
    float outwardArea[3] = {};
    for (size_t first = 0; first < geometry.indices.size(); first += 3) {
        const auto corner = [&](size_t which) {
            return geometry.vertices.at(geometry.indices[first + which]).position;
        };
        const size_t segment = first / IndicesPerSegment;
        const Vector3 normal = (corner(1) - corner(0)).crossProduct(corner(2) - corner(0));
        // A triangle counts as positive if its winding faces away from the segment's start and as
        // negative otherwise, so one turned inwards lowers the sum by twice its area of about
        // 14.1.
        outwardArea[segment] += std::copysign(normal.length() / 2, normal.dotProduct(corner(0) - points[segment]));
    }
    for (const float area : outwardArea)
        EXPECT_NEAR(area, 4 * std::sqrt(8.0f) * 10, 0.01f);
}

TEST_F(Tubes, ASegmentOfLengthZeroIsARing) {
    // Equal points give no direction to normalise, so both rings must still get a radius of 2 and
    // normals without NaN.
    const auto tubes = along({{1, 2, 3}, {1, 2, 3}});
    const Geometry geometry(build(*tubes));
    ASSERT_EQ(geometry.vertices.size(), 34u);
    for (const Vertex& vertex : geometry.vertices) {
        EXPECT_NEAR(vertex.position.distance({1, 2, 3}), 2, 0.001f);
        EXPECT_FALSE(vertex.normal.isNaN());
    }
}

TEST_F(Tubes, NothingIsBuiltWithoutASegmentOrASide) {
    // Nothing was created yet, so the update has no object to fill and must simply return.
    along({{0, 0, 0}, {1, 0, 0}})->_update(false, false);
    EXPECT_TRUE(build(*along({{0, 0, 0}}))->getSections().empty());
    EXPECT_TRUE(build(*along({{0, 0, 0}, {1, 0, 0}}, 0))->getSections().empty());
}

TEST_F(Tubes, ItIsCreatedOnceAndADynamicOneIsUpdatedInPlace) {
    const auto tubes = along({{0, 0, 0}, {0, 0, 1}, {0, 0, 5}});
    const Ogre::ManualObject* object = build(*tubes, true);
    // Only 0 to 2 are valid, so removing point 3 has no effect. Removing point 1 leaves one
    // segment from 0 to 5.
    tubes->removePoint(3);
    tubes->removePoint(1);
    // A second createTubes() returns the existing object without rebuilding it: it still has 2 *
    // 34 = 68 vertices until _update() brings it to 34.
    EXPECT_EQ(build(*tubes), object);
    EXPECT_EQ(Geometry(object).vertices.size(), 68u);

    tubes->_update(false, false);
    EXPECT_EQ(object->getSections().size(), 1u);
    ASSERT_EQ(Geometry(object).vertices.size(), 34u);
    EXPECT_FLOAT_EQ(Geometry(object).vertices.back().position.z, 5);
}

TEST_F(Tubes, MaterialsAreSharedOrClonedAndEverythingOwnedIsRemoved) {
    const struct {
        std::string asked;
        bool unique;
        std::string used;
    } cases[] = {
        {"BulletMat", false, "BulletMat"},
        {"BulletMat", true, "BulletMat_Tube"},
        {"Missing", false, "BaseWhite"},
        {"Missing", true, "Missing_Tube"},
    };
    for (const auto& [asked, unique, used] : cases) {
        auto tubes = along({{0, 0, -10}, {5, 0, -10}});
        const Ogre::ManualObject* object = tubes->createTubes("Tube", asked, unique, false, true, true);
        auto* section = object->getSections().at(0);
        EXPECT_EQ(section->getMaterial()->getName(), used);
        EXPECT_EQ(section->getRenderOperation()->vertexData->vertexDeclaration->getElementCount(), 1u);
        renderFrames();

        tubes->_destroy();
        // The destructor runs after an explicit _destroy(), so cleaning up twice must do no harm.
        tubes.reset();
        EXPECT_FALSE(sceneMgr->hasManualObject("Tube"));
        EXPECT_FALSE(sceneMgr->hasSceneNode("TubeNode"));
        // The clone goes with its tubes, while a shared material has to stay for others.
        EXPECT_EQ(Ogre::MaterialManager::getSingleton().resourceExists(used, Ogre::RGN_AUTODETECT), !unique) << used;
    }
}
