// What the automation driver asks of the menus: a window's menu as a tree (for `dump`), and where
// on the screen a menu-bar item and an item of the open pop-up are (so that `menu "File" "Open..."`
// clicks them as a user would).
#pragma once

#include "wintypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::menu {

struct MenuEntry {
    std::string text; // as the program gave it: "&" markers and "\t" accelerator text kept
    UINT id = 0;      // 0 for a separator and for a pop-up item
    bool checked = false;
    bool grayed = false; // grayed or disabled: shown, but cannot be chosen
    bool separator = false;
    std::vector<MenuEntry> items; // a pop-up item's own items
};

// The items of a menu and, for each pop-up item, its pop-up's items.
std::vector<MenuEntry> MenuTree(HMENU menu);
// The menu bar of a window; empty when it has none.
std::vector<MenuEntry> WindowMenuTree(HWND window);

// Whether an item's text names it, as the driver's `menu` command names items: "&" markers and
// anything from a tab on are ignored on both sides.
bool ItemTextMatches(std::string_view item_text, std::string_view wanted);

// The screen rectangle of the bar item that `text` names, in the window's menu bar.
std::optional<RECT> BarItemRect(HWND window, std::string_view text);

// While a menu is being tracked (a pop-up open, or the bar selected from the keyboard): the window
// that owns it, and the screen rectangle of the item that `text` names in the innermost open pop-up.
bool IsMenuActive();
HWND ActiveMenuOwner();
std::optional<RECT> OpenPopupItemRect(std::string_view text);

} // namespace orv::menu
