/*
 * Keeps the menus in one table keyed by handle and builds, finds and destroys what hangs from
 * them. Items refer to pop-ups by handle, not by pointer, so the menus can form a graph with
 * shared nodes or loops; the recursive walks carry a set of visited handles to stay finite.
 */
#include "user/menus/menu_object.h"

#include "kernel/handle_table.h"

#include <memory>
#include <unordered_set>

namespace orv::menu {
namespace {

HandleTable<Menu>& Table() {
    static HandleTable<Menu> table;
    return table;
}

bool DestroyTree(HMENU handle, std::unordered_set<HMENU>& seen) {
    Menu* menu = Find(handle);
    if (!menu || !seen.insert(handle).second) return false;
    // A pop-up put into two menus, or into itself, is destroyed once.
    for (const MenuItem& item : menu->items)
        if (item.is_popup()) DestroyTree(item.popup, seen);
    // Its own entry goes last, because the loop above still reads its items; a nested result is
    // ignored, so a stale pop-up handle does not stop the rest.
    return Table().remove(handle);
}

std::optional<ItemRef> LocateByCommand(HMENU handle, UINT id, std::unordered_set<HMENU>& seen) {
    Menu* menu = Find(handle);
    // Handles stay in the set after the visit: a shared pop-up that held no match once need not be
    // searched again.
    if (!menu || !seen.insert(handle).second) return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // Tested before descending, so a pop-up item whose own id matches wins over the items
        // inside it.
        if (item.id == id && !item.is_separator()) return ItemRef{handle, i};
        if (item.is_popup())
            if (auto found = LocateByCommand(item.popup, id, seen)) return found;
    }
    return std::nullopt;
}

} // namespace

Menu* Find(HMENU menu) {
    return Table().get(menu);
}

HMENU Create(bool popup) {
    auto menu = std::make_unique<Menu>();
    menu->popup = popup;
    return Table().add(std::move(menu));
}

bool Destroy(HMENU menu) {
    std::unordered_set<HMENU> seen;
    return DestroyTree(menu, seen);
}

MenuItem& ItemRef::item() const {
    // Looked up afresh at each call without a check, so the menu must still exist and still have
    // an item at this index.
    return Find(menu)->items[index];
}

std::optional<ItemRef> Locate(HMENU handle, UINT position, UINT flags) {
    Menu* menu = Find(handle);
    if (!menu) return std::nullopt;
    if (flags & MF_BYPOSITION) {
        if (position >= menu->items.size()) return std::nullopt;
        return ItemRef{handle, position};
    }
    std::unordered_set<HMENU> seen;
    return LocateByCommand(handle, position, seen);
}

std::optional<MenuItem> MakeItem(UINT flags, UINT id_new_item, LPCSTR new_item) {
    // FIXME: bitmap and owner-drawn items are refused; nothing in the system uses them.
    if (flags & (MF_BITMAP | MF_OWNERDRAW)) return std::nullopt;
    MenuItem item;
    // Position bits such as MF_BYPOSITION arrive in the same word and are dropped here.
    item.flags = flags & (kStateFlags | kKindFlags);
    if (flags & MF_SEPARATOR) {
        // A separator is only a line: no text, no id, no pop-up, never chosen.
        item.flags = MF_SEPARATOR | (flags & (MF_MENUBREAK | MF_MENUBARBREAK));
        return item;
    }
    if (flags & MF_POPUP) {
        Menu* popup = Find(id_new_item);
        if (!popup) return std::nullopt;
        popup->popup = true;
        item.popup = id_new_item;
    }
    item.id = id_new_item;
    if (new_item) item.text = new_item;
    return item;
}

} // namespace orv::menu
