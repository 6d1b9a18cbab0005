// Menu sessions: from the moment a menu is opened or the bar selected until an item is chosen or the
// menu is left. A session runs its own message loop with the mouse captured; it reads the mouse and
// keyboard messages itself and dispatches the rest, so painting and timers go on. When an item is
// chosen the owner gets WM_COMMAND (WM_SYSCOMMAND from the system menu), posted after the session
// has closed its pop-ups and released the mouse.
#pragma once

#include "user/menus/menu_layout.h"

#include <optional>
#include <string_view>

namespace orv::menu {

// A press of the left button at `screen` on the window's menu bar (hit HTMENU) or its system-menu box
// (HTSYSMENU, also the icon of a minimised window). Returns when the session ends.
void TrackMouse(HWND window, int hit, POINT screen);

// A click on a minimised window's icon at `screen`: its system menu opens above it (a second click on the
// icon soon after restores the window).
void TrackIconMenu(HWND window, POINT screen);

// A session started from the keyboard (the window's WM_SYSCOMMAND SC_KEYMENU): key 0 for Alt alone
// or F10 selects the first bar item (the system menu when there is no bar); ' ' opens the system
// menu; a letter opens the bar item with that mnemonic, and beeps when there is none.
void TrackKeyboard(HWND window, char key);

// TrackPopupMenu: the pop-up at `at` (aligned by TPM_ flags), chosen with the left button, or also
// the right one with TPM_RIGHTBUTTON. False when the menu or window is invalid or a session runs.
bool TrackPopup(HMENU menu, UINT flags, POINT at, HWND owner);

// The bar item highlighted in the window's running session, or -1.
int SelectedBarItem(HWND window);

// The running session, for the automation queries: its owner (0 when none) and the screen rectangle
// of the item named by `text` in its innermost open pop-up.
HWND SessionOwner();
std::optional<RECT> SessionPopupItemRect(std::string_view text);

} // namespace orv::menu
