#include "kits/skyx/AtmosphereManager.h"

#include "kits/skyx/Controller.h"
#include "kits/skyx/Maths.h"

#include <tuple>

namespace SkyX {
namespace {

using Ogre::Vector3;

constexpr float ScaleHeightsOfAir = 4;
constexpr float ThinnestAir = 1e-4f;

/// The screen's primaries lie further apart than three single wavelengths; without this the blue turns violet.
const Vector3 PrimaryResponse(0.52f, 1.14f, 1.55f);
/// What ozone and dust take from a low sun; without it a dawn turns green between its gold and its blue.
const Vector3 TwilightDepth(0, 0.06f, 0.115f);
/// Mist lies low, so it counts with the square of the air mass: it whitens the horizon and leaves the zenith blue.
constexpr float MistPerHaze = 2;

constexpr float BrightDay = 75; ///< The exposure times the sun's intensity at which sunlit cloud is white.
constexpr float AirBrightness = 0.0225f;
constexpr float HazeBrightness = 0.06f;
constexpr float SkylightShare = 0.3f;
const Vector3 GroundShade(0.65f, 0.56f, 0.42f);
const Vector3 DaySkylight(0.62f, 0.78f, 1);
const Vector3 DuskSkylight(0.2f, 0.2f, 0.6f);
const Vector3 NightGlow(0.0008f, 0.0018f, 0.006f);
const Vector3 Moonlight(0.06f, 0.08f, 0.13f);

// Heights of the sun, as the y of its direction.
constexpr float DuskEnds = -0.27f;
constexpr float CloudsLoseSun = -0.13f;
constexpr float CloudHorizonDip = 0.05f; ///< From the clouds the sun looks that much higher.
constexpr float FullDay = 0.42f;

Vector3 transmitted(const Vector3& opticalDepth) {
    return {std::exp(-opticalDepth.x), std::exp(-opticalDepth.y), std::exp(-opticalDepth.z)};
}

float daylight(float sunElevation) {
    const float dusk = smoothStep(DuskEnds, 0.05f, sunElevation);
    return dusk * dusk;
}

/// 1 with the sun on the horizon or below it, 0 in full day.
float twilight(float sunElevation) {
    return smoothStep(FullDay, 0, sunElevation);
}

/// Light that has been scattered more than once.
Vector3 skylight(float sunElevation) {
    return Ogre::Math::lerp(DaySkylight, DuskSkylight, twilight(sunElevation));
}

/// Lifts a line of sight to just above the horizon, without a kink where it crosses.
Vector3 aboveHorizon(const Vector3& direction) {
    constexpr float Rounding = 0.02f;
    const float elevation = (direction.y + std::hypot(direction.y, Rounding)) / 2;
    return {direction.x, std::min(elevation, 1.0f), direction.z};
}

} // namespace

bool AtmosphereManager::Options::operator==(const Options& other) const {
    const auto fields = [](const Options& o) {
        return std::tie(o.InnerRadius, o.OuterRadius, o.HeightPosition, o.RayleighMultiplier, o.MieMultiplier,
                        o.SunIntensity, o.WaveLength, o.G, o.Exposure, o.NumberOfSamples);
    };
    return fields(*this) == fields(other);
}

void AtmosphereManager::setOptions(const Options& options) {
    mOptions = options;
    const float thickness = std::max(options.OuterRadius - options.InnerRadius, ThinnestAir);
    mPlanetRadius = std::max(options.InnerRadius / thickness * ScaleHeightsOfAir, 1.0f);
    mEyeHeight = options.HeightPosition * ScaleHeightsOfAir;

    const float allDirections = 4 * Ogre::Math::PI / ScaleHeightsOfAir;
    const Vector3 squared = options.WaveLength * options.WaveLength;
    mAirDepth = allDirections * options.RayleighMultiplier * PrimaryResponse / (squared * squared);
    mHazeDepth = allDirections * options.MieMultiplier;
}

/// How much air lies between a point and space, with 1 for the way straight up from the ground.
float AtmosphereManager::airMass(float height, float elevation) const {
    const float radius = mPlanetRadius + height;
    const float level = std::sqrt(Ogre::Math::HALF_PI * radius);
    const float rising = std::exp(-height) * level / ((level - 1) * std::abs(elevation) + 1);
    if (elevation >= 0)
        return rising;
    // A falling line passes its lowest point first; where that is underground the mass grows without bounds.
    const float lowest = radius * std::sqrt(std::max(1 - elevation * elevation, 0.0f)) - mPlanetRadius;
    return 2 * level * std::exp(std::min(-lowest, 20.0f)) - rising;
}

Vector3 AtmosphereManager::getTransmittance(float elevation) const {
    return transmitted((mAirDepth + mHazeDepth + TwilightDepth * twilight(elevation)) * airMass(mEyeHeight, elevation));
}

/// The average sunlight on a line of sight, taken at points with equal shares of its air between them.
Vector3 AtmosphereManager::sunlightAlong(const Vector3& sight, float mass, const Vector3& sunDirection) const {
    // Real dawns are redder along the horizon and bluer overhead than those of so small a planet.
    const float lowness = std::exp(-5 * sight.y);
    const float contrast = Ogre::Math::lerp(1.0f, 0.35f + 1.05f * lowness, twilight(sunDirection.y));
    const Vector3 depth = (mAirDepth + mHazeDepth) * contrast;

    const int samples = std::max(mOptions.NumberOfSamples, 1);
    Vector3 light = Vector3::ZERO;
    for (int i = 0; i < samples; ++i) {
        const float distance = -std::log(1 - (i + 0.5f) / samples) * mass;
        const Vector3 point = Vector3(0, mPlanetRadius + mEyeHeight, 0) + sight * distance;
        const float radius = point.length();
        light += transmitted(depth * airMass(radius - mPlanetRadius, point.dotProduct(sunDirection) / radius));
    }
    const float dust = airMass(mEyeHeight, std::max(sunDirection.y, 0.0f)) * twilight(sunDirection.y);
    return light / static_cast<float>(samples) * transmitted(TwilightDepth * (dust * (0.15f + 1.3f * lowness)));
}

AtmosphereManager::Radiance AtmosphereManager::getRadiance(const Vector3& direction,
                                                           const Vector3& sunDirection) const {
    const Vector3 sight = aboveHorizon(direction);
    const float mass = airMass(mEyeHeight, sight.y);
    const Vector3 scattered = 1 - transmitted(mAirDepth * mass + MistPerHaze * mHazeDepth * mass * mass);
    const Vector3 sunlight = sunlightAlong(sight, mass, sunDirection);

    const float cosine = sight.dotProduct(sunDirection);
    const float dawnGlow = 0.4f + 1.4f * std::exp(2.5f * (cosine - 1) - 4 * sight.y);
    const float phase = Ogre::Math::lerp(0.75f + 0.3f * cosine * cosine, dawnGlow, twilight(sunDirection.y));
    const float strength = mOptions.SunIntensity * daylight(sunDirection.y);
    const Vector3 day = scattered * (sunlight * phase + skylight(sunDirection.y) * SkylightShare);
    const Vector3 air = day * strength * AirBrightness + NightGlow * std::sqrt(mass);
    const Vector3 haze = sunlight * (mHazeDepth * mass * strength * HazeBrightness);

    const float below = smoothStep(0.03f, -0.3f, direction.y);
    return {air * (1 - GroundShade * below) * mOptions.Exposure, haze * (mOptions.Exposure * (1 - below))};
}

Lighting AtmosphereManager::getLighting(Controller& controller) const {
    Lighting lighting;
    lighting.sunDirection = controller.getSunDirection();
    lighting.moonDirection = controller.getMoonDirection();
    lighting.moonPhase = std::clamp(controller.getMoonPhase(), -1.0f, 1.0f);

    const float sunElevation = lighting.sunDirection.y;
    lighting.darkness = smoothStep(-0.03f, -0.22f, sunElevation);
    const float brightness = std::sqrt(std::max(mOptions.Exposure * mOptions.SunIntensity / BrightDay, 0.0f));

    // Each of the two has faded out at the moment the other takes over.
    if (sunElevation > CloudsLoseSun) {
        lighting.direction = lighting.sunDirection;
        lighting.direct = getTransmittance(std::max(sunElevation, 0.0f) + CloudHorizonDip) *
                          smoothStep(CloudsLoseSun, 0, sunElevation);
    } else {
        lighting.direction = lighting.moonDirection;
        lighting.direct = Moonlight * std::abs(lighting.moonPhase) * smoothStep(CloudsLoseSun, -0.2f, sunElevation);
    }
    lighting.direct *= brightness;
    lighting.ambient = (skylight(sunElevation) * daylight(sunElevation) + NightGlow * 5) * brightness;
    return lighting;
}

} // namespace SkyX
