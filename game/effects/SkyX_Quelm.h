#pragma once

#include "kits/skyx/SkyX.h"

/// The game's sky and its controller, which the sky owns. The zone loader sets both; they are null without one.
extern SkyX::SkyX* gSkyX;
extern SkyX::BasicController* gBasicController;

/// One mood of the sky: time of day, moon, atmosphere, clouds and lightning.
struct SkyXSettings {
    /// Without volumetric clouds and lightning.
    SkyXSettings(Ogre::Vector3 t, const float& tm, const float& mp, const SkyX::AtmosphereManager::Options& atmOpt,
                 const bool& lc);

    /// With volumetric clouds, without lightning.
    SkyXSettings(Ogre::Vector3 t, const float& tm, const float& mp, const SkyX::AtmosphereManager::Options& atmOpt,
                 const bool& lc, const bool& vc, const float& vcws, const bool& vcauto, const Ogre::Radian& vcwd,
                 const Ogre::Vector3& vcac, const Ogre::Vector4& vclr, const Ogre::Vector4& vcaf,
                 const Ogre::Vector2& vcw);

    /// With volumetric clouds and lightning.
    SkyXSettings(Ogre::Vector3 t, const float& tm, const float& mp, const SkyX::AtmosphereManager::Options& atmOpt,
                 const bool& lc, const bool& vc, const float& vcws, const bool& vcauto, const Ogre::Radian& vcwd,
                 const Ogre::Vector3& vcac, const Ogre::Vector4& vclr, const Ogre::Vector4& vcaf,
                 const Ogre::Vector2& vcw, const bool& vcl, const float& vclat, const Ogre::Vector3& vclc,
                 const float& vcltm);

    Ogre::Vector3 time; ///< Hour of day, hour of sunrise, hour of sunset.
    float timeMultiplier;
    float moonPhase;
    SkyX::AtmosphereManager::Options atmosphereOpt;
    bool layeredClouds; ///< One flat cloud layer is present.

    bool volumetricClouds;
    float vcWindSpeed;
    bool vcAutoupdate; ///< The volumetric clouds follow the sky's time.
    Ogre::Radian vcWindDir;
    Ogre::Vector3 vcAmbientColor;
    Ogre::Vector4 vcLightResponse;
    Ogre::Vector4 vcAmbientFactors;
    Ogre::Vector2 vcWheater; ///< Humidity and average cloud size.

    bool vcLightnings;
    float vcLightningsAT; ///< Average time between lightnings.
    Ogre::Vector3 vcLightningsColor;
    float vcLightningsTM; ///< Time multiplier of a lightning.
};

/// The moods of the keys 1 to 6.
extern const SkyXSettings gSkyX_Presets[6];

/// Applies a preset at once to the global sky and to the scene's light "Moon", all of which must exist. The camera
/// gives the size of the cloud field.
void setSkyXPreset(Ogre::SceneManager* sceneMgr, const SkyXSettings& preset, Ogre::Camera* cam);
