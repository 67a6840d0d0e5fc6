#include "game/world/QuelmZone.h"

#include "game/world/Arrays.h"

Quelm_Zone::Quelm_Zone(const std::string& name) : mName(name.c_str()) {}

Quelm_Zone::Quelm_Zone(const Quelm_Zone& other)
    : mName(other.mName), mEntityNames(other.mEntityNames), mGeometryNames(other.mGeometryNames),
      mBillboardSetNames(other.mBillboardSetNames) {}

Quelm_Zone::~Quelm_Zone() {
    deleteRecords(mSounds);
}
