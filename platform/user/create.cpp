// CreateWindow and DestroyWindow, with their messages in Windows' order.
//
// Creating: WM_GETMINMAXINFO (sizable and overlapped windows), WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE;
// then for pop-ups and children WM_SIZE and WM_MOVE (an overlapped window hears them when first shown),
// WM_PARENTNOTIFY to the parents of a child, and the showing when WS_VISIBLE was given.
//
// Destroying: owned windows go first, whole; then the window is hidden, loses activation, focus and
// capture, hears WM_DESTROY before its children do (so they still exist while it handles it), and
// WM_NCDESTROY after them.
#include "user/caret.h"
#include "user/desktop.h"
#include "user/frame.h"
#include "user/paint.h"
#include "user/queue.h"
#include "user/window.h"
#include "user/window_manager.h"
#include "user/window_menu.h"
#include "user/window_surface.h"

#include <algorithm>

namespace orv::user {

namespace {

int g_cascade = 0; // the next CW_USEDEFAULT slot

bool IsOverlapped(DWORD style) {
    return !(style & (WS_CHILD | WS_POPUP));
}

void CascadePlace(int& x, int& y, int& cx, int& cy, bool default_pos, bool default_size) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    if (default_pos) {
        // Each new window stands one caption lower and to the right of the one before, starting over
        // when the next would leave too little of itself on the screen.
        if ((g_cascade + 1) * step > sh / 3) g_cascade = 0;
        x = y = g_cascade * step;
        ++g_cascade;
    }
    if (default_size) {
        cx = sw * 3 / 4;
        cy = sh * 3 / 4;
        if (x + cx > sw) cx = std::max(GetSystemMetrics(SM_CXMIN), sw - x);
        if (y + cy > sh) cy = std::max(GetSystemMetrics(SM_CYMIN), sh - y);
    }
}

void SendParentNotify(HWND hwnd, UINT event) {
    Window* w = Find(hwnd);
    if (!w) return;
    const WORD id = w->id;
    HWND child = hwnd;
    while (Window* c = Find(child)) {
        if (!(c->style & WS_CHILD) || (c->ex_style & WS_EX_NOPARENTNOTIFY)) break;
        const HWND parent = c->parent;
        Send(parent, WM_PARENTNOTIFY, event, MAKELPARAM(hwnd, id));
        child = parent;
    }
}

void SendDestroy(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->destroying = true;
    Send(hwnd, WM_DESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) return;
    const std::vector<HWND> children = w->children;
    for (HWND c : children)
        SendDestroy(c);
}

void FreeWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    while (!w->children.empty()) {
        FreeWindow(w->children.front());
        w = Find(hwnd);
        if (!w) return;
        if (!w->children.empty() && !Find(w->children.front())) w->children.erase(w->children.begin());
    }
    Send(hwnd, WM_NCDESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) return;
    State& s = GetState();
    if (s.focus == hwnd) s.focus = 0;
    if (s.active == hwnd) s.active = 0;
    if (s.capture == hwnd) s.capture = 0;
    ForgetWindowMessages(hwnd);
    ForgetWindowTimers(hwnd);
    ForgetCaretOf(hwnd);
    ForgetPicture(hwnd);
    if (Menus().window_destroyed) Menus().window_destroyed(hwnd);
    if (!(w->style & WS_CHILD) && w->menu && Menus().destroy_menu) Menus().destroy_menu(w->menu);
    if (Window* p = Find(w->parent)) std::erase(p->children, hwnd);
    for (HWND top : TopLevelWindows())
        if (Window* t = Find(top); t && t->last_active_popup == hwnd) t->last_active_popup = top;
    RemoveWindow(hwnd);
}

} // namespace

HWND CreateWindowInternal(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                          int cx, int cy, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param) {
    auto cls = FindClass(class_name, instance);
    if (!cls) return 0;
    const bool child = (style & WS_CHILD) != 0;
    if (child && !Find(parent)) return 0;
    if (parent && !Find(parent)) return 0;
    HWND owner = 0;
    if (!child && parent) owner = TopLevelOf(parent); // a pop-up's "parent" is its owner's top window

    x = Coordinate16(x);
    y = Coordinate16(y);
    cx = Coordinate16(cx);
    cy = Coordinate16(cy);
    // Placement. CW_USEDEFAULT cascades overlapped windows; for others it means 0.
    const bool default_pos = x == CW_USEDEFAULT, default_size = cx == CW_USEDEFAULT;
    if (IsOverlapped(style) && (default_pos || default_size))
        CascadePlace(x, y, cx, cy, default_pos, default_size);
    if (default_pos && !IsOverlapped(style)) x = y = 0;
    if (default_size && !IsOverlapped(style)) cx = cy = 0;
    if (y == CW_USEDEFAULT) y = 0;

    auto win = std::make_unique<Window>();
    win->cls = cls;
    win->instance = instance;
    win->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    win->ex_style = ex_style;
    if ((style & WS_CAPTION) == WS_CAPTION || IsOverlapped(style)) win->style |= WS_CLIPSIBLINGS;
    if (IsOverlapped(style)) win->style |= WS_CAPTION; // an overlapped window always has a caption
    win->parent = child ? parent : Desktop();
    win->owner = owner;
    win->proc = cls->proc;
    win->extra.assign(static_cast<std::size_t>(cls->window_extra), 0);
    win->need_size = IsOverlapped(style);
    if (child)
        win->id = menu_or_id;
    else
        win->menu = menu_or_id;
    const HWND hwnd = AddWindow(std::move(win));
    if (!hwnd) return 0;
    Window* w = Find(hwnd);
    w->last_active_popup = hwnd;

    // The class menu, unless the caller gave one.
    if (!child && !w->menu && Menus().load_menu && (cls->menu_id || !cls->menu_name.empty())) {
        const LPCSTR name = cls->menu_id ? reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(cls->menu_id))
                                         : cls->menu_name.c_str();
        const HMENU m = Menus().load_menu(cls->instance, name);
        if ((w = Find(hwnd))) w->menu = m;
    }

    // A new top-level window goes on top; a new child goes below its siblings, so that children stand
    // in creation order, the order in which a dialog's Tab walks its controls.
    Window* p = Find(w->parent);
    if (child)
        p->children.push_back(hwnd);
    else
        p->children.insert(p->children.begin(), hwnd);

    if ((w->style & WS_THICKFRAME) || IsOverlapped(style)) {
        MINMAXINFO mmi = DefaultMinMaxInfo(hwnd);
        Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        if (cx > mmi.ptMaxTrackSize.x) cx = mmi.ptMaxTrackSize.x;
        if (cy > mmi.ptMaxTrackSize.y) cy = mmi.ptMaxTrackSize.y;
    }
    // A negative size is none, for every kind of window, as SetWindowPos takes it.
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
    if (!(w = Find(hwnd))) return 0;
    w->rect = RECT{x, y, x + cx, y + cy};
    w->client = w->rect;
    w->normal_rect = w->rect;

    CREATESTRUCT cs{param,       instance,   menu_or_id, parent, cy, cx, y, x, static_cast<LONG>(style),
                    window_name, class_name, ex_style};
    if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        FreeWindow(hwnd);
        return 0;
    }
    if (!(w = Find(hwnd))) return 0;
    RECT rc = w->rect;
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    if (!(w = Find(hwnd))) return 0;
    w->client = rc;

    if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!(w = Find(hwnd))) return 0;
    if (!w->need_size) {
        Send(hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                        static_cast<WORD>(w->client.bottom - w->client.top)));
        if (!(w = Find(hwnd))) return 0;
        Send(hwnd, WM_MOVE, 0,
             MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
    }
    if (child) SendParentNotify(hwnd, WM_CREATE);
    if (!IsWindow(hwnd)) return 0;

    if (style & WS_MINIMIZE)
        ShowWindow(hwnd, (style & WS_VISIBLE) ? SW_SHOWMINIMIZED : SW_SHOWMINNOACTIVE);
    else if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : 0;
}

BOOL DestroyWindowInternal(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || hwnd == Desktop() || w->destroying) return FALSE;
    const bool child = (w->style & WS_CHILD) != 0;
    if (child) SendParentNotify(hwnd, WM_DESTROY);

    if (!child) {
        // Owned windows go first, each whole.
        for (HWND top : TopLevelWindows())
            if (Window* t = Find(top); t && t->owner == hwnd) DestroyWindow(top);
    }
    if (!(w = Find(hwnd))) return TRUE;
    w->destroying = true; // no reentry while it is hidden
    if (w->style & WS_VISIBLE) {
        if (child)
            ShowWindow(hwnd, SW_HIDE);
        else
            SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
    if (!(w = Find(hwnd))) return TRUE;
    State& s = GetState();
    if (s.capture && IsDescendant(hwnd, s.capture)) ReleaseCapture();
    if (!child && s.active == hwnd) ActivateOtherWindow(hwnd);
    if (s.focus && IsDescendant(hwnd, s.focus)) SetFocus(child ? GetParent(hwnd) : 0);
    if (!(w = Find(hwnd))) return TRUE;
    w->destroying = false;
    SendDestroy(hwnd);
    FreeWindow(hwnd);
    return TRUE;
}

} // namespace orv::user

using namespace orv::user;

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param) {
    return CreateWindowInternal(ex_style, class_name, window_name, style, x, y, width, height, parent,
                                menu_or_id, instance, param);
}

HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param) {
    return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu_or_id,
                          instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
    return DestroyWindowInternal(hwnd);
}
