#pragma once

namespace Ogre {
class Terrain;
class TerrainGlobalOptions;
} // namespace Ogre

/// How the terrain's tiles are drawn: matt, lit by the scene's sun alike near and far, and with a shader cheap enough
/// for software rendering.
namespace TerrainLook {

/// Call before the first tile loads. Throws when the engine's shader sources are missing.
void configure(Ogre::TerrainGlobalOptions& options);

/// Call for each tile once it has loaded. A tile whose normals the engine is still making gets rough ones meanwhile.
void dress(Ogre::Terrain& tile);

/// Call after tiles have gone: the engine makes shaders for each tile and never frees them.
void freeUnusedShaders();

} // namespace TerrainLook
