/*
 * Turns a canvas into engine draw calls. render() brings the vertex buffer up to date, then sets
 * the vertex range and the material for one batch after another and has the scene manager draw
 * each at once. The engine reads that state back through the Renderable overrides, so it must be
 * set before the pass is injected. Materials are made at the first use of a texture and kept until
 * the renderer goes.
 */
#include "kits/quickgui/Renderer.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <cstddef>
#include <cstring>

namespace QuickGUI {
namespace {

Ogre::MaterialPtr createMaterial(const Ogre::TexturePtr& texture) {
    // Counts across all renderers, because the material manager refuses a name that its group
    // already has.
    static unsigned count = 0;
    Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().create("QuickGUI/" + std::to_string(++count), Ogre::RGN_INTERNAL);

    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    // Without depth, batches cover each other purely in drawing order and the scene can't hide
    // them.
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    // The flipped y axis in mPixelsToScreen reverses the winding of triangles, so neither winding
    // may be culled.
    pass->setCullingMode(Ogre::CULL_NONE);
    // True overrides the scene's fog, which would otherwise tint the widgets.
    pass->setFog(true, Ogre::FOG_NONE);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // Without a texture the vertex colours alone are drawn.
    if (texture) {
        Ogre::TextureUnitState* unit = pass->createTextureUnitState();
        unit->setTexture(texture);
        unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
        unit->setTextureFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
    }
    material->load();
    return material;
}

} // namespace

Renderer::Renderer(Ogre::SceneManager& sceneManager) : mSceneManager(sceneManager) {
    // With view and projection out of the way, the world transform alone takes pixels to the
    // screen.
    setUseIdentityProjection(true);
    setUseIdentityView(true);
    // Keeps widgets filled when the camera draws wireframes.
    setPolygonModeOverrideable(false);

    Ogre::VertexDeclaration& layout = *mVertexData.vertexDeclaration;
    layout.addElement(0, offsetof(Canvas::Vertex, position), Ogre::VET_FLOAT2, Ogre::VES_POSITION);
    layout.addElement(0, offsetof(Canvas::Vertex, uv), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    layout.addElement(0, offsetof(Canvas::Vertex, colour), Ogre::VET_COLOUR_ABGR, Ogre::VES_DIFFUSE);
}

Renderer::~Renderer() {
    // The manager holds references of its own, so clearing the map alone would leave the materials
    // registered.
    for (const auto& [texture, material] : mMaterials)
        Ogre::MaterialManager::getSingleton().remove(material);
}

void Renderer::render(const Canvas& canvas, const Size& viewportSize) {
    if (canvas.vertices().empty())
        return;
    upload(canvas.vertices());
    // On a viewport of 800 by 600, x 0 becomes -1 and 800 becomes 1, while y 0 becomes 1 and 600
    // becomes -1. Neither side may be zero.
    mPixelsToScreen.makeTransform({-1, 1, 0}, {2 / viewportSize.width, -2 / viewportSize.height, 1},
                                  Ogre::Quaternion::IDENTITY);

    for (const Canvas::Batch& batch : canvas.batches()) {
        mVertexData.vertexStart = batch.firstVertex;
        mVertexData.vertexCount = batch.vertexCount;
        mCurrentMaterial = materialFor(batch.texture);
        mSceneManager._injectRenderWithPass(mCurrentMaterial->getTechnique(0)->getPass(0), this, false);
    }
}

void Renderer::upload(const std::vector<Canvas::Vertex>& vertices) {
    const size_t bytes = vertices.size() * sizeof(Canvas::Vertex);
    // An unchanged canvas needs no upload, which holds only as long as mUploaded mirrors the
    // buffer.
    if (vertices.size() == mUploaded.size() && std::memcmp(vertices.data(), mUploaded.data(), bytes) == 0)
        return;

    if (!mBuffer || mBuffer->getNumVertices() < vertices.size()) {
        // Room for twice the vertices spares a new buffer at each small growth: one made for 100
        // lasts up to 200.
        mBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            sizeof(Canvas::Vertex), 2 * vertices.size(), Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
        mVertexData.vertexBufferBinding->setBinding(0, mBuffer);
    }
    // The last argument discards the old contents, so the driver need not wait for draws that
    // still use them.
    mBuffer->writeData(0, bytes, vertices.data(), true);
    mUploaded = vertices;
}

const Ogre::MaterialPtr& Renderer::materialFor(const Ogre::TexturePtr& texture) {
    // Null is a valid key, shared by all untextured batches.
    auto found = mMaterials.find(texture.get());
    if (found == mMaterials.end())
        found = mMaterials.emplace(texture.get(), createMaterial(texture)).first;
    return found->second;
}

void Renderer::getRenderOperation(Ogre::RenderOperation& operation) {
    operation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    operation.useIndexes = false;
    operation.vertexData = &mVertexData;
}

} // namespace QuickGUI
