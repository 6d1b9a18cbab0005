/*
 * Builds a window's system menu in its full or short form and sets which of its items can be
 * chosen. The form is settled when the menu is made, while the graying can be redone on the same
 * menu later. The two steps are tied together by the SC_ command numbers, not by item positions.
 */
#include "user/menus/menu_system.h"

#include "user/menus/menu_object.h"
#include "winuser.h"

namespace orv::menu {

bool WantsShortSystemMenu(const SystemMenuWindow& w) {
    return !w.thick_frame && !w.minimize_box && !w.maximize_box;
}

HMENU MakeSystemMenu(bool short_menu) {
    const HMENU menu = CreatePopupMenu();
    if (!menu) return 0;
    Find(menu)->system = true;
    if (!short_menu) AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    if (!short_menu) {
        AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
        AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
        AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    }
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    return menu;
}

// A maximized window with a sizable frame and both boxes, for example, gets Restore and Minimize
// enabled and Move, Size and Maximize grayed.
void UpdateSystemMenu(HMENU menu, const SystemMenuWindow& w) {
    auto set = [menu](UINT command, bool enabled) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    set(SC_RESTORE, w.iconic || w.zoomed);
    set(SC_MOVE, !w.zoomed);
    set(SC_SIZE, w.thick_frame && !w.iconic && !w.zoomed);
    set(SC_MINIMIZE, w.minimize_box && !w.iconic);
    set(SC_MAXIMIZE, w.maximize_box && !w.zoomed);
}

} // namespace orv::menu
