#pragma once

#include "tools/Palette.h"

#include <OgreVector.h>

#include <array>
#include <functional>
#include <vector>

/// What a face is drawn with. Each is a material of media/materials/world.material, and a batch of its own.
enum class Surface { Sunlit, Glowing, Indoor, Rock, Masonry, Flagstones };

struct Corner {
    Ogre::Vector3 position;
    Colour colour;
};

/// A flat triangle, seen from the side on which its corners run counter-clockwise.
struct Face {
    std::array<Corner, 3> corners;
    Surface surface = Surface::Sunlit;
    unsigned short bone = 0;

    Ogre::Vector3 normal() const;
    Ogre::Vector3 centre() const;
};

/// A heap of coloured faces. Models are values: each operation gives a changed copy, and `+` puts two together.
/// They stand on y = 0 and look toward +z. The player's eyes are 10 above the ground.
struct Model {
    std::vector<Face> faces;

    Model& operator+=(const Model& other);
    Model operator+(const Model& other) const { return Model(*this) += other; }

    Model moved(const Ogre::Vector3& offset) const;
    Model moved(float x, float y, float z) const { return moved({x, y, z}); }
    /// An odd number of negative factors gives a mirror image, still seen from outside.
    Model scaled(float x, float y, float z) const;
    Model scaled(float factor) const { return scaled(factor, factor, factor); }
    Model turned(float degreesAboutY) const;
    Model tipped(float degreesAboutX) const;
    Model rolled(float degreesAboutZ) const;
    /// Shifts each corner at random by up to `amount`. Faces that met still meet.
    Model roughened(float amount, unsigned seed) const;

    /// Together with its mirror image across x = 0.
    Model paired() const { return *this + scaled(-1, 1, 1); }
    /// `count` copies, turned evenly about the y axis.
    Model ringed(int count) const;
    /// Seen from the other side.
    Model flipped() const;

    /// Takes on the colour toward the height `full`, from nothing at the height `none`.
    Model faded(const Colour& colour, float none, float full) const;
    /// Makes each face up to `amount` lighter or darker.
    Model mottled(float amount) const;
    Model painted(const std::function<Colour(const Face&, const Corner&)>& paint) const;
    Model madeOf(Surface surface) const;
    Model onBone(unsigned short bone) const;
    Model without(const std::function<bool(const Face&)>& unwanted) const;
};

/// A flat convex outline.
Model polygon(const std::vector<Ogre::Vector3>& outline, const Colour& colour);

/// A profile of radii and heights, spun about the y axis. It runs from the bottom up on the outside; a radius of 0
/// closes an end.
Model lathe(int sides, const std::vector<Ogre::Vector2>& profile, const Colour& colour);

/// Stands on the origin.
Model box(float width, float height, float depth, const Colour& colour);

/// A rough ball of twenty faces about the origin.
Model lump(float radius, const Colour& colour, unsigned seed);
