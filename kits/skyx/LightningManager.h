#pragma once

#include <OgreVector.h>

#include <memory>
#include <random>

namespace SkyX {

class Shell;
class Stage;

namespace VClouds {

/// Strikes at random times and places around the horizon, one at a time. Each lights up the clouds above it, and most
/// send a forked bolt to the ground. It acts only while the cloud field exists.
class LightningManager {
public:
    LightningManager();
    ~LightningManager();

    void create(Stage& stage);
    void remove();
    void update(float seconds);

    void setEnabled(const bool& enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }

    /// The average pause between two strikes, in seconds.
    void setAverageLightningApparitionTime(const Ogre::Real& seconds) { mAveragePause = seconds; }
    Ogre::Real getAverageLightningApparitionTime() const { return mAveragePause; }

    void setLightningColor(const Ogre::Vector3& colour) { mColour = colour; }
    const Ogre::Vector3& getLightningColor() const { return mColour; }

    /// How fast a strike burns out: at 1 it lasts about a second.
    void setLightningTimeMultiplier(const Ogre::Real& multiplier) { mTimeMultiplier = multiplier; }
    Ogre::Real getLightningTimeMultiplier() const { return mTimeMultiplier; }

    /// The light of the present strike; black between strikes.
    Ogre::Vector3 getFlash() const;
    /// The unit vector towards the place where the last strike left the clouds.
    const Ogre::Vector3& getFlashDirection() const { return mOrigin; }

private:
    void strike();

    bool mEnabled = false;
    Ogre::Real mAveragePause = 1.5f;
    Ogre::Vector3 mColour{1, 1, 1};
    Ogre::Real mTimeMultiplier = 2;

    std::unique_ptr<Shell> mBolt;
    std::mt19937 mRandom;
    Ogre::Vector3 mOrigin{0, 1, 0};
    float mAge = 1; ///< From 0 to 1 while a strike burns.
    bool mReachesGround = false;
};

} // namespace VClouds
} // namespace SkyX
