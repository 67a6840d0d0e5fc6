#pragma once

#include "kits/skyx/Lighting.h"

namespace SkyX {

class Controller;

/// The air: a shell around a small planet that thins out with height and scatters the sunlight.
class AtmosphereManager {
public:
    struct Options {
        float InnerRadius = 9.77501f;       ///< Of the ground.
        float OuterRadius = 10.2963f;       ///< Of the top of the air.
        float HeightPosition = 0.01f;       ///< Of the eye: 0 on the ground, 1 at the top.
        float RayleighMultiplier = 0.0022f; ///< Scattering by the air itself: blue days, red dawns.
        float MieMultiplier = 0.000675f;    ///< Scattering by haze: the glow around the sun.
        float SunIntensity = 30;
        Ogre::Vector3 WaveLength{0.57f, 0.54f, 0.44f}; ///< Of red, green and blue, in micrometres.
        float G = -0.991f;                             ///< The nearer to -1, the tighter the glow around the sun.
        float Exposure = 2;
        int NumberOfSamples = 4; ///< Points taken along each line of sight.

        bool operator==(const Options& other) const;
    };

    /// The light that comes from one direction, exposed but not yet pressed into the range of the screen.
    struct Radiance {
        Ogre::Vector3 air;
        Ogre::Vector3 haze; ///< Still to be weighted by the angle to the sun, which is too sharp to interpolate.
    };

    AtmosphereManager() { setOptions({}); }

    const Options& getOptions() const { return mOptions; }
    /// Shows with the sky's next update.
    void setOptions(const Options& options);

    /// Both are unit vectors. Below the horizon lies the horizon's own haze, a little darker.
    Radiance getRadiance(const Ogre::Vector3& direction, const Ogre::Vector3& sunDirection) const;

    /// The share of each colour that gets through from a direction with this y.
    Ogre::Vector3 getTransmittance(float elevation) const;

    Lighting getLighting(Controller& controller) const;

private:
    float airMass(float height, float elevation) const;
    Ogre::Vector3 sunlightAlong(const Ogre::Vector3& sight, float mass, const Ogre::Vector3& sunDirection) const;

    Options mOptions;
    // Lengths are counted in scale heights, the rise over which the air thins to 1/e.
    float mPlanetRadius;
    float mEyeHeight;
    // Optical depths from the ground straight up.
    Ogre::Vector3 mAirDepth;
    float mHazeDepth;
};

} // namespace SkyX
