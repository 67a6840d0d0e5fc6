/*
 * Gathers heights from several terrain tiles into one buffer: each block in mBlocks copies its own
 * rectangle out of its tile.
 */
#include "game/world/TerrainClipCache.h"

#include "game/world/Arrays.h"
#include "game/world/QuelmTerrain.h"

#include <algorithm>

void TerrainBlock::CopyFloats(const float* from, unsigned fromWidth, const CKiv::Size2dU& fromPosition, float* to,
                              unsigned toWidth, const CKiv::Size2dU& toPosition) const {
    // Rows lie one after another, so a point is at y * width + x: with fromWidth 4 and
    // fromPosition (1, 2), the first read is at index 9.
    for (unsigned row = 0; row < Size.GetY(); ++row)
        std::copy_n(from + (fromPosition.GetY() + row) * fromWidth + fromPosition.GetX(), Size.GetX(),
                    to + (toPosition.GetY() + row) * toWidth + toPosition.GetX());
}

bool TerrainClipCache::Create(const Ogre::Vector3& pos, const CKiv::Size2dU&) {
    long x = 0, y = 0;
    return mpQuelmTerrain->GetTerrainPosition(pos, x, y) != nullptr;
}

void TerrainClipCache::CopyBlocks(float* heights, unsigned width) const {
    for (const TerrainBlock* block : Each(mBlocks))
        block->CopyFloats(block->ter->getHeightData(), block->ter->getSize(), block->InnerPosition, heights, width,
                          block->OuterPosition);
}
