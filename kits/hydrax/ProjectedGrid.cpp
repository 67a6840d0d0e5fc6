/*
 * Turns the camera's view of a plane into a grid of waving vertices. buildVertices drives the
 * work: when the view or settings change, spreadGrid lays flat points over the footprint that
 * findFootprint returns; then heights are sampled, optionally smoothed, and added along the
 * plane's normal, and normals and chop follow. The steps share mFlatGrid, mHeights and mVertices,
 * which match index by index and hold Complexity * Complexity entries, or none when no water is in
 * view. Each step reads what the one before wrote, so their order matters.
 */
#include "kits/hydrax/ProjectedGrid.h"

#include "kits/hydrax/ConfigReader.h"
#include "kits/hydrax/Hydrax.h"

#include <OgreCamera.h>
#include <OgreException.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Hydrax::Module {
namespace {

using Ogre::Vector3;

// spreadGrid divides by side - 1, and every vertex needs a neighbour for its normal, so one vertex
// a side is too few.
constexpr int MinComplexity = 2;
// 256 * 256 makes 65536 vertices, whose last index, 65535, is the greatest that 16 bits hold.
constexpr int MaxComplexity = 256; // 16-bit indices

/// How far a vertex on a steep slope is drawn sideways for each unit of choppy strength.
constexpr float ChopDistance = 2.5f;

/// Pairs of frustum corners: around the near face, around the far face, and between the two.
constexpr int FrustumEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// Starts inside out, so that the first value included becomes both ends.
struct Range {
    float least = std::numeric_limits<float>::max();
    float most = std::numeric_limits<float>::lowest();

    void include(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
    float at(float share) const { return least * (1 - share) + most * share; }
};

/// The indices around a vertex; at the border the vertex stands in for those it lacks.
struct Neighbours {
    int left, right, nearer, farther;

    // With side 4, index 4 is the first vertex of the second row: left stays 4, right is 5, nearer
    // is 0 and farther is 8.
    Neighbours(int index, int side)
        : left(index % side > 0 ? index - 1 : index), right(index % side < side - 1 ? index + 1 : index),
          nearer(index >= side ? index - side : index), farther(index < side * (side - 1) ? index + side : index) {}
};

/// The way the camera looks, laid flat on the plane.
Vector3 headingOf(const Ogre::Camera& camera, const Vector3& up) {
    // For a unit `up`, this double product is the view direction less its part along `up`.
    Vector3 heading = up.crossProduct(camera.getDerivedDirection().crossProduct(up));
    // A camera looking straight along the normal has no heading left; its right-hand axis still
    // lies in the plane and gives one.
    if (heading.isZeroLength())
        heading = up.crossProduct(camera.getDerivedRight());
    return heading.normalisedCopy();
}

} // namespace

ProjectedGrid::ProjectedGrid(Hydrax* hydrax, Noise::Perlin* noise, const Ogre::Plane& plane, NormalMode normalMode)
    : ProjectedGrid(hydrax, noise, plane, normalMode, Options()) {}

ProjectedGrid::ProjectedGrid(Hydrax* hydrax, Noise::Perlin* noise, const Ogre::Plane& plane, NormalMode,
                             const Options& options)
    : mHydrax(hydrax), mNoise(noise), mPlane(plane), mOptions(options) {
    // mNoise already owns the noise here, so a throw deletes it and the caller must not.
    if (options.Complexity < MinComplexity || options.Complexity > MaxComplexity)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The complexity of the water grid must be 2 to 256");
    // Distances to the plane and offsets along its normal are in world units only if the normal
    // has length one.
    mPlane.normalise();
}

void ProjectedGrid::bindSettings(ConfigReader& reader) {
    reader.bind("Grid.Complexity", mOptions.Complexity, MinComplexity, MaxComplexity);
    reader.bind("Grid.Strength", mOptions.Strength, 0, 10000);
    reader.bind("Grid.Elevation", mOptions.Elevation, 0, 10000);
    reader.bind("Grid.Smooth", mOptions.Smooth);
    reader.bind("Grid.ForceRecalculateGeometry", mOptions.ForceRecalculateGeometry);
    reader.bind("Grid.ChoppyWaves", mOptions.ChoppyWaves);
    reader.bind("Grid.ChoppyStrength", mOptions.ChoppyStrength, 0, 100);
    mNoise->bindSettings(reader);
    // Complexity, strength and elevation all shape the flat grid, so it must be spread again even
    // under a still camera.
    mGridIsStale = true;
}

const std::vector<ProjectedGrid::Vertex>& ProjectedGrid::buildVertices() {
    FrustumCorners corners;
    std::copy_n(&mHydrax->getCamera()->getWorldSpaceCorners()[0], corners.size(), corners.begin());
    if (mGridIsStale || mOptions.ForceRecalculateGeometry || corners != mCorners) {
        mCorners = corners;
        mGridIsStale = false;
        spreadGrid();
    }

    // Heights are taken anew on each call, even over a kept grid, because the noise drifts with
    // time.
    sampleHeights();
    if (mOptions.Smooth)
        smoothHeights();
    mVertices.resize(mFlatGrid.size());
    for (std::size_t i = 0; i < mVertices.size(); ++i)
        mVertices[i].position = mFlatGrid[i] + mPlane.normal * mHeights[i];
    // Normals need all positions lifted first. Chopping comes last, since it is steered by the
    // normals and would disturb the positions they are taken from.
    computeNormals();
    if (mOptions.ChoppyWaves)
        chopWaves();
    return mVertices;
}

/// The corners of what the view has in common with the layer that the waves move in.
std::vector<Vector3> ProjectedGrid::findFootprint() const {
    // The common part is convex, so its extremes lie at frustum corners inside the layer or where
    // frustum edges cross its top or bottom. With neither, no water is in view.
    std::vector<Vector3> points;
    for (const Vector3& corner : mCorners) {
        if (std::abs(mPlane.getDistance(corner)) <= mOptions.Strength)
            points.push_back(corner);
    }
    for (const auto& [from, to] : FrustumEdges) {
        for (const float level : {-mOptions.Strength, mOptions.Strength}) {
            const float start = mPlane.getDistance(mCorners[from]) - level;
            const float end = mPlane.getDistance(mCorners[to]) - level;
            // Opposite signs also keep the divisor from being zero. An edge from 30 above a level
            // to 10 below it is cut at 30 / 40, three quarters of the way along.
            if ((start < 0) != (end < 0))
                points.push_back(mCorners[from] + (mCorners[to] - mCorners[from]) * (start / (start - end)));
        }
    }
    return points;
}

/// The projector stands behind the footprint by as much as it is above the plane. Its rows are evenly spaced in
/// 1 / depth and its columns in sideways offset / depth, as the pixels of a picture are.
void ProjectedGrid::spreadGrid() {
    // Cleared before the early return, so that a view without water leaves an empty grid and not
    // the last one.
    mFlatGrid.clear();
    const std::vector<Vector3> footprint = findFootprint();
    if (footprint.empty())
        return;

    const Ogre::Camera& camera = *mHydrax->getCamera();
    const Vector3 ahead = headingOf(camera, mPlane.normal);
    const Vector3 right = ahead.crossProduct(mPlane.normal);
    const float eyeHeight = mPlane.getDistance(camera.getDerivedPosition());
    const Vector3 underEye = camera.getDerivedPosition() - mPlane.normal * eyeHeight;

    Range reach;
    for (const Vector3& point : footprint)
        reach.include(ahead.dotProduct(point - underEye));
    // At least 1, which keeps each depth below positive and 1 / depth finite, even with the eye on
    // the plane and no waves.
    const float height = std::max({std::abs(eyeHeight), mOptions.Strength + mOptions.Elevation, 1.0f});
    const Vector3 foot = underEye + ahead * (reach.least - height);

    // If the footprint reaches from 100 to 900 and the height is 100, depths also run from 100 to
    // 900. The row halfway in 1 / depth then lies at 180, so half the rows cover the nearest 80
    // units.
    Range nearness, spread;
    for (const Vector3& point : footprint) {
        const float depth = ahead.dotProduct(point - foot);
        nearness.include(1 / depth);
        spread.include(right.dotProduct(point - foot) / depth);
    }

    const int side = mOptions.Complexity;
    const float step = 1 / static_cast<float>(side - 1);
    // Counts down from the greatest 1 / depth, so that rows are stored from near to far as
    // Neighbours expects.
    for (int row = side - 1; row >= 0; --row) {
        const float depth = 1 / nearness.at(row * step);
        for (int column = 0; column < side; ++column)
            mFlatGrid.push_back(foot + (ahead + right * spread.at(column * step)) * depth);
    }
}

void ProjectedGrid::sampleHeights() {
    // The axes depend on the normal alone, so the waves keep their place in the world while the
    // camera turns and the grid slides beneath them.
    const Vector3 axisX = mPlane.normal.perpendicular();
    const Vector3 axisY = mPlane.normal.crossProduct(axisX);
    const std::size_t side = mOptions.Complexity;
    mHeights.resize(mFlatGrid.size());
    for (std::size_t first = 0; first < mFlatGrid.size(); first += side) {
        // The middle vertex speaks for its row. The wider of its gaps, to the next row and to the
        // next column, tells the noise which waves are too short to show.
        const std::size_t middle = first + side / 2;
        const std::size_t beside = first > 0 ? middle - side : middle + side;
        const float spacing =
            std::max(mFlatGrid[middle].distance(mFlatGrid[beside]), mFlatGrid[middle].distance(mFlatGrid[middle - 1]));
        for (std::size_t i = first; i < first + side; ++i) {
            const Vector3& point = mFlatGrid[i];
            mHeights[i] =
                mOptions.Strength * mNoise->getValue(axisX.dotProduct(point), axisY.dotProduct(point), spacing);
        }
    }
}

void ProjectedGrid::smoothHeights() {
    // Averages must read unsmoothed heights, hence the copy. A corner lacks two neighbours and so
    // counts three times among the five.
    const std::vector<float> rough = mHeights;
    for (int i = 0; i < static_cast<int>(rough.size()); ++i) {
        const Neighbours at(i, mOptions.Complexity);
        mHeights[i] = (rough[i] + rough[at.left] + rough[at.right] + rough[at.nearer] + rough[at.farther]) / 5;
    }
}

void ProjectedGrid::computeNormals() {
    for (int i = 0; i < static_cast<int>(mVertices.size()); ++i) {
        const Neighbours at(i, mOptions.Complexity);
        // Taken between the neighbours on both sides, or one-sidedly at the border. Rightward
        // crossed with away points to the side of the plane's normal.
        const Vector3 across = mVertices[at.right].position - mVertices[at.left].position;
        const Vector3 away = mVertices[at.farther].position - mVertices[at.nearer].position;
        mVertices[i].normal = across.crossProduct(away).normalisedCopy();
    }
}

/// The border stays where it is, or it could be drawn into view.
void ProjectedGrid::chopWaves() {
    const int side = mOptions.Complexity;
    const int rows = static_cast<int>(mVertices.size()) / side;
    for (int row = 1; row < rows - 1; ++row) {
        for (int column = 1; column < side - 1; ++column) {
            Vertex& vertex = mVertices[row * side + column];
            // The part of the normal that lies in the plane points downhill and is zero on level
            // water. Moving against it gathers vertices at the crests: a part of 0.2 at the
            // default strength shifts by 0.2 * 3.75 * 2.5 = 1.875 units.
            const Vector3 downhill = vertex.normal - mPlane.normal * mPlane.normal.dotProduct(vertex.normal);
            vertex.position -= downhill * (mOptions.ChoppyStrength * ChopDistance);
        }
    }
}

} // namespace Hydrax::Module
