#pragma once

#include "kits/skyx/Lighting.h"

#include <memory>
#include <vector>

namespace SkyX {

class Shell;
class Stage;

/// A high, thin sheet of cloud that moves with the sky's time.
class CloudLayer {
public:
    struct Options {
        float Height = 100;
        float Scale = 0.001f;                 ///< Repeats of the pattern for each unit of length.
        Ogre::Vector2 WindDirection{1, 1};    ///< Along x and z; its length counts.
        float TimeMultiplier = 0.125f;        ///< Speed of the drift.
        float DistanceAttenuation = 0.05f;    ///< How far above the horizon the sheet fades out.
        float DetailAttenuation = 1;          ///< Strength of the fine ripples.
        float HeightVolume = 0.25f;           ///< Depth of the shading.
        float VolumetricDisplacement = 0.01f; ///< Length of the shadows within the pattern.
    };

    CloudLayer(Stage& stage, const Options& options);
    ~CloudLayer();

    void update(float hours, const Lighting& lighting);

    const Options& getOptions() const { return mOptions; }

private:
    Options mOptions;
    std::unique_ptr<Shell> mSheet;
    Ogre::Vector2 mDrift{0, 0};
};

/// The flat cloud layers of a sky.
class CloudsManager {
public:
    explicit CloudsManager(Stage& stage) : mStage(stage) {}

    /// The layer shows from the sky's next update on.
    CloudLayer* add(const CloudLayer::Options& options);
    void removeAll() { mLayers.clear(); }
    const std::vector<std::unique_ptr<CloudLayer>>& getCloudLayers() const { return mLayers; }

    void update(float hours, const Lighting& lighting);

private:
    Stage& mStage;
    std::vector<std::unique_ptr<CloudLayer>> mLayers;
};

} // namespace SkyX
