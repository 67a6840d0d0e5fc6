#pragma once

#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <OgreLogManager.h>

#include <mutex>
#include <string>
#include <vector>

/// What any run of the real engine in a test needs around it: a virtual display, a private copy of the game's
/// configuration and media as the working folder, and a log that is kept in memory instead of printed.
class EngineHarness : private Ogre::LogListener {
public:
    EngineHarness();
    ~EngineHarness() override;

    std::vector<std::string> logLines() const;
    void clearLog();
    /// How many lines of the log hold this text.
    int logged(const std::string& text) const;
    /// Renders frames that each last this long for the frame listeners. False when one of them ends the loop.
    static bool renderFrames(int count = 1, float seconds = 1.0f / 60);
    /// What the target showed in its last frame.
    static Picture pictureOf(Ogre::RenderTarget* target);

    VirtualDisplay& display = VirtualDisplay::get();
    TempFolder folder;

private:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override;

    WorkingFolder mWorkingFolder{folder.path()};
    std::vector<std::string> mLogLines;
    mutable std::mutex mLogMutex; ///< The engine's worker threads log as they start and stop.
    Ogre::LogManager mLogManager;
};
