/*
 * Casts rays at the triangles of entities, not just at their boxes, and builds move tests and
 * ground heights on the hits. Entity casts end in castWithin: the scene query lists the boxes hit,
 * nearest first, WorldMeshCache supplies each entity's triangles in world space, and nearestHit
 * narrows these down by runs before frontHit tests single triangles. The casts share one query
 * object and set its ray and masks anew, so one must be done with its results before the next
 * begins. World geometry has a query of its own.
 */
#include "game/effects/CollisionTools.h"

#include "game/core/Deprecated.h"
#include "game/world/QuelmTerrain.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace MOC {
namespace {

/// How many of `count` elements from `start` on a buffer of `size` elements really holds.
size_t countWithin(size_t size, size_t start, size_t count) {
    // Tests start first because size - start would wrap round to a huge number for a start beyond
    // the end. A buffer of 10 asked for 5 from 8 gives 2; asked from 12 it gives 0.
    return start < size ? std::min(count, size - start) : 0;
}

/// A submesh's indices; one without an index buffer draws its vertices in order.
std::vector<unsigned> readIndices(const Ogre::IndexData* data, size_t vertexCount) {
    if (!data || !data->indexBuffer) {
        std::vector<unsigned> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0u);
        return indices;
    }
    const size_t count = countWithin(data->indexBuffer->getNumIndexes(), data->indexStart, data->indexCount);
    if (count == 0)
        return {};
    const Ogre::HardwareBufferLockGuard lock(data->indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const auto copyFrom = [&](const auto* first) {
        return std::vector<unsigned>(first + data->indexStart, first + data->indexStart + count);
    };
    if (data->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
        return copyFrom(static_cast<const Ogre::uint32*>(lock.pData));
    return copyFrom(static_cast<const Ogre::uint16*>(lock.pData));
}

bool isFinite(const Ogre::Vector3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// A point or a direction in double precision.
struct Exact {
    explicit Exact(const Ogre::Vector3& v) : at{v.x, v.y, v.z} {}
    Exact(double x, double y, double z) : at{x, y, z} {}

    double operator[](size_t axis) const { return at[axis]; }
    Exact operator-(const Exact& other) const { return {at[0] - other[0], at[1] - other[1], at[2] - other[2]}; }
    double dot(const Exact& other) const { return at[0] * other[0] + at[1] * other[1] + at[2] * other[2]; }
    Exact cross(const Exact& other) const {
        return {at[1] * other[2] - at[2] * other[1], at[2] * other[0] - at[0] * other[2],
                at[0] * other[1] - at[1] * other[0]};
    }

    double at[3];
};

/// Whether a point of the triangle's plane, given from its corner, lies inside the triangle of those two sides, with a
/// small tolerance. It is tested in the plane of the two axes along which the triangle is widest.
bool inTriangle(const Exact& fromCorner, const Exact& side1, const Exact& side2, const Exact& normal) {
    // Drops the axis along which the normal is longest, since the triangle's projection along it
    // has the largest area. A normal of (0, 0, 1) leaves i0 = 1 and i1 = 0, so the test runs in y
    // and x.
    size_t i0 = 1, i1 = 2;
    const double n0 = std::abs(normal[0]), n1 = std::abs(normal[1]), n2 = std::abs(normal[2]);
    if (n1 > n2) {
        if (n1 > n0)
            i0 = 0;
    } else if (n2 > n0) {
        i1 = 0;
    }
    const double u0 = fromCorner[i0];
    const double v0 = fromCorner[i1];
    // alpha / area and beta / area are the shares of side1 and side2 that add up to the point;
    // comparing with area spares the division. With side1 (4, 0, 0), side2 (0, 4, 0) and the point
    // (1, 1, 0), alpha and beta are -4 and area is -16: a quarter of each side, so inside.
    const double alpha = u0 * side2[i1] - side2[i0] * v0;
    const double beta = side1[i0] * v0 - u0 * side1[i1];
    const double area = side1[i0] * side2[i1] - side2[i0] * side1[i1];
    // The sign is opposite to the area's, which widens the triangle outwards in both branches
    // below, so that a ray at an edge shared by two triangles doesn't slip between them. The
    // area's own sign changes with the winding and the axes kept.
    const double tolerance = -1e-6 * area;
    return area > 0 ? alpha >= tolerance && beta >= tolerance && alpha + beta <= area - tolerance
                    : alpha <= tolerance && beta <= tolerance && alpha + beta >= area - tolerance;
}

/// Where a ray meets the front of a triangle, as the engine's own test finds it, but reckoned in double precision.
/// In single precision the normal of a triangle with sides beyond 1.8e19 overflows: the distance then comes out as
/// NaN, and a NaN passes every test of the engine's as a hit. Here the numbers of any finite triangle stay finite,
/// and a hit counts only when its distance and point can be held.
std::optional<float> frontHit(const Ogre::Ray& ray, const Ogre::Vector3& a, const Ogre::Vector3& b,
                              const Ogre::Vector3& c) {
    const Exact origin(ray.getOrigin());
    const Exact direction(ray.getDirection());
    const Exact corner(a);
    const Exact side1 = Exact(b) - corner;
    const Exact side2 = Exact(c) - corner;
    const Exact normal = side1.cross(side2);

    // Negative when the ray runs against the normal. The normal isn't scaled to length one, so
    // this grows with the triangle's area too.
    const double facing = normal.dot(direction);
    if (!(facing < -std::numeric_limits<float>::epsilon())) // its back, along it, or not a number
        return std::nullopt;
    // Counted in lengths of the direction vector. For a triangle at z = 0 with the normal (0, 0,
    // 1) and a ray from z = 5 along (0, 0, -1) this is -5 / -1 = 5. A plane behind the origin
    // gives a negative value, and the negated test below turns NaN away as well.
    const double along = normal.dot(corner - origin) / facing;
    if (!(along >= 0))
        return std::nullopt;
    const Exact point(along * direction[0] + origin[0], along * direction[1] + origin[1],
                      along * direction[2] + origin[2]);
    const auto distance = static_cast<float>(along);
    // The inside test uses the double-precision point, but callers get floats, so the distance and
    // ray.getPoint(distance), which raycast hands out as its result, must both be finite.
    if (!inTriangle(point - corner, side1, side2, normal) || !std::isfinite(distance) ||
        !isFinite(ray.getPoint(distance)))
        return std::nullopt;
    return distance;
}

/// The triangles of a mesh in world space.
class WorldMesh {
public:
    // Shared vertices are copied once, when the first submesh that uses them comes up, and later
    // ones reuse that range. groupTriangles must come last, because it reads the finished vertices
    // and indices.
    WorldMesh(const Ogre::Mesh& mesh, const Ogre::Affine3& toWorld) : mToWorld(toWorld) {
        std::optional<Range> shared;
        for (const Ogre::SubMesh* submesh : mesh.getSubMeshes()) {
            if (submesh->useSharedVertices && !shared)
                shared = addVertices(mesh.sharedVertexData);
            addTriangles(*submesh, submesh->useSharedVertices ? *shared : addVertices(submesh->vertexData));
        }
        groupTriangles();
    }

    /// The distance to the nearest triangle that faces the ray.
    std::optional<float> nearestHit(const Ogre::Ray& ray) const {
        std::optional<float> nearest;
        for (const Run& run : mRuns) {
            const auto [crosses, entry] = Ogre::Math::intersects(ray, run.box);
            // Runs are in index order, not sorted by distance, so a run that begins beyond the
            // best hit is skipped and the search goes on: a later one can still be nearer.
            if (!crosses || (nearest && entry > *nearest))
                continue;
            for (size_t i = run.first; i < run.end; i += 3) {
                const std::optional<float> distance =
                    frontHit(ray, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
                if (distance && (!nearest || *distance < *nearest))
                    nearest = distance;
            }
        }
        return nearest;
    }

    std::vector<Ogre::Vector3> vertices;
    std::vector<unsigned> indices;

private:
    // Where one block of vertices lies in the vertices list. The empty range stands for data that
    // couldn't be read: no index is below its count, so addTriangles adds nothing.
    struct Range {
        unsigned first = 0;
        unsigned count = 0;
    };

    /// Triangles that follow each other in the index list, and a box around them.
    struct Run {
        Ogre::AxisAlignedBox box;
        size_t first;
        size_t end;
    };

    Range addVertices(const Ogre::VertexData* data) {
        const Ogre::VertexElement* element =
            data ? data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION) : nullptr;
        if (!element || element->getType() != Ogre::VET_FLOAT3)
            return {};
        const Ogre::HardwareVertexBufferSharedPtr& buffer = data->vertexBufferBinding->getBuffer(element->getSource());
        const size_t count = countWithin(buffer->getNumVertices(), data->vertexStart, data->vertexCount);
        if (count == 0)
            return {};

        const Range range{static_cast<unsigned>(vertices.size()), static_cast<unsigned>(count)};
        const Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        char const* firstPosition = static_cast<char const*>(lock.pData) + element->getOffset();
        const size_t stride = buffer->getVertexSize();
        vertices.resize(range.first + count);
        for (size_t i = 0; i < count; ++i) {
            // Positions may be interleaved with other data, hence the stride in bytes. With an
            // offset of 12, a stride of 32 and a vertexStart of 10, the first position is read at
            // byte 12 + 320 = 332.
            const auto* local = reinterpret_cast<const float*>(firstPosition + (data->vertexStart + i) * stride);
            vertices[range.first + i] = mToWorld * Ogre::Vector3(local[0], local[1], local[2]);
        }
        return range;
    }

    void addTriangles(const Ogre::SubMesh& submesh, Range range) {
        const std::vector<unsigned> list = readIndices(submesh.indexData, range.count);
        const auto add = [&](size_t a, size_t b, size_t c) {
            // The list's numbers count from the submesh's own first vertex, so they are checked
            // against its count and then shifted. In a range of 4 vertices from 100, the indices
            // 0, 1, 2 become 100, 101, 102, while a triangle with index 4 is dropped whole.
            if (std::max({list[a], list[b], list[c]}) >= range.count)
                return;
            indices.push_back(range.first + list[a]);
            indices.push_back(range.first + list[b]);
            indices.push_back(range.first + list[c]);
        };
        indices.reserve(indices.size() + list.size());
        const Ogre::RenderOperation::OperationType type = submesh.operationType;
        for (size_t last = 2; last < list.size(); ++last) {
            if (type == Ogre::RenderOperation::OT_TRIANGLE_LIST && last % 3 == 2)
                add(last - 2, last - 1, last);
            else if (type == Ogre::RenderOperation::OT_TRIANGLE_STRIP) // Every other triangle runs the other way round.
                add(last - 2 + last % 2, last - 1 - last % 2, last);
            else if (type == Ogre::RenderOperation::OT_TRIANGLE_FAN)
                add(0, last - 1, last);
        }
    }

    /// Triangles that follow each other mostly lie side by side, so that a ray passes most runs of them by.
    void groupTriangles() {
        // Must stay a multiple of three, or a triangle would be split between runs. 250 triangles
        // make 750 indices: seven full runs of 96 and one of 78, which is 26 triangles.
        constexpr size_t RunLength = 3 * 32;
        for (size_t first = 0; first < indices.size(); first += RunLength) {
            Run run{{}, first, std::min(first + RunLength, indices.size())};
            for (size_t i = run.first; i < run.end; ++i)
                run.box.merge(vertices[indices[i]]);
            run.box = widened(run.box);
            mRuns.push_back(run);
        }
    }

    /// The box test rounds otherwise than the triangle test, so a ray along a box's face could miss the box but hit a
    /// triangle in it.
    static Ogre::AxisAlignedBox widened(const Ogre::AxisAlignedBox& box) {
        // Float spacing grows with the coordinates, so a fixed margin alone would be lost in
        // rounding far from the origin. A largest coordinate of 2000 gives 0.01 + 0.02 = 0.03.
        constexpr float Margin = 0.01f;
        constexpr float RelativeMargin = 1e-5f;
        const Ogre::Vector3 low = box.getMinimum();
        const Ogre::Vector3 high = box.getMaximum();
        float magnitude = 0;
        for (size_t axis = 0; axis < 3; ++axis)
            magnitude = std::max({magnitude, std::abs(low[axis]), std::abs(high[axis])});
        const Ogre::Vector3 margin(Margin + RelativeMargin * magnitude);
        return {low - margin, high + margin};
    }

    Ogre::Affine3 mToWorld;
    std::vector<Run> mRuns;
};

Ogre::Ray rayThroughPixel(const Ogre::RenderWindow& window, const Ogre::Camera& camera, const Ogre::Vector2& pixel) {
    return camera.getCameraToViewportRay(pixel.x / static_cast<float>(window.getWidth()),
                                         pixel.y / static_cast<float>(window.getHeight()));
}

template <class Element>
Element* newArrayOf(const std::vector<Element>& elements) {
    auto* copy = new Element[elements.size()];
    std::copy(elements.begin(), elements.end(), copy);
    return copy;
}

} // namespace

/// Copying a mesh to world space takes much longer than testing a ray against the copy, so each entity's copy is kept
/// for as long as the entity stays where it is with the same mesh. Another entity in the same place may inherit it, if
/// its mesh is the same too.
class WorldMeshCache {
public:
    // The entity must be attached to a node, since its transform is read from there. The reference
    // holds until this entity's copy is rebuilt or the cache is cleared; entries added for other
    // entities don't move it.
    const WorldMesh& of(const Ogre::Entity& entity) {
        const Ogre::Mesh& mesh = *entity.getMesh();
        const Ogre::Affine3& toWorld = entity.getParentNode()->_getFullTransform();
        Entry& entry = mEntries[&entity];
        // A new entry has no triangles, which is tested first because its other fields mean
        // nothing yet. The address is only a key and may come to belong to a different entity, so
        // the mesh handle, its state count and the transform decide whether the copy still fits.
        if (!entry.triangles || entry.mesh != mesh.getHandle() || entry.meshState != mesh.getStateCount() ||
            entry.toWorld != toWorld)
            entry = {mesh.getHandle(), mesh.getStateCount(), toWorld, std::make_unique<WorldMesh>(mesh, toWorld)};
        return *entry.triangles;
    }

    void clear() { mEntries.clear(); }

private:
    struct Entry {
        Ogre::ResourceHandle mesh = 0;
        size_t meshState = 0;
        Ogre::Affine3 toWorld;
        std::unique_ptr<WorldMesh> triangles;
    };
    std::unordered_map<const Ogre::Entity*, Entry> mEntries;
};

CollisionTools::CollisionTools(Ogre::SceneManager* sceneMgr, const QuelmTerrain* p_QuelmTerrain)
    : mSceneMgr(sceneMgr), mp_QuelmTerrain(p_QuelmTerrain), mMeshes(std::make_unique<WorldMeshCache>()) {
    InitSceneQuery();
}

CollisionTools::CollisionTools(Ogre::SceneManager* sceneMgr)
    : mSceneMgr(sceneMgr), mMeshes(std::make_unique<WorldMeshCache>()) {
    // World geometry gets a separate query, since castWithin narrows the main one to entities and
    // that setting stays on it.
    if (InitSceneQuery())
        mTSMRaySceneQuery = createQuery();
}

// The queries go back to the scene manager that made them, so it must still exist at this point.
CollisionTools::~CollisionTools() {
    destroyQuery(mRaySceneQuery);
    destroyQuery(mTSMRaySceneQuery);
}

Ogre::RaySceneQuery* CollisionTools::createQuery() {
    Ogre::RaySceneQuery* query = mSceneMgr->createRayQuery(Ogre::Ray(), ~0u);
    // Both users count on the order: castWithin stops at the first box too far away, and
    // getTSMHeightAt looks at the front result only.
    if (query)
        query->setSortByDistance(true);
    return query;
}

void CollisionTools::destroyQuery(Ogre::RaySceneQuery*& query) {
    if (query)
        mSceneMgr->destroyQuery(query);
    query = nullptr;
}

bool CollisionTools::InitSceneQuery() {
    destroyQuery(mRaySceneQuery);
    mRaySceneQuery = createQuery();
    return mRaySceneQuery != nullptr;
}

bool CollisionTools::ReInitSceneQuery() {
    // Drops the kept triangles so that the next cast reads the meshes anew; the world geometry
    // query stays as it is.
    mMeshes->clear();
    return InitSceneQuery();
}

/// Like raycast, but passes over the entities whose boxes begin more than `radius` beyond `length`.
bool CollisionTools::castWithin(float radius, float length, const Ogre::Ray& ray, Ogre::Entity*& target,
                                float& closest_distance, unsigned queryMask) {
    target = nullptr;
    if (!mRaySceneQuery)
        return false;
    mRaySceneQuery->setRay(ray);
    mRaySceneQuery->setQueryMask(queryMask);
    mRaySceneQuery->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
    const Ogre::RaySceneQueryResult& boxesHit = mRaySceneQuery->execute();
    if (boxesHit.empty())
        return false;

    // Left at -1 when boxes were hit but no triangle was; without a query or a box the caller's
    // value stays.
    closest_distance = -1;
    for (const Ogre::RaySceneQueryResultEntry& box : boxesHit) {
        // Boxes come nearest first, so the later ones are out too. With length 10 and radius 1 a
        // box at 10.5 is still searched, and one at 11.5 ends the loop. After a hit at 7 a box at
        // 6.5 must be searched, as it may hold a nearer triangle, but one at 8 can't.
        if (box.distance - radius > length || (target && closest_distance < box.distance))
            break;
        if (!box.movable || box.movable->getMovableType() != "Entity")
            continue;
        auto* entity = static_cast<Ogre::Entity*>(box.movable);
        const std::optional<float> distance = mMeshes->of(*entity).nearestHit(ray);
        if (distance && (!target || *distance < closest_distance)) {
            closest_distance = *distance;
            target = entity;
        }
    }
    return target != nullptr;
}

bool CollisionTools::raycast(const Ogre::Ray& ray, Ogre::Vector3& result, Ogre::Entity*& target,
                             float& closest_distance, unsigned, unsigned queryMask) {
    if (!castWithin(0, std::numeric_limits<float>::infinity(), ray, target, closest_distance, queryMask))
        return false;
    result = ray.getPoint(closest_distance);
    return true;
}

bool CollisionTools::raycast(const Ogre::Ray& ray, Ogre::Vector3& result, Ogre::MovableObject*& target,
                             float& closest_distance, unsigned queryTypeMask, unsigned queryMask) {
    Ogre::Entity* entity = nullptr;
    const bool hit = raycast(ray, result, entity, closest_distance, queryTypeMask, queryMask);
    target = entity;
    return hit;
}

bool CollisionTools::raycastFromCamera(Ogre::RenderWindow* rw, Ogre::Camera* camera, const Ogre::Vector2& mousecoords,
                                       Ogre::Vector3& result, Ogre::MovableObject*& target, float& closest_distance,
                                       unsigned queryTypeMask, unsigned queryMask) {
    return raycast(rayThroughPixel(*rw, *camera, mousecoords), result, target, closest_distance, queryTypeMask,
                   queryMask);
}

bool CollisionTools::raycastFromCamera(Ogre::RenderWindow* rw, Ogre::Camera* camera, const Ogre::Vector2& mousecoords,
                                       Ogre::Vector3& result, Ogre::Entity*& target, float& closest_distance,
                                       unsigned queryTypeMask, unsigned queryMask) {
    return raycast(rayThroughPixel(*rw, *camera, mousecoords), result, target, closest_distance, queryTypeMask,
                   queryMask);
}

bool CollisionTools::raycastFromPoint(const Ogre::Vector3& point, const Ogre::Vector3& normal, Ogre::Vector3& result,
                                      Ogre::MovableObject*& target, float& closest_distance, unsigned queryTypeMask,
                                      unsigned queryMask) {
    // The ray keeps normal at the length it was given, and distances count in that length: with
    // (0, -2, 0) a surface 10 below the point is at distance 5.
    return raycast(Ogre::Ray(point, normal), result, target, closest_distance, queryTypeMask, queryMask);
}

bool CollisionTools::raycastFromPoint(const Ogre::Vector3& point, const Ogre::Vector3& normal, Ogre::Vector3& result,
                                      Ogre::Entity*& target, float& closest_distance, unsigned queryTypeMask,
                                      unsigned queryMask) {
    return raycast(Ogre::Ray(point, normal), result, target, closest_distance, queryTypeMask, queryMask);
}

bool CollisionTools::collidesWithEntity(const Ogre::Vector3& fromPoint, const Ogre::Vector3& toPoint,
                                        float collisionRadius, float rayHeightLevel, unsigned, unsigned queryMask) {
    const Ogre::Vector3 raise(0, rayHeightLevel, 0);
    const Ogre::Vector3 from = fromPoint + raise;
    Ogre::Vector3 direction = toPoint + raise - from;
    // normalise returns the length from before, and a direction of length one makes the distances
    // world units that compare with moveLength and collisionRadius.
    const float moveLength = direction.normalise();
    if (moveLength == 0)
        return false;

    Ogre::Entity* entity = nullptr;
    float distance = 0;
    // castWithin limits only where boxes begin, so the hit itself is checked again. For a move of
    // 10 with radius 1, a triangle at 10.8 collides, while one at 12 in a box that begins at 9
    // does not.
    return castWithin(collisionRadius, moveLength, Ogre::Ray(from, direction), entity, distance, queryMask) &&
           distance - collisionRadius <= moveLength;
}

float CollisionTools::entityHeightBelow(const Ogre::Vector3& point, unsigned queryMask) {
    Ogre::Vector3 hit;
    Ogre::Entity* entity = nullptr;
    float distance = 0;
    return raycastFromPoint(point, Ogre::Vector3::NEGATIVE_UNIT_Y, hit, entity, distance, ~0u, queryMask) ? hit.y : 0;
}

Ogre::Vector3 CollisionTools::onGround(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                       bool doTerrainCheck, bool doGridCheck, float gridWidth, unsigned queryMask) {
    float ground = entityHeightBelow(position, queryMask);
    if (doGridCheck)
        ground =
            std::max(ground, entityHeightBelow(position + orientation * Ogre::Vector3(0, 0, gridWidth), queryMask));
    if (doTerrainCheck)
        ground = std::max(ground, mp_QuelmTerrain ? mp_QuelmTerrain->GetElevationAtPos({position.x, 0, position.z})
                                                  : getTSMHeightAt(position.x, position.z));
    // With entities at 2 and 3.5, a terrain at 1 and an adjustment of 0.5 the height becomes 4. A
    // missing entity counts as 0, so it outweighs ground below zero.
    return {position.x, ground + _heightAdjust, position.z};
}

void CollisionTools::calculateY(Ogre::SceneNode* n, bool doTerrainCheck, bool doGridCheck, float gridWidth,
                                unsigned queryMask) {
    n->setPosition(onGround(n->getPosition(), n->getOrientation(), doTerrainCheck, doGridCheck, gridWidth, queryMask));
}

void CollisionTools::calculateY(Ogre::Camera* camera, bool doTerrainCheck, bool doGridCheck, float gridWidth,
                                unsigned queryMask) {
    QUELM_DEPRECATED_BEGIN
    camera->setPosition(onGround(camera->getDerivedPosition(), camera->getOrientation(), doTerrainCheck, doGridCheck,
                                 gridWidth, queryMask));
    QUELM_DEPRECATED_END
}

float CollisionTools::getTSMHeightAt(float x, float z) {
    if (!mTSMRaySceneQuery)
        return 0;
    // The ray starts at a height of 9999 and looks down, so only geometry below that is found.
    mTSMRaySceneQuery->setRay(Ogre::Ray({x, 9999, z}, Ogre::Vector3::NEGATIVE_UNIT_Y));
    const Ogre::RaySceneQueryResult& hits = mTSMRaySceneQuery->execute();
    return !hits.empty() && hits.front().worldFragment ? hits.front().worldFragment->singleIntersection.y : 0;
}

void CollisionTools::GetMeshInformation(Ogre::MeshPtr mesh, unsigned& vertex_count, Ogre::Vector3*& vertices,
                                        unsigned& index_count, unsigned*& indices, const Ogre::Vector3& position,
                                        const Ogre::Quaternion& orient, const Ogre::Vector3& scale) {
    // Built outside the cache, as the placement comes from the caller and not from an entity.
    const WorldMesh world(*mesh, Ogre::Affine3(position, orient, scale));
    vertex_count = static_cast<unsigned>(world.vertices.size());
    index_count = static_cast<unsigned>(world.indices.size());
    vertices = newArrayOf(world.vertices);
    indices = newArrayOf(world.indices);
}

} // namespace MOC
