// The system menu: Restore, Move, Size, Minimize, Maximize, a separator and Close, whose items send
// WM_SYSCOMMAND. Each window gets its own copy (GetSystemMenu) and the items follow the window's
// style and state each time the menu opens; Close is left as the program set it, so a window that
// grays its Close keeps it grayed.
#pragma once

#include "wintypes.h"

namespace orv::menu {

// What the system menu's items depend on.
struct SystemMenuWindow {
    bool thick_frame = false; // sizable
    bool minimize_box = false;
    bool maximize_box = false;
    bool iconic = false;
    bool zoomed = false;
};

// A window that can be neither sized, minimised nor maximised (a dialog box) gets the short menu:
// Move, a separator and Close.
bool WantsShortSystemMenu(const SystemMenuWindow& window);
HMENU MakeSystemMenu(bool short_menu);
// Grays and enables Restore, Move, Size, Minimize and Maximize as the window's state allows.
void UpdateSystemMenu(HMENU menu, const SystemMenuWindow& window);

} // namespace orv::menu
