// A window's menu bar on the screen: the frame gives it a place under the caption (the window
// manager's MenuBarRect), and its items are laid out for that width with the menu font.
#pragma once

#include "user/menus/menu_layout.h"

#include <optional>

namespace orv::menu {

struct BarGeometry {
    HMENU menu = 0;
    RECT screen{}; // the whole bar, its bottom line included, in screen coordinates
    BarLayout layout;
    // An item's rectangle in screen coordinates.
    RECT item_rect(std::size_t index) const;
};

// Nothing for a window without a menu bar, or while it is minimised.
std::optional<BarGeometry> WindowBar(HWND window);

// The height of the bar for a window `width` wide, 0 when the window has no menu; what the frame
// reserves for it above the client area.
int BarHeight(HWND window, HMENU menu, int width);

// Draws the window's bar `menu` into a DC of the window's whole area, `bar` giving where (window
// coordinates, the line under the bar included).
void DrawBar(HWND window, HMENU menu, HDC hdc, const RECT& bar);
// Redraws the bar now, straight into the window's DC (a selection change in a menu session).
void RedrawBar(HWND window);

} // namespace orv::menu
