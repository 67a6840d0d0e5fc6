#pragma once

#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace SkyX {

/// 0 at `from`, 1 at `to`, eased in between. `from` may be the greater one.
inline float smoothStep(float from, float to, float value) {
    const float share = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

/// The unit vector at these angles, in radians: around from x towards z, and up from the horizon.
inline Ogre::Vector3 directionAt(float azimuth, float altitude) {
    return {std::cos(azimuth) * std::cos(altitude), std::sin(altitude), std::sin(azimuth) * std::cos(altitude)};
}

inline float between(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

/// Takes whole repeats off a texture offset, which would lose its precision if it grew for ever.
inline Ogre::Vector2 wrapped(const Ogre::Vector2& offset) {
    return {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
}

} // namespace SkyX
