/*
 * Makes repeatable randomness from integer hashing, so equal places and seeds give equal results.
 * noise and Mosaic give each grid cell its own Dice through diceOfCell, which wraps the grid, and
 * blend or compare what neighbouring cells roll.
 */
#include "tools/Noise.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

Dice diceOfCell(int x, int y, int cells, std::uint32_t seed) {
    // C++ remainders keep the sign, hence the added cells: with 9 cells, -1 becomes 8.
    const auto wrap = [cells](int index) { return std::uint32_t((index % cells + cells) % cells); };
    return Dice(scramble(wrap(x) + scramble(wrap(y) + scramble(seed))));
}

} // namespace

Dice::Dice(const Ogre::Vector3& place, std::uint32_t seed) : mState(seed) {
    // Rounding to sixteenths lets corners that differ by a tiny error, such as 1 and 1.01, share a
    // sequence.
    for (float component : {place.x, place.y, place.z})
        mState = scramble(mState + std::uint32_t(std::lround(component * 16)));
}

float Dice::roll(float low, float high) {
    mState += 0x9e3779b9u;
    // A float holds 24 bits exactly, so the share stays below 1.
    return mix(low, high, float(scramble(mState) >> 8) / (1 << 24));
}

Ogre::Vector3 Dice::offset() {
    return {roll(-1, 1), roll(-1, 1), roll(-1, 1)};
}

float noise(const Ogre::Vector2& at, int cells, std::uint32_t seed) {
    const Ogre::Vector2 point = at * cells;
    const int x = int(std::floor(point.x));
    const int y = int(std::floor(point.y));
    const auto alongRow = [&](int row) {
        return mix(diceOfCell(x, row, cells, seed).roll(-1, 1), diceOfCell(x + 1, row, cells, seed).roll(-1, 1),
                   ramp(x, x + 1, point.x));
    };
    return mix(alongRow(y), alongRow(y + 1), ramp(y, y + 1, point.y));
}

Mosaic::Mosaic(const Ogre::Vector2& at, int cells, std::uint32_t seed) {
    const Ogre::Vector2 point = at * cells;
    float nearest = 2;
    float second = 2;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const int x = int(std::floor(point.x)) + neighbour % 3 - 1;
        const int y = int(std::floor(point.y)) + neighbour / 3 - 1;
        Dice dice = diceOfCell(x, y, cells, seed);
        const float distance = point.distance({x + dice.roll(0.1f, 0.9f), y + dice.roll(0.1f, 0.9f)});
        // Must precede the update of nearest, whose old value may become second: distances 0.5,
        // 0.3, 0.4 leave 0.3 and 0.4.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            tone = dice.roll(-1, 1);
        }
    }
    joint = second - nearest;
}

float ramp(float from, float to, float value) {
    // With from above to, both differences change sign: ramp(10, 0, 2.5) has the share 0.75. The
    // two must differ.
    const float share = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}
