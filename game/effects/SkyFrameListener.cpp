/*
 * Fits the camera, the lights and the shadows to the ground and the sky, once a frame.
 * `frameStarted` lifts the camera first, because the sky dome's radius and the shadow step are
 * then worked out from its new place. The sun's direction, read from `gBasicController`, picks
 * colours from two gradients and decides whether there are shadows. Between frames the listener
 * remembers the shadow state and the distance that the shadows have followed.
 */
#include "game/effects/SkyFrameListener.h"

#include "game/core/Deprecated.h"
#include "game/effects/SkyX_Quelm.h"
#include "game/effects/SunGradient.h"

#include <OgreCamera.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>

#include <cmath>
#include <memory>

namespace {

constexpr float GroundRayHeight = 1000000;
constexpr float GroundClearance = 30;
constexpr Ogre::uint32 AnyObject = 0xFFFFFFFF;

// Measured on the upward part of the sunlight's direction: 0 is a sun on the horizon, 0.15 a sun
// about 9 degrees below it.
constexpr float ShadowlessSunDepth = 0.15f;
constexpr Ogre::uint16 ShadowTextureSize = 512;
constexpr float SteadyShadowRadius = 1000;
constexpr float ShadowStep = 100;

// The lights' distances from the origin, in sky dome radii.
constexpr float SkyLightDistance = 0.02f;
constexpr float SunAndMoonDistance = 0.1f;

SkyX::ColorGradient makeAmbientGradient() {
    const Ogre::Vector3 white(1, 1, 1);
    return {{white, 1},        {white, 0.6f}, {white * 0.6f, 0.5f}, {white * 0.3f, 0.45f}, {white * 0.1f, 0.35f},
            {white * 0.05f, 0}};
}

Ogre::ColourValue colourAt(const SkyX::ColorGradient& gradient, float position) {
    const Ogre::Vector3 colour = gradient.getColor(position);
    return Ogre::ColourValue(colour.x, colour.y, colour.z);
}

float distanceFromMiddle(const Ogre::Camera& camera) {
    return camera.getDerivedPosition().distance({1500, 100, 1500});
}

} // namespace

SkyListener::SkyListener(Ogre::Camera* cam, Ogre::SceneManager* sm)
    : mSceneMgr(sm), mCamera(cam), mLastPositionLength(distanceFromMiddle(*cam)), mSunGradient(makeSunGradient()),
      mAmbientGradient(makeAmbientGradient()) {}

bool SkyListener::frameStarted(const Ogre::FrameEvent& e) {
    keepCameraAboveGround();
    updateEnvironmentLighting();
    updateShadowFarDistance();
    mKeyBuffer -= e.timeSinceLastFrame;
    return true;
}

void SkyListener::keepCameraAboveGround() {
    QUELM_DEPRECATED_BEGIN
    const Ogre::Vector3 position = mCamera->getPosition();
    QUELM_DEPRECATED_END
    const Ogre::Ray down(position + Ogre::Vector3(0, GroundRayHeight, 0), Ogre::Vector3::NEGATIVE_UNIT_Y);
    // Hands the query back to the scene manager on each way out of the method.
    const auto destroy = [this](Ogre::RaySceneQuery* query) { mSceneMgr->destroyQuery(query); };
    const std::unique_ptr<Ogre::RaySceneQuery, decltype(destroy)> query(mSceneMgr->createRayQuery(down, AnyObject),
                                                                        destroy);
    query->setSortByDistance(true);

    // The ray starts a million units up, so it also finds ground above the camera, and the nearest
    // hit is the topmost one. If that is an object and not world geometry, or nothing is hit, the
    // camera stays.
    const Ogre::RaySceneQueryResult& hits = query->execute();
    if (hits.empty() || !hits.front().worldFragment)
        return;
    // Over ground at 80 the limit is 110: a camera at 100 is lifted to 110, one at 120 keeps its
    // height.
    const float lowest = hits.front().worldFragment->singleIntersection.y + GroundClearance;
    if (lowest <= mCamera->getDerivedPosition().y)
        return;
    QUELM_DEPRECATED_BEGIN
    mCamera->setPosition(position.x, lowest, position.z);
    QUELM_DEPRECATED_END
}

void SkyListener::updateEnvironmentLighting() {
    const Ogre::Vector3 sunlight = -gBasicController->getSunDirection();
    const Ogre::Vector3 moonlight = -gBasicController->getMoonDirection();
    switchShadows(sunlight.y > ShadowlessSunDepth);

    // Turns the direction into the gradients' scale: light falling straight down has y -1 and
    // gives 1, level light gives 0.5, and light from straight below gives 0.
    const float sunHeight = (1 - sunlight.y) / 2;
    const Ogre::ColourValue sunColour = colourAt(mSunGradient, sunHeight);
    Ogre::Light* skyLight = mSceneMgr->getLight("SkyLight");
    Ogre::Light* sun = mSceneMgr->getLight("Sun");
    Ogre::Light* moon = mSceneMgr->getLight("Moon");
    skyLight->setSpecularColour(sunColour);
    skyLight->setDiffuseColour(colourAt(mAmbientGradient, sunHeight));
    sun->setDiffuseColour(sunColour);

    const float radius = gSkyX->getMeshManager()->getSkydomeRadius(mCamera);
    QUELM_DEPRECATED_BEGIN
    skyLight->setPosition(sunlight * radius * SkyLightDistance);
    sun->setPosition(sunlight * radius * SunAndMoonDistance);
    sun->setDirection(sunlight);
    moon->setPosition(moonlight * radius * SunAndMoonDistance);
    moon->setDirection(moonlight);
    QUELM_DEPRECATED_END
}

void SkyListener::switchShadows(bool off) {
    // The flag starts as true, so the first frame with the sun up switches shadows on, while a
    // start at night leaves the scene's technique alone.
    if (off == mForceDisableShadows)
        return;
    mForceDisableShadows = off;
    mSceneMgr->setShadowTechnique(off ? Ogre::SHADOWTYPE_NONE : Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
    if (!off)
        mSceneMgr->setShadowTextureConfig(0, ShadowTextureSize, ShadowTextureSize, Ogre::PF_X8R8G8B8, 0, 1);
}

void SkyListener::updateShadowFarDistance() {
    const float distance = distanceFromMiddle(*mCamera);
    if (distance < SteadyShadowRadius) {
        mLastPositionLength = distance;
        return;
    }
    // With 950 recorded and the camera at 1080, the record becomes 1050 and the shadows reach 100
    // further; the other 30 wait. A jump of 500 takes four frames of one step, until 100 is left.
    const float moved = distance - mLastPositionLength;
    if (std::abs(moved) <= ShadowStep)
        return;
    const float step = std::copysign(ShadowStep, moved);
    mLastPositionLength += step;
    Ogre::Light* sun = mSceneMgr->getLight("Sun");
    sun->setShadowFarDistance(sun->getShadowFarDistance() + step);
}
