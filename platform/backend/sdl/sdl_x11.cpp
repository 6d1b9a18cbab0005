#include "backend/sdl/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace orv::sdl {

namespace {

XErrorHandler g_next_handler = nullptr;

// A request can name a window that is gone by the time the server reads it: SDL talks to the
// display over more than one connection, and a window destroyed on one may still be named by a request
// on another (a SendEvent to a window just destroyed ended the program under load). Nothing is lost by
// such a request failing.
int IgnoreGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    return g_next_handler ? g_next_handler(display, error) : 0;
}

} // namespace

void KeepGoneWindowsHarmless() {
    const XErrorHandler previous = XSetErrorHandler(IgnoreGoneWindows);
    if (previous != IgnoreGoneWindows) g_next_handler = previous;
}

bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}

void AppearWithoutKeyboard(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Atom user_time = XInternAtom(display, "_NET_WM_USER_TIME", False);
    const unsigned long never = 0; // the user has not touched it: no reason to give it the keyboard
    XChangeProperty(display, info.info.x11.window, user_time, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&never), 1);
}

int X11ConnectionFd(SDL_Window* window) {
    if (!window) return -1;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    return ConnectionNumber(info.info.x11.display);
}

} // namespace orv::sdl
