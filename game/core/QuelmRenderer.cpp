/*
 * Takes the frame listener off Ogre's root before it is destroyed, so the root keeps no dangling
 * pointer.
 */
#include "game/core/QuelmRenderer.h"

#include "game/core/QuelmCamera.h"
#include "game/core/QuelmFrameListener.h"
#include "game/effects/CollisionTools.h"
#include "game/world/QuelmTerrain.h"

#include <OgreRoot.h>

QuelmRenderer::QuelmRenderer() = default;

QuelmRenderer::~QuelmRenderer() {
    if (mFrameListener)
        mRoot->removeFrameListener(mFrameListener.get());
}
