/*
 * Detaches the overlay system from the scene manager before the members are destroyed, and hangs
 * new nodes under the scene's root.
 */
#include "game/core/OgreProgram.h"

#include "kits/ogreal/OgreAL.h"

#include <OgreOverlaySystem.h>
#include <OgreRoot.h>

OgreProgram::OgreProgram() = default;

OgreProgram::~OgreProgram() {
    if (mSceneMgr)
        mSceneMgr->removeRenderQueueListener(mOverlaySystem.get());
}

Ogre::SceneNode* OgreProgram::CreateChildSceneNode(const std::string& name) {
    return mSceneMgr->getRootSceneNode()->createChildSceneNode(name);
}
