/*
 * Runs one strike at a time as an age that climbs from 0 to 1. The update either ages the present
 * strike or draws lots for a new one, then passes colour and visibility to the bolt's shell. A new
 * strike picks a random origin and, if it reaches the ground, rebuilds the vertices of the forked
 * ribbon; the joints made on creation are kept.
 */
#include "kits/skyx/LightningManager.h"

#include "kits/skyx/Maths.h"
#include "kits/skyx/Shell.h"

namespace SkyX::VClouds {
namespace {

using Ogre::Vector2;

constexpr float ShareReachingGround = 0.75f;
constexpr int TrunkSteps = 40;
constexpr int BranchSteps = 14;
constexpr int Branches = 5;

// Angles in radians.
constexpr float LowestOrigin = 0.2f;
constexpr float HighestOrigin = 0.42f;
constexpr float GlowRadius = 0.022f;

/// Azimuths and altitudes down a channel that staggers from `start`, falling by `drop` and leaning to one side.
std::vector<Vector2> stagger(const Vector2& start, int steps, float drop, float lean, std::mt19937& random) {
    std::vector<Vector2> path{start};
    float heading = lean;
    for (int i = 0; i < steps; ++i) {
        // The heading remembers its past but is pulled 40% back to the lean at each step, so it
        // strays at most 0.6 / 0.4 = 1.5 from it. The kink below bends a single step and is then
        // forgotten.
        heading = Ogre::Math::lerp(heading, lean, 0.4f) + between(random, -0.6f, 0.6f);
        const float kink = between(random, -0.6f, 0.6f);
        path.push_back(path.back() + Vector2(heading + kink, -1) * (drop / steps));
    }
    return path;
}

/// A ribbon whose vertices hold their side, from -1 to 1, and the channel's strength there.
void addChannel(Shape& bolt, const std::vector<Vector2>& path, float startStrength, float endStrength) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float along = static_cast<float>(i) / (path.size() - 1);
        const float strength = Ogre::Math::lerp(startStrength, endStrength, along);
        for (const float side : {-1.0f, 1.0f})
            bolt.vertices.push_back({directionAt(path[i].x + side * GlowRadius, path[i].y), {side, strength, along}});
        // The first row has none before it in its own channel, so trunk and branches stay separate
        // ribbons.
        if (i > 0)
            bolt.joinRows(2);
    }
}

/// Every bolt has the same number of vertices, joined in the same way.
Shape makeBolt(const Vector2& origin, std::mt19937& random) {
    Shape bolt;
    // The extra 0.02 ends the trunk slightly below the horizon.
    const std::vector<Vector2> trunk =
        stagger(origin, TrunkSteps, origin.y + 0.02f, between(random, -0.3f, 0.3f), random);
    addChannel(bolt, trunk, 1, 0.8f);
    for (int i = 0; i < Branches; ++i) {
        // Picks a point from about 4 to 26 of the trunk's 41, so the fork is still above the
        // horizon, and a branch that falls by at most 0.6 of its altitude ends in the air.
        const Vector2& fork = trunk[static_cast<std::size_t>(between(random, 0.1f, 0.65f) * TrunkSteps)];
        const float drop = fork.y * between(random, 0.25f, 0.6f);
        addChannel(bolt, stagger(fork, BranchSteps, drop, i % 2 ? 0.8f : -0.8f, random), 0.45f, 0);
    }
    return bolt;
}

/// A strike flares up at once and flickers as it dies down.
float brightnessAt(float age) {
    return age < 1 ? (1 - age) * (0.75f + 0.25f * std::cos(age * 16)) : 0;
}

} // namespace

LightningManager::LightningManager() = default;

LightningManager::~LightningManager() = default;

void LightningManager::create(Stage& stage) {
    // This bolt is never seen; it only fixes the vertex count and joints that later strikes reuse.
    mBolt = std::make_unique<Shell>(stage, "SkyX/Bolt", makeBolt({0, LowestOrigin}, mRandom), Depth::Bolt);
    mBolt->setVisible(false);
}

void LightningManager::remove() {
    mBolt.reset();
    // An age of 1 means no strike, so getFlash turns black even though update now returns early.
    mAge = 1;
}

void LightningManager::update(float seconds) {
    if (!mBolt)
        return;
    // Disabling cuts a burning strike short. The exponential draw makes the chance 1 -
    // exp(-seconds / pause), so the rate doesn't depend on the frame rate: 0.016 s at a pause of
    // 1.5 s gives about 1%.
    if (!mEnabled)
        mAge = 1;
    else if (mAge < 1)
        mAge += seconds * mTimeMultiplier;
    else if (std::exponential_distribution<float>()(mRandom) * mAveragePause < seconds)
        strike();
    mBolt->set("flash", getFlash());
    // A strike that stays in the clouds still flashes, but its bolt, with outdated vertices,
    // remains hidden.
    mBolt->setVisible(mReachesGround && mAge < 1);
}

void LightningManager::strike() {
    const Vector2 origin{between(mRandom, 0, Ogre::Math::TWO_PI), between(mRandom, LowestOrigin, HighestOrigin)};
    mOrigin = directionAt(origin.x, origin.y);
    mAge = 0;
    mReachesGround = between(mRandom, 0, 1) < ShareReachingGround;
    if (mReachesGround)
        mBolt->setVertices(makeBolt(origin, mRandom).vertices);
}

Ogre::Vector3 LightningManager::getFlash() const {
    return mColour * brightnessAt(mAge);
}

} // namespace SkyX::VClouds
