#pragma once

#include <OgreVector.h>

namespace SkyX {

/// The light of one moment, worked out once for all parts of the sky. Colours are linear, with 1 for white.
struct Lighting {
    Ogre::Vector3 sunDirection;
    Ogre::Vector3 moonDirection;
    float moonPhase;
    float darkness;          ///< 0 by day, 1 in the night.
    Ogre::Vector3 direction; ///< Towards what shines on the clouds: the sun, or by night the moon.
    Ogre::Vector3 direct;    ///< The colour that reaches them from there.
    Ogre::Vector3 ambient;   ///< The colour that reaches them from the rest of the sky.
};

} // namespace SkyX
