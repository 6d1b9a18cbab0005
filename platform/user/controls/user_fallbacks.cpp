// Stand-ins for a few functions of the window manager's API that the controls need and that it does
// not define yet: the rectangle helpers and a CF_TEXT clipboard kept in the process. They are weak
// definitions, so the window manager's own (strong) ones replace them as soon as they exist, with no
// change here.
// FIXME: remove once USER defines all of them.
#include "windows.h"

#include <algorithm>
#include <cstring>
#include <string>

#define ORV_WEAK __attribute__((weak))

ORV_WEAK void InflateRect(LPRECT r, int dx, int dy) {
    if (!r) return;
    r->left -= dx;
    r->top -= dy;
    r->right += dx;
    r->bottom += dy;
}

ORV_WEAK void OffsetRect(LPRECT r, int dx, int dy) {
    if (!r) return;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
}

ORV_WEAK BOOL IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest || !a || !b) return FALSE;
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    if (r.left >= r.right || r.top >= r.bottom) {
        *dest = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dest = r;
    return TRUE;
}

ORV_WEAK BOOL PtInRect(LPCRECT r, POINT p) {
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

namespace {
struct Clipboard {
    HWND opener = 0; // the window that has it open, 0 when closed
    bool open = false;
    HANDLE text = 0; // the CF_TEXT block, owned by the clipboard
};
Clipboard& Board() {
    static Clipboard board;
    return board;
}
} // namespace

ORV_WEAK BOOL OpenClipboard(HWND hwnd) {
    if (Board().open) return FALSE;
    Board().open = true;
    Board().opener = hwnd;
    return TRUE;
}

ORV_WEAK BOOL CloseClipboard() {
    if (!Board().open) return FALSE;
    Board().open = false;
    Board().opener = 0;
    return TRUE;
}

ORV_WEAK BOOL EmptyClipboard() {
    if (!Board().open) return FALSE;
    if (Board().text) GlobalFree(Board().text);
    Board().text = 0;
    return TRUE;
}

ORV_WEAK HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!Board().open || format != CF_TEXT) return 0;
    if (Board().text && Board().text != data) GlobalFree(Board().text);
    Board().text = data;
    return data;
}

ORV_WEAK HANDLE GetClipboardData(UINT format) {
    if (!Board().open || format != CF_TEXT) return 0;
    return Board().text;
}
