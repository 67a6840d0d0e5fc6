#pragma once

#include <OgreVector.h>

#include <cstdint>

/// A fixed sequence of scattered numbers. The standard distributions differ between libraries; this one does not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : mState(seed) {}
    /// The sequence that belongs to a place, so that faces which share a corner agree about it.
    Dice(const Ogre::Vector3& place, std::uint32_t seed);

    float roll(float low = 0, float high = 1);
    /// Each component between -1 and 1.
    Ogre::Vector3 offset();

private:
    std::uint32_t mState;
};

/// Smooth noise between -1 and 1 with `cells` bumps across the unit square. It repeats outside the square.
float noise(const Ogre::Vector2& at, int cells, std::uint32_t seed);

/// A repeating pattern of `cells` by `cells` irregular tiles, as seen from one point of the unit square.
struct Mosaic {
    Mosaic(const Ogre::Vector2& at, int cells, std::uint32_t seed);

    float tone = 0;  ///< Between -1 and 1, the same all over a tile.
    float joint = 0; ///< How far the next tile is, in cells.
};

/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the smaller of the two.
float ramp(float from, float to, float value);

template <class T>
T mix(const T& a, const T& b, float share) {
    return a * (1 - share) + b * share;
}
