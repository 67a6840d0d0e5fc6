// The soak tool as a user runs it: the real program, which plays the real game on a virtual display of its own.

#include "tests/soak/SoakFolder.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct Outcome {
    std::optional<int> status;
    /// What it printed, both streams.
    std::string output;
};

/// Starts a program in the folder, with both its streams going to a file there.
std::unique_ptr<Process> start(const TempFolder& folder, std::vector<std::string> command, const char* output) {
    const fs::path place = folder.path(), file = place / output;
    return std::make_unique<Process>(command, [place, file] {
        fs::current_path(place);
        const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(opened, STDOUT_FILENO);
        dup2(opened, STDERR_FILENO);
    });
}

/// Runs the tool in the folder, which it leaves the output in when it is given no other.
Outcome soak(const TempFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), QUELM_SOAK);
    const std::optional<int> status = start(folder, arguments, "soak-output.txt")->wait();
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
    for (const std::string& out : {file, file + "/sub"}) {
        SCOPED_TRACE(out);
        const Outcome run = soak(folder, {"--seconds", "1", "--out", out});
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.output,
                    HasSubstr("will not write into " + out + ": " + (out == file ? "it" : file) + " is not a folder"));
        EXPECT_EQ(folder.read("cat.jpg"), "a cat");
    }
}

// Into a new folder, then over what that run left with what a stall and a picture leave, as scripts/soak does on each
// run, then through a link to it, then into a folder that holds only the lock file, as a soak that ended before its
// first report leaves it, then into an empty folder.
TEST(Soak, RunsAgainOverItsOwnFolder) {
    const TempFolder folder;
    const fs::path out = folder.path() / "soak";
    const fs::path link = folder.path() / "link";
    fs::create_directory_symlink(out, link);
    for (const char* round : {"new", "its own", "through a link", "only its lock", "empty"}) {
        SCOPED_TRACE(round);
        if (round == std::string("its own")) {
            folder.write("soak/stall-1.ppm", "a picture left from before");
            folder.write("soak/stacks-1.txt", "Thread 1");
            folder.write("soak/game/screenshot_12.png", "a picture of the game's");
        } else if (round == std::string("only its lock")) {
            for (const fs::directory_entry& entry : fs::directory_iterator(out))
                if (entry.path().filename() != LockFile)
                    fs::remove_all(entry.path());
            ASSERT_EQ(listing(out), std::set<std::string>{LockFile});
        } else if (round == std::string("empty")) {
            fs::remove_all(out);
            fs::create_directory(out);
        }
        const fs::path given = round == std::string("through a link") ? link : out;
        const Outcome run = soak(folder, {"--seconds", "1", "--out", given.string()});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(folder.read("soak/report.txt"), HasSubstr(", status 0, "));
        for (const char* left : {"stall-1.ppm", "stacks-1.txt", "game/screenshot_12.png"})
            EXPECT_FALSE(fs::exists(out / left)) << left << " is left from the run before";
        EXPECT_TRUE(fs::exists(out / "game" / "Ogre.log"));
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

// A soak's folder as a run leaves it, with something of the user's added, by name or through a link. None of it may
// go, and the soak does not run.
TEST(Soak, RefusesItsOwnFolderOnceItHoldsSomethingElse) {
    const TempFolder folder;
    const fs::path made = folder.path() / "made";
    const Outcome first = soak(folder, {"--seconds", "1", "--out", made.string()});
    ASSERT_EQ(first.status, 0) << first.output;
    const fs::path outside = folder.path() / "outside";
    folder.write("outside/file.txt", "kept elsewhere");

    const struct {
        const char* name;
        std::function<void(const fs::path&)> add;
        bool throughLink;
    } cases[] = {
        {"a file", [](const fs::path& out) { std::ofstream(out / "my-notes.txt") << "notes"; }, false},
        {"a folder",
         [](const fs::path& out) {
             fs::create_directory(out / "kept");
             std::ofstream(out / "kept" / "file.txt") << "x";
         },
         false},
        {"a file, through a link", [](const fs::path& out) { std::ofstream(out / "my-notes.txt") << "notes"; }, true},
        {"a file in the game", [](const fs::path& out) { std::ofstream(out / "game" / "notes.txt") << "notes"; },
         false},
        {"a folder in the media",
         [](const fs::path& out) {
             fs::create_directory(out / "game" / "media" / "mine");
             std::ofstream(out / "game" / "media" / "mine" / "zone.cfg") << "Entity";
         },
         false},
        {"a folder by a soak's name for a file",
         [](const fs::path& out) {
             fs::remove(out / "stdout.txt");
             fs::create_directory(out / "stdout.txt");
         },
         false},
        {"a link out of the folder",
         [&outside](const fs::path& out) { fs::create_directory_symlink(outside, out / "kept"); }, false},
        {"a link by a soak's name",
         [&outside](const fs::path& out) {
             fs::remove_all(out / "game");
             fs::create_directory_symlink(outside, out / "game");
         },
         false},
    };
    for (const auto& folderCase : cases) {
        SCOPED_TRACE(folderCase.name);
        const fs::path out = folder.path() / "soak";
        fs::remove_all(out);
        fs::copy(made, out, fs::copy_options::recursive);
        folderCase.add(out);
        const fs::path link = folder.path() / "link";
        fs::remove(link);
        fs::create_directory_symlink(out, link);
        const fs::path given = folderCase.throughLink ? link : out;
        const std::set<std::string> before = listing(out);
        const std::string report = folder.read("soak/report.txt");

        const Outcome run = soak(folder, {"--seconds", "1", "--out", given.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.output, HasSubstr("will not empty " + given.string()));
        EXPECT_EQ(listing(out), before);
        EXPECT_EQ(folder.read("soak/report.txt"), report);
        EXPECT_EQ(folder.read("outside/file.txt"), "kept elsewhere");
    }
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The number just before a word of a report, as 3 in "3 trips,"; -1 when the word is missing.
int countBefore(const std::string& report, const std::string& word) {
    const std::size_t at = report.find(" " + word);
    if (at == std::string::npos || at == 0)
        return -1;
    const std::size_t start = report.rfind(' ', at - 1);
    return std::stoi(report.substr(start + 1, at - start - 1));
}

// A second soak on the folder of one that plays is refused and takes nothing away; the first plays on as if alone.
TEST(Soak, RefusesAFolderThatAnotherSoakPlaysIn) {
    const TempFolder folder;
    const fs::path out = folder.path() / "soak";
    const std::unique_ptr<Process> first =
        start(folder, {QUELM_SOAK, "--seconds", "3", "--out", out.string()}, "first-output.txt");
    ASSERT_TRUE(waitUntil([&] {
        return first->exitStatus() || occurrences(folder.read("soak/game/Ogre.log"), "main: EXIT CreateScene") > 0;
    }));
    ASSERT_FALSE(first->exitStatus()) << folder.read("first-output.txt");
    const std::set<std::string> before = listing(out);
    const std::string started = folder.read("soak/report.txt");

    const Outcome second = soak(folder, {"--seconds", "3", "--out", out.string()});
    EXPECT_EQ(second.status, 2);
    EXPECT_THAT(second.output, HasSubstr("will not write into " + out.string() + ": another soak is playing there"));
    const std::set<std::string> after = listing(out);
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));
    EXPECT_EQ(folder.read("soak/report.txt"), started);

    ASSERT_EQ(first->wait(), 0) << folder.read("first-output.txt");
    const std::string report = folder.read("soak/report.txt");
    EXPECT_THAT(report, HasSubstr(", status 0, "));
    EXPECT_LT(countBefore(report, "s, status"), 60) << report;
    EXPECT_EQ(countBefore(report, "events,"), occurrences(folder.read("soak/events.log"), "\n")) << report;
    EXPECT_EQ(countBefore(report, "frames,"), occurrences(folder.read("soak/frames.log"), "\n")) << report;
}

/// The child that the process started with the program, found by the program's name; 0 when there is none.
pid_t childRunning(pid_t parent, const std::string& program) {
    const std::string task = "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent);
    std::ifstream children(task + "/children");
    for (pid_t child = 0; children >> child;) {
        std::ifstream name("/proc/" + std::to_string(child) + "/comm");
        if (std::string line; std::getline(name, line) && line == program)
            return child;
    }
    return 0;
}

/// A soak that plays in the folder's "soak", from when its game has shown its scene; the game's id is known then.
struct PlayingSoak {
    explicit PlayingSoak(const TempFolder& folder, const std::string& seconds)
        : out(folder.path() / "soak"),
          soak(start(folder, {QUELM_SOAK, "--seconds", seconds, "--out", out.string()}, "soak-output.txt")) {
        const bool started = waitUntil([&] {
            game = childRunning(soak->id(), "quelmgame");
            return soak->exitStatus() || (game && occurrences(folder.read("soak/game/Ogre.log"), Started) > 0);
        });
        if (!started || soak->exitStatus())
            throw std::runtime_error("the soak's game did not start: " + folder.read("soak-output.txt"));
    }

    static constexpr char Started[] = "main: EXIT CreateScene";
    fs::path out;
    std::unique_ptr<Process> soak;
    pid_t game = 0;
};

/// The descriptors that a process holds open, each with what it leads to.
std::map<int, fs::path> descriptors(pid_t process) {
    std::map<int, fs::path> open;
    const fs::path folder = "/proc/" + std::to_string(process) + "/fd";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code gone;
        const fs::path target = fs::read_symlink(entry.path(), gone);
        if (!gone)
            open[std::stoi(entry.path().filename().string())] = target;
    }
    return open;
}

// The game writes its standard streams to the soak's folder, and holds nothing else of it open but what it opens in its
// own folder: no descriptor of the soak's own files, nor a second one of its streams' files.
TEST(Soak, GivesTheGameOnlyItsStandardStreams) {
    const TempFolder folder;
    const PlayingSoak playing(folder, "10");
    const std::map<int, fs::path> open = descriptors(playing.game);
    const fs::path out = fs::canonical(playing.out);

    ASSERT_EQ(open.count(1), 1u);
    ASSERT_EQ(open.count(2), 1u);
    EXPECT_EQ(open.at(1), out / "stdout.txt");
    EXPECT_EQ(open.at(2), out / "stderr.txt");
    for (const auto& [number, target] : open) {
        const std::string place = target.lexically_relative(out).string();
        if (number > 2 && !place.empty() && place.rfind("..", 0) != 0) {
            EXPECT_EQ(place.rfind("game/", 0), 0u) << "descriptor " << number << " leads to " << target;
        }
    }
    EXPECT_EQ(playing.soak->wait(), 0) << folder.read("soak-output.txt");
}

// The game ends with its display server, and so does the soak, with 1 and a report that tells when.
TEST(Soak, ReportsWhenItsDisplayServerEnded) {
    const TempFolder folder;
    const PlayingSoak playing(folder, "60");
    const pid_t server = childRunning(playing.soak->id(), "Xvfb");
    ASSERT_NE(server, 0);
    ASSERT_EQ(kill(server, SIGTERM), 0);

    EXPECT_EQ(playing.soak->wait(), 1);
    const std::string report = folder.read("soak/report.txt");
    const std::string ended = "the display server ended at ";
    ASSERT_THAT(report, HasSubstr(ended));
    EXPECT_LT(std::stod(report.substr(report.find(ended) + ended.size())), 60) << report;
    EXPECT_THAT(folder.read("soak-output.txt"), HasSubstr(report));
}

// Only a regular report is opened: a pipe would wait for a writer that never comes.
TEST(Soak, NeverWaitsOnAPipe) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to a pipe" : "a pipe");
        const TempFolder folder;
        const fs::path pipe = folder.path() / (linked ? "pipe" : "f/report.txt");
        fs::create_directory(folder.path() / "f");
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        if (linked)
            fs::create_symlink(pipe, folder.path() / "f" / "report.txt");

        const Outcome run = soak(folder, {"--seconds", "1", "--out", (folder.path() / "f").string()});
        ASSERT_EQ(run.status, 2) << "the tool did not end";
        EXPECT_THAT(run.output, HasSubstr("holds no report.txt of a soak"));
        EXPECT_EQ(fs::symlink_status(folder.path() / "f" / "report.txt").type(),
                  linked ? fs::file_type::symlink : fs::file_type::fifo);
    }
}

// A word that the tool does not take plays nothing: no folder is made, and the usage tells what it does take. The cases
// begin with a short time, so that a tool that dropped the rest would play only briefly.
TEST(Soak, PlaysNothingForAWordItDoesNotTake) {
    const struct {
        std::vector<std::string> words;
        int status;
        const char* says;
    } cases[] = {
        {{"--seconds", "1", "--help"}, 0, ""},
        {{"--help", "--seconds", "1"}, 0, ""},
        {{"--seconds", "1", "--seed"}, 2, "--seed needs a value"},
        {{"--seconds", "1", "--out"}, 2, "--out needs a value"},
        {{"--seconds", "1", "--replay"}, 2, "--replay needs a value"},
        {{"--seconds", "1", "--out", "--seed", "3"}, 2, "--out needs a value"},
        {{"--seconds", "1", "--out", ""}, 2, "--out needs a value"},
        {{"--seconds", "1", "soak"}, 2, "unknown word \"soak\""},
        {{"--seconds", "1", "-seed", "3"}, 2, "unknown word \"-seed\""},
        {{"--seconds", "1", "--seed", "3x"}, 2, "--seed takes a whole number of 0 or more, not \"3x\""},
        {{"--seconds", "1", "--seed", "-1"}, 2, "--seed takes a whole number of 0 or more, not \"-1\""},
        {{"--seconds", "1s"}, 2, "--seconds takes a number"},
        {{"--seconds", "-1"}, 2, "--seconds takes a number of 0 or more"},
        {{"--seconds", "nan"}, 2, "--seconds takes a number of 0 or more"},
    };
    for (const auto& wordsCase : cases) {
        std::string line;
        for (const std::string& word : wordsCase.words)
            line += " [" + word + "]";
        SCOPED_TRACE(line);
        const TempFolder folder;
        const Outcome run = soak(folder, wordsCase.words);
        EXPECT_EQ(run.status, wordsCase.status) << run.output;
        EXPECT_THAT(run.output,
                    HasSubstr("usage: quelmsoak [--seed N] [--seconds S] [--out FOLDER] [--replay EVENTS]"));
        EXPECT_THAT(run.output, HasSubstr(wordsCase.says));
        EXPECT_THAT(listing(folder.path()), ElementsAre("soak-output.txt"));
    }
}

// A game that was played in dist/ has left its pictures and its log there; the soak's copy takes none of them.
TEST(Soak, CopiesOnlyWhatTheGameNeeds) {
    const TempFolder dist;
    for (const char* file :
         {"quelmgame", "libkivcore.so", "plugins.cfg", "resources.cfg", "ogre.cfg", "media/.generated",
          "media/cave/spawns_static.cfg", "screenshot_1.png", "screenshot_12.png", "Ogre.log", "notes.txt"})
        dist.write(file, file);
    const TempFolder game;

    copyGame(dist.path(), game.path() / "game");
    EXPECT_EQ(listing(game.path() / "game"),
              (std::set<std::string>{"quelmgame", "libkivcore.so", "plugins.cfg", "resources.cfg", "media",
                                     "media/.generated", "media/cave", "media/cave/spawns_static.cfg"}));
    EXPECT_EQ(game.read("game/media/cave/spawns_static.cfg"), "media/cave/spawns_static.cfg");
    game.write("report.txt", "soak 1: 1 s, status 0");
    EXPECT_EQ(foreignEntry(game.path(), dist.path()), std::nullopt);
}

/// The seconds between two events of an events log.
double held(const std::string& events, const std::string& from, const std::string& to) {
    std::istringstream lines(events);
    double at = 0, start = -1;
    for (std::string words; lines >> at && std::getline(lines >> std::ws, words);) {
        if (words == from)
            start = at;
        else if (words == to && start >= 0)
            return at - start;
    }
    return -1;
}

/// The resident megabytes at the end of a report.
std::vector<int> memory(const std::string& report) {
    const std::string heading = "resident MB by the minute:";
    const std::size_t at = report.find(heading);
    std::istringstream numbers(at == std::string::npos ? "" : report.substr(at + heading.size()));
    return {std::istream_iterator<int>(numbers), {}};
}

// Scatters, goes home, walks into the cave and leaves the game, as the end of a recorded soak does. The times begin
// at 0, before the replay's game can have started.
constexpr char Recorded[] = "0.000 keydown g\n"
                            "0.300 keyup g\n"
                            "0.500 keydown h\n"
                            "0.800 keyup h\n"
                            "1.000 keydown w\n"
                            "9.000 keyup w\n"
                            "9.500 keydown Escape\n"
                            "9.800 keyup Escape\n";

// The events log lies in the folder that the replay writes to, a soak's own, as when one soak is replayed over itself.
TEST(Soak, ReportsWhatTheReplayedGameDid) {
    const TempFolder folder;
    folder.write("soak/report.txt", "soak 1: 11 s, status 0\n");
    const std::string events = folder.write("soak/events.log", Recorded);
    const fs::path out = folder.path() / "soak";

    const Outcome run = soak(folder, {"--replay", events, "--out", out.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string sent = folder.read("soak/events.log");
    EXPECT_GE(held(sent, "keydown w", "keyup w"), 7.9) << sent;
    const int caves = occurrences(folder.read("soak/game/Ogre.log"), "Entering New Environ: cave.");
    ASSERT_GE(caves, 1) << "the replayed walk did not reach the cave";

    const std::string report = folder.read("soak/report.txt");
    EXPECT_THAT(report, StartsWith("soak replay of " + events + ": ")) << report;
    EXPECT_EQ(countBefore(report, "trips,"), caves) << report;
    EXPECT_EQ(countBefore(report, "scatterings,"), 1) << report;
    EXPECT_THAT(memory(report), AllOf(Not(IsEmpty()), Each(Gt(0)))) << report;
}

// The game leaves at the replay's first Escape, long before the soak's own at the end of the events: it ended early,
// and that fails though the game's status is 0.
TEST(Soak, FailsWhenTheGameEndsEarly) {
    const TempFolder folder;
    const std::string events = folder.write("events.log", "0.000 keydown Escape\n"
                                                          "0.300 keyup Escape\n"
                                                          "60.000 keydown Escape\n");
    const Outcome run = soak(folder, {"--replay", events, "--out", (folder.path() / "soak").string()});
    EXPECT_EQ(run.status, 1) << run.output;
    const std::string report = folder.read("soak/report.txt");
    const std::string early = ", status 0, ended early at ";
    ASSERT_THAT(report, HasSubstr(early));
    const double at = std::stod(report.substr(report.find(early) + early.size()));
    EXPECT_GT(at, 0) << report;
    EXPECT_LT(at, 60) << report;
    EXPECT_THAT(run.output, HasSubstr(report));
}

/// What scripts/soak printed, both streams, and its status.
Outcome soakScript(const TempFolder& folder, const std::vector<std::string>& words) {
    std::vector<std::string> command{QUELM_SOURCE_DIR "/scripts/soak"};
    command.insert(command.end(), words.begin(), words.end());
    const std::optional<int> status = start(folder, command, "script-output.txt")->wait();
    return {status, folder.read("script-output.txt")};
}

// The script reads all its words, wherever an option stands among the seeds, before it builds or plays anything: a
// word it does not take prints the reason and the usage, and nothing else. Each case begins with no time, so that a
// script that played anyway would not play for long.
TEST(SoakScript, ReadsAllItsWordsBeforeItBuilds) {
    const TempFolder folder;
    const Outcome help = soakScript(folder, {"--help"});
    EXPECT_EQ(help.status, 0) << help.output;
    EXPECT_THAT(help.output, testing::StartsWith("usage: scripts/soak [release|asan] [--seconds S] [SEED...]\n"));
    EXPECT_THAT(help.output, HasSubstr("With no seed and no time it plays seed 1 for 300 s."));

    const struct {
        std::vector<std::string> words;
        const char* says;
    } cases[] = {
        {{"--seconds", "0", "7", "--help"}, nullptr},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "0", "7", "--seconds"}, "--seconds needs a value"},
        {{"--seconds", "0", "7", "--seconds", ""}, "--seconds needs a value"},
        {{"--seconds", "0", "7", "--seconds", "5s"}, "--seconds takes a number of 0 or more, not \"5s\""},
        {{"--seconds", "-1"}, "--seconds takes a number of 0 or more, not \"-1\""},
        {{"--seconds", "1e400", "3"}, "--seconds takes a number of 0 or more, not \"1e400\""},
        {{"--seconds", "2e-324", "3"}, "--seconds takes a number of 0 or more, not \"2e-324\""},
        {{"--seconds", "1.7976931348623157e308", "--seconds", "4e-324", "--help"}, nullptr},
        {{"--seconds", "0", "1", "--bogus"}, "unknown word \"--bogus\"; a seed is a whole number from 0 to 4294967295"},
        {{"--seconds", "0", "-1"}, "unknown word \"-1\"; a seed is a whole number from 0 to 4294967295"},
        {{"--seconds", "0", "4294967296"},
         "unknown word \"4294967296\"; a seed is a whole number from 0 to 4294967295"},
        {{"--seconds", "0", "release", "asan"}, "names a second preset, \"asan\""},
        {{"--seconds", "0", "1", "2", "1"}, "names seed 1 twice"},
    };
    for (const auto& wordsCase : cases) {
        std::string line;
        for (const std::string& word : wordsCase.words)
            line += " [" + word + "]";
        SCOPED_TRACE(line);
        const Outcome run = soakScript(folder, wordsCase.words);
        EXPECT_EQ(run.status, wordsCase.says ? 2 : 0);
        EXPECT_EQ(run.output,
                  (wordsCase.says ? "scripts/soak: " + std::string(wordsCase.says) + "\n" : "") + help.output);
    }
}

/// Runs `act`, which should end the child, on a thread of its own. When it has not returned in time the child is
/// killed, which ends any wait for it, and the test fails.
void endsInTime(pid_t child, const std::function<void()>& act) {
    std::atomic<bool> done{false};
    std::thread acting([&] {
        act();
        done = true;
    });
    const bool inTime = waitUntil([&] { return done.load(); });
    if (!inTime)
        kill(child, SIGKILL);
    acting.join();
    EXPECT_TRUE(inTime) << "still waiting for the child";
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << "the child was not reaped";
}

/// A line of the process's status in /proc, as "State:\tT (stopped)".
std::string statusLine(pid_t process, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0)
            return line;
    return "";
}

bool isStopped(pid_t process) {
    return statusLine(process, "State").find("T (stopped)") != std::string::npos;
}

bool ignoresTerm(pid_t process) {
    const std::string line = statusLine(process, "SigIgn");
    return !line.empty() && (std::stoull(line.substr(line.find(':') + 1), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
}

// The soak ends its game as a Process ends: a game that is stopped never acts on SIGTERM, and one that hangs may not.
// Either way the end comes, and the child is reaped.
TEST(SoakProcess, EndsAChildThatDoesNotEndByItself) {
    const std::vector<std::string> deaf{"sh", "-c", "trap '' TERM; exec sleep 1000"};
    const struct {
        const char* name;
        std::vector<std::string> command;
        bool deaf, stopped;
        Process::Ending ending;
        int status;
    } cases[] = {
        {"ends by itself", {"true"}, false, false, Process::Ending::Itself, 0},
        {"stopped", {"sleep", "1000"}, false, true, Process::Ending::Terminated, 128 + SIGTERM},
        {"deaf to SIGTERM", deaf, true, false, Process::Ending::Killed, 128 + SIGKILL},
        {"stopped and deaf to SIGTERM", deaf, true, true, Process::Ending::Killed, 128 + SIGKILL},
    };
    for (const auto& childCase : cases) {
        SCOPED_TRACE(childCase.name);
        Process child(childCase.command);
        const pid_t id = child.id();
        // Once the shell has given way to sleep, which keeps the signal ignored.
        if (childCase.deaf) {
            ASSERT_TRUE(waitUntil([&] { return ignoresTerm(id) && statusLine(id, "Name") == "Name:\tsleep"; }));
        }
        if (childCase.stopped) {
            kill(id, SIGSTOP);
            ASSERT_TRUE(waitUntil([&] { return isStopped(id); }));
        }
        // What ends by itself is given the time that it needs.
        const auto grace =
            childCase.ending == Process::Ending::Itself ? std::chrono::minutes(1) : std::chrono::minutes(0);
        Process::Ending ending{};
        endsInTime(id, [&] { ending = child.end(grace); });
        EXPECT_EQ(ending, childCase.ending);
        EXPECT_EQ(child.exitStatus(), childCase.status);
    }

    // As the soak's game went, when the soak was done with it.
    auto stopped = std::make_unique<Process>(std::vector<std::string>{"sleep", "1000"});
    const pid_t id = stopped->id();
    kill(id, SIGSTOP);
    ASSERT_TRUE(waitUntil([&] { return isStopped(id); }));
    endsInTime(id, [&] { stopped.reset(); });
}

} // namespace
