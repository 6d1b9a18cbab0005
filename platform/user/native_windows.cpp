// What the desktop is to show of the platform's windows, built afresh at each presenting.
#include "user/native_windows.h"

#include "kernel/code_page.h"
#include "user/frame.h"
#include "user/host/host.h"
#include "user/window_manager.h"
#include "user/window_surface.h"

#include <map>

namespace orv::user {

namespace {

HWND g_desktop_keyboard = 0;

// The desktop is asked to give the keyboard to the window the platform wants it in whenever that
// window, or the one the desktop gave it to, changes and the two differ: once, so that a desktop that
// keeps the keyboard elsewhere (another program has it) is not asked at every presenting.
struct KeyboardRequest {
    HWND wanted = 0;
    HWND desktop = 0;
    unsigned serial = 0;
} g_request;

// The size limits of a sizable window, asked of it (WM_GETMINMAXINFO) only when its size or style
// changed rather than at every presenting.
struct Limits {
    DWORD style = 0;
    SIZE size{-1, -1};
    SIZE min{0, 0};
    SIZE max{0, 0};
};
std::map<HWND, Limits> g_limits;

SIZE SizeOf(const RECT& r) {
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Sizable windows get their tracking limits; the desktop keeps any other at its size.
void SetLimits(host::WindowView& view, DWORD style) {
    const SIZE size = SizeOf(view.place);
    if (view.popup || !(style & WS_THICKFRAME)) {
        view.min_size = view.max_size = size;
        return;
    }
    Limits& limits = g_limits[view.hwnd];
    if (limits.style != style || limits.size.cx != size.cx || limits.size.cy != size.cy) {
        const MINMAXINFO mmi = QueryMinMaxInfo(view.hwnd);
        limits = Limits{style, size, SIZE{mmi.ptMinTrackSize.x, mmi.ptMinTrackSize.y},
                        SIZE{mmi.ptMaxTrackSize.x, mmi.ptMaxTrackSize.y}};
    }
    view.min_size = limits.min;
    view.max_size = limits.max;
}

HWND ManagedOwner(HWND owner) {
    Window* o = Find(owner);
    return o ? KeyboardWindowFor(o->hwnd) : 0;
}

host::WindowView ViewOf(const Window& w) {
    host::WindowView view;
    view.hwnd = w.hwnd;
    view.place = w.rect; // a top-level window's parent coordinates are the screen's
    if (w.style & WS_MINIMIZE) {
        // The desktop shows it in its taskbar; the place is where it comes back.
        view.state = host::WindowView::State::Minimized;
        view.place = w.normal_rect;
    } else if (w.style & WS_MAXIMIZE) {
        // Its frame lies off the screen: the desktop window is the part on it.
        view.state = host::WindowView::State::Maximized;
        const State& s = GetState();
        view.place = RectIntersection(w.rect, RECT{0, 0, s.screen_width, s.screen_height});
        view.picture = POINT{view.place.left - w.rect.left, view.place.top - w.rect.top};
    }
    view.popup = IsPopupWindow(w);
    view.owner = ManagedOwner(w.owner);
    view.title = text::Cp1252ToUtf8(w.text);
    if (!view.popup && w.cls) view.icon = w.cls->icon;
    return view;
}

bool Shown(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE);
}

host::DesktopView BuildView() {
    host::DesktopView view;
    std::map<HWND, Limits> kept;
    for (HWND top : TopLevelWindows()) {
        Window* w = Find(top);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        host::WindowView window = ViewOf(*w);
        SetLimits(window, w->style);
        if (!Find(top)) continue; // WM_GETMINMAXINFO may have ended it
        if (const auto found = g_limits.find(top); found != g_limits.end()) kept.insert(*found);
        view.windows.push_back(std::move(window));
    }
    g_limits = std::move(kept);

    const State& s = GetState();
    HWND wanted = KeyboardWindowFor(s.active);
    if (!Shown(wanted)) wanted = 0;
    if (wanted && wanted != g_desktop_keyboard &&
        (wanted != g_request.wanted || g_desktop_keyboard != g_request.desktop))
        ++g_request.serial;
    g_request.wanted = wanted;
    g_request.desktop = g_desktop_keyboard;
    view.keyboard = wanted;
    view.keyboard_request = g_request.serial;
    view.capture = s.capture != 0;
    return view;
}

} // namespace

bool IsPopupWindow(const Window& w) {
    return IsTopLevel(w) && w.owner && !HasCaption(w.style);
}

HWND KeyboardWindowFor(HWND hwnd) {
    for (Window* w = Find(hwnd); w; w = Find(w->owner))
        if (!IsPopupWindow(*w)) return w->hwnd;
    return 0;
}

void PresentWindows() {
    host::Host& host = host::Current();
    host.show_windows(BuildView());
    for (const auto& [top, changed] : TakeChangedPictures())
        if (Shown(top)) host.present_window(top, changed);
}

HWND DesktopKeyboard() {
    return Find(g_desktop_keyboard) ? g_desktop_keyboard : 0;
}

void SetDesktopKeyboard(HWND hwnd) {
    g_desktop_keyboard = hwnd;
}

} // namespace orv::user
