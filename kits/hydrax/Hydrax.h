#pragma once

#include "kits/hydrax/Perlin.h"
#include "kits/hydrax/ProjectedGrid.h"
#include "kits/hydrax/RttManager.h"

#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <memory>
#include <string>

namespace Hydrax {

class Surface;

/// An endless sea that mirrors the scene above it. It takes its shape from a module and is drawn, with the material
/// "Hydrax/Water", once `create` has been called; until then it only keeps its settings and adds nothing to the scene.
/// It casts no shadow and is hit by no ray query. Delete it before the scene manager and the camera.
class Hydrax {
public:
    /// How the water takes the light.
    struct Shading {
        Ogre::Vector3 WaterColor{0.02f, 0.2f, 0.3f};
        Ogre::Vector3 SunColor{1, 0.9f, 0.6f};
        Ogre::Vector3 SunPosition{5000, 3000, 0};
        float SunStrength = 1.5f;  ///< brightness of the sun's glint
        float SunSharpness = 200;  ///< the higher, the smaller the glint
        float Reflectivity = 0.1f; ///< share of the mirror image when looking straight down
        float Distortion = 0.1f;   ///< how far the waves shift the mirror image, in picture widths
    };

    /// The water is drawn for `camera`; the mirror image takes its size and background from `viewport`.
    Hydrax(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, Ogre::Viewport* viewport);
    ~Hydrax();

    /// Takes `module` over. The one before it is deleted, or with `deleteOldModule` false left to the caller.
    void setModule(Module::ProjectedGrid* module, bool deleteOldModule = true);
    Module::ProjectedGrid* getModule() const { return mModule.get(); }

    /// Reads the settings of the water, its module and the module's noise from a resource of `Key = value` lines, so
    /// set the module first. A missing or broken file is logged, changes nothing and gives false.
    bool loadCfg(const std::string& file);

    /// Builds the surface; does nothing the second time. Throws without a module or without the material.
    void create();
    bool isCreated() const { return mSurface != nullptr; }

    /// Moves the waves on. Hidden water and water not yet created stand still.
    void update(const float& timeSinceLastFrame);

    /// Hidden water draws no mirror image either. Visible at first; a choice made before `create` holds after it.
    void setVisible(bool visible) { mVisible = visible; }
    bool isVisible() const { return mVisible; }

    /// The sun shines along the line through this point and the origin, from whichever end is above the water.
    void setSunPosition(const Ogre::Vector3& position) { mShading.SunPosition = position; }
    void setSunColor(const Ogre::Vector3& color) { mShading.SunColor = color; }
    void setWaterColor(const Ogre::Vector3& color) { mShading.WaterColor = color; }
    const Shading& getShading() const { return mShading; }

    RttManager* getRttManager() { return &mRttManager; }
    Ogre::SceneManager* getSceneManager() const { return mSceneManager; }
    Ogre::Camera* getCamera() const { return mCamera; }
    Ogre::Viewport* getViewport() const { return mViewport; }

private:
    Ogre::SceneManager* mSceneManager;
    Ogre::Camera* mCamera;
    Ogre::Viewport* mViewport;
    Shading mShading;
    bool mVisible = true;
    RttManager mRttManager;
    std::unique_ptr<Module::ProjectedGrid> mModule;
    std::unique_ptr<Surface> mSurface;
};

} // namespace Hydrax
