/*
 * Passes time and camera on to the parts of the sky. A frame event leads to `update`, which moves
 * the controller, derives one Lighting from it and hands that to clouds, dome, moon and stars in
 * turn. The viewport events open and close the stage around the drawing.
 */
#include "kits/skyx/SkyX.h"

#include "kits/skyx/Stage.h"
#include "kits/skyx/Starfield.h"

namespace SkyX {

SkyX::SkyX(Ogre::SceneManager* sceneManager, Controller* controller)
    : mController(*controller), mOwnedController(controller->getDeleteBySkyX() ? controller : nullptr),
      mStage(std::make_unique<Stage>(*sceneManager)), mMesh(*mStage), mMoon(*mStage), mClouds(*mStage),
      mVClouds(*mStage) {}

// Members go in reverse order of declaration, so the parts leave the stage before it is destroyed
// itself.
SkyX::~SkyX() = default;

void SkyX::create() {
    if (isCreated())
        return;
    mMesh.create();
    mMoon.create();
    // `isCreated` goes by this pointer, so if a part throws, the sky still counts as not created.
    mStarfield = std::make_unique<Starfield>(*mStage);
    mStarfield->setEnabled(mStarfieldEnabled);
    update(0);
}

void SkyX::update(const Ogre::Real& seconds) {
    if (!isCreated())
        return;
    // At the default multiplier of 0.1, ten seconds make one hour.
    const float hours = seconds * mTimeMultiplier;
    mController.update(hours);

    const Lighting lighting = mAtmosphere.getLighting(mController);
    mClouds.update(hours, lighting);
    mVClouds.update(seconds, mTimeMultiplier, lighting);

    // Read after the clouds' update, so that dome, moon and stars follow this frame's weather.
    // Without a field it is 0.
    const float overcast = mVClouds.getVClouds()->getOvercast();
    mMesh.update(mAtmosphere, lighting, overcast);
    mMoon.update(lighting, overcast);
    mStarfield->update(hours, lighting, overcast);
}

void SkyX::setStarfieldEnabled(const bool& enabled) {
    mStarfieldEnabled = enabled;
    if (mStarfield)
        mStarfield->setEnabled(enabled);
}

bool SkyX::frameStarted(const Ogre::FrameEvent& event) {
    update(event.timeSinceLastFrame);
    return true;
}

void SkyX::preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) {
    mStage->open(*event.source);
}

void SkyX::postViewportUpdate(const Ogre::RenderTargetViewportEvent&) {
    mStage->close();
}

} // namespace SkyX
