#include "game/world/TerrainLook.h"

#include <OgreHighLevelGpuProgramManager.h>
#include <OgreTechnique.h>
#include <OgreTerrain.h>
#include <OgreTerrainMaterialGeneratorA.h>

#include <vector>

namespace {

/// Nothing is painted into the blend maps of imported tiles.
constexpr Ogre::uint16 BlendMapSize = 64;

/// Throws unless the three folders of the engine's shader sources are among the resources. Were a tile to find that
/// out, it would wait forever for its material.
void requireShaderSources() {
    for (char const* file : {"OgreUnifiedShader.h", "TerrainHelpers.glsl", "SGXLib_PerPixelLighting.glsl"})
        Ogre::ResourceGroupManager::getSingleton().findGroupContainingResource(file);
}

/// The tiles ignore the terrain option that says the same, and their skirts would throw long stripes.
void castNoShadows(const Ogre::SceneNode& node) {
    for (Ogre::MovableObject* object : node.getAttachedObjects())
        object->setCastShadows(false);
    for (const Ogre::Node* child : node.getChildren())
        castNoShadows(*static_cast<const Ogre::SceneNode*>(child));
}

/// Without a specular map the engine's shader makes grass as glossy as plastic.
void makeMatt(const Ogre::Pass& pass) {
    constexpr char Shine[] = "lightSpecularColour";
    pass.getFragmentProgramParameters()->clearNamedAutoConstant(Shine);
    pass.getFragmentProgramParameters()->setNamedConstant(Shine, Ogre::Vector3::ZERO);
}

} // namespace

void TerrainLook::configure(Ogre::TerrainGlobalOptions& options) {
    requireShaderSources();
    options.setLayerBlendMapSize(BlendMapSize);
    options.setUseVertexCompressionWhenAvailable(false); // The scene's shadow pass cannot read compressed vertices.

    auto& profile = *static_cast<Ogre::TerrainMaterialGeneratorA::SM2Profile*>(
        options.getDefaultMaterialGenerator()->getActiveProfile());
    profile.setLayerNormalMappingEnabled(false);
    profile.setLayerParallaxMappingEnabled(false);
    profile.setLayerSpecularMappingEnabled(false);
    profile.setReceiveDynamicShadowsEnabled(false); // The scene's shadow pass draws them.

    // Both maps have the light painted in, while the sun keeps moving. Besides, the light map takes seconds to make,
    // and the engine paints the composite map without the sun's colour, which turns the far ground blue.
    profile.setLightmapEnabled(false);
    profile.setCompositeMapEnabled(false);
}

void TerrainLook::dress(Ogre::Terrain& tile) {
    castNoShadows(*tile._getRootSceneNode());
    makeMatt(*tile.getMaterial()->getTechnique(0)->getPass(0));
}

void TerrainLook::freeUnusedShaders() {
    Ogre::HighLevelGpuProgramManager& shaders = Ogre::HighLevelGpuProgramManager::getSingleton();
    std::vector<Ogre::ResourceHandle> unused;
    for (const auto& [handle, shader] : shaders.getResourceIterator())
        if (Ogre::StringUtil::startsWith(shader->getName(), "OgreTerrain/", false) &&
            shader.use_count() == Ogre::ResourceGroupManager::RESOURCE_SYSTEM_NUM_REFERENCE_COUNTS)
            unused.push_back(handle);
    for (const Ogre::ResourceHandle handle : unused)
        shaders.remove(handle);
}
