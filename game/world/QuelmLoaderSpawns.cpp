// The loader's spawn files: from records to entities, static geometry, impostors and pits.

#include "game/world/QuelmLoader.h"

#include "game/core/Log.h"
#include "game/effects/CollisionTools.h"
#include "game/world/Arrays.h"
#include "game/world/EngineError.h"
#include "game/world/QuelmTerrain.h"
#include "game/world/Script_EnvironLoader.h"
#include "kivcore/CKiv_Filename.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreStaticGeometry.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>

struct QuelmLoader::SpawnFile {
    const std::string& path;
    const Script_EnvironLoader& reader;
    Ogre::StaticGeometry* geometry; ///< Null where each entity gets a node.
};

struct QuelmLoader::Placement {
    Ogre::Vector3 position;
    Ogre::Quaternion yaw; ///< All that a static geometry takes of the orientation.
    Ogre::Quaternion orientation;
    Ogre::Vector3 scale;
    float depth; ///< How far an entrance is sunk into the ground.
};

namespace {

/// A static geometry refuses what lies 512,000 units out, and visits every 1000-unit cube that an object's box spans.
constexpr float FarthestPosition = 450'000;
constexpr float LargestRadius = 25'000;
/// On a node of its own the engine takes any finite position and size: it aborts only when one of them is not finite.
constexpr float LargestFinite = std::numeric_limits<float>::max();

/// Below this a float height no longer tells one unit from the next, and what is built around a player who stands
/// there (a shot and its beam) comes apart into numbers that are not finite. So no pit may be deeper, and without a
/// terrain, whose ground holds the player up, no entity may offer ground deeper down.
constexpr float DeepestGround = 1 << 24;

/// A smaller scale counts as 0: a static geometry aborts on a box whose volume, but not its size, comes out as 0.
constexpr float SmallestScale = 1e-6f;

constexpr char Banner[] = "\n|= Quelm3D =| Zoneloader 0.80: ";

struct Side {
    bool UpCloseDef::*served;
    Ogre::MovableObject* Display_Object::*view;
};

const Side Sides[] = {
    {&UpCloseDef::left, &Display_Object::m_p_2d_left},   {&UpCloseDef::right, &Display_Object::m_p_2d_right},
    {&UpCloseDef::top, &Display_Object::m_p_2d_top},     {&UpCloseDef::bottom, &Display_Object::m_p_2d_bottom},
    {&UpCloseDef::front, &Display_Object::m_p_2d_front}, {&UpCloseDef::rear, &Display_Object::m_p_2d_rear},
};

/// Holds a new scene object until its spawn is complete, and destroys it if that never happens.
struct TakeBack {
    void operator()(Ogre::MovableObject* object) const { object->_getManager()->destroyMovableObject(object); }
    void operator()(Ogre::SceneNode* node) const { node->getCreator()->destroySceneNode(node); }
};
template <class Object>
using Tentative = std::unique_ptr<Object, TakeBack>;

void printSpawnError(const std::string& path, const std::string& problem) {
    std::cout << Banner << "spawnloader error - problems reading " << path << ":" << problem << std::endl;
}

void addName(CKiv::Array<CKiv::STRING>& names, const std::string& name) {
    const CKiv::STRING copy(name.c_str());
    names.Add(&copy);
}

float toFloat(const CKiv::Value& value) {
    return static_cast<float>(static_cast<double>(value));
}

Ogre::Quaternion rotationAbout(const Ogre::Vector3& axis, float degrees) {
    if (!std::isfinite(degrees))
        throw std::invalid_argument("a rotation is not finite");
    return {Ogre::Degree(degrees), axis};
}

void requireWithinReach(const Ogre::Vector3& position, float farthest) {
    for (size_t axis = 0; axis < 3; ++axis)
        if (!(std::abs(position[axis]) <= farthest))
            throw std::invalid_argument("the position is not finite or too far out");
}

/// The lowest point of the entity's box in the world.
double lowestPoint(const Ogre::Entity& entity, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                   float scale) {
    double lowest = std::numeric_limits<double>::infinity();
    for (const Ogre::Vector3& corner : entity.getBoundingBox().getAllCorners())
        lowest = std::min(lowest, double(position.y) + double((orientation * (corner * scale)).y));
    return lowest;
}

/// Whether the front of one of the mesh's triangles faces up from below `deepest`, where a ray cast down from above
/// would meet it.
bool offersGroundBelow(const Ogre::Entity& entity, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                       float scale, double deepest) {
    unsigned vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    unsigned* indices = nullptr;
    MOC::CollisionTools::GetMeshInformation(entity.getMesh(), vertexCount, vertices, indexCount, indices, position,
                                            orientation, Ogre::Vector3(scale));
    const std::unique_ptr<Ogre::Vector3[]> ownVertices(vertices);
    const std::unique_ptr<unsigned[]> ownIndices(indices);
    for (unsigned i = 0; i + 2 < indexCount; i += 3) {
        const Ogre::Vector3& a = vertices[indices[i]];
        const Ogre::Vector3& b = vertices[indices[i + 1]];
        const Ogre::Vector3& c = vertices[indices[i + 2]];
        const double upward = (double(b.z) - a.z) * (double(c.x) - a.x) - (double(b.x) - a.x) * (double(c.z) - a.z);
        if (upward > 0 && std::min({a.y, b.y, c.y}) < deepest)
            return true;
    }
    return false;
}

Tentative<Ogre::BillboardSet> createImpostor(Ogre::SceneManager& scene, const std::string& name,
                                             const std::string& material) {
    logMessage("QuelmLoader: CREATE BillboardSet " + name + " w/Texture " + material);
    Tentative<Ogre::BillboardSet> set(scene.createBillboardSet(name, 2));
    set->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    set->createBillboard(10, 10, 10, Ogre::ColourValue(0.3f, 0.9f, 0.3f, 1))->setDimensions(25, 25);
    return set;
}

} // namespace

bool QuelmLoader::spawnLoader(std::string category, int renderingDistance) {
    const std::string zoneName = mp_Zone->mName;
    const std::string path = mZonePath + zoneName + "/spawns_" + category + ".cfg";
    const CKiv::Filename filename{CKiv::STRING(path.c_str())};
    if (!filename.FileExists())
        return true;

    logMessage("QuelmLoader: Loading Script filename " + path);
    CKiv::Stream stream(filename, true, false);
    Script_EnvironLoader reader(stream, mp_Zone.get());
    if (!reader.Load(category == "mobile")) {
        logMessage("!!!ERROR! Syntax ERROR in: " + path);
        return false;
    }

    try {
        Ogre::StaticGeometry* geometry = nullptr;
        if (renderingDistance >= 1) {
            geometry = mSceneMgr->createStaticGeometry(zoneName + category);
            geometry->setRenderingDistance(static_cast<float>(renderingDistance));
            addName(mp_Zone->mGeometryNames, geometry->getName());
        }
        placeSpawns({path, reader, geometry});
        if (geometry)
            geometry->build();
    } catch (const std::exception& error) {
        printSpawnError(path, error.what());
        return false;
    }
    logMessage("QuelmLoader:   -- Releasing ScriptEnvironLoader");
    return true;
}

/// A mesh that cannot be loaded ends the file; any other trouble costs only its own spawn.
void QuelmLoader::placeSpawns(const SpawnFile& file) {
    for (Spawn* spawn : Each(file.reader.mSpawns)) {
        if (spawn->bMeshDef && !file.reader.LocateMeshDef(spawn)) {
            printSpawnError(file.path, "there is no MeshDef " + std::string(spawn->meshfile));
            continue;
        }
        Tentative<Ogre::Entity> entity(createUniqueEntity(spawn->name, file.reader.LocateMeshfile(spawn)));
        if (!entity)
            break;
        try {
            placeSpawn(file, *spawn, entity.get());
            if (!file.geometry) // A static geometry has taken all it needs of the entity.
                entity.release();
        } catch (const std::invalid_argument& error) {
            printSpawnError(file.path, "Entity " + std::string(spawn->name) + ": " + error.what());
        } catch (const Ogre::Exception& error) {
            printSpawnError(file.path, error.what());
        }
    }
}

/// Null, after a message, when the engine cannot make an entity of the mesh.
Ogre::Entity* QuelmLoader::createUniqueEntity(std::string name, const std::string& meshfile) {
    while (mSceneMgr->hasEntity(name)) {
        std::cout << Banner << "Entity with the name " << name << " already exists, creating a random name:";
        name = "Entity" + std::to_string(static_cast<int>(Ogre::Math::RangeRandom(100000, 999999)));
        std::cout << name << "." << std::endl;
    }
    try {
        if (meshfile.empty()) // The engine would abort.
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "No mesh is named", "QuelmLoader::createUniqueEntity");
        Ogre::Entity* entity =
            mSceneMgr->createEntity(name, meshfile, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        entity->setQueryFlags(ENTITY_MASK);
        return entity;
    } catch (const std::exception& error) { // Not all are the engine's own: a picture for a mesh gives a bad_cast.
        std::cout << Banner << "Error " << engineErrorNumber(error) << " creating Entity " << name << ": "
                  << error.what() << std::endl;
        return nullptr;
    }
}

/// If this throws, nothing of the spawn is left but the entity.
void QuelmLoader::placeSpawn(const SpawnFile& file, Spawn& spawn, Ogre::Entity* entity) {
    const Placement placement = placeOnGround(spawn, *entity, file.geometry != nullptr);
    Quelm_Environ entrance;
    if (spawn.bShallowDungeon) {
        entrance.m_Name = std::string(spawn.name);
        entrance.m_QuelmLocation.SetFromTerrainPosition(placement.position);
    }

    logMessage("QuelmLoader: ADDING Entity " + entity->getName());
    if (file.geometry)
        file.geometry->addEntity(entity, placement.position, placement.yaw, placement.scale);
    else
        putOnNode(spawn, spawn.bMeshDef ? file.reader.LocateMeshDef(&spawn) : nullptr, entity, placement);

    if (spawn.bShallowDungeon) {
        const auto depth = static_cast<int>(placement.depth);
        if (mp_terrain)
            mp_terrain->PunchEntrance(placement.position, PitRadius, depth);
        mNewEntrances.push_back({entrance, placement.position, depth});
    }
}

/// Throws for numbers that the engine cannot take: most of them would abort the process there.
QuelmLoader::Placement QuelmLoader::placeOnGround(const Spawn& spawn, const Ogre::Entity& entity,
                                                  bool inStaticGeometry) const {
    const float largestRadius = inStaticGeometry ? LargestRadius : LargestFinite;
    const float farthest = inStaticGeometry ? FarthestPosition : LargestFinite;
    if (!(std::abs(spawn.scale) * entity.getBoundingRadius() <= largestRadius))
        throw std::invalid_argument("the scale is not finite or too large");
    const float scale = std::abs(spawn.scale) < SmallestScale ? 0 : spawn.scale;

    Ogre::Vector3 position(toFloat(spawn.position.GetX()), toFloat(spawn.position.GetY()),
                           toFloat(spawn.position.GetZ()));
    requireWithinReach(position, farthest);
    if (mp_terrain)
        position.y += mp_terrain->GetElevationAtPos(position);
    const float depth =
        spawn.bShallowDungeon ? static_cast<float>(entity.getBoundingBox().getSize().y * (scale * 1.2)) : 0;
    if (!(depth <= DeepestGround))
        throw std::invalid_argument("its pit would be deeper than the player can stand");
    position.y -= depth;
    requireWithinReach(position, farthest);

    const Ogre::Quaternion yaw = rotationAbout(Ogre::Vector3::UNIT_Y, spawn.ry);
    const Ogre::Quaternion orientation = rotationAbout(Ogre::Vector3::UNIT_X, toFloat(spawn.xzOrientation.GetX())) *
                                         yaw *
                                         rotationAbout(Ogre::Vector3::UNIT_Z, toFloat(spawn.xzOrientation.GetY()));
    // Static geometry stops no ray, and a terrain holds the player up wherever it has no pit.
    if (!inStaticGeometry && !mp_terrain && lowestPoint(entity, position, orientation, scale) < -DeepestGround &&
        offersGroundBelow(entity, position, orientation, scale, -DeepestGround))
        throw std::invalid_argument("its ground would lie deeper than the player can stand");
    return {position, yaw, orientation, Ogre::Vector3(scale), depth};
}

void QuelmLoader::putOnNode(Spawn& spawn, MeshDef* def, Ogre::Entity* entity, const Placement& placement) {
    const std::string& name = entity->getName();
    Ogre::AnimationState* state = spawn.mp_Animation ? entity->getAnimationState(spawn.mp_Animation->name) : nullptr;

    Tentative<Ogre::SceneNode> node(mSceneMgr->getRootSceneNode()->createChildSceneNode(
        name + NodeSuffix, placement.position, placement.orientation));
    node->setScale(placement.scale);
    if (def)
        AddTrackedObject(def, entity, node.get());
    else
        node->attachObject(entity);
    node.release();

    if (state) {
        state->setEnabled(spawn.mp_Animation->bOn);
        state->setLoop(spawn.mp_Animation->bLoop);
        spawn.mp_Animation->mState = state;
        spawn.mp_Animation->mEntityName = name;
        adoptRecord(mAnimations, std::move(spawn.mp_Animation));
    }
    addName(mp_Zone->mEntityNames, name);
}

/// The tracker attaches the entity or an impostor at its next refresh. If this throws, it has left nothing behind.
void QuelmLoader::AddTrackedObject(MeshDef* def, Ogre::Entity* entity, Ogre::SceneNode* node) {
    if (!def)
        return;
    logMessage("QuelmLoader: Adding Tracked Object.");
    auto display = std::make_unique<Display_Object>();
    display->m_p_entity3d = entity;

    std::vector<Tentative<Ogre::BillboardSet>> impostors;
    for (const UpCloseDef* billboard : Each(def->BillBoards)) {
        const std::string name = std::string(def->name) + std::to_string(impostors.size() + 1);
        impostors.push_back(createImpostor(*mSceneMgr, name, billboard->textureName));
        for (const Side& side : Sides)
            if (billboard->*side.served)
                (*display).*side.view = impostors.back().get();
    }
    for (Tentative<Ogre::BillboardSet>& impostor : impostors)
        addName(mp_Zone->mBillboardSetNames, impostor.release()->getName());

    const Tracked_Object tracked(def->name, mp_Zone->mName, node, display.get());
    m_ot.AddTrackedObject(&tracked);
    mp_Zone->mDisplayObjects.push_back(std::move(display));
}
