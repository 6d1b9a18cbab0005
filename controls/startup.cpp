// The library's start-up: registers its three global window classes under its own instance, once,
// before the program's WinMain. A class that cannot be registered fails the library's load, and with
// it the program's start.
#include <cstdio>

#include "library.h"
#include "orvctls.h"

namespace orvctls {

HINSTANCE g_library_instance = 0;
char g_text[kTextBufferSize] = {};

namespace {

struct ClassDescription {
    const char* name;
    UINT style;
    WNDPROC proc;
    int window_extra;
    HBRUSH background;
};

bool Register(const ClassDescription& d, HINSTANCE instance) {
    WNDCLASS wc{};
    wc.style = d.style;
    wc.lpfnWndProc = d.proc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = d.window_extra;
    wc.hInstance = instance;
    wc.hIcon = 0;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = d.background;
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = d.name;
    return RegisterClass(&wc) != 0;
}

} // namespace

BOOL LibMain(HINSTANCE instance) {
    g_library_instance = instance;
    const ClassDescription classes[] = {
        {"GPBClass", CS_GLOBALCLASS, GPBWNDPROC, 6, 0},
        {"MsgBarClass", CS_GLOBALCLASS | CS_HREDRAW, MESSAGEWNDPROC, 0,
         static_cast<HBRUSH>(COLOR_BTNFACE + 1)},
        {"BaloonHelpClass", CS_GLOBALCLASS, BALOONHELPWNDPROC, 2, 0},
    };
    for (const ClassDescription& c : classes) {
        if (!Register(c, instance)) {
            std::fprintf(stderr,
                         "orvctls: cannot register the window class \"%s\" (is it registered already?)\n",
                         c.name);
            return FALSE;
        }
    }
    return TRUE;
}

namespace {

// The platform runs the routine with the instance of the module the resource table registered.
const bool g_startup_set = (orv::SetModuleStartup("ORVCTLS", LibMain), true);

} // namespace

} // namespace orvctls
