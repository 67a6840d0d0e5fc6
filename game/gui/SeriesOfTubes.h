#pragma once

#include <OgreMaterial.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <string>
#include <vector>

/// A tube along a line of points, built into one manual object: an open cylinder for each segment, with nothing at the
/// joints. Around a segment u runs from 0 to 1; v is 1 at its start and 0 at its end.
class SeriesOfTubes {
public:
    SeriesOfTubes(Ogre::SceneManager* sceneMgr, unsigned numberOfSides, float radius);
    SeriesOfTubes(const SeriesOfTubes&) = delete;
    SeriesOfTubes& operator=(const SeriesOfTubes&) = delete;
    ~SeriesOfTubes() { _destroy(); }

    void addPoint(const Ogre::Vector3& pos) { mLineVertices.push_back(pos); }
    /// Does nothing when there is no such point.
    void removePoint(unsigned pointNumber);
    /// Call it before createTubes(). The tube takes the node over: it destroys its children, and in the end the node.
    void setSceneNode(Ogre::SceneNode* sceneNode) { mSceneNode = sceneNode; }

    /// Builds the object; later calls return it unchanged. The engine's plain white stands in for an unknown material.
    /// A unique material is the tube's own copy, named materialName + "_" + name.
    Ogre::ManualObject* createTubes(const std::string& name, const std::string& materialName, bool uniqueMaterial,
                                    bool isDynamic, bool disableUVs, bool disableNormals);
    /// Writes the geometry again: a dynamic tube replaces it, any other gains a section. Does nothing before
    /// createTubes(), or with fewer than two points. A normal points from its segment's start to the vertex, so only
    /// those of the first ring are radial.
    void _update(bool disableUVs, bool disableNormals);
    /// Removes the object, a unique material and the node.
    void _destroy();

private:
    std::vector<Ogre::Vector3> coreRing() const;
    void addSegment(size_t segment, const std::vector<Ogre::Vector3>& core, bool disableUVs, bool disableNormals);

    Ogre::SceneManager* mSceneMgr;
    std::vector<Ogre::Vector3> mLineVertices;
    unsigned mSideCount;
    float mRadius;
    bool mUniqueMaterial = false;
    // The mSphere fields, mSpheresJoints and mSphereMesh are for spheres at the joints, which nothing makes.
    unsigned mSphereRings = 0;
    unsigned mSphereSegments = 0;
    float mSphereRadius = 0;
    float mSphereMaxVisDistance = 0;
    Ogre::MaterialPtr mMaterial;
    Ogre::ManualObject* mTubeObject = nullptr;
    std::vector<Ogre::Entity*> mSpheresJoints;
    Ogre::MeshPtr mSphereMesh;
    Ogre::SceneNode* mSceneNode = nullptr;
};
