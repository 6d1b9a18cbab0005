// The window manager's data: window classes and windows behind their handles, and the few
// system-wide states (focus, activation, capture). Everything here is internal; the API files turn it
// into the Windows functions.
#pragma once

#include "user/rect_set.h"
#include "winuser.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv::user {

// Window places and sizes are 16-bit in the API. A larger value (a place read from a settings file
// that someone wrote by hand) is held at the bound, so that a rectangle's edges never overflow.
constexpr int Coordinate16(int v) {
    return std::clamp(v, -32768, 32767);
}

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;   // a brush, or COLOR_x + 1
    std::string menu_name;   // the class menu by name, or empty
    WORD menu_id = 0;        // the class menu by MAKEINTRESOURCE id, or 0
    int window_extra = 0;    // bytes of each window's words
    std::vector<BYTE> extra; // the class's own words
    bool system = false;     // the platform's own (desktop), never unregistered
};

struct Window {
    HWND hwnd = 0;
    std::shared_ptr<WindowClass> cls;
    HINSTANCE instance = 0;
    std::string text;
    DWORD style = 0;
    DWORD ex_style = 0;
    WORD id = 0;                // control id of a child
    HMENU menu = 0;             // the menu bar of a top-level window
    HWND parent = 0;            // the desktop for top-level windows
    HWND owner = 0;             // top-level windows only
    std::vector<HWND> children; // z-order, top first
    RECT rect{};                // window rectangle, client coordinates of the parent
    RECT client{};              // client rectangle, client coordinates of the parent
    WNDPROC proc = nullptr;
    std::vector<BYTE> extra; // window words
    std::map<std::string, HANDLE> props;

    RECT normal_rect{};             // the restored place while minimized or maximized
    POINT icon_pos{-1, -1};         // where its icon stands on the desktop, once minimized
    bool restore_maximized = false; // a minimized window that was maximized before
    bool hidden_with_owner = false; // hidden because its owner was minimized; shown again with it
    bool need_size = false;         // an overlapped window hears WM_SIZE/WM_MOVE at its first showing
    HWND last_active_popup = 0;     // for GetLastActivePopup

    Region update;              // invalid area, client coordinates
    bool erase_pending = false; // the update area wants WM_ERASEBKGND
    bool frame_pending = false; // the frame wants WM_NCPAINT
    bool redraw = true;         // WM_SETREDRAW
    bool destroying = false;    // WM_DESTROY has been sent
    bool frame_active = false;  // WM_NCACTIVATE's state: the caption shows active
};

// --- lookups ---------------------------------------------------------------------------------------

Window* Find(HWND hwnd); // nullptr for 0 and stale handles
HWND Desktop();          // the desktop window, created on first use
Window& DesktopWindow();
HWND AddWindow(std::unique_ptr<Window> w);
void RemoveWindow(HWND hwnd); // frees the handle; the caller has unlinked it
int FreeWindowPercent();      // how much of the window table is still free, in percent

std::shared_ptr<WindowClass> FindClass(const char* name, HINSTANCE instance);
std::shared_ptr<WindowClass> FindClassByAtom(ATOM atom);

bool IsTopLevel(const Window& w);            // parent is the desktop
HWND TopLevelOf(HWND hwnd);                  // the top-level ancestor (itself when top-level)
std::vector<HWND> TopLevelWindows();         // z-order, top first
bool IsDescendant(HWND ancestor, HWND hwnd); // hwnd == ancestor counts
bool ReallyVisible(HWND hwnd);               // it and every ancestor have WS_VISIBLE

// --- coordinates -----------------------------------------------------------------------------------

POINT ClientOrigin(HWND hwnd); // screen position of the client area's (0,0)
RECT ScreenWindowRect(HWND hwnd);
RECT ScreenClientRect(HWND hwnd);

// --- system-wide state -----------------------------------------------------------------------------

struct State {
    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;
    int screen_width = 1024;
    int screen_height = 768;
};
State& GetState();

// Sends a message to a window through its procedure; 0 for a stale handle.
LRESULT Send(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

} // namespace orv::user
