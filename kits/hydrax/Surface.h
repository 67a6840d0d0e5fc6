#pragma once

#include "kits/hydrax/ProjectedGrid.h"
#include "kits/hydrax/Reflection.h"

#include <OgreCamera.h>
#include <OgreSimpleRenderable.h>

#include <vector>

namespace Hydrax {

/// The water as an object of the scene. Each time the water's camera is about to draw, the surface takes the module's
/// shape for that view and draws its reflection; no other camera sees it.
class Surface : public Ogre::SimpleRenderable, private Ogre::Camera::Listener {
public:
    explicit Surface(Hydrax& water);
    ~Surface() override;

    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    Ogre::Real getBoundingRadius() const override { return Ogre::Math::boundingRadiusFromAABB(mBox); }

private:
    void cameraPreRenderScene(Ogre::Camera* camera) override;
    void cameraPostRenderScene(Ogre::Camera* camera) override;

    void allocateGrid(int side);
    void upload(const std::vector<Module::ProjectedGrid::Vertex>& vertices);
    void applyShading();

    Hydrax& mWater;
    Reflection mReflection;
    Ogre::VertexData mVertexData;
    Ogre::IndexData mIndexData;
};

} // namespace Hydrax
