#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Asks until the condition holds. False when it still doesn't after a time that only a fault can explain.
[[nodiscard]] inline bool waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
