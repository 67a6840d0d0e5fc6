#include "tests/support/Process.h"

#include "tests/support/Wait.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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
    if (exitStatus())
        return;
    kill(mId, SIGTERM);
    waitpid(mId, nullptr, 0);
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    if (!mStatus && waitpid(mId, &status, WNOHANG) == mId)
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return mStatus;
}

std::optional<int> Process::wait() {
    return waitUntil([this] { return exitStatus().has_value(); }) ? mStatus : std::nullopt;
}
