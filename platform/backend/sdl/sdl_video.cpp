// SDL's video, shared by both ways of showing the platform.
#include "backend/sdl/sdl_screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace orv::sdl {

bool StartVideo(std::string& error) {
    // The software renderer needs no GL, so the window works on any X11 or Wayland display, including
    // Xvfb; an explicit choice in the environment still wins.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // A native window's pixels go straight to the desktop (XShm on X11), not through a renderer,
    // whose making would make the window anew and lose what the desktop was told of it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A Windows 3.1 program owns its screen saver policy no more than any other program.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that activates a window reaches it too, as in Windows (WM_MOUSEACTIVATE).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing a window is that window's business (its system menu's Close, or the end of the session
    // for the desktop window); the last one closed does not also quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A program of the desktop, not a game: the desktop's compositor keeps drawing its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The host is SDL's only user in the process; shutting SDL down whole also closes what it opened
    // on the side (its D-Bus connection).
    SDL_Quit();
}

int ScaleForDpi() {
    float hdpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &hdpi, nullptr) == 0 && hdpi > 0)
        return std::max(1, static_cast<int>(std::lround(hdpi / 96.0f)));
    return 1;
}

} // namespace orv::sdl
