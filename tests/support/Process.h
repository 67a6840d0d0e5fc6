#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// A child process that outlives neither the object nor the test program.
class Process {
public:
    /// `prepare` runs in the child, just before the program does.
    explicit Process(std::vector<std::string> command, const std::function<void()>& prepare = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return mId; }
    /// Nothing while it runs; 128 plus the signal's number when a signal ended it.
    std::optional<int> exitStatus();
    /// Waits for the end; nothing when that doesn't come.
    std::optional<int> wait();

private:
    pid_t mId;
    std::optional<int> mStatus;
};
