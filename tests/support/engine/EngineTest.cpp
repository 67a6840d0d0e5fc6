/*
 * Starts the engine from the configuration in the working folder and builds a minimal scene with
 * one camera and one viewport. Resource locations are only registered here; SetUp loads their
 * scripts later, so a derived constructor can still add to them.
 */
#include "tests/support/engine/EngineTest.h"

#include <OgreConfigFile.h>
#include <OgreOverlaySystem.h>

EngineTest::EngineTest()
    : root(std::make_unique<Ogre::Root>()), overlaySystem(std::make_unique<Ogre::OverlaySystem>()) {
    Ogre::ConfigFile resources;
    resources.load("resources.cfg");
    for (const auto& [group, locations] : resources.getSettingsBySection())
        for (const auto& [archiveType, archive] : locations)
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(archive, archiveType, group);

    // Takes the settings from the saved configuration, so no dialog is needed.
    root->restoreConfig();
    window = root->initialise(true);
    sceneMgr = root->createSceneManager();
    sceneMgr->addRenderQueueListener(overlaySystem.get());

    camera = sceneMgr->createCamera("TestCamera");
    camera->setNearClipDistance(2);
    camera->setFarClipDistance(30000);
    cameraNode = sceneMgr->getRootSceneNode()->createChildSceneNode();
    cameraNode->setFixedYawAxis(true);
    cameraNode->attachObject(camera);
    viewport = window->addViewport(camera);
}

EngineTest::~EngineTest() {
    // The overlay system is destroyed before root, which owns the scene manager, so it must not
    // stay registered there.
    sceneMgr->removeRenderQueueListener(overlaySystem.get());
}

void EngineTest::SetUp() {
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}
