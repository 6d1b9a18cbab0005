/*
 * Places, measures and paints a window's menu bar as a strip that ends where the client area
 * begins. No layout is kept: WindowBar, BarHeight and DrawBar each look up the menu and lay it out
 * again for a width, so their results agree only for equal widths. RedrawBar takes the place from
 * WindowBar and leaves the painting to DrawBar.
 */
#include "user/menu_bar.h"

#include "user/menu_font.h"
#include "user/menu_paint.h"
#include "user/menu_tracker.h"
#include "windows.h"

namespace orv::menu {

RECT BarGeometry::item_rect(std::size_t index) const {
    RECT r = layout.items.at(index);
    OffsetRect(&r, screen.left, screen.top);
    return r;
}

std::optional<BarGeometry> WindowBar(HWND window) {
    const HMENU handle = GetMenu(window);
    const Menu* menu = Find(handle);
    if (!menu || IsIconic(window) || (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) return std::nullopt;
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    BarGeometry bar;
    bar.menu = handle;
    bar.layout = LayoutBar(*menu, client.right, MenuFont::Get().metrics(), MenuFont::Get());
    // The bar grows upwards from the client origin: with that origin at y 100 and a layout 19
    // high, it covers 81 to 100.
    bar.screen = RECT{origin.x, origin.y - bar.layout.height, origin.x + client.right, origin.y};
    return bar;
}

int BarHeight(HWND window, int width) {
    const Menu* menu = Find(GetMenu(window));
    if (!menu || (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) return 0;
    return LayoutBar(*menu, width, MenuFont::Get().metrics(), MenuFont::Get()).height;
}

void DrawBar(HWND window, HDC hdc, const RECT& bar) {
    const Menu* menu = Find(GetMenu(window));
    if (!menu) return;
    const int width = bar.right - bar.left;
    const BarLayout layout = LayoutBar(*menu, width, MenuFont::Get().metrics(), MenuFont::Get());
    PaintBar(hdc, POINT{bar.left, bar.top}, width, *menu, layout, SelectedBarItem(window));
}

void RedrawBar(HWND window) {
    const auto bar = WindowBar(window);
    if (!bar || !IsWindowVisible(window)) return;
    RECT frame;
    GetWindowRect(window, &frame);
    RECT in_window = bar->screen;
    // A window DC has its origin at the window's top-left corner, so the screen rectangle is
    // shifted by the frame's position.
    OffsetRect(&in_window, -frame.left, -frame.top);
    const HDC hdc = GetWindowDC(window);
    DrawBar(window, hdc, in_window);
    ReleaseDC(window, hdc);
}

} // namespace orv::menu
