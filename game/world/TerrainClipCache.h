#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_Size2d.h"

#include <OgrePrerequisites.h>

namespace Ogre {
class Terrain;
}
class QuelmTerrain;

/// The part of a rectangle of heights that lies on one tile.
struct TerrainBlock {
    /// Copies Size heights, row by row, from a place in one buffer to a place in another of a different row width.
    void CopyFloats(const float* from, unsigned fromWidth, const CKiv::Size2dU& fromPosition, float* to,
                    unsigned toWidth, const CKiv::Size2dU& toPosition) const;

    Ogre::Terrain* ter = nullptr;
    CKiv::Size2dU OuterPosition; ///< Where the block lies in the whole rectangle.
    CKiv::Size2dU InnerPosition; ///< Where it lies in its tile.
    CKiv::Size2dU Size;
};

/// A rectangle of heights as one block for each tile that it touches.
class TerrainClipCache {
public:
    explicit TerrainClipCache(const QuelmTerrain* terrain) : mpQuelmTerrain(terrain) {}

    /// Tells whether the rectangle starts on a loaded tile. It adds no block.
    bool Create(const Ogre::Vector3& pos, const CKiv::Size2dU& size);

    /// Copies each block from its tile into a buffer that has rows of the given width.
    void CopyBlocks(float* heights, unsigned width) const;

    CKiv::Array<TerrainBlock*> mBlocks{16, 1}; ///< Borrowed.
    const QuelmTerrain* mpQuelmTerrain;
};
