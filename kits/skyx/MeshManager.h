#pragma once

#include "kits/skyx/AtmosphereManager.h"

#include <memory>

namespace SkyX {

class Shell;
class Stage;

/// The dome that shows the atmosphere and the sun.
class MeshManager {
public:
    explicit MeshManager(Stage& stage);
    ~MeshManager();

    void create();

    /// `overcast`, from 0 to 1, greys the air and hides the sun.
    void update(const AtmosphereManager& atmosphere, const Lighting& lighting, float overcast);

    /// How far away sun and moon stand for this camera: just inside its far clip distance.
    float getSkydomeRadius(Ogre::Camera* camera) const;

    /// Null before `create`.
    Ogre::Entity* getEntity() const;

private:
    void colourVertices(const AtmosphereManager& atmosphere, const Ogre::Vector3& sunDirection);

    Stage& mStage;
    std::unique_ptr<Shell> mDome;
    // What the vertices were last coloured for.
    AtmosphereManager::Options mShownOptions;
    Ogre::Vector3 mShownSun{0, 0, 0};
};

} // namespace SkyX
