// The land. Four tiles repeat across the world, so it is one landscape that wraps around every two tiles.

#include "tools/Media.h"
#include "tools/Noise.h"
#include "tools/Picture.h"

#include <cmath>

using Ogre::Vector2;

namespace {

constexpr int Points = 257;
constexpr float TileSize = 1000;
constexpr float Period = 2 * TileSize;
constexpr float WhiteHeight = 300;
constexpr float ValleyHeight = 40;
constexpr float RidgeHeight = 52;

/// A round feature of the land, at a world x and z.
struct Feature {
    Vector2 centre;
    float radius;
    float height;
};

/// Added to the land. A negative height makes a pass through a ridge.
const Feature Hills[] = {
    {{-330, -130}, 300, 34},   // the windmill's hill
    {{-90, -520}, 380, 46},    // behind the cave
    {{320, -320}, 300, 56},    // the lookout
    {{500, 60}, 330, -52},     // the pass to the crypt
    {{1120, -260}, 380, 80},   // behind the crypt
    {{1000, -1000}, 480, 150}, // the peak in the middle of the world
    {{-140, -1120}, 340, 56},  // the northern down
    {{500, -950}, 300, -40},   // the pass west of the peak
    {{900, -500}, 260, -36},   // the pass south of the peak
};

/// Level ground for whatever is too wide to stand on a slope. The radius is that of the level part.
const Feature Clearings[] = {
    {{90, 100}, 140, 40},   // from home to the cave
    {{200, 200}, 105, 40},  // the hamlet
    {{322, -322}, 30, 116}, // the lookout
    {{735, -125}, 85, 62},  // the crypt
};

/// The distance to the nearest repetition of a place.
float distance(const Vector2& a, const Vector2& b) {
    return std::hypot(std::remainder(a.x - b.x, Period), std::remainder(a.y - b.y, Period));
}

/// A ridge runs along every tile's border, which keeps the end of the world out of sight.
float ridge(const Vector2& at) {
    const auto rise = [](float coordinate) { return ramp(130, 500, std::abs(std::remainder(coordinate, TileSize))); };
    return RidgeHeight * (1 - (1 - rise(at.x)) * (1 - rise(at.y)));
}

float heightAt(const Vector2& at) {
    float height = ValleyHeight + ridge(at) + 12 * noise(at / Period, 9, 1) + 4 * noise(at / Period, 19, 2);
    for (const Feature& hill : Hills)
        height += hill.height * ramp(hill.radius, 0, distance(at, hill.centre));
    for (const Feature& clearing : Clearings)
        height = mix(height, clearing.height,
                     ramp(2 * clearing.radius + 70, clearing.radius, distance(at, clearing.centre)));
    return height;
}

/// How far across its tile, from 0 to 1, the land is sampled for a row or column of the picture.
///
/// JPEG changes each block of 8 by 8 pixels in its own way, which would open the seams. The last of the 257 columns
/// fills a block with copies of itself; so the first eight are made copies of the border too, and the two blocks that
/// meet at a seam are the same and change alike. The land eases into that level strip.
float acrossTile(float pictureCoordinate) {
    constexpr float Block = 8;
    constexpr float Easing = 56;
    const float index = std::floor(pictureCoordinate * Points);
    return index * ramp(Block - 1, Easing, index) / (Points - 1);
}

} // namespace

void makeHeightmaps(const Folder& heightmaps) {
    for (int column : {0, 1}) {
        for (int row : {0, 1}) {
            // Rows of tiles count toward -z, and the top of a picture is its tile's -z edge.
            const Vector2 corner = Vector2(column - 0.5f, -row - 0.5f) * TileSize;
            const std::string name = "terragen_000" + std::to_string(column) + "000" + std::to_string(row) + ".jpg";
            savePicture(heightmaps / name, Points, Points, Ogre::PF_L8, [&](const Vector2& at) {
                const float grey = heightAt(corner + Vector2(acrossTile(at.x), acrossTile(at.y)) * TileSize);
                return Colour::White * (grey / WhiteHeight);
            });
        }
    }
}
