// The soak tool as a user runs it: the real program, which plays the real game on a virtual display of its own.

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    std::optional<int> status;
    /// What it printed, both streams.
    std::string output;
};

Outcome soak(const TempFolder& folder, std::vector<std::string> arguments) {
    const fs::path output = folder.path() / "soak-output.txt";
    arguments.insert(arguments.begin(), QUELM_SOAK);
    Process soak(arguments, [output] {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
    });
    const std::optional<int> status = soak.wait();
    return {status, folder.read("soak-output.txt")};
}

/// The names of all that lies below a folder.
std::set<std::string> listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

TEST(Soak, RefusesAFolderThatItDidNotMake) {
    const struct {
        const char* name;
        std::string file, content;
    } cases[] = {
        {"pictures", "cat.jpg", "a cat"},
        {"notes", "report.txt", "what I found today"},
        {"nested", "sub/report.txt", "soak 1: 3 s, status 0"},
    };
    for (const auto& folderCase : cases) {
        SCOPED_TRACE(folderCase.name);
        const TempFolder folder;
        folder.write(std::string(folderCase.name) + "/" + folderCase.file, folderCase.content);
        const fs::path out = folder.path() / folderCase.name;
        const std::set<std::string> before = listing(out);

        const Outcome run = soak(folder, {"--seconds", "1", "--out", out.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.output, HasSubstr("will not empty " + out.string()));
        EXPECT_EQ(listing(out), before);
        EXPECT_EQ(folder.read(std::string(folderCase.name) + "/" + folderCase.file), folderCase.content);
    }
    const TempFolder folder;
    const std::string file = folder.write("cat.jpg", "a cat");
    const Outcome run = soak(folder, {"--seconds", "1", "--out", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr("will not write into " + file));
    EXPECT_EQ(folder.read("cat.jpg"), "a cat");
}

// First into an empty folder, then over what that run left, as scripts/soak does on each run.
TEST(Soak, RunsAgainOverItsOwnFolder) {
    const TempFolder folder;
    const fs::path out = folder.path() / "soak";
    fs::create_directory(out);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 0)
            folder.write("soak/stall-1.ppm", "a picture left from before");
        const Outcome run = soak(folder, {"--seconds", "1", "--out", out.string()});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(folder.read("soak/report.txt"), HasSubstr(", status 0, "));
        EXPECT_FALSE(fs::exists(out / "stall-1.ppm")) << "left from the run before";
        EXPECT_TRUE(fs::exists(out / "game" / "Ogre.log"));
    }
}

} // namespace
