// SDL's video, shared by both ways of showing the platform.
#include "backend/sdl/sdl_screen.h"

#include "backend/sdl/sdl_x11.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    if (OnX11()) KeepGoneWindowsHarmless();
    return true;
}

void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The host is SDL's only user in the process; shutting SDL down whole also closes what it opened
    // on the side (its D-Bus connection).
    SDL_Quit();
}

namespace {

// The desktop's own choice of scale, in whole steps of 1 to kMaxScale; 0 when it says none (unset, or
// not a number). A fraction (QT_SCALE_FACTOR=1.5) is rounded down, as a whole scale keeps the pixels
// sharp.
int ScaleFromEnvironment(const char* value) {
    if (!value || !*value) return 0;
    char* end = nullptr;
    const double factor = std::strtod(value, &end);
    if (end == value || *end != '\0' || !(factor > 0)) return 0;
    return std::max(1, static_cast<int>(std::min(factor, static_cast<double>(kMaxScale))));
}

} // namespace

int ChooseScale(const char* gdk_scale, const char* qt_scale_factor, float dpi) {
    if (const int scale = ScaleFromEnvironment(gdk_scale)) return scale;
    if (const int scale = ScaleFromEnvironment(qt_scale_factor)) return scale;
    // A pixel is doubled only once the display has twice the 96 dpi the screen is drawn for: at 150%
    // the doubled screen would be too big to read comfortably, not too small.
    if (!(dpi > 0)) return 1;
    return std::max(1, static_cast<int>(std::min(dpi / 96.0f, static_cast<float>(kMaxScale))));
}

int ScaleForDpi() {
    float hdpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &hdpi, nullptr) != 0) hdpi = 0;
    return ChooseScale(std::getenv("GDK_SCALE"), std::getenv("QT_SCALE_FACTOR"), hdpi);
}

} // namespace orv::sdl
