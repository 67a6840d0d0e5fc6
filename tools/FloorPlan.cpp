/*
 * Turns a drawn plan into the floor, walls and roof of a dungeon, and answers questions about
 * places in it. The constructor reads the rows, lists the cells that are not rock and finds the
 * origin; the other methods only read these. A lookup outside the drawing gives rock, which closes
 * the plan at its edges and lets neighbours be tested without a range check. shell() asks
 * storeys() for the height of a cell and of its neighbours and has wall() fill the difference.
 */
#include "tools/FloorPlan.h"

#include "tools/Noise.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>

using Ogre::Vector3;

namespace {

constexpr float StoreyHeight = 17;
constexpr int ShaftStoreys = 7;
constexpr int Sides = 4;

/// Side 0 is toward -z, and each further one a quarter turn on.
FloorPlan::Cell beside(FloorPlan::Cell cell, int side) {
    // The order has to match turned(90 * side), by which placed() and wall() bring something made
    // for side 0 to the other sides.
    constexpr FloorPlan::Cell Steps[Sides] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    return {cell.column + Steps[side].column, cell.row + Steps[side].row};
}

bool isRock(char mark) {
    return mark == '#';
}

} // namespace

FloorPlan::FloorPlan(float cellSize, char const* drawing) : mCellSize(cellSize) {
    std::istringstream rows(drawing);
    mRows.assign(std::istream_iterator<std::string>(rows), {});
    for (int row = 0; row < int(mRows.size()); ++row) {
        for (int column = 0; column < int(mRows[row].size()); ++column) {
            if (!isRock(mRows[row][column]))
                mFloorCells.push_back({column, row});
            if (mRows[row][column] == '1')
                mOrigin = {column, row};
        }
    }
}

char FloorPlan::mark(Cell cell) const {
    // A negative index becomes a huge one in the cast, so one comparison covers both ends.
    const bool onPlan = std::size_t(cell.row) < mRows.size() && std::size_t(cell.column) < mRows[cell.row].size();
    return onPlan ? mRows[cell.row][cell.column] : '#';
}

Vector3 FloorPlan::centre(Cell cell) const {
    return Vector3(cell.column - mOrigin.column, 0, cell.row - mOrigin.row) * mCellSize;
}

Model FloorPlan::placed(const Model& model, Cell cell) const {
    for (int side = 0; side < Sides; ++side)
        if (isRock(mark(beside(cell, side))))
            return model.moved(0, 0, -mCellSize / 2).turned(90.0f * side).moved(centre(cell));
    return model.moved(centre(cell));
}

char FloorPlan::roomAt(const Vector3& point) const {
    char room = '1';
    float nearest = std::numeric_limits<float>::max();
    for (Cell cell : mFloorCells) {
        if (std::isdigit(mark(cell)) && point.distance(centre(cell)) < nearest) {
            nearest = point.distance(centre(cell));
            room = mark(cell);
        }
    }
    return room;
}

bool FloorPlan::inSight(const Vector3& from, const Vector3& to) const {
    // The ends are left out: they may well lie in a wall.
    const float length = from.distance(to);
    // For points up to two cells apart the loop does not run, so they are in sight whatever lies
    // between.
    for (float along = mCellSize; along < length - mCellSize; along += mCellSize / 2) {
        const Vector3 point = mix(from, to, along / length) / mCellSize;
        if (isRock(mark({mOrigin.column + int(std::lround(point.x)), mOrigin.row + int(std::lround(point.z))})))
            return false;
    }
    return true;
}

Model FloorPlan::shell(const Colour& colour) const {
    const float half = mCellSize / 2;
    const Model tile = polygon({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, colour);
    Model shell;
    for (Cell cell : mFloorCells) {
        shell += (tile + tile.flipped().moved(0, storeys(cell) * StoreyHeight, 0)).moved(centre(cell));
        // Rock has 0 storeys and gets a wall of full height. Between floor cells the higher one
        // builds the step: 3 storeys beside 2 give one face, from 34 to 51.
        for (int side = 0; side < Sides; ++side)
            for (int storey = storeys(beside(cell, side)); storey < storeys(cell); ++storey)
                shell += wall(cell, side, storey * StoreyHeight, (storey + 1) * StoreyHeight, colour);
    }
    return shell;
}

bool FloorPlan::anyWithin(Cell cell, int reach, bool (*test)(char)) const {
    for (int row = cell.row - reach; row <= cell.row + reach; ++row)
        for (int column = cell.column - reach; column <= cell.column + reach; ++column)
            if (test(mark({column, row})))
                return true;
    return false;
}

int FloorPlan::storeys(Cell cell) const {
    if (isRock(mark(cell)))
        return 0;
    if (anyWithin(cell, 1, [](char mark) { return mark == '1'; }))
        return ShaftStoreys;
    // Rock next to the cell is also within 2 and takes off both storeys: 2 are left beside a wall,
    // 3 one cell further and 4 beyond, or 34, 51 and 68 high.
    return 4 - anyWithin(cell, 1, isRock) - anyWithin(cell, 2, isRock);
}

Model FloorPlan::wall(Cell cell, int side, float bottom, float top, const Colour& colour) const {
    const float half = mCellSize / 2;
    const Model face =
        polygon({{-half, bottom, -half}, {half, bottom, -half}, {half, top, -half}, {-half, top, -half}}, colour);
    return face.turned(90.0f * side).moved(centre(cell));
}
