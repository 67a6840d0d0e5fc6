/*
 * Finds the hex under a ground position by arithmetic, without a search, and tests whether a
 * location is at an entrance. The setters and Move() of a location store the hex with the
 * position, so the two change together. The stored pointers lead into m_Map, so they last only
 * until allocate() runs again.
 */
#include "game/world/QuelmEnviron.h"

#include "game/core/Log.h"

#include <OgreVector.h>

#include <algorithm>
#include <cmath>

namespace {

// Kept squared to spare a square root: an offset of 8 by 8 gives exactly 128 and still counts.
constexpr float SquaredEntranceReach = 128;

/// Brings a coordinate into a range that is wider than the map, yet safe to convert to an int.
float bounded(float coordinate) {
    // Converting a float beyond int's range is undefined, and std::clamp would let a NaN through.
    constexpr float Limit = 1e6f;
    return std::isnan(coordinate) ? 0 : std::clamp(coordinate, -Limit, Limit);
}

} // namespace

bool Quelm_Hex::operator!=(const Quelm_Hex& other) const {
    return m_hexX != other.m_hexX || m_hexY != other.m_hexY;
}

Quelm_Map::Quelm_Map() {
    allocate();
}

void Quelm_Map::allocate() {
    m_Map = std::make_unique<Quelm_Hex[]>(HexesPerRow * ColumnCount);
    for (int row = 0; row < ColumnCount; ++row) {
        for (int column = 0; column < HexesPerRow; ++column) {
            Quelm_Hex& hex = m_Map[row * HexesPerRow + column];
            hex.m_D_Hex_Number = static_cast<short>(column);
            // Row 2, column 3 gets the origin 1299, 750. Origins differ between hexes, which lets
            // operator!= compare nothing else.
            hex.m_hexX = static_cast<int>(HexWidth * static_cast<float>(column));
            hex.m_hexY = row * InnerHeight;
        }
    }
}

Quelm_Hex* Quelm_Map::GetHexFromPosition(const CKiv::Size2dF& position) {
    const float x = bounded(position.GetX());
    const float y = bounded(position.GetY());
    const int column = static_cast<int>(x / HexWidth);
    int row = static_cast<int>(y / static_cast<float>(InnerHeight));

    // Beyond the hexes' straight sides lies the band in which two rows interlock.
    const int dy = static_cast<int>(y - static_cast<float>(row * InnerHeight));
    if (dy > SideLength) {
        int dx = static_cast<int>(x - HexWidth * static_cast<float>(column));
        if (static_cast<float>(dx) > HalfHexWidth)
            dx = static_cast<int>(HexWidth - static_cast<float>(dx));
        if (dy > SideLength / 2 - dx * 0.8660254)
            ++row;
    }
    // The clamp comes last because the step above can lead from row 99 to 100.
    return &m_Map[std::clamp(row, 0, ColumnCount - 1) * HexesPerRow + std::clamp(column, 0, HexesPerRow - 1)];
}

void Quelm_WorldLocation::SetFromTerrainPosition(const Ogre::Vector3& position) {
    SetFrom2dPosition(CKiv::Size2dF(position.x, position.z));
    // Set after the call, which resets the elevation to 0.
    RelativeElevation = position.y;
    logMessage(" Terrain position is in hex " + std::to_string(mp_hex->m_D_Hex_Number));
}

void Quelm_WorldLocation::SetFrom2dPosition(const CKiv::Size2dF& position) {
    RelativeElevation = 0;
    mPosition = position;
    mp_hex = GlobalMap.GetHexFromPosition(mPosition);
}

void Quelm_WorldLocation::Move(const Ogre::Vector3& offset) {
    mPosition += CKiv::Size2dF(offset.x, offset.z);
    mp_hex = GlobalMap.GetHexFromPosition(mPosition);
}

bool Quelm_Environ::CollidesWithLocation(const Quelm_WorldLocation& location) const {
    // Two points a unit apart on either side of a hex border therefore don't collide.
    if (*location.mp_hex != *m_QuelmLocation.mp_hex)
        return false;
    const CKiv::Size2dF d = location.mPosition - m_QuelmLocation.mPosition;
    return d.GetX() * d.GetX() + d.GetY() * d.GetY() <= SquaredEntranceReach;
}
