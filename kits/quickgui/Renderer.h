#pragma once

#include "kits/quickgui/Canvas.h"

#include <OgreMatrix4.h>
#include <OgreRenderable.h>
#include <OgreVertexIndexData.h>

#include <map>

namespace QuickGUI {

/// Puts a canvas on the screen, one engine draw call for each batch. It owns the vertex buffer and the materials.
class Renderer : private Ogre::Renderable {
public:
    explicit Renderer(Ogre::SceneManager& sceneManager);
    ~Renderer() override;

    /// Draws at once, so call it only while the scene manager renders the viewport.
    void render(const Canvas& canvas, const Size& viewportSize);

private:
    void upload(const std::vector<Canvas::Vertex>& vertices);
    const Ogre::MaterialPtr& materialFor(const Ogre::TexturePtr& texture);

    const Ogre::MaterialPtr& getMaterial() const override { return mCurrentMaterial; }
    void getRenderOperation(Ogre::RenderOperation& operation) override;
    void getWorldTransforms(Ogre::Matrix4* transforms) const override { *transforms = mPixelsToScreen; }
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    const Ogre::LightList& getLights() const override { return mNoLights; }

    Ogre::SceneManager& mSceneManager;
    Ogre::VertexData mVertexData;
    Ogre::HardwareVertexBufferSharedPtr mBuffer;
    /// What the buffer holds.
    std::vector<Canvas::Vertex> mUploaded;
    std::map<const Ogre::Texture*, Ogre::MaterialPtr> mMaterials;
    Ogre::MaterialPtr mCurrentMaterial;
    Ogre::Matrix4 mPixelsToScreen = Ogre::Matrix4::IDENTITY;
    Ogre::LightList mNoLights;
};

} // namespace QuickGUI
