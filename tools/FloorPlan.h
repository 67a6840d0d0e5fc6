#pragma once

#include "tools/Model.h"

#include <string>
#include <vector>

/// A dungeon seen from above, one character to a square cell, with -z at the top.
///
/// '#' is rock and everything else is floor. The digits mark the rooms, and '1' is the origin, where the player
/// arrives.
class FloorPlan {
public:
    struct Cell {
        int column;
        int row;
    };

    /// White space separates the rows of the drawing.
    FloorPlan(float cellSize, char const* drawing);

    char mark(Cell cell) const;
    /// Every cell that is not rock.
    const std::vector<Cell>& floorCells() const { return mFloorCells; }
    /// The middle of a cell, at height 0.
    Ogre::Vector3 centre(Cell cell) const;
    /// Stands a model that has its back at z = 0 against the rock beside the cell, or in its middle if there is none.
    Model placed(const Model& model, Cell cell) const;

    /// The digit of the room whose mark is nearest.
    char roomAt(const Ogre::Vector3& point) const;
    bool inSight(const Ogre::Vector3& from, const Ogre::Vector3& to) const;

    /// Floor, walls and roof, all facing inward. The roof steps up away from the walls, and opens into a shaft over
    /// the origin: the player comes in at the height of the ground outside.
    Model shell(const Colour& colour) const;

private:
    bool anyWithin(Cell cell, int reach, bool (*test)(char)) const;
    int storeys(Cell cell) const;
    Model wall(Cell cell, int side, float bottom, float top, const Colour& colour) const;

    float mCellSize;
    std::vector<std::string> mRows;
    std::vector<Cell> mFloorCells;
    Cell mOrigin{};
};
