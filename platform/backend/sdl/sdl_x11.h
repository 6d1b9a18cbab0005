// What SDL does not tell an X11 desktop about a window, said to it directly.
#pragma once

struct SDL_Window;

namespace orv::sdl {

// True when SDL's video runs on X11, whose window managers let a program place its windows itself.
bool OnX11();

// The window, about to be shown, takes the keyboard only when it is given it (_NET_WM_USER_TIME 0):
// a window the platform shows without activating it stays inactive, as in Windows.
void AppearWithoutKeyboard(SDL_Window* window);

// The descriptor of the X connection that SDL reads the window's events from, -1 when the window is
// not an X11 one: waiting on it together with other descriptors sleeps until either has something.
int X11ConnectionFd(SDL_Window* window);

// From here on, an X error about a window or drawable that is already gone is left alone instead of
// ending the program, which is what Xlib does by default with any error. Other errors go on to the
// handler that was in place.
void KeepGoneWindowsHarmless();

} // namespace orv::sdl
