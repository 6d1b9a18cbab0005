// What the SDL host shows the platform on: one desktop window holding the whole screen
// (sdl_presenter.h), or each top-level window as a window of the desktop (sdl_native.h). The host's
// keyboard, text, wheel and clipboard go through the same code for both; where a point of a host
// window lies on the platform's screen, and what the desktop does to the host windows, differ.
#pragma once

#include "user/host/host.h"

#include <SDL_events.h>
#include <SDL_video.h>

#include <memory>
#include <string>

namespace orv::sdl {

class Screen {
public:
    virtual ~Screen() = default;

    // The platform's screen point of a mouse event's point in a host window.
    virtual POINT ToScreen(Uint32 window_id, int x, int y) const = 0;
    // The same for a point in the host window's own pixels, as the desktop gives the pointer outside
    // mouse events (SDL maps only the events' points to what a renderer shows).
    virtual POINT WindowPointToScreen(Uint32 window_id, int x, int y) const {
        return ToScreen(window_id, x, y);
    }
    // The top-level window a host window shows, when it shows one (native windows); else 0.
    virtual HWND WindowOf(Uint32) const { return 0; }
    virtual void OnWindowEvent(const SDL_WindowEvent& event) = 0;
    // Reports to the platform what the desktop did since the last call: after each batch of events,
    // and before any input is fed in, so that the input meets the windows where the user saw them.
    // True when it reported anything.
    virtual bool Flush() { return false; }
    // How long the host may wait for events before it calls Flush anyway (-1: as long as it likes).
    virtual int FlushEveryMs() const { return -1; }

    // host::Host's presenting: the whole screen, or (native windows) each window by itself.
    virtual bool native() const { return false; }
    virtual void Present(const RECT& dirty) = 0;
    virtual void Show(const host::DesktopView& view) = 0;
    virtual void PresentWindow(HWND hwnd, const RECT& dirty) = 0;

    // Host pixels per screen pixel.
    virtual int Scale() const = 0;
    // A host window of the program's, to reach the desktop through (its bell); nullptr for none.
    virtual SDL_Window* AnyWindow() const = 0;
};

// Starts SDL's video; false with `error` set when there is no display to show anything on.
bool StartVideo(std::string& error);
// Ends SDL whole, with what it opened on the side (its D-Bus connection).
void StopVideo();

// The largest scale: --scale takes no more either.
inline constexpr int kMaxScale = 8;
// The desktop's scale as a whole number from 1 to kMaxScale: GDK_SCALE when set, else QT_SCALE_FACTOR
// (a fraction rounded down), else from the display's dots per inch (1 below 192, 2 from 192, 3 from
// 288 ...; `dpi` 0 when the display does not say).
int ChooseScale(const char* gdk_scale, const char* qt_scale_factor, float dpi);
// That scale for this desktop and its first display.
int ScaleForDpi();

// The screen in one desktop window (--desktop), sized by `options`.
std::unique_ptr<Screen> OpenDesktopWindow(const std::string& title, const host::Options& options,
                                          std::string& error);
// Each top-level window a window of the desktop, the screen the desktop's work area; nullptr with
// `error` set when this desktop does not let a program place its windows itself.
std::unique_ptr<Screen> OpenNativeWindows(const host::Options& options, std::string& error);

} // namespace orv::sdl
