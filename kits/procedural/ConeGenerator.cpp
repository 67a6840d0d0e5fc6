/*
 * Builds the cone from two separate parts, a side of stacked rings that shrink to the tip and a
 * flat disc below. They share no vertices, because the normals at the rim differ. Indices are
 * taken from what `addVertex` returns, so the buffer need not be empty.
 */
#include "kits/procedural/ConeGenerator.h"

#include <algorithm>
#include <cmath>

namespace Procedural {

using Ogre::Real;
using Ogre::Vector3;

ConeGenerator::ConeGenerator(Real radius, Real height, unsigned baseSegments, unsigned heightSegments)
    : mRadius(radius), mHeight(height), mBaseSegments(std::max(baseSegments, 3u)),
      mHeightSegments(std::max(heightSegments, 1u)) {}

void ConeGenerator::addToTriangleBuffer(TriangleBuffer& buffer) const {
    addSide(buffer);
    addBase(buffer);
}

// Segment 0 points along positive z, and a quarter turn later the direction is positive x.
Vector3 ConeGenerator::outward(unsigned segment) const {
    const Real angle = Ogre::Math::TWO_PI * Real(segment) / Real(mBaseSegments);
    return {std::sin(angle), 0, std::cos(angle)};
}

void ConeGenerator::addSide(TriangleBuffer& buffer) const {
    // Each ring repeats its first vertex, where the texture wraps around.
    const unsigned ringSize = mBaseSegments + 1;
    for (unsigned ring = 0; ring <= mHeightSegments; ++ring) {
        const Real rise = Real(ring) / Real(mHeightSegments);
        for (unsigned segment = 0; segment < ringSize; ++segment) {
            const Vector3 out = outward(segment);
            // The normal is at right angles to the slope: with radius 3 and height 4 it is 0.8
            // outward and 0.6 up.
            const unsigned corner = buffer.addVertex({out * mRadius * (1 - rise) + Vector3(0, mHeight * rise, 0),
                                                      (out * mHeight + Vector3(0, mRadius, 0)).normalisedCopy(),
                                                      {Real(segment) / Real(mBaseSegments), 1 - rise}});
            if (ring == 0 || segment == 0)
                continue;
            // Joins this vertex to the ring below. With four base segments a ring has five
            // vertices, so corner 6 makes 0, 1, 6 and then 0, 6, 5.
            buffer.addTriangle(corner - ringSize - 1, corner - ringSize, corner);
            // In the last ring all vertices lie at the tip, where this second triangle would have
            // no area.
            if (ring < mHeightSegments)
                buffer.addTriangle(corner - ringSize - 1, corner, corner - 1);
        }
    }
}

void ConeGenerator::addBase(TriangleBuffer& buffer) const {
    const unsigned centre = buffer.addVertex({Vector3::ZERO, Vector3::NEGATIVE_UNIT_Y, {0.5f, 0.5f}});
    for (unsigned segment = 0; segment < mBaseSegments; ++segment) {
        const Vector3 out = outward(segment);
        const unsigned corner =
            buffer.addVertex({out * mRadius, Vector3::NEGATIVE_UNIT_Y, {(out.x + 1) / 2, (out.z + 1) / 2}});
        // The next corner may not have been added yet; the remainder leads the last segment back
        // to the first corner. The order is reversed against the side's, as the base is seen from
        // below.
        buffer.addTriangle(centre, centre + 1 + (segment + 1) % mBaseSegments, corner);
    }
}

} // namespace Procedural
