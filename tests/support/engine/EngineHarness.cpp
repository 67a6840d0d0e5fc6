/*
 * Sets up the folder and the log that an engine run needs, and renders and reads back frames. The
 * working folder is already the private one when the constructor body runs, so the engine's
 * relative file names resolve to the copies made there. Log lines arrive through a listener,
 * possibly from several threads, and each access to them takes the same mutex.
 */
#include "tests/support/engine/EngineHarness.h"

#include <OgreRenderTarget.h>
#include <OgreRoot.h>

#include <algorithm>

namespace fs = std::filesystem;

EngineHarness::EngineHarness() {
    const fs::path dist = QUELM_DIST_DIR;
    for (char const* name : {"plugins.cfg", "resources.cfg", "media"})
        fs::copy(dist / name, folder.path() / name, fs::copy_options::recursive);
    // Not the one in dist/, which a player may have changed.
    fs::copy(QUELM_SOURCE_DIR "/config/ogre.cfg", folder.path());

    // The flags make this the default log, without console output and without a file. It exists
    // before any Root, which then uses this manager instead of making its own.
    mLogManager.createLog("Ogre.log", true, false, true)->addListener(this);
}

EngineHarness::~EngineHarness() {
    mLogManager.getDefaultLog()->removeListener(this);
}

void EngineHarness::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                                  bool&) {
    const std::lock_guard lock(mLogMutex);
    mLogLines.push_back(message);
}

std::vector<std::string> EngineHarness::logLines() const {
    const std::lock_guard lock(mLogMutex);
    return mLogLines;
}

void EngineHarness::clearLog() {
    const std::lock_guard lock(mLogMutex);
    mLogLines.clear();
}

int EngineHarness::logged(const std::string& text) const {
    const std::lock_guard lock(mLogMutex);
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    return int(std::count_if(mLogLines.begin(), mLogLines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

bool EngineHarness::renderFrames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame)
        if (!Ogre::Root::getSingleton().renderOneFrame(seconds))
            return false;
    return true;
}

Picture EngineHarness::pictureOf(Ogre::RenderTarget* target) {
    Picture picture(int(target->getWidth()), int(target->getHeight()));
    // This format puts red, green and blue in memory in the order Picture keeps them, so the
    // target writes straight into its bytes. The same box then serves as the region to read and as
    // the destination.
    const Ogre::PixelBox pixels(target->getWidth(), target->getHeight(), 1, Ogre::PF_BYTE_RGB, picture.data());
    target->copyContentsToMemory(pixels, pixels);
    return picture;
}
