#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// A child process that outlives neither the object nor the test program. Ending it never waits without limit, also
/// for a child that is stopped or that takes no notice of SIGTERM.
class Process {
public:
    /// `prepare` runs in the child, just before the program does.
    explicit Process(std::vector<std::string> command, const std::function<void()>& prepare = {});
    /// Ends it as `end` does.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return mId; }
    /// Nothing while it runs; 128 plus the signal's number when a signal ended it.
    std::optional<int> exitStatus();
    /// Waits for the end; nothing when that doesn't come.
    std::optional<int> wait();

    /// Who ended it.
    enum class Ending { Itself, Terminated, Killed };
    /// Waits up to `grace` for it to end by itself; then asks it to end and wakes it, should it be stopped (SIGTERM,
    /// SIGCONT), and kills it (SIGKILL) when it is still there a few seconds later. It is reaped when this returns.
    Ending end(std::chrono::milliseconds grace = {});

private:
    /// Whether it ended within the time.
    bool endsWithin(std::chrono::milliseconds time);

    pid_t mId;
    std::optional<int> mStatus;
};
