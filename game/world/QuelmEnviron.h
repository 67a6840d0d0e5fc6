#pragma once

#include "kivcore/CKiv_Size2d.h"

#include <OgrePrerequisites.h>

#include <memory>
#include <string>

class QuelmTerrain;

/// One hexagon of the world map.
class Quelm_Hex {
public:
    /// Compares the origins only.
    bool operator!=(const Quelm_Hex& other) const;

    bool m_bHasDungeon = false; ///< At least one entrance lies here. Never cleared.
    short m_A_Hex_Number = 0;
    short m_B_Hex_Number = 0;
    short m_C_Hex_Number = 0;
    short m_D_Hex_Number = 0; ///< The column.
    int m_hexX = 0;
    int m_hexY = 0;
};

/// The ground plane as 100 by 100 hexagons that stand on a tip, from the world's origin toward positive x and z.
class Quelm_Map {
public:
    Quelm_Map();

    /// Creates the hexes and numbers them.
    void allocate();

    /// The hex at (world x, world z). A position off the map, or not finite, gets a hex of the map's edge.
    Quelm_Hex* GetHexFromPosition(const CKiv::Size2dF& position);

    const int TipToTip = 500;
    const int SideLength = TipToTip / 2;
    const float HexWidth = static_cast<float>(TipToTip * 0.8660254L);
    const float HalfHexWidth = HexWidth / 2;
    const int InnerHeight = TipToTip * 3 / 4; ///< From one row's origin to the next one's.
    const int HexesPerRow = 100;
    const int ColumnCount = 100;        ///< Hexes in one column, that is, the number of rows.
    std::unique_ptr<Quelm_Hex[]> m_Map; ///< Row by row.
};

extern Quelm_Map GlobalMap;

/// A point on the ground plane, with the hex of GlobalMap that holds it.
class Quelm_WorldLocation {
public:
    /// Takes x and z as the position and y as the elevation, and logs the hex.
    void SetFromTerrainPosition(const Ogre::Vector3& position);

    /// The elevation becomes 0.
    void SetFrom2dPosition(const CKiv::Size2dF& position);

    /// Moves by the offset's x and z; the elevation stays.
    void Move(const Ogre::Vector3& offset);

    Quelm_Hex* mp_hex = nullptr; ///< Null until a position is set.
    CKiv::Size2dF mPosition;     ///< World x and world z.
    float RelativeElevation = 0;
};

/// A dungeon entrance and what lies behind it.
class Quelm_Environ {
public:
    /// True for a location in the entrance's own hex and at most 11.3 units from it. Both must have been set.
    bool CollidesWithLocation(const Quelm_WorldLocation& location) const;

    Quelm_WorldLocation m_QuelmLocation;
    std::string m_Name;                 ///< Also the name of the zone behind the entrance.
    QuelmTerrain* m_pTerrain = nullptr; ///< That zone's own terrain, if it has one.
    bool m_bHasWater = false;
    bool m_bHasSky = false;
};
