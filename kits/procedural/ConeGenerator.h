#pragma once

#include "kits/procedural/TriangleBuffer.h"

namespace Procedural {

/// Makes a closed cone that stands on the origin with its tip up the Y axis.
class ConeGenerator {
public:
    /// Takes at least three segments around the base and one up the side.
    ConeGenerator(Ogre::Real radius, Ogre::Real height, unsigned baseSegments, unsigned heightSegments);

    /// Adds the cone to what the buffer already holds.
    void addToTriangleBuffer(TriangleBuffer& buffer) const;

private:
    void addSide(TriangleBuffer& buffer) const;
    void addBase(TriangleBuffer& buffer) const;
    Ogre::Vector3 outward(unsigned segment) const;

    Ogre::Real mRadius;
    Ogre::Real mHeight;
    unsigned mBaseSegments;
    unsigned mHeightSegments;
};

} // namespace Procedural
