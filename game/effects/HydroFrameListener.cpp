/*
 * Lights the water to match the sky at the start of every frame, and takes parts of the sky out of
 * some of the water's texture passes. It reads the sun and sky through globals and passes the
 * results to gHydrax, so these must be set before the first frame or pass.
 */
#include "game/effects/HydroFrameListener.h"

#include "game/effects/SkyX_Quelm.h"
#include "game/effects/SunGradient.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>

Hydrax::Hydrax* gHydrax = nullptr;
Hydrax::Module::ProjectedGrid* gModule = nullptr;

namespace {

using Hydrax::RttManager;
using Ogre::Vector3;

constexpr float SunDistanceInDomeRadii = 0.1f;

SkyX::ColorGradient makeWaterGradient() {
    return {
        {Vector3(0.058209f, 0.535822f, 0.779105f) * 0.4f, 1},
        {Vector3(0.058209f, 0.535822f, 0.729105f) * 0.3f, 0.8f},
        {Vector3(0.058209f, 0.535822f, 0.679105f) * 0.25f, 0.6f},
        {Vector3(0.058209f, 0.535822f, 0.679105f) * 0.2f, 0.5f},
        {Vector3(0.058209f, 0.535822f, 0.679105f) * 0.1f, 0.45f},
        {Vector3(0.058209f, 0.535822f, 0.679105f) * 0.025f, 0},
    };
}

/// Shows or hides the parts of the sky that do not belong in a pass.
void showUnwantedSky(RttManager::RttType pass, bool show) {
    if (pass == RttManager::RTT_REFLECTION) {
        gSkyX->setStarfieldEnabled(show);
    } else if (pass == RttManager::RTT_DEPTH || pass == RttManager::RTT_DEPTH_REFLECTION) {
        gSkyX->getMeshManager()->getEntity()->setVisible(show);
        gSkyX->getMoonManager()->getMoonBillboard()->setVisible(show);
    }
}

} // namespace

HydroListener::HydroListener(Ogre::Camera* cam, Ogre::SceneManager* sm)
    : mSceneMgr(sm), mCamera(cam), mWaterGradient(makeWaterGradient()), mSunGradient(makeSunGradient()) {}

bool HydroListener::frameStarted(const Ogre::FrameEvent& e) {
    // Comes first so that the update already works with this frame's sun and colours.
    updateEnvironmentLighting();
    gHydrax->update(e.timeSinceLastFrame);
    return true;
}

void HydroListener::updateEnvironmentLighting() {
    const Vector3 lightDirection = -gBasicController->getSunDirection();
    // Maps the vertical part of the direction from -1..1 to 1..0, the range of the water
    // gradient's keys: y = -1 gives 1, and y = 0 gives 0.5, where the water colour is scaled by
    // 0.2.
    const float sunHeight = (1 - lightDirection.y) / 2;
    const float domeRadius = gSkyX->getMeshManager()->getSkydomeRadius(mCamera);

    gHydrax->setSunPosition(lightDirection * domeRadius * SunDistanceInDomeRadii);
    gHydrax->setSunColor(mSunGradient.getColor(sunHeight));
    gHydrax->setWaterColor(mWaterGradient.getColor(sunHeight));
}

void HydraxRttListener::preRenderTargetUpdate(const RttManager::RttType& Rtt) {
    showUnwantedSky(Rtt, false);
}

// Switches the parts on again without asking whether they were on before the pass.
void HydraxRttListener::postRenderTargetUpdate(const RttManager::RttType& Rtt) {
    showUnwantedSky(Rtt, true);
}
