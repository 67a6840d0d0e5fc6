/*
 * Builds a triangle mesh around a line of points and owns the scene objects that carry it.
 * createTubes() settles the material and the manual object once, then _update() writes the
 * geometry: coreRing() gives one cross-section, and addSegment() places it at both ends of each
 * segment. The index arithmetic relies on segments being written in order, each with two full
 * rings.
 */
#include "game/gui/SeriesOfTubes.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

// The scene manager is only borrowed and must outlive this object, because _destroy() hands the
// tube and the node back to it.
SeriesOfTubes::SeriesOfTubes(Ogre::SceneManager* sceneMgr, unsigned numberOfSides, float radius)
    : mSceneMgr(sceneMgr), mSideCount(numberOfSides), mRadius(radius) {}

// Geometry already built keeps its shape until the next _update().
void SeriesOfTubes::removePoint(unsigned pointNumber) {
    if (pointNumber < mLineVertices.size())
        mLineVertices.erase(mLineVertices.begin() + pointNumber);
}

Ogre::ManualObject* SeriesOfTubes::createTubes(const std::string& name, const std::string& materialName,
                                               bool uniqueMaterial, bool isDynamic, bool disableUVs,
                                               bool disableNormals) {
    if (mTubeObject)
        return mTubeObject;

    auto& materials = Ogre::MaterialManager::getSingleton();
    mMaterial = materials.getByName(materialName, Ogre::RGN_AUTODETECT);
    if (!mMaterial)
        mMaterial = materials.getDefaultMaterial();
    if (uniqueMaterial)
        mMaterial = mMaterial->clone(materialName + "_" + name);
    // Remembered so that _destroy() removes only the tube's own copy, never a material that others
    // share.
    mUniqueMaterial = uniqueMaterial;

    mTubeObject = mSceneMgr->createManualObject(name);
    mTubeObject->setDynamic(isDynamic);
    // With fewer than two points this writes nothing, yet the empty object is still attached, and
    // a later _update() can fill it.
    _update(disableUVs, disableNormals);
    if (mSceneNode)
        mSceneNode->attachObject(mTubeObject);
    return mTubeObject;
}

void SeriesOfTubes::_update(bool disableUVs, bool disableNormals) {
    if (!mTubeObject || mLineVertices.size() < 2 || mSideCount == 0)
        return;

    // beginUpdate() needs an existing section, so even a dynamic tube goes through begin() the
    // first time.
    if (mTubeObject->getDynamic() && !mTubeObject->getSections().empty())
        mTubeObject->beginUpdate(0);
    else
        mTubeObject->begin(mMaterial, Ogre::RenderOperation::OT_TRIANGLE_LIST);

    const std::vector<Ogre::Vector3> core = coreRing();
    for (size_t segment = 0; segment + 1 < mLineVertices.size(); ++segment)
        addSegment(segment, core, disableUVs, disableNormals);

    // The tube is attached to the node itself and is not a child node, so it survives this.
    if (mSceneNode)
        mSceneNode->removeAndDestroyAllChildren();
    mTubeObject->end();
}

/// A ring about the Z axis. Its last point repeats the first, for the texture's seam.
std::vector<Ogre::Vector3> SeriesOfTubes::coreRing() const {
    // The check for zero sides in _update() guards this division. Six sides give steps of 60
    // degrees and seven points.
    const Ogre::Quaternion step(Ogre::Degree(360.0f / mSideCount), Ogre::Vector3::UNIT_Z);
    std::vector<Ogre::Vector3> ring{Ogre::Vector3::UNIT_X * mRadius};
    while (ring.size() <= mSideCount)
        ring.push_back(step * ring.back());
    return ring;
}

void SeriesOfTubes::addSegment(size_t segment, const std::vector<Ogre::Vector3>& core, bool disableUVs,
                               bool disableNormals) {
    const Ogre::Vector3& start = mLineVertices[segment];
    Ogre::Vector3 direction = mLineVertices[segment + 1] - start;
    // normalise() returns the former length. Two equal points give 0 and no direction to turn to,
    // but their vertices are still written, which keeps later segments' indices right.
    const float length = direction.normalise();
    const Ogre::Quaternion rotation =
        length > 0 ? Ogre::Vector3::UNIT_Z.getRotationTo(direction) : Ogre::Quaternion::IDENTITY;

    const Ogre::uint32 ringSize = core.size();
    for (const float along : {0.0f, 1.0f}) {
        for (Ogre::uint32 index = 0; index < ringSize; ++index) {
            const Ogre::Vector3 offset = rotation * (core[index] + Ogre::Vector3::UNIT_Z * along * length);
            mTubeObject->position(start + offset);
            if (!disableNormals)
                mTubeObject->normal(offset.normalisedCopy());
            if (!disableUVs)
                mTubeObject->textureCoord(static_cast<float>(index) / mSideCount, 1 - along);
        }
    }

    // With six sides a ring has 7 vertices and a segment 14, so segment 2 starts at vertex 28.
    const Ogre::uint32 first = segment * 2 * ringSize;
    for (Ogre::uint32 index = 0; index < ringSize; ++index) {
        const Ogre::uint32 current = first + index;
        const Ogre::uint32 next = first + (index + 1) % ringSize;
        // Both triangles run counter-clockwise seen from outside, so the faces point outward.
        mTubeObject->triangle(next + ringSize, current, next);
        mTubeObject->triangle(next + ringSize, current + ringSize, current);
    }
}

void SeriesOfTubes::_destroy() {
    if (mTubeObject) {
        mTubeObject->detachFromParent();
        mSceneMgr->destroyManualObject(mTubeObject);
        mTubeObject = nullptr;
    }
    if (mUniqueMaterial)
        Ogre::MaterialManager::getSingleton().remove(mMaterial);
    // Clearing the flag and the pointers lets the destructor call this again after an explicit
    // call.
    mUniqueMaterial = false;
    mMaterial.reset();

    for (Ogre::Entity* joint : mSpheresJoints) {
        joint->detachFromParent();
        mSceneMgr->destroyEntity(joint);
    }
    mSpheresJoints.clear();
    if (mSphereMesh) {
        Ogre::MeshManager::getSingleton().remove(mSphereMesh);
        mSphereMesh.reset();
    }

    if (mSceneNode) {
        mSceneNode->removeAndDestroyAllChildren();
        mSceneMgr->destroySceneNode(mSceneNode);
        mSceneNode = nullptr;
    }
}
