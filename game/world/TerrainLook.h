#pragma once

#include <OgrePrerequisites.h>

namespace Ogre {
class Terrain;
class TerrainGlobalOptions;
} // namespace Ogre

/// How the terrain's tiles are drawn: matt, lit alike near and far by the sky and the sun as the other surfaces out of
/// doors are, and with a shader cheap enough for software rendering.
namespace TerrainLook {

/// Call before the first tile loads. Throws when the engine's shader sources are missing.
void configure(Ogre::TerrainGlobalOptions& options);

/// Call for each tile once it has loaded. A tile whose normals the engine is still making gets rough ones meanwhile.
void dress(Ogre::Terrain& tile, const Ogre::ColourValue& sunColour);

/// Call for each tile in every frame, as the sun changes colour.
void light(const Ogre::Terrain& tile, const Ogre::ColourValue& sunColour);

/// What a shadow leaves of the light on level ground: the sky's, not the sun's. The way the sunlight travels
/// need not be of unit length.
Ogre::ColourValue shade(const Ogre::Vector3& sunlight, const Ogre::ColourValue& sunColour);

/// Call after tiles have gone: the engine makes shaders for each tile and never frees them.
void freeUnusedShaders();

} // namespace TerrainLook
