/*
 * Lists the colours from overhead downwards: gold while the sun is up, fading grey once it has
 * set.
 */
#include "game/effects/SunGradient.h"

SkyX::ColorGradient makeSunGradient() {
    const Ogre::Vector3 gold(0.6f, 0.5f, 0.2f);
    const Ogre::Vector3 grey(0.5f, 0.5f, 0.5f);
    return {{gold * 1.45f, 1},     {gold * 1.4f, 0.75f}, {gold * 1.3f, 0.5625f}, {gold * 1.1f, 0.5f},
            {grey * 0.65f, 0.45f}, {grey * 0.25f, 0.4f}, {grey * 0.01f, 0}};
}
