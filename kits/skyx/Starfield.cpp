/*
 * Packs all stars into one Shell, a small square for each, and turns them together about the pole.
 * The squares are computed once at construction; `update` changes the node's orientation, the
 * uniforms and the visibility. Brightness and the enabled flag together decide whether the stars
 * are drawn.
 */
#include "kits/skyx/Starfield.h"

#include "kits/skyx/Maths.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

namespace SkyX {
namespace {

using Ogre::Vector3;

// Both kinds make 5500 stars with 22000 vertices, which 16-bit indices can still address.
constexpr int ScatteredStars = 3500;
constexpr int MilkyWayStars = 2000;
constexpr float MilkyWayWidth = 0.1f;
constexpr float TurnPerHour = 3.14159265f / 12;

// Close to unit length, as a rotation axis must be; it stands 30 degrees above the horizon.
const Vector3 Pole(-0.459f, 0.5f, 0.734f);
const Vector3 HotStar(0.7f, 0.82f, 1);
const Vector3 CoolStar(1, 0.85f, 0.68f);

/// A square whose vertices hold their corner and the star's own number, and its colour. `rank` is 1 for the brightest.
void addStar(Shape& shape, const Vector3& direction, float rank, std::mt19937& random) {
    // The high power lifts just the top ranks: rank 0.5 gives 0.5, rank 1 gives 1.6.
    const float brightness = 0.3f + 0.4f * rank + 0.9f * std::pow(rank, 14.0f);
    const float radius = 0.0023f + 0.0018f * std::pow(rank, 30.0f);
    // Squaring favours the hot end: a draw of 0.5 goes a quarter of the way to the cool colour.
    const Vector3 colour = Ogre::Math::lerp(HotStar, CoolStar, std::pow(between(random, 0, 1), 2.0f)) * brightness;
    const float number = between(random, 0, 100);

    const Vector3 across = direction.perpendicular();
    const Vector3 up = direction.crossProduct(across);
    for (const float y : {-1.0f, 1.0f})
        for (const float x : {-1.0f, 1.0f})
            shape.vertices.push_back({direction + (across * x + up * y) * radius, {x, y, number}, colour});
    shape.joinRows(2);
}

Shape makeStars() {
    // The fixed seed repeats the same sky at each start. Adding or reordering draws changes all
    // stars that follow.
    std::mt19937 random(3);
    std::normal_distribution<float> offBand(0, MilkyWayWidth);
    const Ogre::Quaternion bandTilt(Ogre::Degree(60), Vector3::UNIT_X);

    Shape shape;
    for (int i = 0; i < ScatteredStars + MilkyWayStars; ++i) {
        const bool inBand = i >= ScatteredStars;
        const float azimuth = between(random, 0, Ogre::Math::TWO_PI);
        // The arcsine spreads stars evenly by area: half of them lie within 30 degrees of the
        // plane. Evenly drawn angles would crowd at the poles.
        const float altitude = inBand ? offBand(random) : std::asin(between(random, -1, 1));
        const float rank = between(random, 0, inBand ? 0.4f : 1);
        addStar(shape, bandTilt * directionAt(azimuth, altitude), rank, random);
    }
    return shape;
}

} // namespace

Starfield::Starfield(Stage& stage) : mStars(stage, "SkyX/Stars", makeStars(), Depth::Stars) {}

void Starfield::update(float hours, const Lighting& lighting, float overcast) {
    mTurn = std::fmod(mTurn + hours * TurnPerHour, Ogre::Math::TWO_PI);
    mStars.entity()->getParentSceneNode()->setOrientation({Ogre::Radian(mTurn), Pole});

    mBrightness = lighting.darkness * (1 - overcast);
    mStars.set("brightness", mBrightness);
    mStars.set("turn", mTurn);
    mStars.set("moonDirection", lighting.moonDirection);
    // Visibility depends on the brightness just set, so it is worked out again.
    setEnabled(mEnabled);
}

void Starfield::setEnabled(bool enabled) {
    mEnabled = enabled;
    mStars.setVisible(enabled && mBrightness > 0);
}

} // namespace SkyX
