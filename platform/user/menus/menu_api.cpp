// The window-independent menu functions of the API, over the menu objects.
#include "user/menus/menu_object.h"

#include <algorithm>
#include <cstring>

using namespace orv::menu;

namespace {

// What Windows answers for "no such item" from the functions that answer a state.
constexpr BOOL kNoItem = -1;

bool Insert(HMENU handle, std::size_t index, UINT flags, UINT id_new_item, LPCSTR new_item) {
    Menu* menu = Find(handle);
    if (!menu) return false;
    auto item = MakeItem(flags, id_new_item, new_item);
    if (!item || item->popup == handle) return false;
    index = std::min(index, menu->items.size());
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(*item));
    return true;
}

// Takes the item out; the pop-up it held is destroyed too when `destroy_popup` (DeleteMenu), and
// left alive for the caller (RemoveMenu) otherwise.
BOOL Remove(HMENU menu, UINT position, UINT flags, bool destroy_popup) {
    auto found = Locate(menu, position, flags);
    if (!found) return FALSE;
    const MenuItem removed = found->item();
    auto& items = Find(found->menu)->items;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(found->index));
    if (destroy_popup && removed.is_popup()) Destroy(removed.popup);
    return TRUE;
}

} // namespace

HMENU CreateMenu() {
    return Create(false);
}

HMENU CreatePopupMenu() {
    return Create(true);
}

BOOL DestroyMenu(HMENU menu) {
    return Destroy(menu) ? TRUE : FALSE;
}

BOOL IsMenu(HMENU menu) {
    return Find(menu) ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id_new_item, LPCSTR new_item) {
    return Insert(menu, static_cast<std::size_t>(-1), flags, id_new_item, new_item) ? TRUE : FALSE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id_new_item, LPCSTR new_item) {
    if (flags & MF_BYPOSITION) {
        // Position -1, or any position past the end, appends.
        return Insert(menu, position, flags & ~MF_BYPOSITION, id_new_item, new_item) ? TRUE : FALSE;
    }
    // By command: before the item with that id, in whichever pop-up holds it.
    auto found = Locate(menu, position, MF_BYCOMMAND);
    if (!found) return FALSE;
    return Insert(found->menu, found->index, flags, id_new_item, new_item) ? TRUE : FALSE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id_new_item, LPCSTR new_item) {
    auto found = Locate(menu, position, flags);
    if (!found) return FALSE;
    if ((flags & MF_POPUP) && id_new_item == found->menu) return FALSE;
    auto item = MakeItem(flags & ~MF_BYPOSITION, id_new_item, new_item);
    if (!item) return FALSE;
    MenuItem& slot = found->item();
    // The pop-up the item held is destroyed with the old item, unless the new item keeps it.
    const HMENU old_popup = slot.is_popup() && slot.popup != item->popup ? slot.popup : 0;
    slot = std::move(*item);
    if (old_popup) Destroy(old_popup);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return Remove(menu, position, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return Remove(menu, position, flags, false);
}

BOOL CheckMenuItem(HMENU menu, UINT id_check_item, UINT check) {
    auto found = Locate(menu, id_check_item, check);
    if (!found) return kNoItem;
    MenuItem& item = found->item();
    const BOOL previous = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT id_enable_item, UINT enable) {
    auto found = Locate(menu, id_enable_item, enable);
    if (!found) return kNoItem;
    MenuItem& item = found->item();
    const BOOL previous = item.flags & (MF_GRAYED | MF_DISABLED);
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    auto found = Locate(menu, id, flags);
    if (!found) return static_cast<UINT>(-1);
    const MenuItem& item = found->item();
    if (item.is_popup()) {
        // A pop-up item answers its item count in the high byte.
        const Menu* popup = Find(item.popup);
        const auto count = popup ? popup->items.size() : 0;
        return static_cast<UINT>(((count & 0xFF) << 8) | (item.flags & 0xFF));
    }
    return item.flags;
}

HMENU GetSubMenu(HMENU handle, int position) {
    const Menu* menu = Find(handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return 0;
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    return item.is_popup() ? item.popup : 0;
}

int GetMenuItemCount(HMENU handle) {
    const Menu* menu = Find(handle);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position) {
    const Menu* menu = Find(handle);
    if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    // A pop-up item has no command of its own.
    return item.is_popup() ? static_cast<UINT>(-1) : item.id;
}

int GetMenuString(HMENU menu, UINT id_item, LPSTR text, int max_count, UINT flags) {
    auto found = Locate(menu, id_item, flags);
    if (!found || !text || max_count <= 0) return 0;
    const std::string& source = found->item().text;
    const auto n = std::min(source.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(text, source.data(), n);
    text[n] = '\0';
    return static_cast<int>(n);
}
