// The host behind the virtual screen. Everything is drawn by our GDI into the screen bitmap; a backend
// only shows that bitmap, waits for host events and feeds the host's keyboard and mouse into the
// platform's input queue (orv::user::InjectKey, InjectMouse... of user/input_inject.h). The headless
// backend always exists; the SDL one joins when it is built.
#pragma once

#include "wintypes.h"

#include <poll.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::backend {

struct Options {
    int width = 1024; // the virtual screen
    int height = 768;
    int scale = 0; // host pixels per screen pixel; 0 = chosen from the host's DPI
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;

    // Opens the host side; false (with a line on standard error) when it cannot.
    virtual bool start(const Options& options) = 0;

    // True when time is the virtual clock that moves only when told (orv::user::AdvanceClock).
    virtual bool virtual_clock() const = 0;

    // Waits at most timeout_ms (-1: until something happens) for host input or for one of the watched
    // file descriptors to be ready, feeding host input into the platform as it comes. `fds` is the
    // watch list; the backend sets revents. Returns early when anything arrived.
    virtual void wait(int timeout_ms, std::vector<pollfd>& fds) = 0;

    // The screen bitmap changed inside `dirty` (screen coordinates); show it.
    virtual void present(const RECT& dirty) = 0;

    // The cursor the platform shows now (0 = none).
    virtual void set_cursor(HCURSOR cursor) = 0;

    // The host's text clipboard, UTF-8 converted to Windows-1252 by the caller.
    virtual std::string clipboard_text() { return clipboard_; }
    virtual void set_clipboard_text(const std::string& text) { clipboard_ = text; }

private:
    std::string clipboard_; // a clipboard of our own when the host has none
};

std::unique_ptr<Backend> MakeHeadless();

// Factories of other backends register themselves at static-init time (the SDL backend does).
using Factory = std::unique_ptr<Backend> (*)();
void RegisterBackend(const char* name, Factory factory);
Factory FindBackend(const char* name);

// The backend in use: the headless one until the entry point (or a test) installs another.
Backend& Current();
void Install(std::unique_ptr<Backend> backend);

// File descriptors the message wait watches besides host input (the serial ports do this). The
// callback runs from inside GetMessage/PeekMessage when the descriptor is ready, typically posting a
// message. Returns an id for UnwatchFd.
using FdCallback = std::function<void(int fd, short revents)>;
int WatchFd(int fd, short events, FdCallback callback);
void UnwatchFd(int id);
// Waits as above over the watched descriptors and runs the callbacks of those ready.
void WaitForEvents(int timeout_ms);

} // namespace orv::backend
