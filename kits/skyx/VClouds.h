#pragma once

#include "kits/skyx/Lighting.h"
#include "kits/skyx/LightningManager.h"

#include <memory>

namespace SkyX::VClouds {

/// A field of heaped clouds that drifts with the wind. Its settings may be changed, and are kept, while it doesn't
/// exist.
class VClouds {
public:
    explicit VClouds(Stage& stage);
    ~VClouds();

    /// The height and the size of the clouds grow with the radius. A field that exists is replaced.
    void create(float radius);
    void remove();
    bool isCreated() const { return mField != nullptr; }

    /// The wind carries the clouds `distance` further; weather and lightning go by the seconds.
    void update(float seconds, float distance, const Lighting& lighting);

    /// Where the wind blows to: 0 is along x, a quarter turn along z.
    void setWindDirection(const Ogre::Radian& direction) { mWindDirection = direction; }
    const Ogre::Radian& getWindDirection() const { return mWindDirection; }

    void setAmbientColor(const Ogre::Vector3& colour) { mAmbientColour = colour; }
    const Ogre::Vector3& getAmbientColor() const { return mAmbientColour; }

    /// Direct light: x on the flanks turned to it, y shining through thin cloud, z scales both, w is lost in the depth.
    void setLightResponse(const Ogre::Vector4& response) { mLightResponse = response; }
    const Ogre::Vector4& getLightResponse() const { return mLightResponse; }

    /// The ambient colour is scaled by x + y h + z h^2 + w h^3, where h is 0 under the thickest cloud and 1 in the
    /// open.
    void setAmbientFactors(const Ogre::Vector4& factors) { mAmbientFactors = factors; }
    const Ogre::Vector4& getAmbientFactors() const { return mAmbientFactors; }

    /// Both run from 0 to 1. A humidity of 0 is a clear sky, 0.8 half covered, 1 overcast. With `delayedResponse` the
    /// weather changes over some seconds instead of at once.
    void setWheater(const float& Humidity, const float& AverageCloudsSize, const bool& delayedResponse);
    /// Humidity and cloud size as they are now.
    const Ogre::Vector2& getWheater() const { return mWeather; }

    /// x is how steeply the far clouds sink towards the horizon; y limits that, unless it is negative.
    void setDistanceFallingParams(const Ogre::Vector2& params) { mDistanceFalling = params; }
    const Ogre::Vector2& getDistanceFallingParams() const { return mDistanceFalling; }

    LightningManager* getLightningManager() { return &mLightning; }

    /// From 0 to 1: how far the field shuts out the sky behind it.
    float getOvercast() const;

private:
    void paint(const Lighting& lighting);

    Stage& mStage;
    std::unique_ptr<Shell> mField;
    LightningManager mLightning;
    float mHeight = 1;
    Ogre::Vector2 mDrift{0, 0};

    Ogre::Radian mWindDirection{0};
    Ogre::Vector3 mAmbientColour{0.63f, 0.63f, 0.7f};
    Ogre::Vector4 mLightResponse{0.35f, 0.2f, 0.92f, 0.1f};
    Ogre::Vector4 mAmbientFactors{0.4f, 0.7f, 0, 0};
    Ogre::Vector2 mWeather{0.6f, 1};
    Ogre::Vector2 mComingWeather = mWeather;
    Ogre::Vector2 mDistanceFalling{2, -1};
};

} // namespace SkyX::VClouds
