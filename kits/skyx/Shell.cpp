/*
 * Turns a Shape into a manual mesh and an entity on the stage. The constructor allocates the
 * vertex buffer, fills it through `setVertices`, stores the indices and loads the mesh before the
 * entity is made from it. Afterwards the vertices can be rewritten, but their number and the
 * indices stay as they are.
 */
#include "kits/skyx/Shell.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>

#include <cstddef>

namespace SkyX {
namespace {

using Vertex = Shape::Vertex;

void allocateVertices(Ogre::SubMesh& part, std::size_t count) {
    part.useSharedVertices = false;
    part.vertexData = new Ogre::VertexData();
    part.vertexData->vertexCount = count;
    Ogre::VertexDeclaration* layout = part.vertexData->vertexDeclaration;
    layout->addElement(0, offsetof(Vertex, position), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    layout->addElement(0, offsetof(Vertex, first), Ogre::VET_FLOAT3, Ogre::VES_TEXTURE_COORDINATES, 0);
    layout->addElement(0, offsetof(Vertex, second), Ogre::VET_FLOAT3, Ogre::VES_TEXTURE_COORDINATES, 1);
    part.vertexData->vertexBufferBinding->setBinding(
        0, Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
               sizeof(Vertex), count, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY));
}

void storeIndices(Ogre::SubMesh& part, const std::vector<Ogre::uint16>& indices) {
    const auto buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, buffer->getSizeInBytes(), indices.data(), true);
    part.indexData->indexBuffer = buffer;
    part.indexData->indexCount = indices.size();
}

} // namespace

void Shape::joinRows(std::size_t width) {
    // With width 3 and 6 vertices, i runs over 3 and 4, and the first quad is 0 3 4 and 0 4 1.
    // There must be at least two rows, or `i - width` wraps around, and indices must fit into 16
    // bits.
    for (std::size_t i = vertices.size() - width; i + 1 < vertices.size(); ++i)
        for (const std::size_t corner : {i - width, i, i + 1, i - width, i + 1, i + 1 - width})
            indices.push_back(static_cast<Ogre::uint16>(corner));
}

// A pyramid from the zenith to four points on the horizon. Its flat faces do, since any direction
// above the horizon passes through one of them.
Shape Shape::canopy() {
    return {{{{0, 1, 0}}, {{1, 0, 0}}, {{0, 0, 1}}, {{-1, 0, 0}}, {{0, 0, -1}}}, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}};
}

Shell::Shell(Stage& stage, const std::string& materialName, const Shape& shape, Depth depth)
    : Paint(stage, materialName), mStage(stage),
      mMesh(Ogre::MeshManager::getSingleton().createManual(Stage::uniqueName(), material()->getGroup())) {
    Ogre::SubMesh* part = mMesh->createSubMesh();
    allocateVertices(*part, shape.vertices.size());
    setVertices(shape.vertices);
    storeIndices(*part, shape.indices);
    part->setMaterial(material());
    // The engine sorts by this point; the middle of the shape is the eye itself.
    part->extremityPoints = {Ogre::Vector3(0, distanceOf(depth), 0)};
    // The engine doesn't work out the bounds of a manual mesh, so they are stated here.
    mMesh->_setBounds({-1, -1, -1, 1, 1, 1});
    mMesh->load();

    mEntity = stage.scene().createEntity(mMesh);
    stage.add(*mEntity);
}

Shell::~Shell() {
    // The entity uses the mesh and the material, so it goes first; the base class removes the
    // material last.
    mStage.destroy(*mEntity);
    Ogre::MeshManager::getSingleton().remove(mMesh);
}

void Shell::setVertices(const std::vector<Vertex>& vertices) {
    const auto& buffer = mMesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(0);
    // The length comes from the buffer, so a shorter vector would be read past its end. The old
    // contents are discarded, which spares waiting for a frame still being drawn.
    buffer->writeData(0, buffer->getSizeInBytes(), vertices.data(), true);
}

void Shell::setVisible(bool visible) {
    mEntity->setVisible(visible);
}

} // namespace SkyX
