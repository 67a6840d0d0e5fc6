// The pictures: ground layers, the patterns on meshes, the crosshair and the compass. All patterns tile.

#include "tools/Media.h"
#include "tools/Noise.h"
#include "tools/Picture.h"

#include <cmath>

using Ogre::Vector2;

namespace {

Colour grey(float level) {
    return Colour(level, level, level);
}

// The ground is lit as everything else out of doors is, mostly by the blue light of the sky, so it is painted
// yellower than it is meant to look.

Colour meadow(const Vector2& at) {
    const float patch = 0.5f + 0.2f * Mosaic(at, 11, 1).tone + 0.16f * noise(at, 4, 2) + 0.14f * Mosaic(at, 47, 3).tone;
    return mix(rgb(0x5b8d45), rgb(0x97b154), patch) * (1 + 0.05f * noise(at, 256, 4));
}

Colour gravel(const Vector2& at) {
    const Mosaic pebbles(at, 40, 5);
    const Colour earth = mix(rgb(0x6e5a58), rgb(0x8c7468), 0.5f + 0.5f * noise(at, 16, 6));
    const float bare = pebbles.tone > 0.2f ? ramp(0.1f, 0.2f, pebbles.joint) : 0;
    return mix(earth, palette::stone * (0.6f + 0.4f * pebbles.tone), bare);
}

Colour forestFloor(const Vector2& at) {
    const Mosaic caps(at, 56, 7);
    const Colour litter = mix(rgb(0x3f6048), rgb(0x6a6850), 0.5f + 0.5f * noise(at, 24, 8));
    return mix(litter, palette::rust, caps.tone > 0.85f ? ramp(0.3f, 0.4f, caps.joint) : 0);
}

Colour levelNormal(const Vector2&) {
    return Colour(0.5f, 0.5f, 1);
}

// The patterns on meshes are grey: colour and light come from the vertices.

Colour grain(const Vector2& at) {
    return grey(0.92f + 0.05f * Mosaic(at, 9, 9).tone + 0.03f * noise(at, 32, 10));
}

Colour rock(const Vector2& at) {
    const Mosaic slabs(at, 5, 11);
    const float crack = ramp(0.05f, 0, slabs.joint) * ramp(-0.4f, 0.4f, noise(at, 4, 12));
    return grey(0.7f + 0.07f * slabs.tone + 0.04f * Mosaic(at, 17, 13).tone + 0.02f * noise(at, 64, 14) - 0.2f * crack);
}

/// Dressed stones in courses, each course shifted by half a stone.
Colour courses(const Vector2& at, int across, int down) {
    const float course = std::floor(at.y * down);
    const float along = std::fmod(at.x * across + course / 2, across);
    const auto fromJoint = [](float coordinate) { return std::abs(std::remainder(coordinate, 1.0f)); };
    const float margin = std::min(fromJoint(along) / across, fromJoint(at.y * down) / down);
    const float face = Dice({std::floor(along), course, 0}, 15).roll(0.62f, 0.8f) + 0.04f * Mosaic(at, 19, 16).tone;
    return grey(mix(0.4f, face, ramp(0.001f, 0.008f, margin + 0.002f * noise(at, 40, 17))));
}

Colour masonry(const Vector2& at) {
    return courses(at, 4, 8);
}

Colour flagstones(const Vector2& at) {
    return courses(at, 6, 6);
}

/// A broken ring with four ticks and a dot, edged in dark so that it shows against sky and cave alike.
Colour crosshair(const Vector2& at) {
    const Vector2 pixel = (at - Vector2(0.5f)) * 45;
    const float major = std::max(std::abs(pixel.x), std::abs(pixel.y));
    const float minor = std::min(std::abs(pixel.x), std::abs(pixel.y));
    const float ring = std::max(std::abs(pixel.length() - 14), 5 - minor);
    const float tick = std::max(minor, std::abs(major - 14) - 6);
    const float stroke = std::min({ring, tick, pixel.length() - 0.6f});
    if (stroke < 0.7f)
        return Colour(1, 0.97f, 0.88f, 0.95f);
    return Colour(0.1f, 0.1f, 0.12f, stroke < 1.6f ? 0.5f : 0);
}

/// A pocket compass on a picture of 3 by 4, with its ring at the top.
Colour compass(const Vector2& at) {
    const Vector2 point((at.x - 0.5f) * 150, (0.6f - at.y) * 200);
    const float radius = point.length();
    if (radius > 70) {
        const bool onRing = std::abs(point.distance({0, 86}) - 17) < 3.5f;
        return Colour(0.75f, 0.58f, 0.2f, onRing ? 1 : 0);
    }
    if (radius > 61 || radius < 4)
        return palette::gold * grey(0.85f + 0.15f * (point.y - point.x) / 100);
    if (std::abs(point.x) / 9 + std::abs(point.y) / 50 < 1)
        return (point.y > 0 ? palette::red : palette::teal) * grey(point.x < 0 ? 1 : 0.75f);

    const float fromMark = std::abs(std::remainder(std::atan2(point.y, point.x), Ogre::Math::PI / 8)) * radius;
    const bool onCrossbar = std::abs(point.x) / 44 + std::abs(point.y) / 6 < 1;
    return onCrossbar || (radius > 52 && radius < 58 && fromMark < 0.9f) ? palette::iron : palette::plaster;
}

struct Pattern {
    char const* file;
    int size;
    Colour (*painter)(const Vector2&);
};

const Pattern Patterns[] = {
    {"1024_Grass_V1.jpg", 1024, meadow},
    {"1024_Dirt-Rock-Mix_01.jpg", 1024, gravel},
    {"1024_Mushrooms_01.jpg", 1024, forestFloor},
    {"LightNormal.jpg", 32, levelNormal},
    {"grain.png", 128, grain},
    {"rock.png", 256, rock},
    {"masonry.png", 256, masonry},
    {"flagstones.png", 256, flagstones},
};

} // namespace

void makeTextures(const Folder& textures) {
    for (const Pattern& pattern : Patterns)
        savePicture(textures / pattern.file, pattern.size, pattern.size, Ogre::PF_BYTE_RGB, pattern.painter);
    saveCutout(textures / "Reticle_Ballistic_45.png", 45, 45, crosshair);
    saveCutout(textures / "HUD1.png", 150, 200, compass);
}
