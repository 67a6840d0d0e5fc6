/*
 * Owns a zone's sounds in a list and finds them by name through a map beside it.
 */
#include "game/world/QuelmZone.h"

#include "game/world/Arrays.h"

Quelm_Zone::Quelm_Zone(const std::string& name) : mName(name.c_str()) {}

// mSounds holds owning raw pointers; copied, they would be deleted twice.
Quelm_Zone::Quelm_Zone(const Quelm_Zone& other)
    : mName(other.mName), mEntityNames(other.mEntityNames), mGeometryNames(other.mGeometryNames),
      mBillboardSetNames(other.mBillboardSetNames) {}

Quelm_Zone::~Quelm_Zone() {
    deleteRecords(mSounds);
}

SoundDef* Quelm_Zone::FindSound(const CKiv::STRING& name) const {
    const auto found = mSoundsByName.find(std::string(name));
    return found == mSoundsByName.end() ? nullptr : found->second;
}

void Quelm_Zone::AddSound(std::unique_ptr<SoundDef> sound) {
    SoundDef* const kept = sound.get();
    adoptRecord(mSounds, std::move(sound));
    // emplace leaves an existing name alone, so a later duplicate is owned but not found.
    mSoundsByName.emplace(std::string(kept->name), kept);
}
