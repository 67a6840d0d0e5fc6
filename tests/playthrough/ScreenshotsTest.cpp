/*
 * Checks that a new screenshot takes the next free number and leaves earlier ones alone. Text
 * files pose as the earlier pictures and must be unchanged afterwards.
 */
#include "tests/playthrough/RunningGame.h"

#include <map>

namespace fs = std::filesystem;

namespace {

using Screenshots = RunningGame;

TEST_F(Screenshots, PrintKeepsThePicturesOfAnEarlierRun) {
    const std::map<std::string, std::string> earlier = {
        {"screenshot_1.png", "the first picture of an earlier run"},
        {"screenshot_2.png", "the second picture of an earlier run"},
    };
    for (const auto& [name, content] : earlier)
        folder.write(gameFolder / name, content);
    ASSERT_TRUE(startAndWait());

    const fs::path next = gameFolder / "screenshot_3.png";
    // The size threshold keeps Print held past a file that has only just been begun.
    ASSERT_TRUE(holdUntil("Print", [&] { return folder.read(next).size() > 50000; }));
    // The PNG signature has these letters after its first byte.
    EXPECT_EQ(folder.read(next).substr(1, 3), "PNG");
    for (const auto& [name, content] : earlier)
        EXPECT_TRUE(folder.read(gameFolder / name) == content) << name << " was written over";

    display.xdotool("keydown Escape");
    EXPECT_EQ(game->wait(), 0);
    display.xdotool("keyup Escape");
}

} // namespace
