/*
 * Supplies the class and procedure of the window under all others, and works out where minimized
 * windows and their titles lie. The class is built once and shared; its procedure answers
 * painting, hit testing and closing itself and leaves the rest to DefWindowProc. IconPlace records
 * the chosen slot in the window, which keeps it for next time and lets siblings see it as taken.
 * Title areas follow from the icon's screen rectangle.
 */
#include "user/desktop.h"

#include "user/paint.h"
#include "user/window_surface.h"

namespace orv::user {

namespace {

LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_ERASEBKGND: return PaintDesktopBackground(hwnd, reinterpret_cast<HDC>(wparam));
    case WM_PAINT: PaintDesktop(hwnd); return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_CLOSE: return 0; // the desktop is never closed
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}

} // namespace

std::shared_ptr<WindowClass> DesktopClass() {
    static auto cls = [] {
        auto c = std::make_shared<WindowClass>();
        c->name = "#32769";
        c->atom = 32769;
        c->proc = DesktopProc;
        c->background = static_cast<HBRUSH>(COLOR_BACKGROUND + 1);
        c->system = true;
        return c;
    }();
    return cls;
}

POINT IconPlace(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return POINT{0, 0};
    // A negative x means no place has been chosen yet.
    if (w->icon_pos.x >= 0) return w->icon_pos;
    Window* parent = Find(w->parent);
    const int area_w = parent ? parent->client.right - parent->client.left : GetSystemMetrics(SM_CXSCREEN);
    const int area_h = parent ? parent->client.bottom - parent->client.top : GetSystemMetrics(SM_CYSCREEN);
    const int sx = GetSystemMetrics(SM_CXICONSPACING), sy = GetSystemMetrics(SM_CYICONSPACING);
    const int icon = GetSystemMetrics(SM_CXICON);
    // At least one column, since a parent narrower than one slot would otherwise cause a division
    // by zero below.
    const int per_row = std::max(1, area_w / sx);
    // Slots fill the bottom row from the left, then the row above it.
    for (int slot = 0;; ++slot) {
        // With 75-pixel spacing, 32-pixel icons and a 640 by 480 area there are 8 slots a row:
        // slot 0 is at (21, 415), slot 8 above it at (21, 340).
        const POINT p{(slot % per_row) * sx + (sx - icon) / 2,
                      area_h - (slot / per_row + 1) * sy + (sy - icon) / 4};
        bool taken = false;
        for (HWND sib : parent ? parent->children : std::vector<HWND>{}) {
            Window* s = Find(sib);
            if (s && s != w && (s->style & WS_MINIMIZE) && s->icon_pos.x == p.x && s->icon_pos.y == p.y)
                taken = true;
        }
        // The limit ends the search in a crowded parent; the icon may then share a place.
        if (!taken || slot > 1000) {
            w->icon_pos = p;
            return p;
        }
    }
}

RECT IconTitleRect(HWND hwnd) {
    return IconTitleRectAt(ScreenWindowRect(hwnd));
}

void InvalidateIconTitle(const RECT& title) {
    if (!SeparatePictures()) InvalidateScreenArea(title);
}

// Centred under the icon and one slot wide: for an icon from x 21 to 53 and a spacing of 75, the
// title runs from 0 to 74.
RECT IconTitleRectAt(const RECT& r) {
    const int sx = GetSystemMetrics(SM_CXICONSPACING);
    const int cx = (r.left + r.right) / 2;
    return RECT{cx - sx / 2, r.bottom + 2, cx + sx / 2, r.bottom + 2 + 16};
}

} // namespace orv::user
