// ShowWindow with every SW_ command, minimizing to an icon, maximizing and restoring.
#include "user/desktop.h"
#include "user/frame.h"
#include "user/paint.h"
#include "user/second_copy.h"
#include "user/window.h"
#include "user/window_manager.h"

#include <algorithm>

namespace orv::user {

namespace {

// Set when a maximized window is minimized, so that opening the icon maximizes it again.
bool RestoresToMaximized(const Window& w) {
    return w.restore_maximized;
}

// Changes the min/max state; answers the new window rectangle (parent coordinates) and the SWP flags.
UINT MinMaximize(HWND hwnd, int command, RECT& out) {
    // The window must exist, as ShowWindow has checked; w is used here without a test.
    Window* w = Find(hwnd);
    out = w->rect;
    const DWORD style = w->style;
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        // Already an icon: these two flags tell ShowWindow to leave place and size alone.
        if (style & WS_MINIMIZE) return SWP_NOSIZE | SWP_NOMOVE;
        w->restore_maximized = (style & WS_MAXIMIZE) != 0;
        // A maximized window keeps the normal_rect saved when it was maximized; saving its present
        // rectangle would lose the size to restore to.
        if (!w->restore_maximized) w->normal_rect = w->rect;
        w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        const POINT p = IconPlace(hwnd);
        const int icon = GetSystemMetrics(SM_CXICON);
        out = RECT{p.x, p.y, p.x + icon, p.y + icon};
        return SWP_FRAMECHANGED;
    }
    case SW_SHOWMAXIMIZED: {
        if ((style & WS_MAXIMIZE) && !(style & WS_MINIMIZE)) return SWP_NOSIZE | SWP_NOMOVE;
        // Saved from the normal state only: an icon's or a maximized window's rectangle is no
        // place to restore to.
        if (!(style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal_rect = w->rect;
        const MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
        // The WM_GETMINMAXINFO handler may have destroyed the window, so the old pointer must not
        // be used.
        if (!(w = Find(hwnd))) return SWP_NOSIZE | SWP_NOMOVE;
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        out = RECT{mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxPosition.x + mmi.ptMaxSize.x,
                   mmi.ptMaxPosition.y + mmi.ptMaxSize.y};
        return SWP_FRAMECHANGED;
    }
    default: { // restore
        if (!(style & (WS_MINIMIZE | WS_MAXIMIZE))) return SWP_NOSIZE | SWP_NOMOVE;
        if (style & WS_MINIMIZE) {
            // The window may refuse to be opened by answering 0 to WM_QUERYOPEN; it then stays an
            // icon.
            if (!Send(hwnd, WM_QUERYOPEN, 0, 0)) return SWP_NOSIZE | SWP_NOMOVE;
            if (!(w = Find(hwnd))) return SWP_NOSIZE | SWP_NOMOVE;
            // Still minimized as it maximizes, so that its place from before it was maximized is kept
            // rather than the icon's.
            if (RestoresToMaximized(*w)) return MinMaximize(hwnd, SW_SHOWMAXIMIZED, out);
        }
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        out = w->normal_rect;
        return SWP_FRAMECHANGED;
    }
    }
}

// Tells owned windows that their owner closes or opens, with the codes ShowWithOwner acts on.
// Opening reaches only those marked hidden_with_owner, so a window that was hidden for another
// reason stays hidden.
void TellOwned(HWND owner, bool opening) {
    for (HWND top : TopLevelWindows()) {
        Window* t = Find(top);
        if (!t || t->owner != owner) continue;
        if (opening ? t->hidden_with_owner : (t->style & WS_VISIBLE) != 0)
            Send(top, WM_SHOWWINDOW, opening ? TRUE : FALSE, opening ? SW_PARENTOPENING : SW_PARENTCLOSING);
    }
}

} // namespace

// Acts only on the two owner codes. ShowWindow sends WM_SHOWWINDOW with 0 as the reason, which
// matches neither branch, so nothing is hidden or shown twice.
void ShowWithOwner(HWND hwnd, WPARAM show, LPARAM why) {
    Window* w = Find(hwnd);
    if (!w) return;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (why == SW_PARENTCLOSING && !show && (w->style & WS_VISIBLE)) {
        w->hidden_with_owner = true;
        SetWindowPosInternal(hwnd, 0, 0, 0, 0, 0, keep | SWP_HIDEWINDOW);
    } else if (why == SW_PARENTOPENING && show && w->hidden_with_owner) {
        w->hidden_with_owner = false;
        SetWindowPosInternal(hwnd, 0, 0, 0, 0, 0, keep | SWP_SHOWWINDOW);
    }
}

// A maximized window's frame hangs outside its area, leaving the client side to fill it. With a
// border of 4 on a 640 by 480 screen, the position is -4,-4 and the size 648 by 488. A child fills
// its parent's client area instead, though its largest tracking size still comes from the screen.
MINMAXINFO DefaultMinMaxInfo(HWND hwnd) {
    Window* w = Find(hwnd);
    MINMAXINFO mmi{};
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (w && (w->style & WS_CHILD))
        if (Window* p = Find(w->parent))
            area = RECT{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    // The border is that of the normal state, whatever state the window is in now.
    const int b = w ? BorderOf(w->style & ~(WS_MINIMIZE | WS_MAXIMIZE), w->ex_style) : 0;
    mmi.ptMaxSize = POINT{area.right - area.left + 2 * b, area.bottom - area.top + 2 * b};
    mmi.ptMaxPosition = POINT{area.left - b, area.top - b};
    mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mmi.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXSCREEN) + 2 * b, GetSystemMetrics(SM_CYSCREEN) + 2 * b};
    return mmi;
}

// The defaults go in first, so a window that leaves the structure alone gets them. The message is
// sent, not posted, because it carries a pointer to a local variable. Its handler may destroy the
// window: look hwnd up again afterwards.
MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
    MINMAXINFO mmi = DefaultMinMaxInfo(hwnd);
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

void ClampToMinMax(HWND hwnd, WINDOWPOS& pos) {
    Window* w = Find(hwnd);
    // Icons and maximized windows have sizes of their own, which the tracking limits must not
    // change.
    if (!w || (pos.flags & SWP_NOSIZE) || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
    // Popups and children without a sizing frame may have any size; an overlapped window is held
    // to the limits even without one.
    if (!(w->style & WS_THICKFRAME) && (w->style & (WS_POPUP | WS_CHILD))) return;
    const MINMAXINFO mmi = QueryMinMaxInfo(hwnd);
    // A window may answer a maximum below its minimum, and std::clamp needs ordered bounds. The
    // minimum then wins: with 100 and 80, cx becomes 100.
    pos.cx = std::clamp(pos.cx, static_cast<int>(mmi.ptMinTrackSize.x),
                        std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    pos.cy = std::clamp(pos.cy, static_cast<int>(mmi.ptMinTrackSize.y),
                        std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
}

} // namespace orv::user

using namespace orv::user;

// Answers whether the window was visible before, not whether the call succeeded. The messages sent
// on the way can destroy the window, hence the repeated Find: w is stale after each of them.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = Find(hwnd);
    if (!w || hwnd == Desktop()) return FALSE;
    if (ForwardShow(hwnd, command)) return TRUE;
    const bool was_visible = (w->style & WS_VISIBLE) != 0;
    const bool child = (w->style & WS_CHILD) != 0;
    // An icon's title lies on the desktop beside the window: it goes or comes with the icon.
    const bool iconic_before = (w->style & WS_MINIMIZE) != 0;
    // Taken before the state changes, as it is needed below to repaint where the title was.
    const RECT title_before = IconTitleRect(hwnd);
    UINT flags = SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
    bool show = true;
    RECT r = w->rect;
    switch (command) {
    case SW_HIDE:
        if (!was_visible) return FALSE;
        show = false;
        flags |= SWP_HIDEWINDOW | SWP_NOACTIVATE;
        break;
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMAXIMIZED:
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE: {
        const int state = (command == SW_SHOWNOACTIVATE) ? SW_RESTORE : command;
        const UINT f = MinMaximize(hwnd, state, r);
        // Place and size are applied only when MinMaximize gave a new rectangle; otherwise r is
        // still the old one.
        if (!(f & SWP_NOSIZE)) flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
        flags |= (f & SWP_FRAMECHANGED) | SWP_SHOWWINDOW;
        if (command == SW_SHOWMINNOACTIVE || command == SW_MINIMIZE || command == SW_SHOWNOACTIVATE)
            flags |= SWP_NOACTIVATE;
        // The commands that activate also raise the window; for the others SWP_NOZORDER stays and
        // HWND_TOP below has no effect.
        if (command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE && command != SW_SHOWNOACTIVATE)
            flags &= ~SWP_NOZORDER;
        break;
    }
    case SW_SHOWNA: flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE; break;
    case SW_SHOW:
    default:
        flags |= SWP_SHOWWINDOW;
        flags &= ~SWP_NOZORDER;
        break;
    }
    if (!(w = Find(hwnd))) return FALSE;
    // Sent only on a real change: showing a visible window again sends no WM_SHOWWINDOW.
    if (show != was_visible) {
        Send(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!(w = Find(hwnd))) return FALSE;
    }
    State& s = GetState();
    const bool active_before = s.active == hwnd;
    // The focus must not stay inside a hidden child, so it goes to the parent before the child
    // disappears.
    if (!show && child && s.focus && IsDescendant(hwnd, s.focus))
        SetFocus(w->parent == Desktop() ? 0 : w->parent);
    // A child is neither activated nor raised, even by SW_SHOW, which cleared SWP_NOZORDER above.
    if (child) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    SetWindowPosInternal(hwnd, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
    if (!(w = Find(hwnd))) return was_visible;

    const bool minimizing =
        command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE || command == SW_SHOWMINIMIZED;
    if (iconic_before || (w->style & WS_MINIMIZE)) {
        if (iconic_before) InvalidateIconTitle(title_before);
        InvalidateIconTitle(IconTitleRect(hwnd));
    }
    // Owned windows go away while their owner is an icon, and come back with it.
    if (!child && !iconic_before && IsIconic(hwnd)) TellOwned(hwnd, false);
    if (!child && iconic_before && !IsIconic(hwnd)) TellOwned(hwnd, true);
    if (!(w = Find(hwnd))) return was_visible;
    bool handed_on = false;
    // Only hiding and SW_MINIMIZE pass the activation on. After SW_SHOWMINIMIZED the icon may stay
    // active, which the next test deals with.
    if (!child && active_before && (!show || command == SW_MINIMIZE))
        handed_on = ActivateOtherWindow(hwnd, show);
    if (!handed_on && !child && minimizing && s.active == hwnd && s.focus && IsDescendant(hwnd, s.focus))
        SetFocus(0); // an active icon has no focus; keys come to it as WM_SYSKEY... messages
    else if (!child && iconic_before && !IsIconic(hwnd) && s.active == hwnd &&
             (!s.focus || TopLevelOf(s.focus) != hwnd))
        SetFocus(hwnd); // an active icon restored takes the focus back
    if (!(w = Find(hwnd))) return was_visible;
    if (w->need_size && show) {
        // Cleared before sending, so that a handler calling ShowWindow again does not get the pair
        // twice.
        w->need_size = false;
        Send(hwnd, WM_SIZE, SizeType(hwnd),
             MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                        static_cast<WORD>(w->client.bottom - w->client.top)));
        // The WM_SIZE handler may have destroyed the window.
        if ((w = Find(hwnd)))
            Send(hwnd, WM_MOVE, 0,
                 MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
    }
    return was_visible;
}

// Minimizes, and destroys nothing. ShowWindow's answer is dropped: the result is TRUE even for a
// handle that names no window.
BOOL CloseWindow(HWND hwnd) {
    return ShowWindow(hwnd, SW_MINIMIZE), TRUE;
}
BOOL OpenIcon(HWND hwnd) {
    return ShowWindow(hwnd, SW_SHOWNORMAL), TRUE;
}

// FALSE for a window that is gone, so ShowWindow can ask it straight after sending messages.
BOOL IsIconic(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

// FALSE for an icon that will restore to maximized, since minimizing clears WS_MAXIMIZE and keeps
// that fact in restore_maximized.
BOOL IsZoomed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    return ReallyVisible(hwnd) ? TRUE : FALSE;
}
