#pragma once

namespace Hydrax {
class ConfigReader;
}

namespace Hydrax::Noise {

/// The waves: layers of gradient noise, each half as long as the one before and drifting its own way.
class Perlin {
public:
    struct Options {
        int Octaves = 5;        ///< number of layers
        float WaveLength = 320; ///< of the first layer, in world units
        float Falloff = 0.5f;   ///< height of each layer against the one before
        float Speed = 40;       ///< drift of the first layer in units a second; shorter waves are slower
    };

    Perlin() = default;
    explicit Perlin(const Options& options) : mOptions(options) {}

    const Options& getOptions() const { return mOptions; }
    void bindSettings(ConfigReader& reader);

    void update(float timeSinceLastFrame) { mTime += timeSinceLastFrame; }

    /// The height at a point, between -1 and 1. Waves too short to show in samples `spacing` apart are left out,
    /// since they would only flicker.
    float getValue(float x, float y, float spacing = 0) const;

private:
    Options mOptions;
    double mTime = 0;
};

} // namespace Hydrax::Noise
