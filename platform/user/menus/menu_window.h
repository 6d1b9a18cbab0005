// What the menu layer asks of a window: its system menu and the state that the system menu's items
// follow, and where its system-menu box is.
#pragma once

#include "user/menus/menu_system.h"
#include "user/window_menu.h"

namespace orv::menu {

// The window's own system menu, 0 when it has no WS_SYSMENU.
HMENU SystemMenuFor(HWND window);
SystemMenuWindow SystemMenuStateOf(HWND window);
// The system-menu box in screen coordinates; for a minimised window, its icon.
RECT SystemBoxRect(HWND window);

// Fills the table through which the window manager reaches the menus (its bar, the menu loops).
void ConnectMenuLayer(orv::user::MenuLayer& layer);

} // namespace orv::menu
