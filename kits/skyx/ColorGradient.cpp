/*
 * Keeps colour frames sorted as they are inserted and blends the two neighbours of a position.
 */
#include "kits/skyx/ColorGradient.h"

#include <algorithm>

namespace SkyX {
namespace {

// Strictly above, so a frame added at an occupied position goes behind the earlier ones.
auto firstAbove(const std::vector<ColorGradient::ColorFrame>& frames, Ogre::Real position) {
    return std::find_if(frames.begin(), frames.end(), [=](const auto& frame) { return frame.second > position; });
}

} // namespace

ColorGradient::ColorGradient(std::initializer_list<ColorFrame> frames) {
    for (const ColorFrame& frame : frames)
        addCFrame(frame);
}

void ColorGradient::addCFrame(const ColorFrame& frame) {
    mFrames.insert(firstAbove(mFrames, frame.second), frame);
}

Ogre::Vector3 ColorGradient::getColor(const Ogre::Real& position) const {
    if (mFrames.empty())
        return Ogre::Vector3::ZERO;
    const auto above = firstAbove(mFrames, position);
    if (above == mFrames.begin())
        return above->first;
    const auto below = std::prev(above);
    if (above == mFrames.end())
        return below->first;
    // Here below <= position < above, so the divisor can't be zero. Between frames at 0.2 and 0.6,
    // position 0.3 gives a share of 0.25.
    const Ogre::Real share = (position - below->second) / (above->second - below->second);
    return Ogre::Math::lerp(below->first, above->first, share);
}

} // namespace SkyX
