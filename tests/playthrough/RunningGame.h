#pragma once

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

/// The real program in a copy of dist/, seen only as a player sees it: its window, its log and its exit status.
class RunningGame : public testing::Test {
protected:
    static constexpr char Title[] = "OGRE Render Window";

    RunningGame();
    /// After a failure, shows how far the game got.
    void TearDown() override;

    /// `prepare` runs in the game's process, before the game does.
    void start(const std::function<void()>& prepare = {});
    /// Starts the game and waits for its first picture.
    testing::AssertionResult startAndWait();

    /// How often the log holds this text.
    int logged(const std::string& text) const;
    /// What follows this text on each line of the log that holds it, in order. A line still being written is left out.
    std::vector<std::string> loggedAfter(const std::string& text) const;
    std::string errorOutput() const { return folder.read("stderr.txt"); }
    Picture picture() const { return display.picture(Title); }

    /// Fails at once when the game has ended.
    testing::AssertionResult until(const std::function<bool()>& condition);
    testing::AssertionResult untilLogged(const std::string& text, int times = 1);
    /// The game polls its keys, so each is held until it has acted.
    testing::AssertionResult holdUntil(const std::string& key, const std::function<bool()>& condition);
    testing::AssertionResult holdUntilLogged(const std::string& key, const std::string& text);

    VirtualDisplay& display = VirtualDisplay::get();
    TempFolder folder;
    const std::filesystem::path gameFolder = folder.path() / "my games" / "quelm";
    std::unique_ptr<Process> game;
};
