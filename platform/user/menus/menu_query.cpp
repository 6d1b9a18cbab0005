/*
 * Copies a menu into a tree of plain values that no longer depends on the menu handles, and
 * compares item texts by their plain form.
 */
#include "user/menus/menu_query.h"

#include "user/menus/menu_object.h"
#include "user/menus/menu_text.h"

#include <unordered_set>

namespace orv::menu {
namespace {

std::vector<MenuEntry> Tree(HMENU handle, std::unordered_set<HMENU>& seen) {
    std::vector<MenuEntry> entries;
    const Menu* menu = Find(handle);
    // A stale handle, or a pop-up met again inside itself, yields an empty list, which ends the
    // recursion.
    if (!menu || !seen.insert(handle).second) return entries;
    for (const MenuItem& item : menu->items) {
        MenuEntry entry;
        entry.text = item.text;
        entry.separator = item.is_separator();
        entry.checked = item.is_checked();
        entry.grayed = !item.is_enabled();
        if (item.is_popup())
            entry.items = Tree(item.popup, seen);
        else
            entry.id = item.id;
        entries.push_back(std::move(entry));
    }
    seen.erase(handle); // the same pop-up may appear twice side by side, only not inside itself
    return entries;
}

} // namespace

std::vector<MenuEntry> MenuTree(HMENU menu) {
    std::unordered_set<HMENU> seen;
    return Tree(menu, seen);
}

bool ItemTextMatches(std::string_view item_text, std::string_view wanted) {
    // For example, "&Open...\tCtrl+O" matches "Open...".
    return PlainText(item_text) == PlainText(wanted);
}

} // namespace orv::menu
