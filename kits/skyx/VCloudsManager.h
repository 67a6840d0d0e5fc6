#pragma once

#include "kits/skyx/VClouds.h"

namespace SkyX {

/// Holds the sky's cloud field and drives it with the wind.
class VCloudsManager {
public:
    explicit VCloudsManager(Stage& stage) : mClouds(stage) {}

    /// The field shows from the sky's next update on.
    void create(const Ogre::Real& radius) { mClouds.create(radius); }
    void remove() { mClouds.remove(); }
    bool isCreated() const { return mClouds.isCreated(); }

    void update(float seconds, float timeMultiplier, const Lighting& lighting) {
        mClouds.update(seconds, mWindSpeed * seconds * (mAutoupdate ? timeMultiplier : 1), lighting);
    }

    /// In units a second.
    void setWindSpeed(const Ogre::Real& speed) { mWindSpeed = speed; }
    Ogre::Real getWindSpeed() const { return mWindSpeed; }

    /// When on, the wind follows the sky's time: its speed is scaled by the sky's time multiplier.
    void setAutoupdate(const bool& autoupdate) { mAutoupdate = autoupdate; }
    bool getAutoupdate() const { return mAutoupdate; }

    /// Never null, also while the field is not created.
    VClouds::VClouds* getVClouds() { return &mClouds; }

private:
    VClouds::VClouds mClouds;
    Ogre::Real mWindSpeed = 300;
    bool mAutoupdate = false;
};

} // namespace SkyX
