/*
 * Keeps a list of cloud sheets, each drawn by a shell of its own. Options go to the shell once, on
 * construction; drift and light follow with each update.
 */
#include "kits/skyx/CloudsManager.h"

#include "kits/skyx/Maths.h"
#include "kits/skyx/Shell.h"

namespace SkyX {
namespace {

constexpr float RepeatsPerHour = 0.3f;

} // namespace

CloudLayer::CloudLayer(Stage& stage, const Options& options)
    : mOptions(options), mSheet(std::make_unique<Shell>(stage, "SkyX/CloudLayer", Shape::canopy(), Depth::CloudLayer)) {
    mSheet->set("scale", options.Height * options.Scale);
    mSheet->set("fade", options.DistanceAttenuation);
    mSheet->set("ripples", options.DetailAttenuation);
    mSheet->set("shading", options.HeightVolume);
    mSheet->set("shadowLength", options.VolumetricDisplacement);
    // Hidden until the first update has supplied drift and light.
    mSheet->setVisible(false);
}

// Defined here because the header only declares Shell, and unique_ptr needs the whole type to
// delete it.
CloudLayer::~CloudLayer() = default;

void CloudLayer::update(float hours, const Lighting& lighting) {
    // With the default options one hour adds 1 * 0.125 * 0.3 = 0.0375 to each component.
    mDrift = wrapped(mDrift + mOptions.WindDirection * (hours * mOptions.TimeMultiplier * RepeatsPerHour));
    mSheet->set("drift", mDrift);
    mSheet->set("lightDirection", lighting.direction);
    mSheet->set("direct", lighting.direct);
    mSheet->set("ambient", lighting.ambient);
    mSheet->setVisible(true);
}

// The list keeps ownership; the pointer survives further additions but not removeAll.
CloudLayer* CloudsManager::add(const CloudLayer::Options& options) {
    return mLayers.emplace_back(std::make_unique<CloudLayer>(mStage, options)).get();
}

void CloudsManager::update(float hours, const Lighting& lighting) {
    for (const auto& layer : mLayers)
        layer->update(hours, lighting);
}

} // namespace SkyX
