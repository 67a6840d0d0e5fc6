/*
 * Puts the grid into the scene and draws it for the water's camera. The camera's pre-render call
 * fetches vertices, fills the buffers, sets the shader's constants, renders the reflection and
 * only then shows the surface; the post-render call hides it again. Material, reflection texture
 * and reflection camera share the surface's unique name.
 */
#include "kits/hydrax/Surface.h"

#include "kits/hydrax/Hydrax.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <cstddef>
#include <cstdint>

namespace Hydrax {
namespace {

using Vertex = Module::ProjectedGrid::Vertex;

constexpr char MaterialName[] = "Hydrax/Water";

std::string uniqueName() {
    static int count = 0;
    return "Hydrax/Surface" + std::to_string(++count);
}

// A clone for each surface, since each binds its own reflection texture and shader constants.
Ogre::MaterialPtr cloneMaterial(const std::string& name) {
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(MaterialName);
    if (!material)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, std::string("There is no material ") + MaterialName);
    return material->clone(name);
}

// Two triangles for each cell, both wound counter-clockwise as seen from the normal's side. With
// side 4 the first cell gives 0, 1, 4 and 1, 5, 4.
std::vector<std::uint16_t> triangulate(int side) {
    std::vector<std::uint16_t> indices;
    for (int row = 0; row < side - 1; ++row) {
        for (int column = 0; column < side - 1; ++column) {
            for (const int offset : {0, 1, side, 1, side + 1, side})
                indices.push_back(static_cast<std::uint16_t>(row * side + column + offset));
        }
    }
    return indices;
}

} // namespace

Surface::Surface(Hydrax& water)
    : SimpleRenderable(uniqueName()), mWater(water),
      mReflection(mName, *water.getSceneManager(), *water.getViewport()) {
    const Ogre::MaterialPtr material = cloneMaterial(mName);
    material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTexture(mReflection.getTexture());
    setMaterial(material);

    // Vertices are copied into the buffer byte for byte, so these elements must match the layout
    // of Vertex.
    mVertexData.vertexDeclaration->addElement(0, offsetof(Vertex, position), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    mVertexData.vertexDeclaration->addElement(0, offsetof(Vertex, normal), Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    mRenderOp.vertexData = &mVertexData;
    mRenderOp.indexData = &mIndexData;

    setVisible(false);
    setCastShadows(false);
    setQueryFlags(0);
    // The new node is left untransformed, because the vertices are already in world space.
    water.getSceneManager()->getRootSceneNode()->createChildSceneNode()->attachObject(this);
    water.getCamera()->addListener(this);
}

Surface::~Surface() {
    // The camera holds a plain pointer to this listener, so it must let go before the surface is
    // gone.
    mWater.getCamera()->removeListener(this);
    mWater.getSceneManager()->destroySceneNode(getParentSceneNode());
    Ogre::MaterialManager::getSingleton().remove(mMaterial);
}

void Surface::cameraPreRenderScene(Ogre::Camera* camera) {
    Module::ProjectedGrid* module = mWater.getModule();
    if (!mWater.isVisible() || !module)
        return;
    const std::vector<Vertex>& vertices = module->buildVertices();
    // Returning early leaves the surface hidden, so this view is drawn without water.
    if (vertices.empty())
        return;

    // A grid that is not empty has Complexity * Complexity vertices, so the count changes only
    // with the complexity. The first grid always differs from the initial zero.
    if (vertices.size() != mVertexData.vertexCount)
        allocateGrid(module->getOptions().Complexity);
    upload(vertices);
    applyShading();
    // The surface is still hidden here, which keeps the water out of its own reflection.
    mReflection.render(*camera, module->getPlane(), *mWater.getRttManager());
    setVisible(true);
}

void Surface::cameraPostRenderScene(Ogre::Camera*) {
    setVisible(false);
}

void Surface::allocateGrid(int side) {
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    mVertexData.vertexCount = side * side;
    mVertexData.vertexBufferBinding->setBinding(
        0, buffers.createVertexBuffer(sizeof(Vertex), mVertexData.vertexCount,
                                      Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE));

    const std::vector<std::uint16_t> indices = triangulate(side);
    mIndexData.indexCount = indices.size();
    mIndexData.indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(),
                                                       Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    mIndexData.indexBuffer->writeData(0, mIndexData.indexBuffer->getSizeInBytes(), indices.data(), true);
}

void Surface::upload(const std::vector<Vertex>& vertices) {
    mVertexData.vertexBufferBinding->getBuffer(0)->writeData(0, vertices.size() * sizeof(Vertex), vertices.data(),
                                                             true);

    // The box is rebuilt from nothing, or it would keep growing over past views. The node caches
    // its bounds and has to be told.
    mBox.setNull();
    for (const Vertex& vertex : vertices)
        mBox.merge(vertex.position);
    getParentSceneNode()->needUpdate();
}

void Surface::applyShading() {
    const Hydrax::Shading& shading = mWater.getShading();
    const Ogre::Vector3 up = mWater.getModule()->getPlane().normal;
    const Ogre::Vector3 sunLine = shading.SunPosition.normalisedCopy();

    Ogre::GpuProgramParameters& shader = *mMaterial->getTechnique(0)->getPass(0)->getFragmentProgramParameters();
    shader.setNamedConstant("up", up);
    // A sun below the plane is replaced by the opposite direction, so that toSun never points
    // under the water: a dot product of -0.3 becomes 0.3.
    shader.setNamedConstant("toSun", sunLine.dotProduct(up) < 0 ? -sunLine : sunLine);
    shader.setNamedConstant("waterColor", shading.WaterColor);
    shader.setNamedConstant("glintColor", shading.SunColor * shading.SunStrength);
    shader.setNamedConstant("glintSharpness", shading.SunSharpness);
    shader.setNamedConstant("reflectivity", shading.Reflectivity);
    shader.setNamedConstant("distortion", shading.Distortion);
}

} // namespace Hydrax
