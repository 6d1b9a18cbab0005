// Where the frame's scroll bars lie.
#include "user/window_scrollbars.h"

#include "user/frame.h"
#include "user/window.h"

namespace orv::user {

RECT ScrollBarRect(HWND hwnd, int bar) {
    Window* w = Find(hwnd);
    if (!w) return RECT{0, 0, 0, 0};
    const FrameLayout f = LayoutFrame(*w, w->rect.right - w->rect.left);
    // Subtracting the window's corner makes the client area window-relative: a client left of 104
    // in a window at 100 becomes 4.
    const RECT c = RectOffset(w->client, -w->rect.left, -w->rect.top);
    // The bar sits just outside the client's right edge and spans only the client's height.
    if (bar == kScrollVert && f.vscroll) return RECT{c.right, c.top, c.right + f.vscroll, c.bottom};
    if (bar == kScrollHorz && f.hscroll) return RECT{c.left, c.bottom, c.right, c.bottom + f.hscroll};
    return RECT{0, 0, 0, 0};
}

void RedrawFrame(HWND hwnd) {
    PaintFrame(hwnd);
}

} // namespace orv::user
