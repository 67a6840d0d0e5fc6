#pragma once

#include "kits/hydrax/Perlin.h"

#include <OgrePlane.h>
#include <OgreVector.h>

#include <array>
#include <memory>
#include <vector>

namespace Hydrax {

class Hydrax;

/// Where the surface's normals come from. There is one way: from the neighbours of each vertex.
enum NormalMode { NM_VERTEX };

namespace Module {

/// The shape of the water: a square grid spread over just the part of a plane that the camera sees, as if cast by a
/// projector, so that it is dense nearby and coarse at the horizon. A noise lifts its vertices into waves.
class ProjectedGrid {
public:
    struct Options {
        int Complexity = 256;                  ///< vertices along each side, 2 to 256
        float Strength = 35;                   ///< the waves stay within this distance of the plane
        float Elevation = 50;                  ///< least height of the projector above the waves
        bool Smooth = false;                   ///< average each height with its neighbours
        bool ForceRecalculateGeometry = false; ///< spread the grid anew even if the camera has not moved
        bool ChoppyWaves = true;               ///< draw the vertices towards the crests, which sharpens them
        float ChoppyStrength = 3.75f;
    };

    struct Vertex {
        Ogre::Vector3 position;
        Ogre::Vector3 normal;
    };

    /// Takes `noise` over and follows the camera of `hydrax`. Throws for a complexity out of range.
    ProjectedGrid(Hydrax* hydrax, Noise::Perlin* noise, const Ogre::Plane& plane, NormalMode normalMode);
    ProjectedGrid(Hydrax* hydrax, Noise::Perlin* noise, const Ogre::Plane& plane, NormalMode normalMode,
                  const Options& options);

    const Options& getOptions() const { return mOptions; }
    const Ogre::Plane& getPlane() const { return mPlane; }
    Noise::Perlin* getNoise() const { return mNoise.get(); }
    void bindSettings(ConfigReader& reader);

    /// The surface for the camera's present view, row by row from near to far; empty while no water is in view.
    const std::vector<Vertex>& buildVertices();

private:
    using FrustumCorners = std::array<Ogre::Vector3, 8>;

    std::vector<Ogre::Vector3> findFootprint() const;
    void spreadGrid();
    void sampleHeights();
    void smoothHeights();
    void computeNormals();
    void chopWaves();

    Hydrax* mHydrax;
    std::unique_ptr<Noise::Perlin> mNoise;
    Ogre::Plane mPlane;
    Options mOptions;

    bool mGridIsStale = true;
    FrustumCorners mCorners{};
    std::vector<Ogre::Vector3> mFlatGrid;
    std::vector<float> mHeights;
    std::vector<Vertex> mVertices;
};

} // namespace Module
} // namespace Hydrax
