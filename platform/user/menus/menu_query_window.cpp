// The automation queries that need windows: where bar items and open pop-up items are on the screen.
#include "user/menus/menu_bar.h"
#include "user/menus/menu_query.h"
#include "user/menus/menu_text.h"
#include "user/menus/menu_tracker.h"
#include "windows.h"

namespace orv::menu {

std::vector<MenuEntry> WindowMenuTree(HWND window) {
    // A window without a menu gives handle 0, for which Find returns nullptr, so the tree is
    // empty.
    return IsWindow(window) ? MenuTree(GetMenu(window)) : std::vector<MenuEntry>{};
}

std::optional<RECT> BarItemRect(HWND window, std::string_view text) {
    const auto bar = WindowBar(window);
    const Menu* menu = bar ? Find(bar->menu) : nullptr;
    if (!menu) return std::nullopt;
    // Bounded by both lists, since items and layout are fetched separately; the first match wins
    // when texts repeat.
    for (std::size_t i = 0; i < menu->items.size() && i < bar->layout.items.size(); ++i)
        if (!menu->items[i].is_separator() && ItemTextMatches(menu->items[i].text, text))
            return bar->item_rect(i);
    return std::nullopt;
}

bool IsMenuActive() {
    // The owner handle doubles as the tracking state: 0 means that no menu is being tracked.
    return SessionOwner() != 0;
}

HWND ActiveMenuOwner() {
    return SessionOwner();
}

std::optional<RECT> OpenPopupItemRect(std::string_view text) {
    return SessionPopupItemRect(text);
}

} // namespace orv::menu
