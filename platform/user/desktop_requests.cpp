// The desktop's doings under native windows: the user moved or sized a window with the desktop's own
// means, the desktop gave the keyboard to a window or to another program, or asked for what the
// system menu does (its close button, the taskbar). Each takes effect in its turn among the input
// (QueueDesktopEvent), so that the input that came after it meets the windows as they then are; the
// platform's windows hear of it as they would of the same doings inside Windows.
#include "user/host/input.h"
#include "user/native_windows.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/window_manager.h"
#include "user/window_menu.h"

namespace orv::user {

namespace {

// A window the desktop manages: visible, top-level and no pop-up.
Window* Managed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && IsTopLevel(*w) && (w->style & WS_VISIBLE) && !IsPopupWindow(*w) ? w : nullptr;
}

bool SameSize(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

void ApplyMove(HWND hwnd, const RECT& r) {
    Window* w = Managed(hwnd);
    // The platform itself places icons and maximized windows.
    if (!w || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (r.left == w->rect.left && r.top == w->rect.top) flags |= SWP_NOMOVE;
    if (SameSize(r, w->rect)) flags |= SWP_NOSIZE;
    if ((flags & SWP_NOMOVE) && (flags & SWP_NOSIZE)) return;
    SetWindowPosInternal(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}

// A press waits that lands in `top`: the click does what clicks do there (WM_MOUSEACTIVATE and
// WA_CLICKACTIVE, or the beep of a window a modal box disabled), so the desktop's activation that
// came with it need not.
bool ClickComing(HWND top) {
    const std::optional<POINT> press = WaitingPress();
    return press && TopLevelOf(WindowAt(*press, nullptr, top)) == top;
}

void ApplyActivation(HWND hwnd) {
    const State& s = GetState();
    Window* w = Managed(hwnd);
    SetDesktopKeyboard(w ? hwnd : 0);
    if (!w) {
        // Another program has the keyboard: none of the platform's windows is active.
        if (s.active) ActivateWindow(0, WA_INACTIVE, false);
        return;
    }
    if (KeyboardWindowFor(s.active) == hwnd || ClickComing(hwnd)) return;
    if (w->style & WS_DISABLED) {
        // A modal box keeps its owner disabled: the box comes forward instead, and the desktop is
        // asked to give it the keyboard (native_windows.cpp).
        if (const HWND box = ModalBoxOf(hwnd)) ActivateWindow(box, WA_ACTIVE, true);
        return;
    }
    ActivateWindow(hwnd, WA_ACTIVE, true);
}

// Whether the window's system menu offers the command now, as it grays its items.
bool Offered(const Window& w, UINT command) {
    switch (command) {
    case SC_CLOSE: return !(Menus().close_grayed && Menus().close_grayed(w.hwnd));
    case SC_MINIMIZE: return (w.style & WS_MINIMIZEBOX) && !(w.style & WS_MINIMIZE);
    case SC_MAXIMIZE: return (w.style & WS_MAXIMIZEBOX) && !(w.style & WS_MAXIMIZE);
    case SC_RESTORE: return (w.style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
    default: return false;
    }
}

// The owner of the owner ... of a window: what the desktop minimizes along with it.
HWND RootOwner(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && Find(w->owner))
        w = Find(w->owner);
    return w ? w->hwnd : 0;
}

void ApplyCommand(HWND hwnd, UINT command) {
    if (!Managed(hwnd)) return;
    // An owned window goes to the taskbar with its owner, as in Windows it hides with it.
    if (command == SC_MINIMIZE) hwnd = RootOwner(hwnd);
    Window* w = Find(hwnd);
    if (!w) return;
    if (w->style & WS_DISABLED) {
        // As a click on it would: a beep, and the modal box comes forward.
        MessageBeep(0);
        if (const HWND box = ModalBoxOf(hwnd)) ActivateWindow(box, WA_ACTIVE, true);
        return;
    }
    // What the system menu does not offer, the desktop does not get: the host shows the window as the
    // platform has it again.
    if (Offered(*w, command)) SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
}

} // namespace

void DesktopMovedWindow(HWND hwnd, const RECT& screen) {
    QueueDesktopEvent([hwnd, screen] { ApplyMove(hwnd, screen); });
}

void DesktopActivated(HWND hwnd) {
    QueueDesktopEvent([hwnd] { ApplyActivation(hwnd); });
}

void DesktopCommand(HWND hwnd, UINT command) {
    QueueDesktopEvent([hwnd, command] { ApplyCommand(hwnd, command); });
}

void DesktopScreenChanged(int width, int height) {
    QueueDesktopEvent([width, height] {
        const State& s = GetState();
        if (width != s.screen_width || height != s.screen_height) SetScreenSize(width, height);
    });
}

int DesktopHitTest(HWND hwnd, POINT screen) {
    Window* w = Managed(hwnd);
    // While the platform holds the mouse (a menu is open, a drag goes on) every press is its own; so
    // is a press on a disabled window (it beeps), an icon or a maximized window (which stays put).
    if (!w || GetState().capture || (w->style & (WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE))) return HTCLIENT;
    int hit = HTNOWHERE;
    if (WindowAt(screen, &hit, hwnd) != hwnd) return HTCLIENT;
    const bool edge = hit >= HTSIZEFIRST && hit <= HTSIZELAST && (w->style & WS_THICKFRAME);
    if (hit != HTCAPTION && !edge) return HTCLIENT;
    // The second press of a double click on the caption is the platform's: it maximizes or restores.
    if (PressMakesDoubleClick(hwnd, screen)) return HTCLIENT;
    NoteFrameClick(hwnd, screen);
    // The press never reaches the platform; it still activates the window, as a click on its frame.
    QueueDesktopEvent([hwnd, hit] {
        if (Managed(hwnd)) ActivateByClick(hwnd, hit, WM_LBUTTONDOWN);
    });
    return hit;
}

} // namespace orv::user
