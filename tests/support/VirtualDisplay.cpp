#include "tests/support/VirtualDisplay.h"

#include "tests/support/Process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr char Gone[] = "the virtual display has ended";

// By default the library ends the whole program when a connection breaks; each connection says what is done instead.
int goOnAfterLoss(Display*) {
    return 0;
}

} // namespace

/// The display's one connection, opened while the server is known to run: a server that ended while a connection was
/// being opened would end the program. What is asked of it throws DisplayLost once the server has ended.
class VirtualDisplay::Connection {
public:
    Connection() : mDisplay(XOpenDisplay(nullptr)) {
        if (!mDisplay)
            throw DisplayLost(Gone);
        XSetIOErrorExitHandler(
            mDisplay, [](Display*, void* lost) { *static_cast<bool*>(lost) = true; }, &mLost);
    }
    ~Connection() { XCloseDisplay(mDisplay); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    operator Display*() const { return mDisplay; }
    Window root() const { return DefaultRootWindow(mDisplay); }

    Window find(const std::string& title) const {
        Window top = None, parent = None, found = None;
        Window* windows = nullptr;
        unsigned count = 0;
        // Held so that no window can go between being listed and being asked for its name.
        XGrabServer(mDisplay);
        XQueryTree(mDisplay, root(), &top, &parent, &windows, &count);
        for (unsigned i = 0; i < count; ++i) {
            char* name = nullptr;
            if (XFetchName(mDisplay, windows[i], &name) && title == name)
                found = windows[i];
            XFree(name);
        }
        XUngrabServer(mDisplay);
        XFree(windows);
        check();
        return found;
    }

    Window require(const std::string& title) const {
        const Window window = find(title);
        if (window == None)
            throw std::runtime_error("there is no window '" + title + "'");
        return window;
    }

    /// Waits until the server has done what was asked, and throws once the connection has broken.
    void check() const {
        XSync(mDisplay, False);
        if (mLost)
            throw DisplayLost(Gone);
    }

private:
    Display* mDisplay;
    bool mLost = false;
};

namespace {

std::string readLine(int descriptor) {
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

} // namespace

VirtualDisplay& VirtualDisplay::get() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    // The server picks a free number and writes it to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    const std::vector<std::string> command{
        "Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x960x24", "-noreset", "-nolisten", "tcp"};
    mServer = std::make_unique<Process>(command, [] { dup2(open("/dev/null", O_WRONLY), STDERR_FILENO); });
    close(ends[1]);
    const std::string number = readLine(ends[0]);
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    XSetIOErrorHandler(goOnAfterLoss);
    mConnection = std::make_unique<Connection>();

    // The engine listens for the close button only where a window manager has made this name known.
    XInternAtom(*mConnection, "WM_DELETE_WINDOW", False);
}

VirtualDisplay::~VirtualDisplay() = default;

void VirtualDisplay::xdotool(const std::string& words) const {
    std::istringstream line("xdotool " + words);
    if (Process({std::istream_iterator<std::string>(line), {}}).wait() == 0)
        return;
    // A server that has gone is the reason.
    mConnection->check();
    throw std::runtime_error(line.str() + " failed");
}

unsigned long VirtualDisplay::window(const std::string& title) const {
    return mConnection->require(title);
}

Picture VirtualDisplay::picture(const std::string& title) const {
    const Connection& display = *mConnection;
    const Window window = display.require(title);
    XWindowAttributes size;
    XGetWindowAttributes(display, window, &size);
    XImage* image = XGetImage(display, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    display.check();
    if (!image)
        throw std::runtime_error("cannot read the window '" + title + "'");

    Picture picture(size.width, size.height);
    std::uint8_t* channel = picture.data();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            for (const int shift : {16, 8, 0})
                *channel++ = std::uint8_t(XGetPixel(image, x, y) >> shift);
    XDestroyImage(image);
    return picture;
}

void VirtualDisplay::resizeWindow(const std::string& title, unsigned width, unsigned height) const {
    const Connection& display = *mConnection;
    XResizeWindow(display, display.require(title), width, height);
    display.check();
}

void VirtualDisplay::closeWindow(const std::string& title) const {
    const Connection& display = *mConnection;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = display.require(title);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    display.check();
}

bool VirtualDisplay::hasWindow(const std::string& title) const {
    return mConnection->find(title) != None;
}

void VirtualDisplay::check() const {
    mConnection->check();
}

// A grab that is taken here is given back at once.
bool VirtualDisplay::inputIsGrabbed() const {
    const Connection& display = *mConnection;
    const bool keyboard =
        XGrabKeyboard(display, display.root(), False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess;
    XUngrabKeyboard(display, CurrentTime);
    const bool mouse = XGrabPointer(display, display.root(), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                                    CurrentTime) != GrabSuccess;
    XUngrabPointer(display, CurrentTime);
    display.check();
    return keyboard || mouse;
}
