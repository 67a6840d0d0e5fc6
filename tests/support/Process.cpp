#include "tests/support/Process.h"

#include "tests/support/Wait.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// Enough for a program to act on SIGTERM and tidy up; one that takes longer would not end by itself.
constexpr std::chrono::seconds TerminateTime(5);

int statusOf(int waited) {
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

} // namespace

Process::Process(std::vector<std::string> command, const std::function<void()>& prepare) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    mId = fork();
    if (mId < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (mId > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (prepare)
        prepare();
    execvp(arguments.front(), arguments.data());
    _exit(127);
}

Process::~Process() {
    end();
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    if (!mStatus && waitpid(mId, &status, WNOHANG) == mId)
        mStatus = statusOf(status);
    return mStatus;
}

std::optional<int> Process::wait() {
    return waitUntil([this] { return exitStatus().has_value(); }) ? mStatus : std::nullopt;
}

Process::Ending Process::end(std::chrono::milliseconds grace) {
    if (endsWithin(grace))
        return Ending::Itself;
    // A stopped process keeps the signal until it is woken, and then acts on it before anything else.
    kill(mId, SIGTERM);
    kill(mId, SIGCONT);
    if (endsWithin(TerminateTime))
        return Ending::Terminated;
    kill(mId, SIGKILL);
    int status = 0;
    if (waitpid(mId, &status, 0) == mId)
        mStatus = statusOf(status);
    return Ending::Killed;
}

bool Process::endsWithin(std::chrono::milliseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!exitStatus()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
