#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

/// Sees each picture that a window shows, as the X server reports the window's damage, on a thread of its own. The
/// watched program needs no help: a frame is what reached the screen.
class FrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// Watches the window with this id on the display that DISPLAY names. Throws DisplayLost when its server has ended.
    explicit FrameWatch(unsigned long window);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    int frames() const { return mFrames; }
    /// Whether the connection to the display broke, as it does when the server ends; no picture comes after that.
    bool lost() const { return mLost; }
    /// Seconds since the last picture, or since the watch began before the first.
    double sinceLast() const;
    /// The moments of the pictures shown since the last call.
    std::vector<Clock::time_point> takeNew();

private:
    void watch();

    struct _XDisplay* mDisplay;
    unsigned long mDamage = 0;
    int mDamageEvent = 0;

    std::atomic<bool> mStop{false};
    std::atomic<bool> mLost{false};
    std::atomic<int> mFrames{0};
    std::atomic<Clock::rep> mLast;
    std::mutex mMutex;
    std::vector<Clock::time_point> mNew;
    std::thread mThread;
};
