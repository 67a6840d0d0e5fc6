#pragma once

// The records of a spawn file. docs/zones.md describes the format.

#include "game/world/UpClose.h"
#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_Position3d.h"
#include "kivcore/CKiv_Size2d.h"
#include "kivcore/CKiv_Stream.h"
#include "kivcore/CKiv_String.h"

#include <OgrePrerequisites.h>

#include <memory>
#include <string>

/// An Animation line.
struct AnimationDef {
    CKiv::STRING name; ///< The animation's name in the mesh's skeleton.
    bool bOn = false;
    bool bLoop = false;
    Ogre::AnimationState* mState = nullptr; ///< Set by the zone loader, as is the entity's name.
    std::string mEntityName;
};

/// A Sound statement.
struct SoundDef {
    CKiv::STRING name;
    CKiv::STRING wav_filename;
};

/// A MeshDef statement: a mesh and the impostors that stand in for it at a distance.
struct MeshDef {
    MeshDef() = default;
    MeshDef(const MeshDef&) = delete;
    MeshDef& operator=(const MeshDef&) = delete;
    ~MeshDef();

    CKiv::STRING name;
    CKiv::STRING meshfile;
    CKiv::Array<UpCloseDef*> BillBoards{16, 1}; ///< Owned.
};

/// An Entity statement: one thing to place.
class Spawn {
public:
    virtual ~Spawn() = default;

    /// Writes name, mesh, position, rotation and scale as spawn-file text. A mesh definition goes ahead of it, without
    /// impostors, provided the tracker knows it: only the tracker can tell its mesh file.
    virtual void Serialize(CKiv::Stream& stream, Object_Tracker& tracker);

    CKiv::STRING name;
    bool bMeshDef = false; ///< meshfile names a mesh definition, not a file.
    CKiv::STRING meshfile;
    CKiv::Position3d position;
    float ry = 0; ///< Degrees about the vertical axis.
    float scale = 1;
    CKiv::Size2d xzOrientation; ///< Degrees about X and about Z.
    std::unique_ptr<AnimationDef> mp_Animation;
    CKiv::STRING sound;           ///< Nothing plays it.
    bool bShallowDungeon = false; ///< The entity marks the entrance to the zone of its name.
    bool bItem = false;
};
