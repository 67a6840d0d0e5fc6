#include "game/world/TerrainLook.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreTechnique.h>
#include <OgreTerrain.h>
#include <OgreTerrainMaterialGeneratorA.h>

#include <algorithm>
#include <vector>

namespace {

/// Nothing is painted into the blend maps of imported tiles.
constexpr Ogre::uint16 BlendMapSize = 64;

// The light that every other surface out of doors gets, from media/materials/sunlit.vert: the light of the sky, which
// alone shows the ground while the sun stands low, and a share of the sun's. The ground faces the sky.
const Ogre::ColourValue SkyLight(0.66f, 0.72f, 0.86f);
constexpr float SunShare = 0.6f;

constexpr char AmbientParameter[] = "ambient";
constexpr char SunParameter[] = "lightDiffuseColour";

Ogre::GpuProgramParameters& lightingOf(const Ogre::Terrain& tile) {
    return *tile.getMaterial()->getTechnique(0)->getPass(0)->getFragmentProgramParameters();
}

void shareSunlight(Ogre::GpuProgramParameters& lighting, const Ogre::ColourValue& sunColour) {
    const Ogre::ColourValue share = sunColour * SunShare;
    lighting.setNamedConstant(SunParameter, Ogre::Vector3(share.r, share.g, share.b));
}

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

/// The normal of each point from the slope between its neighbours, laid out as the engine lays out its normal map:
/// object space packed into bytes, the last row of points on top.
std::vector<Ogre::uint8> roughNormals(const Ogre::Terrain& tile) {
    const long size = tile.getSize();
    const Ogre::Real spacing = tile.getWorldSize() / Ogre::Real(size - 1);
    const auto slope = [&](long x0, long y0, long x1, long y1) {
        const long clampedX0 = std::max(x0, 0L), clampedX1 = std::min(x1, size - 1);
        const long clampedY0 = std::max(y0, 0L), clampedY1 = std::min(y1, size - 1);
        const Ogre::Real run = spacing * Ogre::Real(clampedX1 - clampedX0 + clampedY1 - clampedY0);
        return (tile.getHeightAtPoint(clampedX1, clampedY1) - tile.getHeightAtPoint(clampedX0, clampedY0)) / run;
    };
    using Space = Ogre::Terrain::Space;
    const Ogre::Vector3 alongX = tile.convertDirection(Space::TERRAIN_SPACE, Ogre::Vector3::UNIT_X, Space::WORLD_SPACE);
    const Ogre::Vector3 alongY = tile.convertDirection(Space::TERRAIN_SPACE, Ogre::Vector3::UNIT_Y, Space::WORLD_SPACE);
    const Ogre::Vector3 up = tile.convertDirection(Space::TERRAIN_SPACE, Ogre::Vector3::UNIT_Z, Space::WORLD_SPACE);

    std::vector<Ogre::uint8> texels(size_t(size * size) * 3);
    for (long y = 0; y < size; ++y) {
        Ogre::uint8* texel = texels.data() + (size - 1 - y) * size * 3;
        for (long x = 0; x < size; ++x) {
            const Ogre::Real dx = slope(x - 1, y, x + 1, y), dy = slope(x, y - 1, x, y + 1);
            const Ogre::Vector3 normal = (up - alongX * dx - alongY * dy).normalisedCopy();
            for (const Ogre::Real component : {normal.x, normal.y, normal.z})
                *texel++ = Ogre::uint8((component + 1) * Ogre::Real(0.5) * 255);
        }
    }
    return texels;
}

/// A tile made from a heightmap has no normals until the engine has made them in the background, and would be drawn
/// meanwhile as if it faced away from the sun. Made from four neighbours, not eight, these take milliseconds, not a
/// tenth of a second; the engine's own replace them as soon as they are done.
void giveStartingNormals(Ogre::Terrain& tile) {
    if (!tile.isDerivedDataUpdateInProgress() || !tile.getTerrainNormalMap())
        return;
    std::vector<Ogre::uint8> texels = roughNormals(tile);
    const Ogre::uint32 size = tile.getSize();
    tile.getTerrainNormalMap()->getBuffer()->blitFromMemory(
        Ogre::PixelBox(size, size, 1, Ogre::PF_BYTE_RGB, texels.data()));
}

/// In place of the scene's ambient light, which is too dim to show anything the sun does not reach, and of the sun's
/// full light, which would make the ground brighter than what stands on it.
void lightAsOutOfDoors(Ogre::GpuProgramParameters& lighting, const Ogre::ColourValue& sunColour) {
    lighting.clearNamedAutoConstant(AmbientParameter);
    lighting.setNamedConstant(AmbientParameter, SkyLight);
    lighting.clearNamedAutoConstant(SunParameter);
    shareSunlight(lighting, sunColour);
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

void TerrainLook::dress(Ogre::Terrain& tile, const Ogre::ColourValue& sunColour) {
    castNoShadows(*tile._getRootSceneNode());
    makeMatt(*tile.getMaterial()->getTechnique(0)->getPass(0));
    lightAsOutOfDoors(lightingOf(tile), sunColour);
    giveStartingNormals(tile);
}

void TerrainLook::light(const Ogre::Terrain& tile, const Ogre::ColourValue& sunColour) {
    shareSunlight(lightingOf(tile), sunColour);
}

Ogre::ColourValue TerrainLook::shade(const Ogre::Vector3& sunlight, const Ogre::ColourValue& sunColour) {
    const Ogre::ColourValue lit = SkyLight + sunColour * SunShare * std::max(-sunlight.normalisedCopy().y, 0.0f);
    return Ogre::ColourValue(SkyLight.r / lit.r, SkyLight.g / lit.g, SkyLight.b / lit.b);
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
