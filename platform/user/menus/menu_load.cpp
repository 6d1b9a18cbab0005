// Menus from the compiled MENU resources of a module.
#include "user/menus/menu_object.h"

#include "rcdata.h"
#include "winmodule.h"

namespace {

using orv::menu::Destroy;

// Fills `menu` with the items; false when a handle could not be had (the caller destroys the lot).
bool Fill(HMENU menu, const orv::rc::MenuItem* items, int count) {
    for (int i = 0; i < count; ++i) {
        const orv::rc::MenuItem& item = items[i];
        // The template's end-of-level mark is no state of the item.
        const UINT flags = item.flags & ~MF_END;
        if (flags & MF_POPUP) {
            const HMENU popup = CreatePopupMenu();
            if (!popup) return false;
            if (!Fill(popup, item.items, item.count) || !AppendMenu(menu, flags, popup, item.text)) {
                Destroy(popup);
                return false;
            }
        } else if (!AppendMenu(menu, flags, item.id, (flags & MF_SEPARATOR) ? nullptr : item.text)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The template is the resource compiler's orv::rc::Menu.
HMENU LoadMenuIndirect(const void* menu_template) {
    const auto* resource = static_cast<const orv::rc::Menu*>(menu_template);
    if (!resource) return 0;
    const HMENU menu = CreateMenu();
    if (!menu) return 0;
    if (!Fill(menu, resource->items.data(), static_cast<int>(resource->items.size()))) {
        Destroy(menu);
        return 0;
    }
    return menu;
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR menu_name) {
    return LoadMenuIndirect(orv::FindMenuResource(instance, menu_name));
}
