// Update regions and WM_PAINT. Invalid areas collect per window in client coordinates; WM_PAINT is
// made for a window with a non-empty one when the queue has nothing else, parents before children,
// and frames marked for repainting hear WM_NCPAINT on the way. BeginPaint hands out a DC clipped to
// the visible part of the update region and sends WM_ERASEBKGND first when the invalidation asked
// for erasing.
#include "user/paint.h"

#include "user/caret.h"
#include "user/frame.h"
#include "user/queue.h"
#include "user/window_dc.h"
#include "user/window_surface.h"
#include "wingdi.h"

#include <algorithm>
#include <cstring>

namespace orv::user {

namespace {

void MarkArea(HWND hwnd, const RECT& screen) {
    Window* w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE) || !w->redraw) return;
    const RECT wr = ScreenWindowRect(hwnd);
    const RECT hit = RectIntersection(wr, screen);
    if (RectEmpty(hit)) return;
    const RECT cr = ScreenClientRect(hwnd);
    const RECT in_client = RectIntersection(cr, hit);
    if (!RectEmpty(in_client)) {
        w->update.unite(RectOffset(in_client, -cr.left, -cr.top));
        w->erase_pending = true;
    }
    Region frame(hit);
    frame.subtract(cr);
    if (!frame.empty()) w->frame_pending = true;
    const std::vector<HWND> children = w->children;
    for (HWND c : children)
        MarkArea(c, screen);
}

void ClearUpdate(Window& w) {
    w.update.clear();
    w.erase_pending = false;
}

// Depth first, parents before children. Frames marked for repainting are painted on the way.
HWND ScanForPaint(HWND hwnd, HWND filter) {
    Window* w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE)) return 0;
    if (w->frame_pending && hwnd != Desktop()) {
        w->frame_pending = false;
        Send(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = Find(hwnd))) return 0;
    }
    if ((w->style & WS_MINIMIZE) && hwnd != Desktop() && w->cls->icon) {
        // An icon with a class icon is drawn whole by the frame code; one without is the program's to
        // paint, as its client area, as in Windows.
        if (!w->update.empty()) {
            ClearUpdate(*w);
            Send(hwnd, WM_NCPAINT, 1, 0);
        }
        return 0;
    }
    if (!w->update.empty() && w->redraw && (!filter || filter == hwnd)) return hwnd;
    const std::vector<HWND> children = w->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (HWND found = ScanForPaint(*it, filter)) return found;
    return 0;
}

void InvalidateClient(HWND hwnd, const RECT* rect, bool erase, bool children) {
    Window* w = Find(hwnd);
    if (!w || !ReallyVisible(hwnd) || !w->redraw) return;
    const RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    const RECT r = rect ? RectIntersection(*rect, client) : client;
    if (RectEmpty(r)) return;
    w->update.unite(r);
    if (erase) w->erase_pending = true;
    // Without WS_CLIPCHILDREN the parent paints over its children, so they must paint again there.
    if (!children || (w->style & WS_CLIPCHILDREN)) return;
    const RECT screen = RectOffset(r, ScreenClientRect(hwnd).left, ScreenClientRect(hwnd).top);
    for (HWND c : std::vector<HWND>(w->children))
        MarkArea(c, screen);
}

} // namespace

void InvalidateScreenArea(const RECT& screen, HWND top) {
    if (RectEmpty(screen)) return;
    if (top && SeparatePictures()) {
        MarkArea(top, screen);
        return;
    }
    MarkArea(Desktop(), screen);
    NoteScreenChanged(screen);
}

void InvalidateFrame(HWND hwnd) {
    if (Window* w = Find(hwnd)) w->frame_pending = true;
}

void InvalidateWhole(HWND hwnd, bool children) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->frame_pending = true;
    InvalidateClient(hwnd, nullptr, true, false);
    if (!children) return;
    for (HWND c : std::vector<HWND>(w->children))
        InvalidateWhole(c, true);
}

HWND FindWindowToPaint(HWND filter) {
    return ScanForPaint(Desktop(), filter);
}

Region VisibleRegion(HWND hwnd, bool client, bool clip_children) {
    Region region;
    Window* w = Find(hwnd);
    if (!w || !ReallyVisible(hwnd)) return region;
    region.unite(client ? ScreenClientRect(hwnd) : ScreenWindowRect(hwnd));
    // Each level: inside the parent's client area, and under no sibling above (for top-level windows
    // always; for children when they have WS_CLIPSIBLINGS).
    for (Window* level = w; level && level->hwnd != Desktop(); level = Find(level->parent)) {
        Window* parent = Find(level->parent);
        if (!parent) break;
        if (parent->hwnd != Desktop()) region.intersect(ScreenClientRect(parent->hwnd));
        // Top-level windows with pictures of their own (native windows) cover nothing of each other.
        const bool clip_siblings =
            IsTopLevel(*level) ? !SeparatePictures() : (level->style & WS_CLIPSIBLINGS) != 0;
        if (clip_siblings) {
            for (HWND sib : parent->children) {
                if (sib == level->hwnd) break;
                Window* s = Find(sib);
                if (s && (s->style & WS_VISIBLE)) region.subtract(ScreenWindowRect(sib));
            }
        }
    }
    if (clip_children || (w->style & WS_CLIPCHILDREN)) {
        for (HWND c : w->children) {
            Window* cw = Find(c);
            if (cw && (cw->style & WS_VISIBLE)) region.subtract(ScreenWindowRect(c));
        }
    }
    return region;
}

} // namespace orv::user

using namespace orv::user;

void InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    if (!hwnd) {
        InvalidateScreenArea(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        return;
    }
    InvalidateClient(hwnd, rect, erase != 0, true);
}

void ValidateRect(HWND hwnd, LPCRECT rect) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (!rect) {
        ClearUpdate(*w);
        return;
    }
    w->update.subtract(*rect);
    if (w->update.empty()) w->erase_pending = false;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    if (rect) *rect = w->update.bounds();
    return w->update.empty() ? FALSE : TRUE;
}

void UpdateWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !ReallyVisible(hwnd)) return;
    if (w->frame_pending) {
        w->frame_pending = false;
        Send(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = Find(hwnd))) return;
    }
    if (!w->update.empty() && w->redraw) Send(hwnd, WM_PAINT, 0, 0);
    if (!(w = Find(hwnd))) return;
    for (HWND c : std::vector<HWND>(w->children))
        UpdateWindow(c);
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    Window* w = Find(hwnd);
    if (!w || !paint) return 0;
    std::memset(paint, 0, sizeof *paint);
    if (w->frame_pending) {
        w->frame_pending = false;
        Send(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = Find(hwnd))) return 0;
    }
    HideCaretWhilePainting(hwnd);
    Region area = w->update;
    const bool erase = w->erase_pending;
    ClearUpdate(*w);
    const RECT cr = ScreenClientRect(hwnd);
    area.offset(cr.left, cr.top);
    Region visible = VisibleRegion(hwnd, true, false);
    visible.intersect(area);
    const RECT drawn = visible.bounds();
    const HDC hdc = MakeWindowDC(hwnd, POINT{cr.left, cr.top}, visible);
    paint->hdc = hdc;
    paint->rcPaint = RectOffset(area.bounds(), -cr.left, -cr.top);
    paint->fErase = FALSE;
    if (erase)
        paint->fErase = Send(hwnd, IsIconic(hwnd) ? WM_ICONERASEBKGND : WM_ERASEBKGND, hdc, 0) ? FALSE : TRUE;
    NoteDrawn(hwnd, drawn);
    return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) FreeWindowDC(paint->hdc);
    ShowCaretAfterPainting(hwnd);
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) hwnd = Desktop();
    Window* w = Find(hwnd);
    if (!w) return 0;
    const RECT cr = ScreenClientRect(hwnd);
    const Region visible = VisibleRegion(hwnd, true, false);
    NoteDrawn(hwnd, visible.bounds());
    return MakeWindowDC(hwnd, POINT{cr.left, cr.top}, visible);
}

HDC GetWindowDC(HWND hwnd) {
    if (!hwnd) hwnd = Desktop();
    Window* w = Find(hwnd);
    if (!w) return 0;
    const RECT wr = ScreenWindowRect(hwnd);
    const Region visible = VisibleRegion(hwnd, false, false);
    NoteDrawn(hwnd, visible.bounds());
    return MakeWindowDC(hwnd, POINT{wr.left, wr.top}, visible);
}

int ReleaseDC(HWND, HDC hdc) {
    if (!hdc) return 0;
    FreeWindowDC(hdc);
    return 1;
}

// A region invalidates its bounding box: a little more than it covers, never less.
void InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    RECT box;
    if (!region || GetRgnBox(region, &box) == 0) {
        InvalidateRect(hwnd, nullptr, erase);
        return;
    }
    InvalidateRect(hwnd, &box, erase);
}

void ValidateRgn(HWND hwnd, HRGN region) {
    RECT box;
    if (!region) {
        ValidateRect(hwnd, nullptr);
        return;
    }
    // Only what the region surely covers may be taken out: without its shape, nothing but a plain box.
    if (GetRgnBox(region, &box) == SIMPLEREGION) ValidateRect(hwnd, &box);
}

// Without copying bits, scrolling repaints the area that moved. Scrolling the whole client area moves
// the children with it, as in Windows.
void ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (!scroll) {
        for (HWND c : std::vector<HWND>(w->children)) {
            RECT r;
            GetWindowRect(c, &r);
            POINT p{r.left, r.top};
            ScreenToClient(hwnd, &p);
            SetWindowPos(c, 0, p.x + dx, p.y + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    InvalidateRect(hwnd, scroll, TRUE);
}
