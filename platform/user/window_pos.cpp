// SetWindowPos and what sits on it: MoveWindow, BringWindowToTop, z-order. The messages come in
// Windows' order: WM_WINDOWPOSCHANGING, WM_NCCALCSIZE when the size or frame changes, the activation
// of a top-level window being shown, WM_WINDOWPOSCHANGED (whose default handling sends WM_MOVE and
// WM_SIZE).
#include "user/desktop.h"
#include "user/frame.h"
#include "user/paint.h"
#include "user/second_copy.h"
#include "user/window.h"
#include "user/window_manager.h"
#include "user/window_surface.h"

#include <algorithm>

namespace orv::user {

namespace {

// Moves hwnd within its parent's z-order, below `after` (HWND_TOP, HWND_BOTTOM or a sibling).
void Reorder(HWND hwnd, HWND after) {
    Window* w = Find(hwnd);
    Window* p = w ? Find(w->parent) : nullptr;
    if (!p) return;
    auto& sib = p->children;
    std::erase(sib, hwnd);
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        sib.insert(sib.begin(), hwnd);
    } else if (after == HWND_BOTTOM) {
        sib.push_back(hwnd);
    } else {
        auto it = std::find(sib.begin(), sib.end(), after);
        sib.insert(it == sib.end() ? sib.begin() : it + 1, hwnd);
    }
}

// Owned windows stay above their owner: after the owner moved up, lift them over it, in their order.
void LiftOwned(HWND owner) {
    Window* d = Find(Desktop());
    std::vector<HWND> owned;
    for (HWND h : d->children)
        if (Window* t = Find(h); t && t->owner == owner) owned.push_back(h);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        auto& sib = d->children;
        std::erase(sib, *it);
        auto pos = std::find(sib.begin(), sib.end(), owner);
        sib.insert(pos, *it);
        LiftOwned(*it);
    }
}

} // namespace

WPARAM SizeType(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return SIZE_RESTORED;
    if (w->style & WS_MINIMIZE) return SIZE_MINIMIZED;
    if (w->style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void SendMoveAndSize(HWND hwnd, const WINDOWPOS& pos) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (!(pos.flags & SWP_NOMOVE))
        Send(hwnd, WM_MOVE, 0,
             MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
    if (!(w = Find(hwnd))) return;
    if (!(pos.flags & SWP_NOSIZE))
        Send(hwnd, WM_SIZE, SizeType(hwnd),
             MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                        static_cast<WORD>(w->client.bottom - w->client.top)));
}

BOOL SetWindowPosInternal(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (!w || hwnd == Desktop()) return FALSE;
    const bool child = (w->style & WS_CHILD) != 0;
    const bool was_visible = (w->style & WS_VISIBLE) != 0;
    if (child) flags |= SWP_NOACTIVATE;
    if ((flags & SWP_SHOWWINDOW) && was_visible) flags &= ~SWP_SHOWWINDOW;
    if ((flags & SWP_HIDEWINDOW) && !was_visible) flags &= ~SWP_HIDEWINDOW;
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;

    WINDOWPOS pos{hwnd, after, Coordinate16(x), Coordinate16(y), Coordinate16(cx), Coordinate16(cy), flags};
    Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = Find(hwnd))) return FALSE;
    flags = pos.flags;
    pos.x = Coordinate16(pos.x);
    pos.y = Coordinate16(pos.y);
    pos.cx = Coordinate16(pos.cx);
    pos.cy = Coordinate16(pos.cy);

    const RECT old_rect = w->rect, old_client = w->client;
    const RECT old_screen = ScreenWindowRect(hwnd);
    RECT nr = old_rect;
    if (!(flags & SWP_NOMOVE)) nr = RectOffset(nr, pos.x - nr.left, pos.y - nr.top);
    if (!(flags & SWP_NOSIZE)) {
        nr.right = nr.left + std::max(0, pos.cx);
        nr.bottom = nr.top + std::max(0, pos.cy);
    }
    const bool sized = (nr.right - nr.left) != (old_rect.right - old_rect.left) ||
                       (nr.bottom - nr.top) != (old_rect.bottom - old_rect.top);
    RECT nc;
    if (sized || (flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS params{{nr, old_rect, old_client}, &pos};
        Send(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        if (!(w = Find(hwnd))) return FALSE;
        nc = params.rgrc[0];
    } else {
        nc = RectOffset(old_client, nr.left - old_rect.left, nr.top - old_rect.top);
    }
    const bool client_moved = nc.left != old_client.left || nc.top != old_client.top;
    const bool client_sized = (nc.right - nc.left) != (old_client.right - old_client.left) ||
                              (nc.bottom - nc.top) != (old_client.bottom - old_client.top);
    w->rect = nr;
    w->client = nc;
    if (!(flags & SWP_NOZORDER)) {
        Reorder(hwnd, pos.hwndInsertAfter);
        if (!child && !(flags & SWP_NOOWNERZORDER)) LiftOwned(hwnd);
    }
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;

    if (!(flags & SWP_NOREDRAW)) {
        const bool visible_now = ReallyVisible(hwnd);
        // A top-level window with a picture of its own (native windows) uncovers nothing of the others
        // where it was, and moving or restacking it leaves its picture as it is.
        const bool own_picture = !child && SeparatePictures();
        const HWND top = TopLevelOf(hwnd);
        if (was_visible && ReallyVisible(w->parent) && !own_picture) InvalidateScreenArea(old_screen, top);
        if ((w->style & WS_MINIMIZE) && !(flags & SWP_NOMOVE)) {
            InvalidateIconTitle(IconTitleRectAt(old_screen)); // the title moves with its icon
            InvalidateIconTitle(IconTitleRect(hwnd));
        }
        if (visible_now) {
            const bool reframed = (flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) || sized;
            const bool client_shifted = nc.left - nr.left != old_client.left - old_rect.left ||
                                        nc.top - nr.top != old_client.top - old_rect.top;
            const bool redraw_all =
                own_picture ? reframed || client_shifted
                            : reframed || client_moved || !(flags & SWP_NOMOVE) || !(flags & SWP_NOZORDER);
            if (redraw_all) InvalidateScreenArea(ScreenWindowRect(hwnd), top);
        }
    }

    if (!child && !(flags & SWP_NOACTIVATE) && (w->style & WS_VISIBLE))
        ActivateWindow(hwnd, WA_ACTIVE, false);

    // Report what actually changed of the client area, as Windows' NOCLIENTMOVE/NOCLIENTSIZE do.
    pos.flags = flags;
    if (!client_moved) pos.flags |= SWP_NOMOVE;
    if (!client_sized) pos.flags |= SWP_NOSIZE;
    pos.x = nr.left;
    pos.y = nr.top;
    pos.cx = nr.right - nr.left;
    pos.cy = nr.bottom - nr.top;
    Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if (flags & SWP_HIDEWINDOW) {
        // What is hidden can keep neither the focus nor activation.
        State& s = GetState();
        if (child && s.focus && IsDescendant(hwnd, s.focus)) SetFocus(IsWindow(hwnd) ? GetParent(hwnd) : 0);
        if (!child && s.active == hwnd && !(flags & SWP_NOACTIVATE)) ActivateOtherWindow(hwnd);
    }
    return TRUE;
}

} // namespace orv::user

using namespace orv::user;

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
    return SetWindowPosInternal(hwnd, insert_after, x, y, cx, cy, flags);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, 0, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    if (ForwardActivate(hwnd)) return TRUE;
    if (!(w->style & WS_CHILD)) {
        ActivateWindow(hwnd, WA_ACTIVE, true);
        return TRUE;
    }
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void GetWindowRect(HWND hwnd, LPRECT rect) {
    if (rect) *rect = ScreenWindowRect(hwnd);
}

void GetClientRect(HWND hwnd, LPRECT rect) {
    if (!rect) return;
    Window* w = Find(hwnd);
    *rect =
        w ? RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top} : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, LPPOINT point) {
    if (!point || !Find(hwnd)) return;
    const POINT o = ClientOrigin(hwnd);
    point->x += o.x;
    point->y += o.y;
}

void ScreenToClient(HWND hwnd, LPPOINT point) {
    if (!point || !Find(hwnd)) return;
    const POINT o = ClientOrigin(hwnd);
    point->x -= o.x;
    point->y -= o.y;
}

void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    if (!points) return;
    const POINT a = from ? ClientOrigin(from) : POINT{0, 0};
    const POINT b = to ? ClientOrigin(to) : POINT{0, 0};
    for (UINT i = 0; i < count; ++i) {
        points[i].x += a.x - b.x;
        points[i].y += a.y - b.y;
    }
}

namespace orv::user {

// The deepest visible, enabled window under a screen point, asking each WM_NCHITTEST so that a window
// answering HTTRANSPARENT lets the point through to the one below. A disabled child gives the point to
// its parent; a disabled top-level window is still found (it answers the click with a beep).
HWND WindowAt(POINT screen, int* hit, HWND within) {
    HWND found = 0;
    int code = HTNOWHERE;
    std::vector<HWND> layer = within ? std::vector<HWND>{within} : TopLevelWindows();
    // A minimized window with a picture of its own (native windows) is in the desktop's taskbar.
    const bool icons_shown = !SeparatePictures();
    for (;;) {
        HWND next = 0;
        for (HWND h : layer) {
            Window* w = Find(h);
            if (!w || !(w->style & WS_VISIBLE)) continue;
            if (!icons_shown && (w->style & WS_MINIMIZE) && IsTopLevel(*w)) continue;
            if (!RectContains(ScreenWindowRect(h), screen)) continue;
            if ((w->style & WS_CHILD) && (w->style & WS_DISABLED)) continue;
            const int c = static_cast<int>(static_cast<std::int16_t>(Send(
                h, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)))));
            if (c == HTTRANSPARENT) continue;
            next = h;
            code = c;
            break;
        }
        if (!next) break;
        found = next;
        Window* w = Find(next);
        // A disabled top-level window keeps the point: its children get no input while it is disabled.
        if (!w || code != HTCLIENT || !RectContains(ScreenClientRect(next), screen) ||
            (w->style & (WS_MINIMIZE | WS_DISABLED)))
            break;
        layer = w->children;
    }
    if (hit) *hit = found ? code : HTNOWHERE;
    return found;
}

} // namespace orv::user

HWND WindowFromPoint(POINT point) {
    const HWND h = WindowAt(point, nullptr);
    return h ? h : Desktop();
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* p = Find(parent);
    if (!p) return 0;
    POINT s = point;
    ClientToScreen(parent, &s);
    if (!RectContains(ScreenWindowRect(parent), s)) return 0;
    for (HWND c : p->children)
        if (RectContains(ScreenWindowRect(c), s)) return c; // hidden and disabled children count too
    return parent;
}
