#pragma once

#include "tests/support/Picture.h"

#include <memory>
#include <stdexcept>
#include <string>

class Process;

/// Thrown by what the display is asked once its server has ended, as it does when something kills it.
struct DisplayLost : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An X server without a screen, private to this test program, with a keyboard and a mouse to act on. Starting it
/// points DISPLAY at it and silences the sound library, for this program and its children.
class VirtualDisplay {
public:
    /// Started at first use, ended with the program.
    static VirtualDisplay& get();

    /// Runs xdotool, as in xdotool("keydown w") or xdotool("mousemove_relative -- -10 0"), and waits for it. Throws
    /// when it fails.
    void xdotool(const std::string& words) const;

    /// For the window with this title; each throws when there is none.
    unsigned long window(const std::string& title) const;
    Picture picture(const std::string& title) const;
    void resizeWindow(const std::string& title, unsigned width, unsigned height) const;
    /// Does what a window manager does when the close button is clicked.
    void closeWindow(const std::string& title) const;

    bool hasWindow(const std::string& title) const;
    /// Throws DisplayLost once the server has ended.
    void check() const;
    /// Whether some program holds the keyboard or the mouse for itself.
    bool inputIsGrabbed() const;

private:
    class Connection;

    VirtualDisplay();
    ~VirtualDisplay();

    std::unique_ptr<Process> mServer;
    std::unique_ptr<Connection> mConnection;
};
