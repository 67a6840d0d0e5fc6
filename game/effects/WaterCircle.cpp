/*
 * Draws growing rings by moving a quad's texture coordinates over an atlas of pictures.
 * `prepareCircleMaterial` paints the atlas in memory and must run before the first ripple is made.
 * A ripple owns a small mesh, an entity and a node, but takes its vertices and indices from static
 * buffers that are built on first use. `animate` turns the ripple's age into a level, and a new
 * level merely binds another buffer of texture coordinates.
 */
#include "game/effects/WaterCircle.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

Ogre::SceneManager* sceneMgr = nullptr;

namespace {

using Ogre::Vector2;
using Ogre::Vector3;

constexpr char CircleMaterial[] = "Examples/Water/Circles";

// The ring's pictures lie in one texture, row by row from the top.
constexpr int CellsPerSide = 4;
constexpr int CellPixels = 64;
constexpr int AtlasPixels = CellsPerSide * CellPixels;

constexpr float QuadSize = 500;
constexpr float HeightAboveWater = 10;
// Has to match the water's plane size divided by its grid, 1000 / 100: a ripple at grid 43.7 lands
// at world 437.
constexpr float UnitsPerGridPoint = 10;
constexpr float Lifetime = 0.5f;
// Both triangles run anticlockwise as seen from above, so the engine's default culling leaves the
// quad visible from that side.
constexpr std::uint16_t QuadIndices[] = {2, 1, 0, 2, 3, 1};

/// The brightness of a pixel (dx, dy) from the middle of a level's picture.
std::uint8_t ringPixel(int level, int dx, int dy) {
    constexpr int lastLevel = WaterCircle::Levels - 1;
    // The ring is brightest 2 pixels outside this radius and black from 2 pixels to either side of
    // there. At level 5 the radius is 11, so a pixel at distance 13 has darkness 0 and, with a
    // fade of 10/15, the value 170. At level 15 the fade is 0 and the picture is black.
    const auto innerRadius = static_cast<float>(4 + 1.4 * level);
    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    const float darkness = std::min(std::abs(distance - innerRadius - 2) / 2 * 255, 255.0f);
    const float fade = static_cast<float>(lastLevel - level) / lastLevel;
    return static_cast<std::uint8_t>(static_cast<float>(255 - static_cast<int>(darkness)) * fade);
}

void createCircleTexture() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < AtlasPixels; ++y) {
        for (int x = 0; x < AtlasPixels; ++x) {
            const int level = y / CellPixels * CellsPerSide + x / CellPixels;
            // The four channels get the same byte, so their order in the pixel format does not
            // matter.
            pixels.insert(pixels.end(), 4,
                          ringPixel(level, x % CellPixels - CellPixels / 2, y % CellPixels - CellPixels / 2));
        }
    }
    Ogre::Image image;
    // The image refers to `pixels` without copying them, so the vector has to live until the
    // texture is loaded.
    image.loadDynamicImage(pixels.data(), AtlasPixels, AtlasPixels, 1, Ogre::PF_A8R8G8B8);
    Ogre::TextureManager::getSingleton().loadImage(CircleMaterial, Ogre::RGN_DEFAULT, image);
}

/// A buffer of the quad's four corners; `vertexAt` makes each from its place in the unit square.
template <class MakeVertex>
Ogre::HardwareVertexBufferSharedPtr createCornerBuffer(MakeVertex vertexAt) {
    const decltype(vertexAt(Vector2())) corners[] = {vertexAt(Vector2(0, 0)), vertexAt(Vector2(1, 0)),
                                                     vertexAt(Vector2(0, 1)), vertexAt(Vector2(1, 1))};
    const auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(corners[0]), std::size(corners), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, sizeof(corners), corners, true);
    return buffer;
}

} // namespace

void prepareCircleMaterial() {
    auto& materials = Ogre::MaterialManager::getSingleton();
    if (materials.resourceExists(CircleMaterial, Ogre::RGN_DEFAULT))
        return;
    createCircleTexture();

    const Ogre::MaterialPtr material = materials.create(CircleMaterial, Ogre::RGN_DEFAULT);
    Ogre::Pass& pass = *material->getTechnique(0)->getPass(0);
    pass.createTextureUnitState(CircleMaterial)->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    // Added black changes nothing, so what surrounds the ring stays invisible. Without depth
    // writing, overlapping quads at the same height do not hide one another.
    pass.setSceneBlending(Ogre::SBT_ADD);
    pass.setDepthWriteEnabled(false);
    // Fog would be added to the picture too, and show each quad as a bright square.
    pass.setFog(true, Ogre::FOG_NONE);
    material->load();
}

void removeCircleMaterial() {
    auto& materials = Ogre::MaterialManager::getSingleton();
    if (!materials.resourceExists(CircleMaterial, Ogre::RGN_DEFAULT))
        return;
    materials.remove(CircleMaterial, Ogre::RGN_DEFAULT);
    Ogre::TextureManager::getSingleton().remove(CircleMaterial, Ogre::RGN_DEFAULT);
}

WaterCircle::WaterCircle(const std::string& inName, float x, float y) : name(inName) {
    _prepareMesh();
    node = sceneMgr->getRootSceneNode()->createChildSceneNode(name);
    node->translate(x * UnitsPerGridPoint, HeightAboveWater, y * UnitsPerGridPoint);
    entity = sceneMgr->createEntity(name, mesh);
    entity->setMaterialName(CircleMaterial);
    node->attachObject(entity);
    setTextureLevel();
}

WaterCircle::~WaterCircle() {
    // Asks the node for its scene, so that the ripple does not depend on the global `sceneMgr`
    // still being set.
    Ogre::SceneManager* scene = node->getCreator();
    Ogre::MeshManager::getSingleton().remove(mesh);
    scene->destroyEntity(name);
    scene->destroySceneNode(node);
}

void WaterCircle::animate(float timeSinceLastFrame) {
    tm += std::max(0.0f, timeSinceLastFrame);
    // A picture lasts 1/32 second: an age of 0.1 gives 3.2 and so level 3. Capping the age makes
    // 16, which is `Levels`, the highest result. A long frame may skip pictures.
    const int level = static_cast<int>(std::min(tm, Lifetime) / Lifetime * Levels);
    if (level == lvl)
        return;
    lvl = level;
    setTextureLevel();
}

void WaterCircle::setTextureLevel() {
    // An ended ripple has level 16 and no buffer for it, so it keeps its last picture until its
    // owner deletes it.
    if (lvl < 0 || lvl >= Levels)
        return;
    prepareStaticBuffers();
    subMesh->vertexData->vertexBufferBinding->setBinding(1, texcoordsVertexBuffers[lvl]);
}

void WaterCircle::_prepareMesh() {
    prepareStaticBuffers();
    mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    subMesh = mesh->createSubMesh();
    subMesh->useSharedVertices = false;

    // Belongs to the submesh, which deletes it. Since a ripple has its own, binding another
    // picture at source 1 leaves the other ripples alone.
    subMesh->vertexData = new Ogre::VertexData;
    Ogre::VertexData& vertices = *subMesh->vertexData;
    vertices.vertexCount = posnormVertexBuffer->getNumVertices();
    vertices.vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    vertices.vertexDeclaration->addElement(0, sizeof(Vector3), Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    vertices.vertexDeclaration->addElement(1, 0, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    vertices.vertexBufferBinding->setBinding(0, posnormVertexBuffer);
    vertices.vertexBufferBinding->setBinding(1, texcoordsVertexBuffers[0]);

    subMesh->indexData->indexBuffer = indexBuffer;
    subMesh->indexData->indexCount = std::size(QuadIndices);

    // A mesh built by hand gets no bounds by itself, and without them the engine could cull the
    // quad.
    const Vector3 halfSize(QuadSize / 2, 0, QuadSize / 2);
    mesh->_setBounds(Ogre::AxisAlignedBox(-halfSize, halfSize));
    mesh->load();
}

void WaterCircle::prepareStaticBuffers() {
    if (!first)
        return;
    posnormVertexBuffer = createCornerBuffer([](const Vector2& corner) {
        return std::array{Vector3(corner.x - 0.5f, 0, corner.y - 0.5f) * QuadSize, Vector3::UNIT_Y};
    });
    for (int level = 0; level < Levels; ++level) {
        // Level 6 is the cell (2, 1), whose corners run from (0.5, 0.25) to (0.75, 0.5).
        const Vector2 cell(level % CellsPerSide, level / CellsPerSide);
        texcoordsVertexBuffers[level] =
            createCornerBuffer([&](const Vector2& corner) { return (cell + corner) / CellsPerSide; });
    }
    indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, std::size(QuadIndices), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    indexBuffer->writeData(0, sizeof(QuadIndices), QuadIndices, true);
    first = false;
}

void WaterCircle::clearStaticBuffers() {
    // Living ripples keep the buffers that they have bound, as these are shared pointers. Setting
    // `first` again makes the next use build a new set.
    posnormVertexBuffer.reset();
    indexBuffer.reset();
    texcoordsVertexBuffers.fill({});
    first = true;
}
