// The loader's zones: loading, unloading, entrances, animations and sounds.

#include "game/world/QuelmLoader.h"

#include "game/core/Log.h"
#include "game/core/QuelmRenderer.h"
#include "game/effects/CollisionTools.h"
#include "game/effects/HydroFrameListener.h"
#include "game/effects/SkyFrameListener.h"
#include "game/world/Arrays.h"
#include "game/world/QuelmTerrain.h"
#include "kits/ogreal/OgreAL.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <unordered_set>

namespace {

struct Category {
    char const* name;
    // Read through this->* at each load, so a switch changed between two loads counts from the
    // next zone on.
    bool QuelmLoader::*enabled;
    int renderingDistance; ///< 0 gives each entity a node; otherwise all go into one static geometry.
};

// The order here is the loading order. Each name also forms the file name, as in
// spawns_mobile.cfg, and spawnLoader compares it with "mobile", so renaming an entry changes both.
const Category Categories[] = {
    {"groundcover", &QuelmLoader::mLoadGroundcover, 50},
    {"mobile", &QuelmLoader::mLoadMobiles, 0},
    {"movable", &QuelmLoader::mLoadMovables, 0},
    {"static", &QuelmLoader::mLoadStatics, 1500},
};

const std::string LogRule = " " + std::string(56, '*');

/// The name of an entrance's zone comes from a spawn file and becomes part of a path.
bool staysInZoneFolder(const std::string& name) {
    const Ogre::StringVector components = Ogre::StringUtil::split(name, "/\\");
    // Whole components are compared: "caves/../x" splits into "caves", ".." and "x" and is
    // refused, while "a..b" is a single component and passes.
    return std::count(components.begin(), components.end(), "..") == 0;
}

using NameSet = std::unordered_set<std::string_view>;

// The set holds views into the array's strings, not copies, so the array must outlive it and stay
// unchanged meanwhile.
NameSet setOf(const CKiv::Array<CKiv::STRING>& names) {
    NameSet set(names.GetCount());
    for (const CKiv::STRING& name : Each(names))
        set.insert(name.c_str());
    return set;
}

void dropAnimations(CKiv::Array<AnimationDef*>& animations, const NameSet& entities) {
    // Runs backwards so that a removal never shifts an element that is still to be visited.
    for (int i = static_cast<int>(animations.GetCount()) - 1; i >= 0; --i) {
        const AnimationDef* animation = *animations.GetAt(i);
        if (entities.count(animation->mEntityName) == 0)
            continue;
        delete animation;
        animations.RemoveAt(i);
    }
}

/// Takes the entities' nodes off the root in one pass. Destroying a node that still hangs there searches all the
/// others.
void unhookNodes(Ogre::SceneNode& root, const NameSet& entities) {
    // Counting down keeps the indices of unvisited children valid after a removal. The test comes
    // before the decrement, so a root without children ends the loop at once.
    for (Ogre::uint16 i = root.numChildren(); i-- > 0;) {
        const std::string_view name = root.getChild(i)->getName();
        // Where the suffix would start. The min keeps the unsigned subtraction from wrapping: with
        // a suffix of 5, a name of 12 characters gives 7, and one of 3 gives 0 and then fails the
        // comparison.
        const size_t stem = name.size() - std::min(name.size(), NodeSuffix.size());
        if (name.substr(stem) == NodeSuffix && entities.count(name.substr(0, stem)) != 0)
            root.removeChild(i);
    }
}

} // namespace

void futureLoadZone() {}

QuelmLoader::QuelmLoader(QuelmRenderer* renderer, std::string zonePath)
    : mZonePath(std::move(zonePath)), mp_App(renderer), mRoot(renderer->mRoot.get()), mSceneMgr(renderer->mSceneMgr),
      mCamNode(renderer->mp_cameraNode), mCamera(renderer->mCamera) {
    // A constructor that throws gets no destructor call, so what was already built, including the
    // globals, must be taken down here.
    try {
        createOutdoors();
    } catch (...) {
        destroyOutdoors();
        throw;
    }
}

QuelmLoader::~QuelmLoader() {
    logMessage("DESTRUCTOR: ~QuelmLoader()");
    destroyOutdoors();
    deleteRecords(mAnimations);
    deleteRecords(m_DungeonList);
}

bool QuelmLoader::loadZone(std::string name) {
    if (!staysInZoneFolder(name)) {
        logMessage("!!!ERROR! Refusing the zone name: " + name);
        return false;
    }
    logMessage("Loading Zone: " + name + " with mp_terrain :" + asText(mp_terrain != nullptr) + LogRule);
    mp_Zone = std::make_unique<Quelm_Zone>(name);
    futureLoadZone();

    // Whatever the tracker gains beyond this count belongs to the zone being loaded. If it held 40
    // objects and a failing zone added 7, discardZone cuts it back to 40.
    const auto trackedBefore = m_ot.m_objs.GetCount();
    const bool loaded = loadSpawnFiles();
    if (loaded)
        keepZone();
    else
        discardZone(trackedBefore);
    // Cleared on success and on failure alike, or the next zone would record these entrances as
    // its own.
    mNewEntrances.clear();
    mp_Zone.reset();

    logMessage(">Finished Loading Zone: " + name);
    if (mp_App->mp_CollisionTools)
        mp_App->mp_CollisionTools->ReInitSceneQuery();
    return loaded;
}

bool QuelmLoader::loadSpawnFiles() {
    for (const Category& category : Categories)
        if (this->*category.enabled && !spawnLoader(category.name, category.renderingDistance))
            return false;
    return true;
}

void QuelmLoader::keepZone() {
    // No entrance is lost by this return: a spawn that made one has also put its entity on a named
    // node or into a named geometry.
    if (mp_Zone->mEntityNames.IsEmpty() && mp_Zone->mGeometryNames.IsEmpty())
        return;
    for (const NewEntrance& entrance : mNewEntrances)
        recordEntrance(entrance.record);
    // Up-close objects hang on no node until the tracker refreshes, so without this they would
    // stay out of sight until the camera's next refresh.
    m_ot.RefreshScene(mCamera->getDerivedPosition(), true);
    // The display objects move to the recorded zone because mp_Zone is destroyed right after.
    // Moving the owning pointers keeps the addresses that the tracker was given.
    if (m_Zones.Add(mp_Zone.get()))
        m_Zones.GetLast()->mDisplayObjects = std::move(mp_Zone->mDisplayObjects);
}

/// The tracker is cut back by count, not by group: a zone of the same name may be loaded already.
void QuelmLoader::discardZone(unsigned long long trackedBefore) {
    while (m_ot.m_objs.GetCount() > trackedBefore)
        m_ot.m_objs.RemoveLast();
    // Pits are filled only after this, by punching again with the depth negated: a pit of 12 is
    // undone with -12. Without a terrain none was dug.
    destroyContent(*mp_Zone);
    if (mp_terrain)
        for (const NewEntrance& entrance : mNewEntrances)
            mp_terrain->PunchEntrance(entrance.position, PitRadius, -entrance.depth);
}

void QuelmLoader::recordEntrance(const Quelm_Environ& entrance) {
    // Entrances outlive their zone, so loading it again may bring one that is already known.
    // Position and name must both match exactly for it to be skipped.
    for (const Quelm_Environ* known : Each(m_DungeonList))
        if (known->m_QuelmLocation.mPosition == entrance.m_QuelmLocation.mPosition && known->m_Name == entrance.m_Name)
            return;
    // WithinAnyDungeon looks at this flag first, so an entrance whose hex is not marked would
    // never be found there.
    entrance.m_QuelmLocation.mp_hex->m_bHasDungeon = true;
    adoptRecord(m_DungeonList, std::make_unique<Quelm_Environ>(entrance));
}

void QuelmLoader::unloadZone(std::string name) {
    logMessage("UnLoading Zone: " + name + LogRule);
    // GetAt gives null past the last zone, which ends the loop. Of several zones with the same
    // name, only the first is unloaded.
    for (int i = 0; const Quelm_Zone* zone = m_Zones.GetAt(i); ++i) {
        if (std::string(zone->mName) != name)
            continue;
        logMessage("QuelmLoader: Zone NodeList Located: ");
        destroyContent(*zone);
        for (SoundDef* sound : Each(zone->mSounds))
            DestroySound(sound);
        m_ot.RemoveGroup(zone->mName);
        logMessage("Zone Unloaded: " + name);
        // The removal comes last because zone points into this array and must not be used
        // afterwards; hence also the break.
        m_Zones.RemoveAt(i);
        break;
    }
    logMessage("Exiting UNloader");
}

void QuelmLoader::destroyContent(const Quelm_Zone& zone) {
    for (const std::string name : Each(zone.mBillboardSetNames)) {
        logMessage("DESTROY Billboard Set " + name);
        mSceneMgr->destroyBillboardSet(name);
    }
    for (const std::string name : Each(zone.mGeometryNames)) {
        if (!mSceneMgr->hasStaticGeometry(name))
            continue;
        logMessage("DESTROY Static Geometry " + name);
        mSceneMgr->destroyStaticGeometry(name);
    }
    const NameSet entities = setOf(zone.mEntityNames);
    // Goes before the entities, because each record's mState belongs to its entity and
    // UpdateAnimations would otherwise advance a destroyed state.
    dropAnimations(mAnimations, entities);
    unhookNodes(*mSceneMgr->getRootSceneNode(), entities);
    for (const std::string name : Each(zone.mEntityNames))
        destroyEntity(name);
}

void QuelmLoader::destroyEntity(const std::string& name) {
    const std::string nodeName = name + NodeSuffix;
    logMessage("DESTROY Entity " + nodeName);
    try {
        // A missing node throws here; the catch logs it, and the caller goes on with the next
        // name.
        mSceneMgr->getSceneNode(nodeName)->detachAllObjects();
        mSceneMgr->destroySceneNode(nodeName);
        // Destroyed by name rather than through the node, since the tracker may have had an
        // impostor attached in the entity's place.
        mSceneMgr->destroyEntity(name);
    } catch (const Ogre::Exception& error) {
        std::cout << "\n|= Quelm =| Zoneloader 0.80: Error - " << error.getDescription() << std::endl;
    }
}

bool QuelmLoader::OnFrameRenderingQueued(const Ogre::FrameEvent& evt, bool) {
    UpdateAnimations(evt.timeSinceLastFrame);
    return true;
}

// An animation that is switched off keeps its time position and goes on from there when bOn is set
// again.
void QuelmLoader::UpdateAnimations(float seconds) {
    for (AnimationDef* animation : Each(mAnimations))
        if (animation->bOn)
            animation->mState->addTime(seconds);
}

Quelm_Environ* QuelmLoader::WithinAnyDungeon(const Quelm_WorldLocation& location) {
    // Spares most locations the walk through the list. The location's mp_hex must be set.
    if (!location.mp_hex->m_bHasDungeon)
        return nullptr;
    for (Quelm_Environ* entrance : Each(m_DungeonList))
        if (entrance->CollidesWithLocation(location))
            return entrance;
    return nullptr;
}

GameObject* QuelmLoader::LocateEntity(Ogre::Entity*) {
    return nullptr;
}

bool QuelmLoader::PlaySound(const std::string& name) {
    OgreAL::Sound* sound = mp_App->soundManager->getSound(name);
    if (!sound)
        return false;
    sound->play();
    return true;
}

// Removes the sound from the sound manager only; the SoundDef itself is not freed.
void QuelmLoader::DestroySound(SoundDef* def) {
    const std::string name = def->name;
    logMessage("DESTROY Sound " + name);
    mp_App->soundManager->destroySound(name);
    logMessage("Destroying Sound Succeeded");
}

bool QuelmLoader::Rain(bool on) {
    return on;
}
