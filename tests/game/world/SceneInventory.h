#pragma once

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>

#include <set>
#include <string>

/// Leaves out the nodes of cameras, as the engine makes and moves one for its shadows.
inline void listNodes(const Ogre::SceneNode& node, std::multiset<std::string>& inventory) {
    for (const Ogre::MovableObject* object : node.getAttachedObjects())
        if (object->getMovableType() == "Camera")
            return;
    inventory.insert("node at " + Ogre::StringConverter::toString(node.getPosition()));
    for (const Ogre::Node* child : node.getChildren())
        listNodes(*static_cast<const Ogre::SceneNode*>(child), inventory);
}

/// What a zone can put into a scene, in a form to compare. Names are left out, as the loader invents some.
inline std::multiset<std::string> inventoryOf(Ogre::SceneManager& scene) {
    std::multiset<std::string> inventory;
    for (char const* type : {"Entity", "BillboardSet", "Light"})
        for (const auto& [name, object] : scene.getMovableObjects(type))
            inventory.insert(type + (" of radius " + std::to_string(object->getBoundingRadius())) +
                             (object->isInScene() ? ", shown" : ""));
    listNodes(*scene.getRootSceneNode(), inventory);
    return inventory;
}
