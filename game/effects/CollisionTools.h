#pragma once

#include <OgrePrerequisites.h>

#include <memory>

class QuelmTerrain;

namespace MOC {

class WorldMeshCache;

/// Ray casts against the triangles of the scene's entities, and the move test and ground clamp built on them. Only
/// the front of a triangle is hit, and only entities are: static geometry stops nothing. So queryTypeMask takes no
/// part anywhere, while queryMask filters the entities by their query flags.
///
/// Triangles are met in double precision, so that even the largest give finite hits; a hit whose distance or point a
/// float can't hold counts as none.
///
/// Each entity's triangles are kept in world space until it moves or its mesh changes. A mesh whose vertex buffer is
/// rewritten in place, as the rain-and-ripple surface's is, does not count as changed: rays keep meeting its old
/// triangles until ReInitSceneQuery. Nothing in the game is such a mesh while the pond is never started.
class CollisionTools {
public:
    /// The terrain is borrowed; it gives the ground height to calculateY.
    CollisionTools(Ogre::SceneManager* sceneMgr, const QuelmTerrain* p_QuelmTerrain);

    /// Takes the ground height from the scene manager's world geometry instead.
    explicit CollisionTools(Ogre::SceneManager* sceneMgr);

    CollisionTools(const CollisionTools&) = delete;
    CollisionTools& operator=(const CollisionTools&) = delete;
    ~CollisionTools();

    /// Creates the main ray query; false when the scene manager gives none.
    bool InitSceneQuery();

    /// Replaces the main ray query by a new one.
    bool ReInitSceneQuery();

    /// The nearest hit. Without one: false, the target is null and result is left alone.
    bool raycast(const Ogre::Ray& ray, Ogre::Vector3& result, Ogre::MovableObject*& target, float& closest_distance,
                 unsigned queryTypeMask, unsigned queryMask);
    bool raycast(const Ogre::Ray& ray, Ogre::Vector3& result, Ogre::Entity*& target, float& closest_distance,
                 unsigned queryTypeMask, unsigned queryMask);

    /// Casts through a point of the window, given in pixels. The ray starts on the near clip plane.
    bool raycastFromCamera(Ogre::RenderWindow* rw, Ogre::Camera* camera, const Ogre::Vector2& mousecoords,
                           Ogre::Vector3& result, Ogre::MovableObject*& target, float& closest_distance,
                           unsigned queryTypeMask, unsigned queryMask);
    bool raycastFromCamera(Ogre::RenderWindow* rw, Ogre::Camera* camera, const Ogre::Vector2& mousecoords,
                           Ogre::Vector3& result, Ogre::Entity*& target, float& closest_distance,
                           unsigned queryTypeMask, unsigned queryMask);

    bool raycastFromPoint(const Ogre::Vector3& point, const Ogre::Vector3& normal, Ogre::Vector3& result,
                          Ogre::MovableObject*& target, float& closest_distance, unsigned queryTypeMask,
                          unsigned queryMask);
    bool raycastFromPoint(const Ogre::Vector3& point, const Ogre::Vector3& normal, Ogre::Vector3& result,
                          Ogre::Entity*& target, float& closest_distance, unsigned queryTypeMask, unsigned queryMask);

    /// True when the line of a move, raised by rayHeightLevel, meets an entity before its end or at most
    /// collisionRadius beyond it. A move of length zero meets nothing.
    bool collidesWithEntity(const Ogre::Vector3& fromPoint, const Ogre::Vector3& toPoint, float collisionRadius,
                            float rayHeightLevel, unsigned queryTypeMask, unsigned queryMask);

    /// Sets the height to the height adjustment above the highest of: the entity below; with doGridCheck, the entity
    /// below the point gridWidth along the local z axis; with doTerrainCheck, the terrain. No entity counts as 0.
    void calculateY(Ogre::SceneNode* n, bool doTerrainCheck, bool doGridCheck, float gridWidth, unsigned queryMask);
    void calculateY(Ogre::Camera* camera, bool doTerrainCheck, bool doGridCheck, float gridWidth, unsigned queryMask);

    /// The height of the scene manager's world geometry; 0 where there is none, and in tools made with a terrain.
    float getTSMHeightAt(float x, float z);

    /// A mesh's vertices in world space and three indices for each of its triangles; delete[] both arrays. Points,
    /// lines and triangles that reach outside their buffers are left out.
    static void GetMeshInformation(Ogre::MeshPtr mesh, unsigned& vertex_count, Ogre::Vector3*& vertices,
                                   unsigned& index_count, unsigned*& indices, const Ogre::Vector3& position,
                                   const Ogre::Quaternion& orient, const Ogre::Vector3& scale);

    void setHeightAdjust(float heightadjust) { _heightAdjust = heightadjust; }
    float getHeightAdjust() const { return _heightAdjust; }

private:
    Ogre::RaySceneQuery* createQuery();
    void destroyQuery(Ogre::RaySceneQuery*& query);
    bool castWithin(float radius, float length, const Ogre::Ray& ray, Ogre::Entity*& target, float& closest_distance,
                    unsigned queryMask);
    float entityHeightBelow(const Ogre::Vector3& point, unsigned queryMask);
    Ogre::Vector3 onGround(const Ogre::Vector3& position, const Ogre::Quaternion& orientation, bool doTerrainCheck,
                           bool doGridCheck, float gridWidth, unsigned queryMask);

    Ogre::SceneManager* mSceneMgr;
    Ogre::RaySceneQuery* mRaySceneQuery = nullptr;    ///< Owned.
    Ogre::RaySceneQuery* mTSMRaySceneQuery = nullptr; ///< Owned.
    const QuelmTerrain* mp_QuelmTerrain = nullptr;
    float _heightAdjust = 0;
    std::unique_ptr<WorldMeshCache> mMeshes; ///< Emptied by ReInitSceneQuery.
};

} // namespace MOC
