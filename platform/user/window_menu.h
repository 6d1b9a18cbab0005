// The window manager reaches the menus through this table, which the menu code fills on its first
// use (menu::ConnectMenuLayer), so that the window code needs none of the menus' own headers.
#pragma once

#include "winuser.h"

namespace orv::user {

struct MenuLayer {
    // The menu named by a class's lpszMenuName, loaded for a new window (name or MAKEINTRESOURCE).
    HMENU (*load_menu)(HINSTANCE instance, LPCSTR name) = nullptr;
    // Frees a menu bar that goes away with its window.
    void (*destroy_menu)(HMENU menu) = nullptr;
    // Height of `menu` laid out as the bar of `hwnd` that is `width` pixels wide, including the line
    // under it; 0 when there is nothing to show.
    int (*bar_height)(HWND hwnd, HMENU menu, int width) = nullptr;
    // Draws the bar into `hdc`, a DC of the whole window (GetWindowDC), inside `rect` (window
    // coordinates, the bar's line included).
    void (*paint_bar)(HWND hwnd, HMENU menu, HDC hdc, const RECT& rect) = nullptr;
    // WM_SYSCOMMAND SC_MOUSEMENU: the left button went down on the bar (HTMENU) or on the system-menu
    // box (HTSYSMENU) at `screen`; run the menu loop until the user chooses or cancels.
    void (*mouse_menu)(HWND hwnd, int hit_test, POINT screen) = nullptr;
    // WM_SYSCOMMAND SC_KEYMENU: Alt or F10 alone (ch 0), Alt+letter (ch the letter), Alt+Space
    // (ch ' ', the system menu).
    void (*key_menu)(HWND hwnd, UINT ch) = nullptr;
    // The system menu as a popup at `screen` (a click on a minimized window's icon).
    void (*system_menu_popup)(HWND hwnd, POINT screen) = nullptr;
    // The window is being destroyed: drop its system menu.
    void (*window_destroyed)(HWND hwnd) = nullptr;
    // True when the program grayed Close in the window's own system menu: Alt+F4 and a double click
    // on the system-menu box then do nothing, as the menu item itself does.
    bool (*close_grayed)(HWND hwnd) = nullptr;
};

MenuLayer& Menus();

// The menu bar of a top-level window (GetMenu/SetMenu sit on these). SetWindowMenu recomputes the
// frame (WM_NCCALCSIZE) and repaints it.
HMENU WindowMenu(HWND hwnd);
bool SetWindowMenu(HWND hwnd, HMENU menu);
void RedrawMenuBar(HWND hwnd);     // DrawMenuBar
RECT MenuBarRect(HWND hwnd);       // window coordinates; empty when there is no bar
RECT SystemMenuBoxRect(HWND hwnd); // window coordinates of the system-menu box; empty when none

} // namespace orv::user
