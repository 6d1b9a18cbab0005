// The host: what shows the platform's screen to the user and brings the user's input in. USER owns
// this interface and drives it (the message wait, presenting the screen, the cursor, the clipboard);
// a host implements it. The headless host, which always exists, is USER's own (headless_host.cpp):
// it is what USER runs on until a program's entry point installs another, so every test runs on it.
// The entry point installs the SDL host (platform/backend/sdl) when there is a display.
//
// A host shows either the whole screen (`present`) or, when it has `native_windows`, each top-level
// window as a window of the user's desktop (`show_windows`, `present_window`): then every top-level
// window draws on a picture of its own, and the desktop's window manager places, stacks and activates
// them, which the host reports back through input.h.
//
// A host feeds input through input.h and reads the screen, the windows' and the cursors' pictures
// through this file; it needs nothing else of the platform's insides.
#pragma once

#include "wintypes.h"

#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::host {

struct Options {
    int width = 1024; // the virtual screen
    int height = 768;
    int scale = 0;       // host pixels per screen pixel; 0 = chosen from the host's DPI
    bool native = false; // each top-level window a window of the desktop, the screen its work area
};

// One visible top-level window as the desktop is to show it, in the platform's screen coordinates.
struct WindowView {
    enum class State { Normal, Minimized, Maximized };
    HWND hwnd = 0;
    RECT place{};        // the desktop window's place: the window, or what of it is on the screen
    POINT picture{0, 0}; // the point of the window's picture (WindowPixels) shown at place's corner
    HWND owner = 0;      // kept above that window (its transient); 0 for none
    bool popup = false;  // a menu, drop-down or balloon: placed exactly, never managed by the desktop
    State state = State::Normal;
    SIZE min_size{0, 0}; // what the desktop may size it to; both the window's size when it is not
    SIZE max_size{0, 0}; // sizable
    std::string title;   // UTF-8
    HICON icon = 0;      // for the taskbar; 0 for none
};
bool operator==(const WindowView& a, const WindowView& b);

// All of them, and who should have the keyboard.
struct DesktopView {
    std::vector<WindowView> windows; // top first
    HWND keyboard = 0;               // the window that should have the keyboard
    unsigned keyboard_request = 0;   // changes each time the desktop is to be asked to give it there
    bool capture = false;            // the platform captured the mouse: the host keeps the pointer
};
bool operator==(const DesktopView& a, const DesktopView& b);

class Host {
public:
    virtual ~Host() = default;
    virtual const char* name() const = 0;

    // Opens the host side; false (with a line on standard error) when it cannot.
    virtual bool start(const Options& options) = 0;

    // True when time is the virtual clock that moves only when told (orv::user::AdvanceClock).
    virtual bool virtual_clock() const = 0;

    // Waits at most timeout_ms (-1: until something happens) for host input or for one of the watched
    // file descriptors to be ready, feeding host input into the platform as it comes. `fds` is the
    // watch list; the host sets revents. Returns early when anything arrived.
    virtual void wait(int timeout_ms, std::vector<pollfd>& fds) = 0;

    // The screen changed inside `dirty` (screen coordinates); show it (ScreenPixels below).
    virtual void present(const RECT& dirty) = 0;

    // Native windows (see the top of this file): whether this host shows each top-level window as a
    // window of the desktop; what to show when that changed; the picture of one window changed inside
    // `dirty` (window coordinates, WindowPixels below).
    virtual bool native_windows() const { return false; }
    virtual void show_windows(const DesktopView&) {}
    virtual void present_window(HWND, const RECT&) {}

    // The cursor the platform shows now (0 = none; CursorPicture below).
    virtual void set_cursor(HCURSOR cursor) = 0;

    // MessageBeep: a short sound where the host can make one. Silent by default (and headless).
    virtual void beep() {}

    // The host's text clipboard, UTF-8 (USER converts it to and from Windows-1252).
    virtual std::string clipboard_text() { return clipboard_; }
    virtual void set_clipboard_text(const std::string& text) { clipboard_ = text; }

private:
    std::string clipboard_; // a clipboard of our own when the host has none
};

std::unique_ptr<Host> MakeHeadless();

// The host in use: the headless one until the entry point (or a test) installs another.
Host& Current();
void Install(std::unique_ptr<Host> host);

// File descriptors the message wait watches besides host input (the serial ports, the second-copy
// socket). The callback runs from inside GetMessage/PeekMessage when the descriptor is ready,
// typically posting a message. Returns an id for UnwatchFd.
using FdCallback = std::function<void(int fd, short revents)>;
int WatchFd(int fd, short events, FdCallback callback);
void UnwatchFd(int id);
// Waits as Host::wait does over the watched descriptors and runs the callbacks of those ready.
void WaitForEvents(int timeout_ms);

// ---- What a host reads of the platform to show it ----

// Pixels 0x00RRGGBB, rows `stride` pixels apart.
struct Pixels {
    const std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The screen as drawn so far; valid until the screen changes size.
Pixels ScreenPixels();
// The picture of a top-level window under native windows (empty for another window); valid until the
// window changes size or goes away.
Pixels WindowPixels(HWND hwnd);

// A cursor as Windows draws it: screen = (screen AND and_mask) XOR xor_image, pixel by pixel, each
// `width * height` entries. Valid while the cursor exists.
struct CursorPicture {
    int width = 0;
    int height = 0;
    POINT hot_spot{0, 0};
    const std::uint8_t* and_mask = nullptr;   // 1 where the screen shows through
    const std::uint32_t* xor_image = nullptr; // 0x00RRGGBB
};
// False for a handle that is no cursor or icon.
bool GetCursorPicture(HCURSOR cursor, CursorPicture& picture);

} // namespace orv::host
