/*
 * Shows the atmosphere on a sphere of vertex rings that are coloured on the CPU. The geometry is
 * one static shape; `create` uploads it into a Shell, and `update` recolours that when sun or
 * options have changed, while the uniforms are set at every call. `create` has to come first,
 * since `update` uses `mDome` unchecked.
 */
#include "kits/skyx/MeshManager.h"

#include "kits/skyx/Maths.h"
#include "kits/skyx/Shell.h"

namespace SkyX {
namespace {

constexpr int Segments = 40;
constexpr int RingsAbove = 22;
constexpr int RingsBelow = 8;

/// The sun may move this far, in radians, before the colours are worked out again.
constexpr float SunStep = 0.0015f;

/// The rings crowd towards the horizon, where the colour changes fastest.
float altitudeOf(int ring) {
    // The curve is odd, so negative rings mirror below the horizon: ring 11 gives share 0.5 and
    // 15.3 degrees, ring 22 the zenith, ring -8 the nadir.
    const float share = static_cast<float>(ring) / (ring < 0 ? RingsBelow : RingsAbove);
    return Ogre::Math::HALF_PI * share * (0.12f + 0.88f * share * share);
}

Shape makeDome() {
    Shape dome;
    for (int ring = -RingsBelow; ring <= RingsAbove; ++ring) {
        // The last vertex of a ring repeats the first; the modulo gives both the very same angle,
        // so no gap opens at the seam.
        for (int segment = 0; segment <= Segments; ++segment)
            dome.vertices.push_back(
                {directionAt(Ogre::Math::TWO_PI * (segment % Segments) / Segments, altitudeOf(ring))});
        if (ring > -RingsBelow)
            dome.joinRows(Segments + 1);
    }
    return dome;
}

const Shape& dome() {
    static const Shape shape = makeDome();
    return shape;
}

} // namespace

MeshManager::MeshManager(Stage& stage) : mStage(stage) {}

MeshManager::~MeshManager() = default;

void MeshManager::create() {
    mDome = std::make_unique<Shell>(mStage, "SkyX/Dome", dome(), Depth::Dome);
}

void MeshManager::update(const AtmosphereManager& atmosphere, const Lighting& lighting, float overcast) {
    const Ogre::Vector3& sun = lighting.sunDirection;
    // Compares with the sun last coloured for, not with the last frame's, so slow movement adds up
    // until it counts. The initial zero vector is far from any unit vector, which makes the first
    // update colour the dome.
    if (sun.distance(mShownSun) > SunStep || !(atmosphere.getOptions() == mShownOptions))
        colourVertices(atmosphere, sun);

    mDome->set("sunDirection", sun);
    mDome->set("sunColour", atmosphere.getTransmittance(sun.y) * atmosphere.getOptions().SunIntensity);
    mDome->set("focus", -atmosphere.getOptions().G);
    mDome->set("overcast", overcast);
}

void MeshManager::colourVertices(const AtmosphereManager& atmosphere, const Ogre::Vector3& sunDirection) {
    std::vector<Shape::Vertex> vertices = dome().vertices;
    for (Shape::Vertex& vertex : vertices) {
        const AtmosphereManager::Radiance radiance = atmosphere.getRadiance(vertex.position, sunDirection);
        vertex.first = radiance.air;
        vertex.second = radiance.haze;
    }
    mDome->setVertices(vertices);
    mShownSun = sunDirection;
    mShownOptions = atmosphere.getOptions();
}

float MeshManager::getSkydomeRadius(Ogre::Camera* camera) const {
    return domeRadius(*camera);
}

Ogre::Entity* MeshManager::getEntity() const {
    return mDome ? mDome->entity() : nullptr;
}

} // namespace SkyX
