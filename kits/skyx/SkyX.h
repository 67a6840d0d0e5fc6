#pragma once

#include "kits/skyx/AtmosphereManager.h"
#include "kits/skyx/CloudsManager.h"
#include "kits/skyx/ColorGradient.h"
#include "kits/skyx/Controller.h"
#include "kits/skyx/MeshManager.h"
#include "kits/skyx/MoonManager.h"
#include "kits/skyx/VCloudsManager.h"

#include <OgreFrameListener.h>
#include <OgreRenderTargetListener.h>

#include <memory>

namespace SkyX {

class Starfield;

/// A sky with atmosphere, sun, moon, stars, clouds and lightning. It casts no shadow and no scene query finds it.
///
/// Registered with the root as a frame listener, its time runs. Registered with a window as a render-target listener,
/// it is drawn there, around the camera, and in the textures rendered for the same frame; without that it is not drawn
/// at all. Whoever registers it takes it off again, and deletes it before its scene manager.
///
/// The materials of "sky.material" must be among the resources; a part whose material is missing or broken throws an
/// Ogre::Exception when it is created.
class SkyX : public Ogre::FrameListener, public Ogre::RenderTargetListener {
public:
    SkyX(Ogre::SceneManager* sceneManager, Controller* controller);
    ~SkyX() override;

    /// Builds dome, stars and moon. A second call does nothing.
    void create();
    bool isCreated() const { return mStarfield != nullptr; }

    /// Lets the seconds pass and shows the present settings; with 0, only the latter. Does nothing before `create`.
    void update(const Ogre::Real& seconds);

    /// The controller's hours for each second.
    void setTimeMultiplier(const Ogre::Real& multiplier) { mTimeMultiplier = multiplier; }
    Ogre::Real getTimeMultiplier() const { return mTimeMultiplier; }

    /// Takes effect at once, without an update.
    void setStarfieldEnabled(const bool& enabled);
    bool isStarfieldEnabled() const { return mStarfieldEnabled; }

    AtmosphereManager* getAtmosphereManager() { return &mAtmosphere; }
    CloudsManager* getCloudsManager() { return &mClouds; }
    VCloudsManager* getVCloudsManager() { return &mVClouds; }
    MeshManager* getMeshManager() { return &mMesh; }
    MoonManager* getMoonManager() { return &mMoon; }

    bool frameStarted(const Ogre::FrameEvent& event) override;
    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;

private:
    Controller& mController;
    std::unique_ptr<Controller> mOwnedController;
    std::unique_ptr<Stage> mStage;
    AtmosphereManager mAtmosphere;
    MeshManager mMesh;
    MoonManager mMoon;
    CloudsManager mClouds;
    VCloudsManager mVClouds;
    std::unique_ptr<Starfield> mStarfield;
    Ogre::Real mTimeMultiplier = 0.1f;
    bool mStarfieldEnabled = true;
};

} // namespace SkyX
