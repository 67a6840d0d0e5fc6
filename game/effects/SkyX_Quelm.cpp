/*
 * Holds the global sky and turns a table of moods into calls on it. `setSkyXPreset` sets the clock
 * and the moon, tints the scene's moonlight, passes on atmosphere, clouds and lightning, and ends
 * with an update that brings the sky in line. The cloud helpers look at what the sky already has,
 * so that one preset can follow another without stacking clouds. The presets are plain values and
 * need no sky to be built.
 */
#include "game/effects/SkyX_Quelm.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>

#include <cmath>

SkyX::SkyX* gSkyX = nullptr;
SkyX::BasicController* gBasicController = nullptr;

namespace {

constexpr float FullMoonLight = 0.25f;
constexpr float WindSpeed = 300;
// Stands above the presets because they copy it while the program starts, and globals of one file
// are built in the order of their definition.
const Ogre::Vector3 CloudGrey(0.63f, 0.63f, 0.7f);

// The presets share sunrise at 7.5 and sunset at 20.5, so 7.59 is some five minutes after sunrise
// and 21.5 an hour after sunset.
Ogre::Vector3 atHour(float hour) {
    return {hour, 7.5f, 20.5f};
}

SkyX::AtmosphereManager::Options air(float rayleigh, float mie, const Ogre::Vector3& waveLength, float g,
                                     float exposure, int samples) {
    // The literal numbers are common to the presets that call this; the parameters tell their
    // skies apart. The nightfall preset takes the library's default options instead.
    return {9.77501f, 10.2963f, 0.01f, rayleigh, mie, 30, waveLength, g, exposure, samples};
}

void applyFlatClouds(const SkyXSettings& preset) {
    SkyX::CloudsManager* clouds = gSkyX->getCloudsManager();
    // An unwanted layer goes, a missing one is added with default options, and one that is already
    // there stays, so switching between two layered presets does not pile up layers.
    if (!preset.layeredClouds)
        clouds->removeAll();
    else if (clouds->getCloudLayers().empty())
        clouds->add(SkyX::CloudLayer::Options());
}

void applyVolumetricClouds(const SkyXSettings& preset, Ogre::Camera* cam) {
    SkyX::VCloudsManager* manager = gSkyX->getVCloudsManager();
    // These settings are written even when the preset has no volumetric clouds; the shortest
    // constructor then supplies zeros.
    manager->setWindSpeed(preset.vcWindSpeed);
    manager->setAutoupdate(preset.vcAutoupdate);

    SkyX::VClouds::VClouds* clouds = manager->getVClouds();
    clouds->setWindDirection(preset.vcWindDir);
    clouds->setAmbientColor(preset.vcAmbientColor);
    clouds->setLightResponse(preset.vcLightResponse);
    clouds->setAmbientFactors(preset.vcAmbientFactors);
    clouds->setWheater(preset.vcWheater.x, preset.vcWheater.y, false);

    // An existing field is kept, with the size it got at its creation; a missing one is built for
    // the present dome radius.
    if (!preset.volumetricClouds)
        manager->remove();
    else if (!manager->isCreated())
        manager->create(gSkyX->getMeshManager()->getSkydomeRadius(cam));
}

void applyLightning(const SkyXSettings& preset) {
    // Goes through the cloud object even when the preset has just had the clouds removed, so that
    // object has to outlive `remove`.
    SkyX::VClouds::LightningManager* lightning = gSkyX->getVCloudsManager()->getVClouds()->getLightningManager();
    lightning->setEnabled(preset.vcLightnings);
    lightning->setAverageLightningApparitionTime(preset.vcLightningsAT);
    lightning->setLightningColor(preset.vcLightningsColor);
    lightning->setLightningTimeMultiplier(preset.vcLightningsTM);
}

} // namespace

// clang-format off
const SkyXSettings gSkyX_Presets[6] = {
    // A morning with heaped clouds
    {atHour(8.85f), 0.1f, 0.75f, air(0.0022f, 0.000675f, {0.57f, 0.52f, 0.44f}, -0.991f, 3, 4), false,
     true, WindSpeed, false, Ogre::Radian(270), CloudGrey, {0.35f, 0.2f, 0.92f, 0.1f}, {0.4f, 0.7f, 0, 0}, {0.8f, 1}},
    // A clear day
    {atHour(17.16f), 0.2f, 0.75f, air(0.0017f, 0.000675f, {0.57f, 0.54f, 0.44f}, -0.991f, 2.5f, 4), false},
    // A grey thunderstorm
    {atHour(12.23f), 0.15f, 0.75f, air(0.00545f, 0.000375f, {0.55f, 0.54f, 0.52f}, -0.991f, 1, 4), false,
     true, WindSpeed, false, Ogre::Radian(0), CloudGrey, {0.25f, 0.4f, 0.5f, 0.1f}, {0.45f, 0.3f, 0.6f, 0.1f}, {1, 1},
     true, 0.5f, {1, 0.976f, 0.92f}, 2},
    // A black thunderstorm
    {atHour(10.23f), 0.15f, 0.75f, air(0.00545f, 0.000375f, {0.55f, 0.54f, 0.52f}, -0.991f, 0.5f, 4), false,
     true, WindSpeed, false, Ogre::Radian(0), CloudGrey, {0, 0.02f, 0.34f, 0.24f}, {0.29f, 0.3f, 0.6f, 1}, {1, 1},
     true, 0.5f, {0.95f, 1, 1}, 2},
    // A red sunrise
    {atHour(7.59f), 0.15f, -0.8f, air(0.0072f, 0.000925f, {0.71f, 0.59f, 0.53f}, -0.997f, 2.5f, 1), true},
    // Nightfall
    {atHour(21.5f), 0.13f, -0.25f, SkyX::AtmosphereManager::Options(), true},
};
// clang-format on

SkyXSettings::SkyXSettings(Ogre::Vector3 t, const float& tm, const float& mp,
                           const SkyX::AtmosphereManager::Options& atmOpt, const bool& lc)
    : SkyXSettings(t, tm, mp, atmOpt, lc, false, 0, false, Ogre::Radian(0), {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                   {0, 0}) {}

SkyXSettings::SkyXSettings(Ogre::Vector3 t, const float& tm, const float& mp,
                           const SkyX::AtmosphereManager::Options& atmOpt, const bool& lc, const bool& vc,
                           const float& vcws, const bool& vcauto, const Ogre::Radian& vcwd, const Ogre::Vector3& vcac,
                           const Ogre::Vector4& vclr, const Ogre::Vector4& vcaf, const Ogre::Vector2& vcw)
    : SkyXSettings(t, tm, mp, atmOpt, lc, vc, vcws, vcauto, vcwd, vcac, vclr, vcaf, vcw, false, 0, {0, 0, 0}, 0) {}

// The other two constructors delegate down to this one, the sole place where the members are set.
// The members are copies, so the temporaries passed in may end.
SkyXSettings::SkyXSettings(Ogre::Vector3 t, const float& tm, const float& mp,
                           const SkyX::AtmosphereManager::Options& atmOpt, const bool& lc, const bool& vc,
                           const float& vcws, const bool& vcauto, const Ogre::Radian& vcwd, const Ogre::Vector3& vcac,
                           const Ogre::Vector4& vclr, const Ogre::Vector4& vcaf, const Ogre::Vector2& vcw,
                           const bool& vcl, const float& vclat, const Ogre::Vector3& vclc, const float& vcltm)
    : time(t), timeMultiplier(tm), moonPhase(mp), atmosphereOpt(atmOpt), layeredClouds(lc), volumetricClouds(vc),
      vcWindSpeed(vcws), vcAutoupdate(vcauto), vcWindDir(vcwd), vcAmbientColor(vcac), vcLightResponse(vclr),
      vcAmbientFactors(vcaf), vcWheater(vcw), vcLightnings(vcl), vcLightningsAT(vclat), vcLightningsColor(vclc),
      vcLightningsTM(vcltm) {}

void setSkyXPreset(Ogre::SceneManager* sceneMgr, const SkyXSettings& preset, Ogre::Camera* cam) {
    gSkyX->setTimeMultiplier(preset.timeMultiplier);
    gBasicController->setTime(preset.time);
    gBasicController->setMoonPhase(preset.moonPhase);

    // The grey grows with the phase's distance from 0, whatever its sign: 0.75 gives 0.1875 and
    // -0.8 gives 0.2.
    const float grey = std::abs(gBasicController->getMoonPhase()) * FullMoonLight;
    sceneMgr->getLight("Moon")->setDiffuseColour(grey, grey, grey);

    gSkyX->getAtmosphereManager()->setOptions(preset.atmosphereOpt);
    applyFlatClouds(preset);
    applyVolumetricClouds(preset, cam);
    applyLightning(preset);
    // Zero seconds pass, so the sky takes in the new settings without its clock running on.
    gSkyX->update(0);
}
