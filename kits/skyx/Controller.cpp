#include "kits/skyx/Controller.h"

#include <cmath>

namespace SkyX {
namespace {

constexpr float HoursPerDay = 24;

// Two perpendicular unit vectors that span the sun's circle.
const Ogre::Vector3 TowardsSunrise(0.8480f, 0, 0.5299f);
const Ogre::Vector3 TowardsNoon(0.2650f, 0.8660f, -0.4240f);

float onTheClock(float hour) {
    const float rest = std::fmod(hour, HoursPerDay);
    return rest < 0 ? rest + HoursPerDay : rest;
}

/// From 0 at sunrise over 1 at sunset to 2 at the next sunrise.
float halfTurns(const Ogre::Vector3& time) {
    const float sinceSunrise = onTheClock(time.x - time.y);
    const float day = onTheClock(time.z - time.y);
    if (sinceSunrise < day)
        return sinceSunrise / day;
    return day < HoursPerDay ? 1 + (sinceSunrise - day) / (HoursPerDay - day) : 0;
}

} // namespace

void BasicController::update(const Ogre::Real& hours) {
    mTime.x = onTheClock(mTime.x + hours);
}

Ogre::Vector3 BasicController::getSunDirection() {
    const float angle = halfTurns(mTime) * Ogre::Math::PI;
    return (TowardsSunrise * std::cos(angle) + TowardsNoon * std::sin(angle)).normalisedCopy();
}

} // namespace SkyX
