/*
 * Turns a model's triangles into an Ogre mesh file, and a rig into a skeleton file beside it.
 * saveMesh builds the skeleton first, because the later steps ask the mesh whether it has one. It
 * then sorts the faces into a Batch per surface, where equal vertices merge, and addSubMesh copies
 * each batch into hardware buffers before the export. Ogre's managers must already exist, since
 * buffers, materials and resources are made through their singletons.
 */
#include "tools/MeshFile.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <map>

using Ogre::Vector3;

namespace {

// Model units to one unit of texture coordinate: a wall 96 wide spans 2.
constexpr float PatternSize = 48;
constexpr int KeyFrames = 24;

// saveMesh looks surfaces up with at(), which throws for one that has no entry, so a new Surface
// needs a line here too.
const std::map<Surface, char const*> Materials = {
    {Surface::Sunlit, "World/Sunlit"}, {Surface::Glowing, "World/Glowing"}, {Surface::Indoor, "World/Indoor"},
    {Surface::Rock, "World/Rock"},     {Surface::Masonry, "World/Masonry"}, {Surface::Flagstones, "World/Flagstones"},
};

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Ogre::Vector2 pattern;
    Ogre::ABGR colour;
    unsigned short bone;

    // The pattern is left out because it follows from position and normal. Comparing normals keeps
    // edges hard: faces share vertices only where they point the same way.
    bool matches(const Vertex& other) const {
        return colour == other.colour && bone == other.bone && position.positionEquals(other.position) &&
               normal.positionEquals(other.normal);
    }
};

/// Patterns are projected along the axis that a face looks down most nearly.
Ogre::Vector2 patternPoint(const Vector3& position, const Vector3& normal) {
    // With the normal (0, 0, 1), the position (24, 48, 5) gives (0.5, -1). Height is negated
    // because texture coordinates grow downward.
    const Vector3 point = position / PatternSize;
    if (std::abs(normal.y) > std::max(std::abs(normal.x), std::abs(normal.z)))
        return {point.x, point.z};
    return {std::abs(normal.x) > std::abs(normal.z) ? point.z : point.x, -point.y};
}

/// The faces of one surface, with the vertices that they have in common stored once.
struct Batch {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    void add(const Face& face) {
        const Vector3 normal = face.normal();
        for (const auto& [position, colour] : face.corners) {
            // Rebuilding the colour drops its alpha, and saturating brings components above 1 back
            // into range before they are packed into bytes.
            const Ogre::ABGR opaque = Colour(colour.r, colour.g, colour.b).saturateCopy().getAsABGR();
            const Vertex vertex{position, normal, patternPoint(position, normal), opaque, face.bone};
            const auto known = std::find_if(vertices.begin(), vertices.end(),
                                            [&](const Vertex& other) { return vertex.matches(other); });
            // For a new vertex, known is the end, so this is the index it is about to get. The
            // push_back must come last, as it can invalidate known. Sixteen bits match the index
            // buffer made in addSubMesh and can number 65536 vertices.
            indices.push_back(std::uint16_t(known - vertices.begin()));
            if (known == vertices.end())
                vertices.push_back(vertex);
        }
    }
};

/// Gives one field of the vertices a buffer of its own.
template <class Field>
void addElement(Ogre::VertexData& data, const std::vector<Vertex>& vertices, Field Vertex::*field,
                Ogre::VertexElementType type, Ogre::VertexElementSemantic semantic) {
    const auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(Field), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC);
    for (std::size_t index = 0; index < vertices.size(); ++index)
        buffer->writeData(index * sizeof(Field), sizeof(Field), &(vertices[index].*field));

    // Each call takes the next free source, so the fields start out in separate buffers, each at
    // offset 0.
    const unsigned short source = data.vertexBufferBinding->getNextIndex();
    data.vertexDeclaration->addElement(source, 0, type, semantic);
    data.vertexBufferBinding->setBinding(source, buffer);
}

void addSubMesh(Ogre::Mesh& mesh, char const* material, const Batch& batch) {
    Ogre::SubMesh& part = *mesh.createSubMesh();
    // The engine keeps a material's name only while it knows a material of that name.
    Ogre::MaterialManager::getSingleton().createOrRetrieve(material, Ogre::RGN_DEFAULT);
    part.setMaterialName(material);
    part.useSharedVertices = false;

    // The part owns this data and deletes it.
    part.vertexData = new Ogre::VertexData;
    Ogre::VertexData& data = *part.vertexData;
    data.vertexCount = batch.vertices.size();
    addElement(data, batch.vertices, &Vertex::position, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    addElement(data, batch.vertices, &Vertex::normal, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    addElement(data, batch.vertices, &Vertex::colour, Ogre::VET_COLOUR_ABGR, Ogre::VES_DIFFUSE);
    addElement(data, batch.vertices, &Vertex::pattern, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    // Merges the separate buffers into the layout Ogre prefers, which differs for a mesh with a
    // skeleton. It has to follow the last addElement.
    data.reorganiseBuffers(data.vertexDeclaration->getAutoOrganisedDeclaration(mesh.hasSkeleton(), false, false));

    Ogre::IndexData& triangles = *part.indexData;
    triangles.indexCount = batch.indices.size();
    triangles.indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, batch.indices.size(), Ogre::HardwareBuffer::HBU_STATIC);
    triangles.indexBuffer->writeData(0, triangles.indexBuffer->getSizeInBytes(), batch.indices.data());

    // Each vertex follows a single bone at full weight, so limbs move rigidly. That works because
    // vertices of different bones are never merged.
    if (mesh.hasSkeleton())
        for (unsigned index = 0; index < batch.vertices.size(); ++index)
            part.addBoneAssignment({index, batch.vertices[index].bone, 1});
}

void addAnimation(Ogre::Skeleton& skeleton, const Motion& motion) {
    Ogre::Animation* animation = skeleton.createAnimation(motion.name, motion.seconds);
    for (unsigned short bone = 0; bone < skeleton.getNumBones(); ++bone) {
        Ogre::NodeAnimationTrack* track = animation->createNodeTrack(bone, skeleton.getBone(bone));
        // Both ends get a key, 25 in all: a motion of 2.4 seconds has one every 0.1 seconds. The
        // loop closes without a jump if the pose at phase 1 equals that at phase 0.
        for (int key = 0; key <= KeyFrames; ++key) {
            const float phase = float(key) / KeyFrames;
            track->createNodeKeyFrame(phase * motion.seconds)->setRotation(motion.pose(bone, phase));
        }
    }
}

// Needs at least one joint, which saveMesh checks.
void saveSkeleton(const std::filesystem::path& file, const Rig& rig) {
    const Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create(file.filename().string(), Ogre::RGN_DEFAULT, true);
    Ogre::Bone* root = skeleton->createBone("bone0", 0);
    root->setPosition(rig.joints[0]);
    for (unsigned short index = 1; index < rig.joints.size(); ++index) {
        Ogre::Bone* bone = skeleton->createBone("bone" + std::to_string(index), index);
        // A child's position is relative to its parent: with the root at (0, 10, 0), a joint at
        // (2, 14, 0) is stored as (2, 4, 0).
        bone->setPosition(rig.joints[index] - rig.joints[0]);
        root->addChild(bone);
    }
    // Records the bones as they now stand as the rest pose, from which the keys' rotations are
    // measured, so every bone must be placed and attached by now.
    skeleton->setBindingPose();
    for (const Motion& motion : rig.motions)
        addAnimation(*skeleton, motion);
    Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), file.string());
}

} // namespace

void saveMesh(const std::filesystem::path& file, const Model& model, const Rig& rig) {
    const Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().createManual(file.filename().string(), Ogre::RGN_DEFAULT);
    mesh->load(); // The engine frees the parts only of a mesh that counts as loaded.
    if (!rig.joints.empty()) {
        const auto skeletonFile = std::filesystem::path(file).replace_extension(".skeleton");
        saveSkeleton(skeletonFile, rig);
        mesh->setSkeletonName(skeletonFile.filename().string());
    }

    // Only surfaces that occur get a batch, so no part is empty. The map's order makes the order
    // of parts independent of that of the faces.
    std::map<Surface, Batch> batches;
    Ogre::AxisAlignedBox bounds;
    for (const Face& face : model.faces) {
        batches[face.surface].add(face);
        for (const Corner& corner : face.corners)
            bounds.merge(corner.position);
    }
    for (const auto& [surface, batch] : batches)
        addSubMesh(*mesh, Materials.at(surface), batch);
    // False keeps Ogre from padding the box, which fits the corners exactly.
    mesh->_setBounds(bounds, false);
    Ogre::MeshSerializer().exportMesh(mesh.get(), file.string());
}
