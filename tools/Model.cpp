/*
 * Builds models from simple shapes and changes them by copying. The transformations and
 * repaintings go through eachFace, which alters its own copy of the faces, and those that move
 * corners reach it through mapped. The shapes at the end are put together from polygon's triangles
 * and these same operations. Throughout, the order of a face's corners decides which side is its
 * outside, so whatever mirrors a model must also reverse that order.
 */
#include "tools/Model.h"

#include "tools/Noise.h"

#include <OgreQuaternion.h>

#include <algorithm>
#include <cmath>

using Ogre::Vector3;

namespace {

// The model is taken by value: the caller's stays untouched, and this copy is changed and
// returned.
template <class Change>
Model eachFace(Model model, Change change) {
    for (Face& face : model.faces)
        change(face);
    return model;
}

template <class Mapping>
Model mapped(const Model& model, Mapping mapping) {
    return eachFace(model, [&](Face& face) {
        for (Corner& corner : face.corners)
            corner.position = mapping(corner.position);
    });
}

Model rotated(const Model& model, float degrees, const Vector3& axis) {
    const Ogre::Quaternion rotation(Ogre::Degree(degrees), axis);
    return mapped(model, [&](const Vector3& position) { return rotation * position; });
}

} // namespace

// Worked out afresh from the corners, so it stays right after any transformation. Corners (0, 0,
// 0), (1, 0, 0), (0, 1, 0) give +z.
Vector3 Face::normal() const {
    const Vector3& first = corners[0].position;
    return (corners[1].position - first).crossProduct(corners[2].position - first).normalisedCopy();
}

Vector3 Face::centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3;
}

Model& Model::operator+=(const Model& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Model Model::moved(const Vector3& offset) const {
    return mapped(*this, [&](const Vector3& position) { return position + offset; });
}

Model Model::scaled(float x, float y, float z) const {
    const Model result = mapped(*this, [&](const Vector3& position) { return position * Vector3(x, y, z); });
    // A negative product means a mirror image, whose corners run the wrong way round. Two negative
    // factors amount to a half turn and need no flip.
    return x * y * z < 0 ? result.flipped() : result;
}

Model Model::turned(float degreesAboutY) const {
    return rotated(*this, degreesAboutY, Vector3::UNIT_Y);
}

// A positive angle takes +z toward -y, so a face that looks forward ends up looking down.
Model Model::tipped(float degreesAboutX) const {
    return rotated(*this, degreesAboutX, Vector3::UNIT_X);
}

Model Model::rolled(float degreesAboutZ) const {
    return rotated(*this, degreesAboutZ, Vector3::UNIT_Z);
}

Model Model::roughened(float amount, unsigned seed) const {
    return mapped(*this, [&](const Vector3& position) { return position + Dice(position, seed).offset() * amount; });
}

// The first copy is not turned; a count of 4 gives 0, 90, 180 and 270 degrees.
Model Model::ringed(int count) const {
    Model ring;
    for (int copy = 0; copy < count; ++copy)
        ring += turned(360.0f * copy / count);
    return ring;
}

Model Model::flipped() const {
    return eachFace(*this, [](Face& face) { std::swap(face.corners[1], face.corners[2]); });
}

// Heights are judged per corner, so one face can blend between colours. With none above full, the
// colour grows downward.
Model Model::faded(const Colour& colour, float none, float full) const {
    return painted([&](const Face&, const Corner& corner) {
        return mix(corner.colour, colour, ramp(none, full, corner.position.y));
    });
}

Model Model::mottled(float amount) const {
    // By the direction of a face, so that the triangles of one flat side stay one colour.
    return painted([&](const Face& face, const Corner& corner) {
        // Each corner starts new dice from the same normal, so all three get the same factor:
        // between 0.9 and 1.1 for an amount of 0.1.
        return corner.colour * Dice(face.normal(), 0).roll(1 - amount, 1 + amount);
    });
}

Model Model::painted(const std::function<Colour(const Face&, const Corner&)>& paint) const {
    return eachFace(*this, [&](Face& face) {
        for (Corner& corner : face.corners)
            corner.colour = paint(face, corner);
    });
}

Model Model::madeOf(Surface surface) const {
    return eachFace(*this, [&](Face& face) { face.surface = surface; });
}

Model Model::onBone(unsigned short bone) const {
    return eachFace(*this, [&](Face& face) { face.bone = bone; });
}

Model Model::without(const std::function<bool(const Face&)>& unwanted) const {
    Model rest;
    std::remove_copy_if(faces.begin(), faces.end(), std::back_inserter(rest.faces), unwanted);
    return rest;
}

// A fan around the first point: four points give the triangles 0-1-2 and 0-2-3, and fewer than
// three give an empty model.
Model polygon(const std::vector<Vector3>& outline, const Colour& colour) {
    Model fan;
    for (std::size_t last = 2; last < outline.size(); ++last)
        fan.faces.push_back({{{{outline[0], colour}, {outline[last - 1], colour}, {outline[last], colour}}}});
    return fan;
}

Model lathe(int sides, const std::vector<Ogre::Vector2>& profile, const Colour& colour) {
    // Half a step round, so that a flat side looks toward +z.
    const auto point = [sides](const Ogre::Vector2& ring, int side) {
        // The remainder makes the last side end exactly on the first one's points. Four sides put
        // corners at 45, 135, 225 and 315 degrees, so a radius of 1 makes sides about 1.41 wide.
        const float angle = Ogre::Math::TWO_PI * (side % sides + 0.5f) / sides;
        return Vector3(ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle));
    };
    Model model;
    for (std::size_t ring = 1; ring < profile.size(); ++ring) {
        const Ogre::Vector2& lower = profile[ring - 1];
        const Ogre::Vector2& upper = profile[ring];
        for (int side = 0; side < sides; ++side) {
            // Each side is two triangles. Where a ring has radius 0 its points coincide, and the
            // triangle with an edge on that ring would have no area or normal.
            if (lower.x > 0)
                model += polygon({point(lower, side), point(lower, side + 1), point(upper, side + 1)}, colour);
            if (upper.x > 0)
                model += polygon({point(lower, side), point(upper, side + 1), point(upper, side)}, colour);
        }
    }
    return model;
}

Model box(float width, float height, float depth, const Colour& colour) {
    const Model side = polygon({{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, colour);
    const Model cube = side.ringed(4) + side.tipped(90) + side.tipped(-90);
    // The cube spans -1 to 1, so it is raised onto the ground before scaling. A box of 4 by 6 by 2
    // reaches from -2 to 2, 0 to 6 and -1 to 1.
    return cube.moved(0, 1, 0).scaled(width / 2, height / 2, depth / 2);
}

Model lump(float radius, const Colour& colour, unsigned seed) {
    const auto point = [](int step) {
        const float angle = Ogre::Math::TWO_PI * step / 10;
        return Vector3(0.9f * std::sin(angle), step % 2 == 0 ? 0.45f : -0.45f, 0.9f * std::cos(angle));
    };
    const Model slice =
        polygon({Vector3::UNIT_Y, point(0), point(2)}, colour) + polygon({point(0), point(1), point(2)}, colour) +
        polygon({point(1), point(3), point(2)}, colour) + polygon({-Vector3::UNIT_Y, point(3), point(1)}, colour);
    // Roughening before scaling makes 0.15 a share of the radius: up to 1.5 along each axis for a
    // radius of 10.
    return slice.ringed(5).roughened(0.15f, seed).scaled(radius);
}
