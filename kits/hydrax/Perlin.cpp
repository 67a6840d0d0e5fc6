#include "kits/hydrax/Perlin.h"

#include "kits/hydrax/ConfigReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Hydrax::Noise {
namespace {

constexpr int MaxOctaves = 10;

/// Waves on deep water travel with the square root of their length.
constexpr double SpeedFalloff = 0.70710678;

// Each layer is turned by about 127 degrees against the one before, so that their lattices never line up.
constexpr double TurnCos = -0.6;
constexpr double TurnSin = 0.8;

/// A layer is whole down to twice this many samples to a wave length, and gone at this many.
constexpr float LeastSamplesPerWave = 1.5f;

/// The slope that a lattice point was dealt, times the offset from that point.
float ramp(std::int64_t column, std::int64_t row, float dx, float dy) {
    auto hash = static_cast<std::uint32_t>(column) * 0x9E3779B1u ^ static_cast<std::uint32_t>(row) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    const float slopeX = static_cast<float>(hash >> 24) / 127.5f - 1;
    const float slopeY = static_cast<float>(hash >> 16 & 0xFF) / 127.5f - 1;
    return slopeX * dx + slopeY * dy;
}

float blend(float from, float to, float t) {
    return from + (to - from) * t * t * t * (t * (t * 6 - 15) + 10);
}

float gradientNoise(double x, double y) {
    const auto column = static_cast<std::int64_t>(std::floor(x));
    const auto row = static_cast<std::int64_t>(std::floor(y));
    const auto dx = static_cast<float>(x - static_cast<double>(column));
    const auto dy = static_cast<float>(y - static_cast<double>(row));
    return blend(blend(ramp(column, row, dx, dy), ramp(column + 1, row, dx - 1, dy), dx),
                 blend(ramp(column, row + 1, dx, dy - 1), ramp(column + 1, row + 1, dx - 1, dy - 1), dx), dy);
}

} // namespace

void Perlin::bindSettings(ConfigReader& reader) {
    reader.bind("Noise.Octaves", mOptions.Octaves, 1, MaxOctaves);
    reader.bind("Noise.WaveLength", mOptions.WaveLength, 1, 100000);
    reader.bind("Noise.Falloff", mOptions.Falloff, 0, 1);
    reader.bind("Noise.Speed", mOptions.Speed, 0, 10000);
}

float Perlin::getValue(float x, float y, float spacing) const {
    double along = x;
    double across = y;
    double drift = mTime * mOptions.Speed;
    float waveLength = mOptions.WaveLength;
    float height = 1;
    float sum = 0;
    float greatestSum = 0;
    for (int octave = 0; octave < mOptions.Octaves; ++octave) {
        const float limit = spacing * LeastSamplesPerWave;
        if (waveLength > limit) {
            const float share = waveLength >= 2 * limit ? 1 : waveLength / limit - 1;
            sum += share * height * gradientNoise((along + drift) / waveLength, across / waveLength);
        }
        greatestSum += height;

        const double turned = along * TurnCos - across * TurnSin;
        across = along * TurnSin + across * TurnCos;
        along = turned;
        drift *= SpeedFalloff;
        waveLength /= 2;
        height *= mOptions.Falloff;
    }
    return greatestSum > 0 ? sum / greatestSum : 0;
}

} // namespace Hydrax::Noise
