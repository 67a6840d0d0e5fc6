/*
 * Draws the moon as a single billboard on the stage, painted by a private copy of its material.
 * `create` makes paint and billboard; `update` then places the moon on the dome, dims it and tells
 * the shader where its light comes from. `update` needs both to exist and doesn't check.
 */
#include "kits/skyx/MoonManager.h"

#include "kits/skyx/Maths.h"
#include "kits/skyx/Paint.h"
#include "kits/skyx/Stage.h"

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>

namespace SkyX {
namespace {

constexpr float HaloWidth = 0.3f; ///< In dome radii.
constexpr float BrightnessByDay = 0.25f;

/// Where the moon's light comes from, seen from the moon: x to the right on the screen, z towards the eye.
Ogre::Vector3 lightOnMoon(float phase) {
    // Phase 0 is lit from behind, 1 or -1 from the eye's side, and 0.5 gives 0, light from the
    // right. Beyond that range the square root below would be NaN.
    const float towardsEye = 2 * std::abs(phase) - 1;
    const float sideways = std::copysign(std::sqrt(1 - towardsEye * towardsEye), phase);
    return {sideways * 0.87f, std::abs(sideways) * -0.5f, towardsEye};
}

} // namespace

MoonManager::MoonManager(Stage& stage) : mStage(stage) {}

MoonManager::~MoonManager() {
    if (mBillboard)
        mStage.destroy(*mBillboard);
}

void MoonManager::create() {
    if (mBillboard)
        return;
    mPaint = std::make_unique<Paint>(mStage, "SkyX/Moon");
    mBillboard = mStage.scene().createBillboardSet(1);
    mStage.add(*mBillboard);
    mBillboard->setMaterial(mPaint->material());
    mBillboard->setDefaultDimensions(HaloWidth, HaloWidth);
    mBillboard->createBillboard(Ogre::Vector3::ZERO);
}

void MoonManager::update(const Lighting& lighting, float overcast) {
    // The position is relative to the stage's node, whose scale turns 0.98 into a distance in the
    // world.
    mBillboard->getParentSceneNode()->setPosition(lighting.moonDirection * distanceOf(Depth::Moon));
    const float risen = smoothStep(-0.02f, 0.1f, lighting.moonDirection.y);
    // By day, high up in a clear sky, this is 0.25; at darkness 0.5 it is 0.625.
    mPaint->set("brightness", Ogre::Math::lerp(BrightnessByDay, 1.0f, lighting.darkness) * risen * (1 - overcast));
    mPaint->set("light", lightOnMoon(lighting.moonPhase));
}

} // namespace SkyX
