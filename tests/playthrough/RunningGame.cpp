/*
 * Runs the game as a child process in its own copy of the game folder and judges it from outside.
 * The constructor fills that folder, and a start must come before any wait, because the waits read
 * the exit status through the process pointer. The waits for keys and log lines all go through one
 * polling loop, which also stops when the game exits.
 */
#include "tests/playthrough/RunningGame.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::AssertionResult;

namespace {

// Truncating means that a test which starts the game several times reads only the latest run's
// output.
void redirect(int descriptor, const fs::path& file) {
    dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), descriptor);
}

std::string endOf(const std::string& text) {
    // A text of 5000 characters gives its last 3000, and one of 200 comes back whole, since the
    // subtraction cannot go below zero.
    return text.substr(text.size() - std::min<std::size_t>(text.size(), 3000));
}

} // namespace

RunningGame::RunningGame() {
    fs::create_directories(gameFolder);
    fs::copy(QUELM_DIST_DIR, gameFolder, fs::copy_options::recursive);
    // What a player may have left in dist/.
    fs::copy(QUELM_SOURCE_DIR "/config/ogre.cfg", gameFolder, fs::copy_options::overwrite_existing);
    // An old log would be counted as this run's and could satisfy a wait too soon.
    fs::remove(gameFolder / "Ogre.log");
    fs::remove(gameFolder / "screenshot_1.png");
}

void RunningGame::TearDown() {
    if (HasFailure())
        std::cout << "End of the game's output:\n" << endOf(folder.read("stdout.txt")) << errorOutput();
}

void RunningGame::start(const std::function<void()>& prepare) {
    game = std::make_unique<Process>(std::vector<std::string>{"./quelmgame"}, [&] {
        fs::current_path(gameFolder);
        redirect(STDOUT_FILENO, folder.path() / "stdout.txt");
        redirect(STDERR_FILENO, folder.path() / "stderr.txt");
        if (prepare)
            prepare();
    });
}

AssertionResult RunningGame::startAndWait() {
    start();
    // The log is checked first, so no picture is taken before the scene is reported; an all-black
    // one keeps the wait going.
    return until([&] { return logged("main: EXIT CreateScene") && picture().average({0, 0, 800, 600}).brightness(); });
}

int RunningGame::logged(const std::string& text) const {
    const std::string log = folder.read(gameFolder / "Ogre.log");
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

std::vector<std::string> RunningGame::loggedAfter(const std::string& text) const {
    const std::string log = folder.read(gameFolder / "Ogre.log");
    std::vector<std::string> found;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const std::size_t from = at + text.size(), end = log.find('\n', from);
        if (end == std::string::npos)
            break;
        found.push_back(log.substr(from, end - from));
    }
    return found;
}

AssertionResult RunningGame::until(const std::function<bool()>& condition) {
    if (!waitUntil([&] { return game->exitStatus() || condition(); }))
        return testing::AssertionFailure() << "it never happened";
    // An exit is a failure even when the condition has just come true.
    if (const std::optional<int> status = game->exitStatus())
        return testing::AssertionFailure() << "the game ended with status " << *status;
    return testing::AssertionSuccess();
}

AssertionResult RunningGame::untilLogged(const std::string& text, int times) {
    return until([&] { return logged(text) >= times; });
}

AssertionResult RunningGame::holdUntil(const std::string& key, const std::function<bool()>& condition) {
    display.xdotool("keydown " + key);
    AssertionResult result = until(condition);
    // Released after a failed wait too, or the key would stay down.
    display.xdotool("keyup " + key);
    return result;
}

AssertionResult RunningGame::holdUntilLogged(const std::string& key, const std::string& text) {
    // Counted before the key goes down: with two matches already logged, only a third ends the
    // wait.
    const int before = logged(text);
    return holdUntil(key, [&] { return logged(text) > before; });
}
