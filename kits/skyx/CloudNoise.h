#pragma once

#include <OgreImage.h>

namespace SkyX {

/// A square picture that tiles. Red is the height of a landscape of rounded heaps, green and blue are its slopes along
/// u and v, alpha is a soft fractal pattern unrelated to it. All four average one half. Internal to the kit.
Ogre::Image makeCloudNoise();

} // namespace SkyX
