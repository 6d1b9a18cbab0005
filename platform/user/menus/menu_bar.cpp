/*
 * Finds, measures and paints a window's menu bar in the rectangle that MenuBarRect gives, which is
 * relative to the window. WindowBar shifts that rectangle to the screen, while RedrawBar passes it
 * to DrawBar unshifted, because a window DC uses the same origin. The layout is computed anew on
 * each call.
 */
#include "user/menus/menu_bar.h"

#include "user/menus/menu_font.h"
#include "user/menus/menu_paint.h"
#include "user/menus/menu_tracker.h"
#include "user/window_menu.h"
#include "windows.h"

namespace orv::menu {

RECT BarGeometry::item_rect(std::size_t index) const {
    // Throws std::out_of_range when the index is not that of a laid-out item.
    RECT r = layout.items.at(index);
    r = Offset(r, screen.left, screen.top);
    return r;
}

std::optional<BarGeometry> WindowBar(HWND window) {
    const HMENU handle = GetMenu(window);
    const Menu* menu = Find(handle);
    if (!menu || IsIconic(window)) return std::nullopt;
    RECT bar = orv::user::MenuBarRect(window);
    // An empty rectangle means there is no room to show a bar, even though the menu exists.
    if (IsEmpty(bar)) return std::nullopt;
    RECT frame;
    GetWindowRect(window, &frame);
    bar = Offset(bar, frame.left, frame.top);
    BarGeometry geometry;
    geometry.menu = handle;
    geometry.layout = LayoutBar(*menu, bar.right - bar.left, MenuFont::Get().metrics(), MenuFont::Get());
    geometry.screen = bar;
    return geometry;
}

int BarHeight(HWND, HMENU handle, int width) {
    const Menu* menu = Find(handle);
    if (!menu) return 0;
    return LayoutBar(*menu, width, MenuFont::Get().metrics(), MenuFont::Get()).height;
}

void DrawBar(HWND window, HMENU handle, HDC hdc, const RECT& bar) {
    const Menu* menu = Find(handle);
    if (!menu) return;
    const int width = bar.right - bar.left;
    const BarLayout layout = LayoutBar(*menu, width, MenuFont::Get().metrics(), MenuFont::Get());
    PaintBar(hdc, POINT{bar.left, bar.top}, width, *menu, layout, SelectedBarItem(window));
}

void RedrawBar(HWND window) {
    // WindowBar serves only as a test here; its screen coordinates would be wrong for the window
    // DC.
    if (!IsWindowVisible(window) || !WindowBar(window)) return;
    const RECT bar = orv::user::MenuBarRect(window);
    const HDC hdc = GetWindowDC(window);
    DrawBar(window, GetMenu(window), hdc, bar);
    ReleaseDC(window, hdc);
}

} // namespace orv::menu
