/*
 * Owns all windows in one handle table and answers questions about the tree they form. Windows
 * refer to each other by handle, and each walk goes up the parent handles through Find until it
 * meets the desktop, the root, or a handle that finds nothing. The desktop is made the first time
 * Desktop is called.
 */
#include "user/window.h"

#include "kernel/handle_table.h"
#include "user/cursor.h"
#include "user/desktop.h"

#include <algorithm>
#include <strings.h>

namespace orv::user {

namespace {

HandleTable<Window>& Windows() {
    static HandleTable<Window> table;
    return table;
}

HWND g_desktop = 0;

} // namespace

Window* Find(HWND hwnd) {
    return hwnd ? Windows().get(hwnd) : nullptr;
}

// The plain pointer is taken before the move so that the window can be told its own handle; a
// result of 0 means it got none.
HWND AddWindow(std::unique_ptr<Window> w) {
    Window* raw = w.get();
    const HWND hwnd = Windows().add(std::move(w));
    if (hwnd) raw->hwnd = hwnd;
    return hwnd;
}

void RemoveWindow(HWND hwnd) {
    Windows().remove(hwnd);
}

int FreeWindowPercent() {
    // Multiplying before dividing keeps the integer division from losing the share in use.
    return static_cast<int>(100 - Windows().size() * 100 / Windows().kCapacity);
}

State& GetState() {
    static State state;
    return state;
}

HWND Desktop() {
    // Also makes a new desktop if the old handle no longer finds a window.
    if (!Find(g_desktop)) {
        auto w = std::make_unique<Window>();
        w->cls = DesktopClass();
        w->proc = w->cls->proc;
        w->text = "";
        w->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        const State& s = GetState();
        w->rect = RECT{0, 0, s.screen_width, s.screen_height};
        w->client = w->rect;
        Window* raw = w.get();
        g_desktop = AddWindow(std::move(w));
        raw->update.unite(raw->client); // the screen starts out blank: paint it all
        raw->erase_pending = true;
        if (!raw->cls->cursor) raw->cls->cursor = StandardCursor(kIdcArrow);
        if (!GetCursor()) SetCursor(raw->cls->cursor); // the arrow, until something else is asked for
    }
    return g_desktop;
}

Window& DesktopWindow() {
    return *Find(Desktop());
}

bool IsTopLevel(const Window& w) {
    return w.parent == g_desktop && w.hwnd != g_desktop;
}

// Gives the window itself if it is top-level, and 0 for the desktop or an unknown handle.
HWND TopLevelOf(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && w->hwnd != g_desktop && w->parent != g_desktop)
        w = Find(w->parent);
    return (w && w->hwnd != g_desktop) ? w->hwnd : 0;
}

// The list is a copy, so a caller may send messages that create or destroy windows while going
// through it.
std::vector<HWND> TopLevelWindows() {
    return DesktopWindow().children;
}

// A window counts as its own descendant.
bool IsDescendant(HWND ancestor, HWND hwnd) {
    if (!ancestor) return false;
    for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
        if (w->hwnd == ancestor) return true;
        if (w->hwnd == g_desktop) break;
    }
    return false;
}

// One hidden ancestor hides the window, and so does a parent chain that never reaches the desktop.
bool ReallyVisible(HWND hwnd) {
    for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return false;
        if (w->hwnd == g_desktop) return true;
    }
    return false;
}

// Client rectangles are relative to the parent's client area, so the offsets add up: a child at
// (10, 20) in a top-level window whose client area starts at (100, 80) gives (110, 100).
POINT ClientOrigin(HWND hwnd) {
    POINT p{0, 0};
    for (Window* w = Find(hwnd); w && w->hwnd != g_desktop; w = Find(w->parent)) {
        p.x += w->client.left;
        p.y += w->client.top;
    }
    return p;
}

RECT ScreenWindowRect(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return RECT{0, 0, 0, 0};
    if (w->hwnd == g_desktop) return w->rect;
    // The rectangle is relative to the parent, so it is the parent's origin that is added, not the
    // window's own.
    const POINT o = ClientOrigin(w->parent);
    return RectOffset(w->rect, o.x, o.y);
}

RECT ScreenClientRect(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return RECT{0, 0, 0, 0};
    if (w->hwnd == g_desktop) return w->client;
    const POINT o = ClientOrigin(w->parent);
    return RectOffset(w->client, o.x, o.y);
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = Find(hwnd);
    if (!w || !w->proc) return 0;
    // The procedure may destroy the window, so w must not be used after this call.
    return w->proc(hwnd, message, wparam, lparam);
}

} // namespace orv::user
