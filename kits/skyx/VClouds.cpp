/*
 * Draws a cloud field on a canopy and animates it through uniforms. `update` eases the weather
 * towards its target, adds the wind to the drift, advances the lightning and then has `paint` send
 * everything to the shader. Settings live in members apart from the Shell, so they outlast
 * `remove`.
 */
#include "kits/skyx/VClouds.h"

#include "kits/skyx/Maths.h"
#include "kits/skyx/Shell.h"

namespace SkyX::VClouds {
namespace {

constexpr float HeightPerRadius = 0.16f;
constexpr float RepeatsPerHeight = 0.2f; ///< Of the pattern, for clouds of size 1.
constexpr float SinkPerFalling = 0.12f;
constexpr float WeatherChangeSeconds = 4;

float repeatsPerHeight(float cloudSize) {
    // Size 1 gives 0.2 repeats and size 0 gives 0.6, so smaller clouds stand closer together.
    return RepeatsPerHeight * (3 - 2 * cloudSize);
}

/// The height in the pattern above which there is cloud.
float threshold(float humidity) {
    // Falls from 1.1 at humidity 0 to 0.524 at 0.8, then faster, to -0.12 at 1.
    return 1.1f - 0.72f * humidity - 0.5f * smoothStep(0.8f, 1, humidity);
}

float sink(const Ogre::Vector2& falling) {
    // A negative y sets no limit: (2, -1) gives 0.24, while (2, 1.5) gives 0.18. The floor keeps
    // the result above zero.
    return SinkPerFalling * std::max(falling.y < 0 ? falling.x : std::min(falling.x, falling.y), 0.1f);
}

} // namespace

VClouds::VClouds(Stage& stage) : mStage(stage) {}

VClouds::~VClouds() = default;

void VClouds::create(float radius) {
    mLightning.create(mStage);
    mField = std::make_unique<Shell>(mStage, "SkyX/CloudField", Shape::canopy(), Depth::CloudField);
    // Hidden until `paint` has set the uniforms for the first time.
    mField->setVisible(false);
    // A radius of 1000 gives 160. The lower bound matters because the height is a divisor later.
    mHeight = std::max(radius * HeightPerRadius, 1.0f);
}

void VClouds::remove() {
    mField.reset();
    mLightning.remove();
}

void VClouds::setWheater(const float& Humidity, const float& AverageCloudsSize, const bool& delayedResponse) {
    mComingWeather = {Ogre::Math::saturate(Humidity), Ogre::Math::saturate(AverageCloudsSize)};
    if (!delayedResponse)
        mWeather = mComingWeather;
}

float VClouds::getOvercast() const {
    return isCreated() ? smoothStep(0.82f, 1, mWeather.x) : 0;
}

void VClouds::update(float seconds, float distance, const Lighting& lighting) {
    // The exponential makes the change independent of the frame rate: after 4 seconds 63 percent
    // of the gap is closed, and 0 seconds change nothing. It runs without a field too, so the
    // weather goes on.
    mWeather += (mComingWeather - mWeather) * (1 - std::exp(-seconds / WeatherChangeSeconds));
    if (!isCreated())
        return;
    const Ogre::Vector2 wind(Ogre::Math::Cos(mWindDirection), Ogre::Math::Sin(mWindDirection));
    // With height 160 and size 1, a distance of 160 moves the pattern by 0.2 repeats.
    mDrift = wrapped(mDrift + wind * (distance / mHeight * repeatsPerHeight(mWeather.y)));
    mLightning.update(seconds);
    paint(lighting);
}

void VClouds::paint(const Lighting& lighting) {
    const float scale = repeatsPerHeight(mWeather.y);
    const Ogre::Vector2 eye(mStage.eye().x, mStage.eye().z);
    mField->set("scale", scale);
    // The canopy travels with the camera, so the camera's place is worked into the offset;
    // otherwise the clouds would come along with the viewer. `mDrift` itself holds the wind alone.
    mField->set("drift", wrapped(mDrift - eye * (scale / mHeight)));
    mField->set("sink", sink(mDistanceFalling));
    mField->set("threshold", threshold(mWeather.x));
    mField->set("overcast", getOvercast());

    mField->set("lightDirection", lighting.direction);
    mField->set("direct", lighting.direct);
    mField->set("response", mLightResponse);
    mField->set("ambient", lighting.ambient * mAmbientColour);
    mField->set("ambientFactors", mAmbientFactors);
    mField->set("flashDirection", mLightning.getFlashDirection());
    mField->set("flash", mLightning.getFlash());
    mField->setVisible(true);
}

} // namespace SkyX::VClouds
