// The window's side of the menu layer: the table the menu code fills, and a window's menu bar.
#include "user/window_menu.h"

#include "user/frame.h"
#include "user/menus/menu_window.h"
#include "user/paint.h"
#include "user/window.h"

namespace orv::user {

MenuLayer& Menus() {
    static MenuLayer layer = [] {
        MenuLayer l;
        menu::ConnectMenuLayer(l);
        return l;
    }();
    return layer;
}

HMENU WindowMenu(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_CHILD) ? w->menu : 0;
}

bool SetWindowMenu(HWND hwnd, HMENU menu) {
    Window* w = Find(hwnd);
    if (!w || (w->style & WS_CHILD)) return false;
    w->menu = menu;
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}

void RedrawMenuBar(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    // The bar may have changed height (items added or wrapped): lay the frame out again.
    const RECT before = w->client;
    RECT rc = w->rect;
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    if (!(w = Find(hwnd))) return;
    if (!RectEqual(rc, before))
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    else
        PaintFrame(hwnd);
}

RECT MenuBarRect(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? MenuRect(*w) : RECT{0, 0, 0, 0};
}

RECT SystemMenuBoxRect(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? SysBoxRect(*w) : RECT{0, 0, 0, 0};
}

} // namespace orv::user
