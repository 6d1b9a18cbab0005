// The SDL host on an X display (CTest runs this under an xvfb-run of its own): an X error about a
// window that is already gone, which Xlib answers by ending the program, leaves the program running.
#include "backend/sdl/sdl_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Last: Xlib's macros (None, Bool), which SDL's window manager header brings, would break the headers
// above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\n";
}
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:print_suppressions=0";
}

namespace {

TEST(SdlVideo, AnXErrorAboutAWindowAlreadyGoneLeavesTheProgramRunning) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    std::string error;
    ASSERT_TRUE(orv::sdl::StartVideo(error)) << error;
    SDL_Window* window = SDL_CreateWindow("gone", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    Display* display = info.info.x11.display;

    // A window of the display's that is destroyed, then named by two requests as a late one would.
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
    XMapWindow(display, gone);
    XSync(display, False); // the errors come back here; Xlib's own handler would exit

    // The program and its display go on.
    SDL_SetWindowTitle(window, "still here");
    XSync(display, False);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "still here");
    SDL_DestroyWindow(window);
    orv::sdl::StopVideo();
}

} // namespace
