#include "tests/support/FrameWatch.h"

#include "tests/support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <stdexcept>
#include <utility>

namespace {

constexpr int PollMilliseconds = 50;

// The window goes when the program ends; what is then asked of it fails, and that is no reason to end the watcher.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Nor is a server that ended: by default the library would end the whole program, from the watcher's thread.
int goOnAfterLoss(Display*) {
    return 0;
}

void markLost(Display*, void* lost) {
    *static_cast<std::atomic<bool>*>(lost) = true;
}

} // namespace

FrameWatch::FrameWatch(unsigned long window)
    : mDisplay(XOpenDisplay(nullptr)), mLast(Clock::now().time_since_epoch().count()) {
    if (!mDisplay)
        throw DisplayLost("the display has ended");
    // Before the first request, which may meet a server that has just ended.
    XSetIOErrorHandler(goOnAfterLoss);
    XSetIOErrorExitHandler(mDisplay, markLost, &mLost);
    int errorBase = 0;
    const bool reportsDamage = XDamageQueryExtension(mDisplay, &mDamageEvent, &errorBase);
    if (mLost || !reportsDamage) {
        XCloseDisplay(mDisplay);
        if (mLost)
            throw DisplayLost("the display has ended");
        throw std::runtime_error("the display reports no damage");
    }
    XSetErrorHandler(ignoreError);
    mDamage = XDamageCreate(mDisplay, window, XDamageReportNonEmpty);
    XFlush(mDisplay);
    mThread = std::thread([this] { watch(); });
}

FrameWatch::~FrameWatch() {
    mStop = true;
    mThread.join();
    if (!mLost)
        XCloseDisplay(mDisplay);
}

double FrameWatch::sinceLast() const {
    const Clock::time_point last{Clock::duration(mLast.load())};
    return std::chrono::duration<double>(Clock::now() - last).count();
}

std::vector<FrameWatch::Clock::time_point> FrameWatch::takeNew() {
    const std::lock_guard<std::mutex> lock(mMutex);
    return std::exchange(mNew, {});
}

void FrameWatch::watch() {
    pollfd connection{ConnectionNumber(mDisplay), POLLIN, 0};
    while (!mStop && !mLost) {
        if (!XPending(mDisplay)) {
            poll(&connection, 1, PollMilliseconds);
            continue;
        }
        XEvent event;
        XNextEvent(mDisplay, &event);
        if (event.type != mDamageEvent + XDamageNotify)
            continue;
        // Taking the damage back asks for the next report.
        XDamageSubtract(mDisplay, mDamage, None, None);
        const Clock::time_point now = Clock::now();
        mLast = now.time_since_epoch().count();
        ++mFrames;
        const std::lock_guard<std::mutex> lock(mMutex);
        mNew.push_back(now);
    }
    // The library keeps a connection that broke locked for the thread that found it so, and another thread that
    // closed it would wait for ever.
    if (mLost)
        XCloseDisplay(mDisplay);
}
