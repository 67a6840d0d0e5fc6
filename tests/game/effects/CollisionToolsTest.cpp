/*
 * Casts rays and moves at small scenes and compares the hits with distances worked out by hand or
 * by testing a mesh's triangles one by one. A case places cubes through the fixture, casts through
 * its tool object, and reads the hit point, entity and distance back from fixture fields that the
 * next cast overwrites. The later cases skip the scene: they build meshes straight from hardware
 * buffers and spell out the extracted triangles as a string of digits. Scene nodes must be updated
 * by hand after a change, because most cases cast without rendering a frame.
 */
#include "game/effects/CollisionTools.h"

#include "game/world/QuelmTerrain.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreStaticGeometry.h>
#include <OgreSubMesh.h>
#include <gmock/gmock.h>

namespace {

using Ogre::RenderOperation;
using Ogre::Vector3;

// Sets all mask bits, so an object with any query flag at all passes the filter.
constexpr unsigned All = ~0u;

class CollisionToolsTest : public EngineTest {
protected:
    /// A cube, 100 units wide at scale 1.
    Ogre::Entity* addCube(const Vector3& centre, const Vector3& scale = Vector3::UNIT_SCALE, float yaw = 0) {
        Ogre::Entity* cube = sceneMgr->createEntity(Ogre::SceneManager::PT_CUBE);
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode(centre);
        node->setScale(scale);
        node->yaw(Ogre::Degree(yaw));
        node->attachObject(cube);
        // Brings the node's derived transform and the cube's world bounds up to date, since no
        // frame is rendered before the cast. A ray query would otherwise work with the old bounds.
        sceneMgr->_updateSceneGraph(camera);
        return cube;
    }

    // Casts along negative z and leaves the result in point, target and distance, so a test must
    // read these before it casts again.
    bool castAhead(const Vector3& from, unsigned queryMask = All) {
        return tools.raycastFromPoint(from, Vector3::NEGATIVE_UNIT_Z, point, target, distance, 0, queryMask);
    }

    // Built while the fixture is being constructed, so the base class constructor must already
    // have set sceneMgr; doing that in SetUp would be too late.
    MOC::CollisionTools tools{sceneMgr};
    Vector3 point = Vector3::ZERO;
    Ogre::Entity* target = nullptr;
    float distance = 0;
};

// The cube turned by 45 degrees has corners 70.711 from its centre, so its box begins at z =
// -129.289, in front of the small cube's face at -145. At x = 60 its real surface lies further
// back, at -200 + (70.711 - 60) = -189.289. Picking by box would give the turned cube, picking by
// triangle gives the small one.
TEST_F(CollisionToolsTest, HitsTheNearestTriangleNotTheNearestBox) {
    Ogre::Entity* turned = addCube({0, 0, -200}, Vector3::UNIT_SCALE, 45);
    Ogre::Entity* small = addCube({60, 0, -150}, Vector3(0.1f));
    small->setQueryFlags(2);
    turned->setQueryFlags(1);

    ASSERT_TRUE(castAhead({60, 1, 0}));
    EXPECT_EQ(target, small);
    EXPECT_NEAR(distance, 145, 1e-3);
    EXPECT_TRUE(point.positionEquals({60, 1, -145}));

    // The tool must still work after it has renewed its query. Mask 1 then shares no bit with the
    // small cube's flag 2, so the ray passes through to the turned cube.
    ASSERT_TRUE(tools.ReInitSceneQuery());
    ASSERT_TRUE(castAhead({60, 1, 0}, 1));
    EXPECT_EQ(target, turned);
    EXPECT_NEAR(distance, 200 - (70.711 - 60), 1e-2);
}

TEST_F(CollisionToolsTest, MissesBoxCornersBackFacesAndStaticGeometry) {
    Ogre::Entity* turned = addCube({0, 0, -200}, Vector3::UNIT_SCALE, 45);
    Ogre::StaticGeometry* geometry = sceneMgr->createStaticGeometry("rocks");
    geometry->addEntity(turned, {500, 0, -200});
    geometry->build();
    renderFrames();

    // The first ray starts at z = -260, inside the turned cube's box (which reaches to -270.711)
    // but behind its surface at x = 60. The second starts inside the cube and meets only the backs
    // of its faces. The third points at the copy in the static geometry, which is no entity that
    // could be returned.
    for (const Vector3& from : {Vector3(60, 0, -260), Vector3(1, 1, -200), Vector3(500, 1, 0)}) {
        // Starts from a non-null target, so that the null checked below must come from the failed
        // cast itself.
        target = turned;
        EXPECT_FALSE(castAhead(from)) << from;
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(point, Vector3::ZERO);
    }
}

// Guards against triangles kept from an earlier transform. Each expected distance is the depth of
// the centre minus 50 times the scale: at depth 300 and scale 2 that is 300 - 100 = 200. The last
// row returns to the first transform, so going back must be noticed too.
TEST_F(CollisionToolsTest, FollowsAnEntityThatMovesTurnsOrGrows) {
    Ogre::Entity* cube = addCube({0, 0, -200});
    Ogre::SceneNode* node = cube->getParentSceneNode();
    const struct {
        Vector3 position;
        float scale;
        float hitAt;
    } places[] = {{{0, 0, -200}, 1, 150}, {{0, 0, -300}, 1, 250}, {{0, 0, -300}, 2, 200}, {{0, 0, -200}, 1, 150}};
    for (const auto& place : places) {
        node->setPosition(place.position);
        node->setScale(Vector3(place.scale));
        sceneMgr->_updateSceneGraph(camera);
        ASSERT_TRUE(castAhead({0, 1, 0})) << place.position;
        EXPECT_NEAR(distance, place.hitAt, 1e-3) << place.position;
    }
    // Changes the orientation alone, with position and scale as in the last row. The cube now
    // turns an edge to the ray, 70.711 in front of its centre instead of 50.
    node->yaw(Ogre::Degree(45));
    sceneMgr->_updateSceneGraph(camera);
    ASSERT_TRUE(castAhead({0, 1, 0}));
    EXPECT_NEAR(distance, 200 - 70.711, 1e-2);
}

// Uses a plain search through the world-space triangles as the reference for the tool's own
// search. The uneven scale makes the ball an ellipsoid with half axes 50, 25 and 100, so a mistake
// in applying the scale shifts the hits.
TEST_F(CollisionToolsTest, FindsTheHitThatTestingEveryTriangleFinds) {
    const Vector3 centre(10, -20, -300);
    const Ogre::Entity* ball = sceneMgr->createEntity(Ogre::SceneManager::PT_SPHERE);
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode(centre);
    node->setScale(1, 0.5f, 2);
    node->attachObject(const_cast<Ogre::Entity*>(ball));
    sceneMgr->_updateSceneGraph(camera);

    unsigned vertexCount = 0, indexCount = 0;
    Vector3* vertices = nullptr;
    unsigned* indices = nullptr;
    MOC::CollisionTools::GetMeshInformation(ball->getMesh(), vertexCount, vertices, indexCount, indices, centre,
                                            node->getOrientation(), node->getScale());
    ASSERT_GT(indexCount, 3u * 100);
    // Returns the smallest distance at which the ray enters a front face, or -1 for a miss; a
    // distance of 0 still counts as a hit. The two flags accept front faces and reject back faces,
    // as the tool is expected to do.
    const auto nearestOfAll = [&](const Ogre::Ray& ray) {
        float nearest = -1;
        for (unsigned i = 0; i < indexCount; i += 3) {
            const auto [hit, at] = Ogre::Math::intersects(ray, vertices[indices[i]], vertices[indices[i + 1]],
                                                          vertices[indices[i + 2]], true, false);
            if (hit && (nearest < 0 || at < nearest))
                nearest = at;
        }
        return nearest;
    };

    int hits = 0;
    for (float a = -60; a <= 60; a += 6.5f) {
        for (float b = -60; b <= 60; b += 6.5f) {
            // The first two rays come from outside, along z and y, and miss near the edges of the
            // grid. The third starts inside the ball even at the corners of the grid, as (30/50)²
            // + (60/100)² = 0.72 is below 1, so it sees only back faces and should miss.
            for (const Ogre::Ray& ray :
                 {Ogre::Ray(centre + Vector3(a, b, 200), Vector3::NEGATIVE_UNIT_Z),
                  Ogre::Ray(centre + Vector3(a, 100, b), Vector3::NEGATIVE_UNIT_Y),
                  Ogre::Ray(centre + Vector3(a * 0.5f, 0, b), Vector3(1, 0.5f, -0.25f).normalisedCopy())}) {
                const float expected = nearestOfAll(ray);
                const bool hit = tools.raycast(ray, point, target, distance, All, All);
                ASSERT_EQ(hit, expected >= 0) << ray.getOrigin();
                if (hit) {
                    EXPECT_FLOAT_EQ(distance, expected) << ray.getOrigin();
                    ++hits;
                }
            }
        }
    }
    // Without this the test could pass on misses alone.
    EXPECT_GT(hits, 300);
    // GetMeshInformation allocates both arrays and leaves it to the caller to free them.
    delete[] vertices;
    delete[] indices;
}

TEST_F(CollisionToolsTest, CastsThroughAPixelOfTheWindow) {
    const Ogre::Entity* cube = addCube({0, 0, -500});
    Ogre::MovableObject* object = nullptr;
    // Pixel (400, 300) is the middle of the window, so the ray runs straight ahead to the face at
    // -500 + 50 = -450. This call takes the overload that reports a movable object, the one below
    // reports an entity.
    ASSERT_TRUE(tools.raycastFromCamera(window, camera, {400, 300}, point, object, distance, All, All));
    EXPECT_EQ(object, cube);
    EXPECT_TRUE(point.positionEquals({0, 0, -450}, 0.1f)) << point;

    ASSERT_TRUE(tools.raycastFromCamera(window, camera, {440, 280}, point, target, distance, All, All));
    // The pixel is 40 to the right of the middle and 20 above it, hence x is twice y. Rows count
    // downwards, so row 280 must give a positive y.
    EXPECT_NEAR(point.x, 2 * point.y, 0.1);
    EXPECT_GT(point.y, 0);
}

TEST_F(CollisionToolsTest, AMoveCollidesUpToTheRadiusBeyondItsEnd) {
    addCube({0, 0, -150});
    // The cube's face is at z = -100 and the radius is 2.5. A move ending at -97.5 just reaches
    // it, one ending at -97.4 stops at -99.9. Moving away, or not moving, does not collide however
    // close the face is. The -1 passed below lowers the tested line: a height of 50.5 becomes
    // 49.5, under the cube's top at 50, while 51.5 becomes 50.5 and passes over.
    const struct {
        Vector3 from, to;
        bool collides;
    } moves[] = {
        {{1, 0, -90}, {1, 0, -97.5f}, true},       {{1, 0, -90}, {1, 0, -97.4f}, false},
        {{1, 0, -90}, {1, 0, -400}, true},         {{1, 0, -99}, {1, 0, -98}, false},
        {{1, 0, -99.9f}, {1, 0, -99.9f}, false},   {{1, 50.5f, -90}, {1, 50.5f, -99}, true},
        {{1, 51.5f, -90}, {1, 51.5f, -99}, false},
    };
    for (const auto& move : moves)
        EXPECT_EQ(tools.collidesWithEntity(move.from, move.to, 2.5f, -1, All, All), move.collides) << move.to;
}

TEST_F(CollisionToolsTest, StandsANodeOnTheHighestGround) {
    sceneMgr->createLight("Sun");
    const QuelmTerrain terrain(sceneMgr, Vector3::ZERO);
    MOC::CollisionTools outdoors(sceneMgr, &terrain);
    // Added to the ground height that is found: the first cube's top at 350 + 50 = 400 puts the
    // node at 410.
    outdoors.setHeightAdjust(10);
    addCube({0, 350, 0});
    addCube({200, -100, 0});

    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode();
    node->yaw(Ogre::Degree(-90));
    const auto standAt = [&](float x, bool terrainCheck, bool gridCheck) {
        // Starts from 500 each time, above both cubes, because the previous call has moved the
        // node down.
        node->setPosition(x, 500, 1);
        outdoors.calculateY(node, terrainCheck, gridCheck, 2, All);
        EXPECT_EQ(node->getPosition().x, x);
        return node->getPosition().y;
    };
    EXPECT_NEAR(standAt(0, true, true), 410, 1e-3);
    // x = 51 is 1 unit past the cube's edge at 50. With the grid check, points up to 2 units away
    // count as well and find the top; without it the node drops to the base height 0 plus 10.
    EXPECT_NEAR(standAt(51, false, true), 410, 1e-3);
    EXPECT_NEAR(standAt(51, false, false), 10, 1e-3);
    // The second cube's top is at -50. With the terrain check off it counts although it lies below
    // 0; with the check on, the higher terrain wins.
    EXPECT_NEAR(standAt(200, false, true), -40, 1e-3);
    EXPECT_NEAR(standAt(200, true, true), terrain.GetElevationAtPos({200, 0, 1}) + 10, 1e-3);

    // Without a terrain, and in a scene without world geometry, the ground lies at 0.
    node->setPosition(200, 500, 1);
    // The second cube is still below the node, but its top at -50 is lower than 0. No height
    // adjustment was set on this tool, so the result is exactly 0.
    tools.calculateY(node, true, true, 2, All);
    EXPECT_EQ(node->getPosition().y, 0);
}

Ogre::MeshPtr emptyMesh(char const* name) {
    // The mesh manager refuses a name it already holds, so each call needs a different one.
    const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    mesh->load(); // Only a loaded mesh frees its submeshes.
    return mesh;
}

/// Vertices at x = 0, 1, 2 ... in a buffer of six, with something else ahead of each position.
Ogre::VertexData* newVertices(size_t start, size_t count) {
    // Owned by the mesh or submesh it is assigned to, which frees it.
    auto* data = new Ogre::VertexData();
    data->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT1, Ogre::VES_TEXTURE_COORDINATES);
    data->vertexDeclaration->addElement(0, 4, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    // One vertex takes 16 bytes: 4 for the texture coordinate, then 12 for the position. The
    // shadow copy requested by the last argument allows a write-only buffer to be read back.
    const auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        16, 6, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    for (size_t i = 0; i < 6; ++i) {
        const float vertex[] = {-1, float(i), 0, 0};
        buffer->writeData(i * sizeof vertex, sizeof vertex, vertex);
    }
    data->vertexBufferBinding->setBinding(0, buffer);
    // Start and count are taken as given, so a case can claim more vertices than the six in the
    // buffer.
    data->vertexStart = start;
    data->vertexCount = count;
    return data;
}

// The buffer is sized by the indices passed in, while start and count are stored unchecked and may
// reach past its end.
template <class Index>
void setIndices(Ogre::SubMesh& submesh, const std::vector<Index>& indices, size_t start, size_t count) {
    const auto type = sizeof(Index) == 2 ? Ogre::HardwareIndexBuffer::IT_16BIT : Ogre::HardwareIndexBuffer::IT_32BIT;
    submesh.indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        type, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    submesh.indexData->indexBuffer->writeData(0, indices.size() * sizeof(Index), indices.data());
    submesh.indexData->indexStart = start;
    submesh.indexData->indexCount = count;
}

/// The x of each corner of each triangle, as digits.
std::string cornersOf(const Ogre::MeshPtr& mesh, unsigned* vertexCount = nullptr) {
    unsigned vertex_count = 0, index_count = 0;
    Vector3* vertices = nullptr;
    unsigned* indices = nullptr;
    MOC::CollisionTools::GetMeshInformation(mesh, vertex_count, vertices, index_count, indices, Vector3::ZERO,
                                            Ogre::Quaternion::IDENTITY, Vector3::UNIT_SCALE);
    std::string corners;
    // The x of a vertex is its place in the buffer, 0 to 5, so one digit names it. A "?" marks an
    // index outside the returned vertices, which must not be used to read the array.
    for (unsigned i = 0; i < index_count; ++i)
        corners += indices[i] < vertex_count ? std::to_string(int(vertices[indices[i]].x)) : "?";
    delete[] vertices;
    delete[] indices;
    if (vertexCount)
        *vertexCount = vertex_count;
    return corners;
}

TEST_F(CollisionToolsTest, ReadsUnusualMeshesWithinTheirBuffers) {
    // In "starts", the vertices are 2, 3, 4 and the indices from place 2 on are 2, 1, 0, which
    // gives "432". An incomplete triangle at the end is dropped, counts are cut to what the
    // buffers hold, and a triangle with an index out of range is left out without losing the next.
    // The strip's second triangle is 213 rather than 123, so that it faces the same way as the
    // first.
    const struct {
        char const* name;
        size_t vertexStart, vertexCount;
        std::vector<Ogre::uint16> indices;
        size_t indexStart, indexCount;
        RenderOperation::OperationType type;
        char const* corners;
    } cases[] = {
        {"no index buffer", 1, 4, {}, 0, 0, RenderOperation::OT_TRIANGLE_LIST, "123"},
        {"starts", 2, 3, {0, 0, 2, 1, 0}, 2, 3, RenderOperation::OT_TRIANGLE_LIST, "432"},
        {"odd count", 0, 6, {0, 1, 2, 3, 4}, 0, 5, RenderOperation::OT_TRIANGLE_LIST, "012"},
        {"counts beyond the buffers", 3, 60, {0, 1, 2, 1}, 0, 60, RenderOperation::OT_TRIANGLE_LIST, "345"},
        {"starts beyond the buffers", 9, 3, {0, 1, 2}, 9, 3, RenderOperation::OT_TRIANGLE_LIST, ""},
        {"index beyond the vertices", 0, 4, {0, 1, 4, 1, 2, 3}, 0, 6, RenderOperation::OT_TRIANGLE_LIST, "123"},
        {"strip", 0, 4, {}, 0, 0, RenderOperation::OT_TRIANGLE_STRIP, "012213"},
        {"fan", 0, 4, {}, 0, 0, RenderOperation::OT_TRIANGLE_FAN, "012023"},
        {"lines", 0, 6, {}, 0, 0, RenderOperation::OT_LINE_LIST, ""},
    };
    for (const auto& c : cases) {
        const Ogre::MeshPtr mesh = emptyMesh(c.name);
        Ogre::SubMesh& submesh = *mesh->createSubMesh();
        submesh.useSharedVertices = false;
        submesh.vertexData = newVertices(c.vertexStart, c.vertexCount);
        submesh.operationType = c.type;
        // Cases without indices get no index buffer; their vertices are then taken in order.
        if (!c.indices.empty())
            setIndices(submesh, c.indices, c.indexStart, c.indexCount);
        EXPECT_EQ(cornersOf(mesh), c.corners) << c.name;
    }
}

TEST_F(CollisionToolsTest, CountsSharedVerticesOnce) {
    const Ogre::MeshPtr mesh = emptyMesh("mixed");
    mesh->sharedVertexData = newVertices(0, 4);
    // The shared vertices have x 0 to 3 and the submesh's own have 3 to 5, so indices 2, 1, 0 read
    // "543" from own and "210" from shared data. Alternating them shows whether each submesh's
    // indices are shifted to the right block.
    for (const bool shared : {false, true, false, true}) {
        Ogre::SubMesh& submesh = *mesh->createSubMesh();
        submesh.useSharedVertices = shared;
        submesh.vertexData = shared ? nullptr : newVertices(3, 3);
        setIndices<Ogre::uint32>(submesh, {2, 1, 0}, 0, 3);
    }
    unsigned vertexCount = 0;
    EXPECT_EQ(cornersOf(mesh, &vertexCount), "543210543210");
    // 4 shared vertices plus 3 for each of two submeshes; storing the shared block twice would
    // give 14.
    EXPECT_EQ(vertexCount, 10u);
}

} // namespace
