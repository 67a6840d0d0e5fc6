#pragma once

#include <OgreVector.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace SkyX {

/// Colours at positions from 0 to 1, with linear blends in between.
class ColorGradient {
public:
    /// A colour and its position.
    using ColorFrame = std::pair<Ogre::Vector3, Ogre::Real>;

    ColorGradient() = default;
    ColorGradient(std::initializer_list<ColorFrame> frames);

    /// Frames may be added in any order.
    void addCFrame(const ColorFrame& frame);

    /// Beyond the first or last frame, that frame's colour; black without frames.
    Ogre::Vector3 getColor(const Ogre::Real& position) const;

private:
    std::vector<ColorFrame> mFrames; ///< By rising position.
};

} // namespace SkyX
