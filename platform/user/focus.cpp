// Keyboard focus, activation and enabling.
//
// Activation, in Windows' order: the old active window hears WM_NCACTIVATE(FALSE) and
// WM_ACTIVATE(WA_INACTIVE); the new one is brought to the top; WM_ACTIVATEAPP goes to the top-level
// windows when the task gains or loses activation; the new one hears WM_NCACTIVATE(TRUE) and
// WM_ACTIVATE(WA_ACTIVE or WA_CLICKACTIVE), whose default handling gives it the focus; if the focus is
// then still outside it, the system moves the focus in (not for a minimized window, which has none).
#include "user/second_copy.h"
#include "user/window.h"
#include "user/window_manager.h"

#include <algorithm>

namespace orv::user {

namespace {

// The handle can outlive its window, so GetSysModalWindow looks it up again on each call.
HWND g_sys_modal = 0;

// Builds the lParam of WM_ACTIVATE: the other window in the low word, and in the high word whether
// the receiving window is minimized.
LPARAM ActivateParam(HWND other, HWND self) {
    return MAKELPARAM(other, IsIconic(self) ? 1 : 0);
}

void SendActivateApp(bool active) {
    for (HWND top : TopLevelWindows())
        Send(top, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

// Rules out the window being left, whatever lies inside it and the windows it directly owns,
// besides hidden, disabled and dying ones.
bool CanActivate(HWND h, HWND leaving) {
    Window* w = Find(h);
    return w && h != leaving && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !w->destroying &&
           !IsDescendant(leaving, h) && w->owner != leaving;
}

} // namespace

// Each Send runs a window procedure that may destroy windows or activate another one, so handles
// are looked up again and s.active is compared with hwnd before the work goes on. A child handle
// stands for its top-level window; 0 deactivates.
void ActivateWindow(HWND hwnd, WPARAM how, bool to_top) {
    State& s = GetState();
    if (hwnd && !Find(hwnd)) return;
    if (hwnd) hwnd = TopLevelOf(hwnd);
    // Activating the active window sends no activation messages; at most it raises the window.
    if (hwnd == s.active) {
        if (hwnd && to_top)
            SetWindowPosInternal(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    const HWND prev = s.active;
    if (prev && Find(prev)) {
        Send(prev, WM_NCACTIVATE, FALSE, 0);
        Send(prev, WM_ACTIVATE, WA_INACTIVE, ActivateParam(hwnd, prev));
    }
    // Set after the old window has heard its messages and before the new one hears any, so a
    // nested activation from here on shows up as s.active != hwnd.
    s.active = hwnd;
    if (!hwnd) {
        if (prev) SendActivateApp(false);
        if (s.focus) SetFocus(0);
        return;
    }
    if (to_top) SetWindowPosInternal(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Only a change from no active window to one counts as the task gaining activation; a switch
    // between two of its windows sends no WM_ACTIVATEAPP.
    if (!prev) SendActivateApp(true);
    if (s.active != hwnd || !Find(hwnd)) return; // activation moved on meanwhile
    // The owner remembers its most recently active pop-up (GetLastActivePopup).
    if (Window* w = Find(hwnd); w && w->owner)
        if (Window* o = Find(w->owner)) o->last_active_popup = hwnd;
    Send(hwnd, WM_NCACTIVATE, TRUE, 0);
    Send(hwnd, WM_ACTIVATE, how, ActivateParam(prev, hwnd));
    if (s.active != hwnd || !Find(hwnd)) return;
    if (IsIconic(hwnd)) {
        if (s.focus) SetFocus(0);
    } else if (!s.focus || TopLevelOf(s.focus) != hwnd) {
        // hwnd is already s.active here, so SetFocus moves the focus without calling
        // ActivateWindow again.
        SetFocus(hwnd);
    }
}

// Prefers the owner of the window being left, unless it is minimized, then takes the first fit
// window in TopLevelWindows order. When none fits, keep_if_none leaves activation as it is and
// returns false; otherwise ActivateWindow(0) clears it and the result is still true.
bool ActivateOtherWindow(HWND leaving, bool keep_if_none) {
    Window* w = Find(leaving);
    HWND next = 0;
    if (w && w->owner && CanActivate(w->owner, leaving) && !IsIconic(w->owner)) next = w->owner;
    if (!next)
        for (HWND top : TopLevelWindows())
            if (CanActivate(top, leaving)) {
                next = top;
                break;
            }
    if (!next && keep_if_none) return false;
    ActivateWindow(next, WA_ACTIVE, true);
    return true;
}

// GetLastActivePopup answers top itself when the remembered pop-up is gone, hidden or disabled;
// the search for any visible, enabled window owned by top covers that case.
HWND ModalBoxOf(HWND top) {
    const HWND popup = GetLastActivePopup(top);
    if (popup && popup != top) return popup;
    for (HWND t : TopLevelWindows())
        if (Window* o = Find(t); o && o->owner == top && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED))
            return t;
    return 0;
}

} // namespace orv::user

using namespace orv::user;

HWND SetFocus(HWND hwnd) {
    State& s = GetState();
    const HWND old = s.focus;
    if (hwnd) {
        Window* w = Find(hwnd);
        if (!w || w->hwnd == Desktop()) return 0;
        if (hwnd == old) return old;
        const HWND top = TopLevelOf(hwnd);
        if (top != s.active) {
            ActivateWindow(top, WA_ACTIVE, true);
            // The activation messages may have activated another window or destroyed hwnd. They
            // may also have put the focus on hwnd already, and then no second pair of focus
            // messages is sent.
            if (s.active != top || !Find(hwnd)) return 0;
            if (s.focus == hwnd) return old;
        }
    } else if (!old) {
        return 0;
    }
    // Read again because activation may have moved the focus. If it went from A to the top-level
    // window T on the way to hwnd, T hears WM_KILLFOCUS while the caller still gets A.
    const HWND before = s.focus;
    // Changed before the messages, so GetFocus inside WM_KILLFOCUS already answers the new window.
    // A handler that moves the focus again makes the next test fail, and the outdated WM_SETFOCUS
    // is dropped.
    s.focus = hwnd;
    if (before && Find(before)) Send(before, WM_KILLFOCUS, hwnd, 0);
    if (hwnd && s.focus == hwnd && Find(hwnd)) Send(hwnd, WM_SETFOCUS, before, 0);
    return old;
}

HWND GetFocus() {
    return GetState().focus;
}

HWND SetActiveWindow(HWND hwnd) {
    const HWND old = GetState().active;
    Window* w = Find(hwnd);
    if (!w || (w->style & WS_CHILD)) return old;
    // When ForwardActivate returns true, activation is left untouched here.
    if (ForwardActivate(hwnd)) return old;
    ActivateWindow(hwnd, WA_ACTIVE, true);
    return old;
}

HWND GetActiveWindow() {
    return GetState().active;
}

HWND GetLastActivePopup(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    Window* p = Find(w->last_active_popup);
    if (!p || !(p->style & WS_VISIBLE) || (p->style & WS_DISABLED)) return hwnd;
    return p->hwnd;
}

// Returns whether the window was disabled before the call, not whether the call changed anything.
// WM_ENABLE is sent only on a real change.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    const bool was_disabled = (w->style & WS_DISABLED) != 0;
    if (enable && was_disabled) {
        w->style &= ~WS_DISABLED;
        Send(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !was_disabled) {
        Send(hwnd, WM_CANCELMODE, 0, 0);
        // The WM_CANCELMODE handler may have destroyed the window, so the old pointer cannot be
        // used.
        if (!(w = Find(hwnd))) return FALSE;
        w->style |= WS_DISABLED;
        State& s = GetState();
        // A disabled window can have neither the focus nor the mouse.
        if (s.focus && IsDescendant(hwnd, s.focus)) SetFocus(0);
        if (s.capture && IsDescendant(hwnd, s.capture)) ReleaseCapture();
        Send(hwnd, WM_ENABLE, FALSE, 0);
    }
    return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND SetCapture(HWND hwnd) {
    State& s = GetState();
    const HWND old = s.capture;
    // An unknown handle leaves the capture where it is; 0 clears it.
    if (hwnd && !Find(hwnd)) return old;
    s.capture = hwnd;
    return old;
}

void ReleaseCapture() {
    State& s = GetState();
    s.capture = 0;
}

HWND GetCapture() {
    return GetState().capture;
}

HWND SetSysModalWindow(HWND hwnd) {
    const HWND old = g_sys_modal;
    g_sys_modal = Find(hwnd) ? hwnd : 0;
    return old;
}

HWND GetSysModalWindow() {
    return Find(g_sys_modal) ? g_sys_modal : 0;
}
