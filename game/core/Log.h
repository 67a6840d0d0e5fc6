#pragma once

#include <OgreLogManager.h>

#include <string>

/// Writes one line to the engine's log at normal level.
inline void logMessage(const std::string& message) {
    Ogre::LogManager::getSingleton().logMessage(message);
}

/// A flag as the log spells it: "true" or "false".
inline std::string asText(bool flag) {
    return flag ? "true" : "false";
}
