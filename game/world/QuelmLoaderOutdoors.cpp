// The loader's outdoors: sun, water and sky, and the switches that take them and the terrain out of a dungeon.

#include "game/world/QuelmLoader.h"

#include "game/core/Deprecated.h"
#include "game/core/Log.h"
#include "game/core/QuelmRenderer.h"
#include "game/effects/HydroFrameListener.h"
#include "game/effects/SkyFrameListener.h"
#include "game/effects/SkyX_Quelm.h"
#include "game/world/QuelmTerrain.h"

#include <OgreConfigFile.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreShadowCameraSetupFocused.h>
#include <OgreStringConverter.h>

#include <iostream>
#include <utility>

namespace {

// The names matter: destroyOutdoors finds these lights by them. Neither casts shadows, which
// leaves that to the sun.
void createSkyLights(Ogre::SceneManager& scene) {
    Ogre::Light* skyLight = scene.createLight("SkyLight");
    skyLight->setDiffuseColour(1, 1, 1);
    skyLight->setCastShadows(false);
    scene.createLight("Moon")->setCastShadows(false);
}

void configureAtmosphere(SkyX::AtmosphereManager& atmosphere) {
    // Starts from the current options, so everything but the four values below keeps its setting.
    SkyX::AtmosphereManager::Options options = atmosphere.getOptions();
    options.InnerRadius = 9.92f;
    options.OuterRadius = 10.3311f;
    options.RayleighMultiplier = 0.003075f;
    options.MieMultiplier = 0.00125f;
    atmosphere.setOptions(options);
}

void configureShadows(Ogre::SceneManager& scene) {
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    scene.setShadowCameraSetup(Ogre::FocusedShadowCameraSetup::create());
    scene.setShadowTextureCasterMaterial(materials.getByName("ShadowCaster"));
    scene.setShadowTextureReceiverMaterial(materials.getByName("ShadowReceiver"));
    // Needs the light "Sun", as getLight throws for an unknown name. That is why createOutdoors
    // makes the sun before the sky.
    scene.getLight("Sun")->setShadowFarDistance(1750);
}

} // namespace

// Builds everything but registers no frame listener; that waits for Enable_Water and Enable_Sky.
// If a step throws, the constructor calls destroyOutdoors.
void QuelmLoader::createOutdoors() {
    mp_skyL = std::make_unique<SkyListener>(mCamera, mSceneMgr);
    CreateSunLight();
    Hydrax_OneTime_Init();
    Init_SkyX();
}

/// Also takes back a createOutdoors that failed halfway.
void QuelmLoader::destroyOutdoors() {
    // Must come before Hydrax is deleted, since switching off still uses gHydrax and takes
    // mp_hydroL off the root. It does nothing when the water is already off.
    Enable_Water(false);
    // Deleting null is harmless, so this also works when construction stopped before Hydrax
    // existed, and the global is left null for a later loader.
    delete std::exchange(gHydrax, nullptr);
    // Only cleared, not deleted: setModule handed the module to Hydrax.
    gModule = nullptr;
    mp_hydroL.reset();

    // The root and the window hold plain pointers to the sky, so it is unregistered while it still
    // exists.
    if (bSkyXEnabled)
        unregisterSky();
    delete std::exchange(gSkyX, nullptr);
    gBasicController = nullptr;
    // Lights that were never created are no trouble, as the scene manager ignores unknown names
    // here.
    for (char const* light : {"Sun", "SkyLight", "Moon"})
        mSceneMgr->destroyLight(light);
}

Ogre::Light* QuelmLoader::CreateSunLight() {
    Ogre::Light* sun = mSceneMgr->createLight("Sun");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    // The direction is set on the light itself, which hangs on no node. Its negative y makes the
    // sun shine downwards; normalised it is about (0.56, -0.31, 0.77).
    QUELM_DEPRECATED_BEGIN
    sun->setDirection(Ogre::Vector3(0.55f, -0.3f, 0.75f).normalisedCopy());
    QUELM_DEPRECATED_END
    sun->setDiffuseColour(Ogre::ColourValue::White);
    sun->setSpecularColour(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
    // Applies to the whole scene, so faces turned away from the sun are not fully black.
    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.2f, 0.2f, 0.2f));
    return sun;
}

void QuelmLoader::Hydrax_OneTime_Init() {
    logMessage("Hydrax Initialization");
    gHydrax = new Hydrax::Hydrax(mSceneMgr, mCamera, mp_App->mWindow->getViewport(0));
    gModule = new Hydrax::Module::ProjectedGrid(gHydrax, new Hydrax::Noise::Perlin(),
                                                Ogre::Plane(Ogre::Vector3::UNIT_Y, Ogre::Vector3::ZERO),
                                                Hydrax::NM_VERTEX, Hydrax::Module::ProjectedGrid::Options());
    gHydrax->setModule(gModule, true);
    gHydrax->loadCfg("HydraxDemo.hdx");
    // Only made here. Enable_Hydrax registers it, once the surface has been created.
    m_pRttListener = std::make_unique<HydraxRttListener>();
}

void QuelmLoader::Init_SkyX() {
    logMessage("SkyX Initialization");
    createSkyLights(*mSceneMgr);
    // The argument true leaves the controller's deletion to SkyX, which is why destroyOutdoors
    // merely clears gBasicController.
    gBasicController = new SkyX::BasicController(true);
    gSkyX = new SkyX::SkyX(mSceneMgr, gBasicController);
    configureAtmosphere(*gSkyX->getAtmosphereManager());
    gSkyX->create();
    gSkyX->getCloudsManager()->add(SkyX::CloudLayer::Options());
    configureShadows(*mSceneMgr);
    gSkyX->getVCloudsManager()->getVClouds()->setDistanceFallingParams(Ogre::Vector2(2, -1));
    // Comes last, so where the preset touches the same settings as the lines above, its values
    // stand. Index 1 is the second preset.
    setSkyXPreset(mSceneMgr, gSkyX_Presets[1], mCamera);
}

void QuelmLoader::Enable_Terrain(bool on) {
    if (on == m_bTerrainEnabled)
        return;
    mp_App->m_p_Terrain->Enable(on);
    // A null mp_terrain is what the spawn code tests: placeOnGround then adds no elevation, and
    // placeSpawn digs no pit.
    mp_terrain = on ? mp_App->m_p_Terrain.get() : nullptr;
    m_bTerrainEnabled = on;
}

void QuelmLoader::Enable_Water(bool on) {
    if (on == bHydraxEnabled)
        return;
    logMessage(" Enable Water: " + asText(on));
    if (on) {
        // Must precede the registration, because the first call is what creates mp_hydroL.
        CreateWater();
        mRoot->addFrameListener(mp_hydroL.get());
    } else {
        mRoot->removeFrameListener(mp_hydroL.get());
        DestroyWater();
    }
    // Set last, so if creating the water throws, the switch still reads off.
    bHydraxEnabled = on;
}

void QuelmLoader::CreateWater() {
    // The listener survives switching off, so later calls only have to show the hidden water
    // again.
    if (mp_hydroL)
        gHydrax->setVisible(true);
    else
        mp_hydroL = std::make_unique<HydroListener>(mCamera, mSceneMgr);
}

void QuelmLoader::DestroyWater() {
    // The false keeps Hydrax from deleting the listener, which m_pRttListener owns; otherwise it
    // would be deleted twice.
    gHydrax->getRttManager()->removeRttListener(m_pRttListener.get(), false);
    gHydrax->setVisible(false);
}

void QuelmLoader::Enable_Hydrax() {
    logMessage("Hydrax ENABLED");
    gHydrax->create();
    gHydrax->getRttManager()->addRttListener(m_pRttListener.get());
}

void QuelmLoader::Enable_Sky(bool on) {
    if (on == bSkyXEnabled)
        return;
    if (on) {
        mRoot->addFrameListener(mp_skyL.get());
        mRoot->addFrameListener(gSkyX);
        mp_App->mWindow->addListener(gSkyX);
    } else {
        unregisterSky();
    }
    bSkyXEnabled = on;
    logMessage(" SkyX Enabled: " + asText(on));
}

// Expects the sky to be registered and gSkyX to exist still; the callers check bSkyXEnabled first.
// The flag is left to them.
void QuelmLoader::unregisterSky() {
    mp_App->mWindow->removeListener(gSkyX);
    mRoot->removeFrameListener(gSkyX);
    mRoot->removeFrameListener(mp_skyL.get());
}

void QuelmLoader::loadFog(std::string) {
    // mp_Zone is set only while loadZone runs, so at any other time the fog stays as it is.
    if (!mp_Zone)
        return;
    try {
        Ogre::ConfigFile settings;
        settings.load(mZonePath + std::string(mp_Zone->mName) + "/zonesettings.cfg", "\t:=", true);
        // A key that is missing from the file reads as 0.
        const auto real = [&](char const* key) { return Ogre::StringConverter::parseReal(settings.getSetting(key)); };
        mFogR = real("FogR");
        mFogG = real("FogG");
        mFogB = real("FogB");
        mFogDensity = real("FogDensity");
        mFogStart = real("FogStart");
        mFogEnd = real("FogEnd");
        // Reached only if the file could be read, so without one the former fog remains. Linear
        // fog goes by start and end; the density has no effect on it.
        mSceneMgr->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue(mFogR, mFogG, mFogB), mFogDensity, mFogStart, mFogEnd);
    } catch (const Ogre::Exception& error) {
        std::cout << error.getFullDescription() << std::endl;
    }
}

void QuelmLoader::loadSkye() {
    // The radius is passed as the box's distance from the camera. It and the material name must be
    // set before the call.
    mSceneMgr->setSkyBox(true, mSkyBoxName, mSkyRadius);
}
