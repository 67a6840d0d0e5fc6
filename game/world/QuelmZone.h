#pragma once

#include "game/world/Spawn.h"
#include "game/world/UpClose.h"
#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_String.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// An entity's node is named after the entity, plus this.
inline const std::string NodeSuffix = "Node";

/// What one zone has put into the scene, by name, so that it can be taken out again.
class Quelm_Zone {
public:
    explicit Quelm_Zone(const std::string& name);

    /// Copies the names. The sounds and display objects stay with the other zone.
    Quelm_Zone(const Quelm_Zone& other);
    Quelm_Zone& operator=(const Quelm_Zone&) = delete;
    ~Quelm_Zone();

    /// The first sound of that name, or null.
    SoundDef* FindSound(const CKiv::STRING& name) const;
    /// Appends the sound, which the zone then owns. Add sounds only through here, so that FindSound sees them.
    void AddSound(std::unique_ptr<SoundDef> sound);

    CKiv::STRING mName;
    CKiv::Array<CKiv::STRING> mEntityNames{16, 1}; ///< Those on nodes of their own.
    CKiv::Array<CKiv::STRING> mGeometryNames{16, 1};
    CKiv::Array<CKiv::STRING> mBillboardSetNames{16, 1};
    CKiv::Array<SoundDef*> mSounds{16, 1}; ///< Owned.
    std::vector<std::unique_ptr<Display_Object>> mDisplayObjects;

private:
    std::unordered_map<std::string, SoundDef*> mSoundsByName; ///< The first of each name in mSounds.
};
