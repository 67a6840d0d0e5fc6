#pragma once

#include "kivcore/CKiv_Size2d.h"

#include <OgreTerrain.h>
#include <OgreTerrainGroup.h>

#include <memory>
#include <string>

/// The ground textures, as flags. A flag's bit number is its index in TerrainFilenames.
enum QUELM_TERRAIN_TYPE {
    CONCRETE = 1 << 0,
    DIRT = 1 << 1,
    DIRT_GRASS = 1 << 2,
    GRASS = 1 << 3,
    DIRT_ROCK = 1 << 4,
    GRASS_DARK = 1 << 5,
    GRASS_YELLOW = 1 << 6,
    GRASS_YELLOW_GREEN = 1 << 7,
    GRASS_SAND = 1 << 8,
    MUSHROOMS = 1 << 9,
    ROCK_LIGHT = 1 << 10,
    ROCK = 1 << 11,
    ROCK_DARK = 1 << 12,
    SAND = 1 << 13,
    PEBBLES = 1 << 14,
};

extern char const* const TerrainFilenames[15];

/// The outdoor ground: three by three heightmap tiles, each 1000 units wide. Slot x runs along world x, slot y against
/// world z. The scene must have a light "Sun". The engine's errors pass on to the caller.
class QuelmTerrain {
public:
    static constexpr int PIECES_WIDTH = 3;
    static constexpr int PIECES_HEIGHT = 3;

    /// The origin is the centre of tile (0, 0). Defines all tiles and loads those near the world's origin.
    QuelmTerrain(Ogre::SceneManager* sceneMgr, Ogre::Vector3 origin);
    virtual ~QuelmTerrain();

    /// Off removes every tile, pits and all; on brings all nine back as they were first loaded.
    void Enable(bool on);

    /// True, with a text for the player, while the engine works on the tiles in the background.
    bool IsBusy(std::string& status);

    /// Hands the sun's direction and colour and the ambient light to the engine's terrain options.
    void FrameUpdate();

    /// Loads the missing tiles within two slots of a position.
    void PositionChanged(const Ogre::Vector3& pos);

    /// True from 1200 units off the centre.
    bool WaterIsVisible(const Ogre::Vector3& pos) const;

    /// The distance on the ground from the centre, in whole percent of 1500 units.
    int PercentFromCenter(const Ogre::Vector3& pos) const;

    /// 0 where no loaded tile lies.
    float GetElevationAtPos(const Ogre::Vector3& pos) const;

    /// Lowers a circle of the tile under pos; the radius counts grid points. False where no loaded tile lies.
    bool PunchEntrance(const Ogre::Vector3& pos, int radius, int depth);

    /// The centre of the middle tile.
    Ogre::Vector3 GetCenter() const;

    /// The loaded tile under a position, or null, and the position's grid point in it.
    Ogre::Terrain* GetTerrainPosition(const Ogre::Vector3& pos, long& x, long& y) const;

    /// The slot of a position; false when that is none of the nine.
    bool ConvertWorldToTerrain(const Ogre::Vector3& pos, long& x, long& y) const;
    bool LegalTile(long x, long y) const;

    void LoadAllTerrains();
    void UnloadAllTerrains();

    /// Unloads the tiles that are more than one slot away in both x and y.
    void UnloadDistantTerrains(const Ogre::Vector3& pos);

    /// Meant to copy a rectangle of heights out of and into the tiles. Both copy nothing and return true.
    bool GetTerrain(const Ogre::Vector3& pos, const CKiv::Size2dU& size, float* heights);
    bool ModifyTerrain(const Ogre::Vector3& pos, const CKiv::Size2dU& size, float* heights);

    /// Counts among the low 32 bits.
    static int CountBitsSet(unsigned long mask);

    std::unique_ptr<Ogre::TerrainGroup> mTerrainGroup;
    Ogre::SceneManager* mSceneMgr;
    std::unique_ptr<Ogre::TerrainGlobalOptions> mTerrainGlobals;
    bool mTerrainsImported = false;   ///< Some tile comes from a heightmap, not from a saved tile.
    bool mTerrainNeedsSaving = false; ///< Set by loading, cleared by IsBusy. Nothing is ever saved.
    int m_Xcorner = 0;
    int m_Zcorner = 0;

private:
    void Configure_Terrain(Ogre::Vector3 origin);
    void configureTerrainDefaults();
    void defineAllTerrains();
    void defineTerrain(long x, long y);
    void initBlendMaps(Ogre::Terrain* tile);
    void LoadCloseTerrains(const Ogre::Vector3& pos);
    bool awaitsLoading(long x, long y) const;
    void loadTile(long x, long y);
    void finishLoading();
    void UpdateLighting();
    void waitUntilIdle();
    void release();
};
