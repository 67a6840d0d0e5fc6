#pragma once

#include "game/world/QuelmEnviron.h"
#include "game/world/QuelmZone.h"
#include "game/world/QueryMasks.h"
#include "game/world/UpClose.h"
#include "kivcore/CKiv_Array.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Overlay;
}
class GameObject;
class HydraxRttListener;
class HydroListener;
class QuelmRenderer;
class QuelmTerrain;
class Script_EnvironLoader;
class SkyListener;

/// Turns zones into scene content and back, and owns the outdoors: sun, sky and water. A zone is a folder of up to
/// four spawn files (see docs/zones.md); several can be loaded at once. Terrain, water and sky start switched off.
/// There is one loader at a time, as sky and water are global.
class QuelmLoader {
public:
    /// The path is put in front of every zone's name, so it ends in a slash.
    QuelmLoader(QuelmRenderer* renderer, std::string zonePath);
    QuelmLoader(const QuelmLoader&) = delete;
    QuelmLoader& operator=(const QuelmLoader&) = delete;

    /// Takes away sun, sky and water. The objects of zones still loaded are left to the scene manager.
    ~QuelmLoader();

    /// True when every spawn file that exists was read. A zone that fails leaves nothing behind; one that places
    /// nothing is not recorded. A name with a ".." component is refused.
    bool loadZone(std::string name);

    /// Destroys what the zone placed. Its entrances stay known, and their pits stay in the terrain.
    void unloadZone(std::string name);

    /// Advances the animations. Always true.
    bool OnFrameRenderingQueued(const Ogre::FrameEvent& evt, bool exiting);

    /// The first entrance that the location touches, or null. It lives as long as the loader.
    Quelm_Environ* WithinAnyDungeon(const Quelm_WorldLocation& location);

    /// Always null: no entity stands for a game object.
    GameObject* LocateEntity(Ogre::Entity* entity);

    /// False when the sound manager has no sound of that name.
    bool PlaySound(const std::string& name);
    void DestroySound(SoundDef* def);

    /// Does nothing but return its argument.
    bool Rain(bool on);

    /// Each does nothing when the switch already stands so. While the terrain is off, spawns keep their file heights.
    void Enable_Terrain(bool on);
    void Enable_Water(bool on);
    void Enable_Sky(bool on);

    /// Builds the water surface. Without it, switching the water on shows none.
    void Enable_Hydrax();

    /// Sets the fog from zonesettings.cfg of the zone being loaded, if one is. The argument takes no part.
    void loadFog(std::string);

    /// Shows the sky box mSkyBoxName.
    void loadSkye();

    bool bHydraxEnabled = false;
    bool bSkyXEnabled = false;
    bool m_bTerrainEnabled = false;
    Object_Tracker m_ot;                ///< The up-close objects of all zones; refresh it when the camera moves.
    QuelmTerrain* mp_terrain = nullptr; ///< The renderer's terrain, while it is switched on.
    std::unique_ptr<HydroListener> mp_hydroL;
    std::unique_ptr<SkyListener> mp_skyL;
    CKiv::Array<AnimationDef*> mAnimations{16, 1};    ///< Owned.
    CKiv::Array<Quelm_Environ*> m_DungeonList{16, 1}; ///< Owned.
    CKiv::Array<Quelm_Zone> m_Zones{16, 1};
    std::string mZonePath;
    std::unique_ptr<Quelm_Zone> mp_Zone; ///< The zone being loaded.
    std::unique_ptr<HydraxRttListener> m_pRttListener;

    float mFogR = 0, mFogG = 0, mFogB = 0;
    float mFogDensity = 0, mFogStart = 0, mFogEnd = 0;

    // Water placement, which nothing reads.
    int mWaterVisible = 1;
    int mWaterXPos = 0, mWaterYPos = 0, mWaterZPos = 0;
    int mWaterWidt = 0, mWaterLength = 0;
    std::string mWaterMaterial;
    Ogre::SceneNode* mWaterNode = nullptr;

    QuelmRenderer* mp_App;
    Ogre::Root* mRoot;
    Ogre::SceneManager* mSceneMgr;
    Ogre::SceneNode* mCamNode;
    Ogre::Camera* mCamera;

    // Terrain texturing, which nothing reads.
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::TexturePtr mOverlayTex;
    std::string mTexturePath[9];
    int mTextureSize = 0, mCoverMapSize = 0;
    bool mLightmap = false;
    float mLightmapShadow = 0;

    std::string mSkyBoxName;
    float mSkyRadius = 0;

    // Which spawn files loadZone reads. There is none for grass.
    bool mLoadGrass = false;
    bool mLoadStatics = true;
    bool mLoadMovables = true;
    bool mLoadMobiles = true;
    bool mLoadGroundcover = true;

private:
    /// An entrance of the zone being loaded. Its pit is dug at once, since later spawns stand in it, but it is
    /// recorded only when the whole zone has loaded.
    struct NewEntrance {
        Quelm_Environ record;
        Ogre::Vector3 position;
        int depth;
    };
    struct SpawnFile;
    struct Placement;

    // Zones: QuelmLoader.cpp
    bool loadSpawnFiles();
    void keepZone();
    void discardZone(unsigned long long trackedBefore);
    void recordEntrance(const Quelm_Environ& entrance);
    void destroyContent(const Quelm_Zone& zone);
    void destroyEntity(const std::string& name);
    void UpdateAnimations(float seconds);

    // Spawn files: QuelmLoaderSpawns.cpp
    bool spawnLoader(std::string category, int renderingDistance);
    void placeSpawns(const SpawnFile& file);
    Ogre::Entity* createUniqueEntity(std::string name, const std::string& meshfile);
    void placeSpawn(const SpawnFile& file, Spawn& spawn, Ogre::Entity* entity);
    Placement placeOnGround(const Spawn& spawn, const Ogre::Entity& entity, bool inStaticGeometry) const;
    void putOnNode(Spawn& spawn, MeshDef* def, Ogre::Entity* entity, const Placement& placement);
    void AddTrackedObject(MeshDef* def, Ogre::Entity* entity, Ogre::SceneNode* node);

    // Sun, water and sky: QuelmLoaderOutdoors.cpp
    void createOutdoors();
    void destroyOutdoors();
    Ogre::Light* CreateSunLight();
    void Hydrax_OneTime_Init();
    void Init_SkyX();
    void CreateWater();
    void DestroyWater();
    void unregisterSky();

    static constexpr int PitRadius = 8;
    std::vector<NewEntrance> mNewEntrances;
};

/// Called at the start of every zone's loading. It does nothing.
void futureLoadZone();
