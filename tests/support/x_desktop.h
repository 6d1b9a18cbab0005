// The X display a test runs on (its own Xvfb, from xvfb-run), seen and handled as a user's desktop: a
// window manager started for the test, the windows of a program with their places and states as the
// desktop has them, what a taskbar or a panel does to them, and what the display shows.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

// openbox on the display for as long as this lives, its files kept in `dir`, not the user's.
class WindowManager {
public:
    explicit WindowManager(const std::filesystem::path& dir);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

// A top-level window as the desktop has it.
struct DesktopWindow {
    unsigned long id = 0;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0; // on the root window
    bool viewable = false;
    bool override_redirect = false; // placed by the program alone (a menu)
    unsigned long transient_for = 0;
    bool iconic = false;    // in the taskbar
    bool maximized = false; // both ways
    bool has_icon = false;  // for the taskbar (_NET_WM_ICON)
};

class XDesktop {
public:
    XDesktop(); // the display of $DISPLAY
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;
    explicit operator bool() const { return display_ != nullptr; }

    // The top-level windows of the process (_NET_WM_PID), top of the stacking order first; with `pid` 0
    // every named window, also of programs that do not say their process (xlogo).
    std::vector<DesktopWindow> WindowsOf(pid_t pid);
    std::optional<DesktopWindow> Named(pid_t pid, const std::string& name);
    unsigned long Active(); // _NET_ACTIVE_WINDOW, 0 for none
    // What a taskbar asks of the window manager: close the window, make it the active one (which
    // also brings a minimized window back), minimize it.
    void Close(unsigned long id);
    void Activate(unsigned long id);
    void Minimize(unsigned long id);
    // The window reserves a band this high at the top of the screen, as a panel does.
    void ReserveTop(unsigned long id, int height);
    // What the display shows, as PNG.
    bool SavePng(const std::string& path);
    // What it shows in that rectangle of the root window, 0x00RRGGBB row by row; empty when the
    // rectangle is not all on the screen.
    std::vector<std::uint32_t> Grab(int x, int y, int width, int height);

private:
    void* display_ = nullptr; // Display*, kept out of this header with the rest of Xlib
};

// Polls `done` every 50 ms for at most `seconds`; whether it came true.
bool WaitFor(const std::function<bool()>& done, double seconds = 10);

} // namespace orv::test
