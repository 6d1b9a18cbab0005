// What the menu layer asks of a window: its system menu and the state that the system menu's items
// follow, and where its system-menu box is.
#pragma once

#include "user/menu_system.h"

namespace orv::menu {

// The window's own system menu, 0 when it has no WS_SYSMENU.
HMENU SystemMenuFor(HWND window);
SystemMenuWindow SystemMenuStateOf(HWND window);
// The system-menu box in screen coordinates; for a minimised window, its icon.
RECT SystemBoxRect(HWND window);

} // namespace orv::menu
