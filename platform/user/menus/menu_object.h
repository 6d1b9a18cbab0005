// Menu objects behind HMENU handles: an ordered list of items, each a string, a separator or a
// pop-up (a handle to another menu). The window-independent half of the menu API works on these;
// the bar, the pop-up windows and the tracking read them.
#pragma once

#include "winmenu.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::menu {

// The item flags kept on an item: its kind, its state and its layout breaks.
inline constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE;
inline constexpr UINT kKindFlags = MF_SEPARATOR | MF_POPUP | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP;

struct MenuItem {
    UINT flags = 0;   // kind, state and break bits (kStateFlags | kKindFlags)
    UINT id = 0;      // the command id; a pop-up item's id is its pop-up's handle, a separator's 0
    HMENU popup = 0;  // the pop-up opened by this item, or 0
    std::string text; // as given: "&" before the mnemonic, "\t" before the accelerator text

    bool is_separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool is_popup() const { return (flags & MF_POPUP) != 0; }
    // Grayed and disabled items are shown but cannot be chosen.
    bool is_enabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
    bool is_checked() const { return (flags & MF_CHECKED) != 0; }
};

struct Menu {
    std::vector<MenuItem> items;
    bool popup = false;  // made by CreatePopupMenu, or put into another menu as a pop-up
    bool system = false; // a window's copy of the system menu
};

// The menu behind a handle, or nullptr for 0 or a stale handle.
Menu* Find(HMENU menu);
HMENU Create(bool popup);
// Destroys the menu and, recursively, the pop-ups its items hold.
bool Destroy(HMENU menu);

// An item found by position or by command (searched through the pop-ups depth first, as Windows does).
struct ItemRef {
    HMENU menu = 0; // the menu that holds the item: for MF_BYCOMMAND possibly a pop-up of the one given
    std::size_t index = 0;
    MenuItem& item() const;
};
std::optional<ItemRef> Locate(HMENU menu, UINT position, UINT flags);

// Builds an item from the flags and arguments of AppendMenu/InsertMenu/ModifyMenu; nullopt for an
// invalid combination (an unknown pop-up handle, a bitmap or owner-drawn item, which we do not draw).
std::optional<MenuItem> MakeItem(UINT flags, UINT id_new_item, LPCSTR new_item);

} // namespace orv::menu
