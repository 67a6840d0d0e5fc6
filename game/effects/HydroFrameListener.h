#pragma once

#include "kits/hydrax/Hydrax.h"
#include "kits/skyx/SkyX.h"

#include <OgreFrameListener.h>

/// The water, and the module that it owns. The zone loader sets both and resets them to null.
extern Hydrax::Hydrax* gHydrax;
extern Hydrax::Module::ProjectedGrid* gModule;

/// Colours the water by the height of the sun and moves its waves on, every frame.
/// `gHydrax`, `gSkyX` and `gBasicController` must exist while it is registered.
class HydroListener : public Ogre::FrameListener {
public:
    HydroListener(Ogre::Camera* cam, Ogre::SceneManager* sm);

    bool frameStarted(const Ogre::FrameEvent& e) override;

    /// Hands the water the sun's position, the sun's colour and its own colour.
    void updateEnvironmentLighting();

private:
    Ogre::SceneManager* mSceneMgr;
    Ogre::Camera* mCamera;
    SkyX::ColorGradient mWaterGradient;
    SkyX::ColorGradient mSunGradient;
};

/// Keeps the stars out of the water's reflection, and the sky dome and the moon out of its depth images.
class HydraxRttListener final : public Hydrax::RttManager::RttListener {
public:
    void preRenderTargetUpdate(const Hydrax::RttManager::RttType& Rtt) override;
    void postRenderTargetUpdate(const Hydrax::RttManager::RttType& Rtt) override;
};
