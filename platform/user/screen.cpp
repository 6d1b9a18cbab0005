// The screen bitmap that window DCs draw on, and telling the host what changed.
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/native_windows.h"
#include "user/paint.h"
#include "user/window.h"
#include "user/window_dc.h"
#include "user/window_manager.h"
#include "user/window_surface.h"

#include "gdi/driver.h"
#include "gdi/surface.h"
#include "wingdi.h"

namespace orv::user {

namespace {

HBITMAP g_screen = 0;
// The box around what changed since the last present; empty when there is nothing to tell.
RECT g_dirty{0, 0, 0, 0};

} // namespace

// Made on first use at the size State holds. SetScreenSize deletes it, so a handle kept across a
// resize goes stale; ask again instead.
HBITMAP ScreenBitmap() {
    if (!g_screen) {
        const State& s = GetState();
        g_screen = CreateBitmap(s.screen_width, s.screen_height, 1, 32, nullptr);
        orv::gdi::SetDisplayBitmap(g_screen); // so CreateDC("DISPLAY") draws on the screen too
    }
    return g_screen;
}

HDC MakeWindowDC(HWND hwnd, POINT origin, Region visible) {
    const DrawTarget target = DrawTargetOf(hwnd);
    // Both the origin and the visible region move into the target bitmap's coordinates: with a
    // target at 100,50, a left edge at 120 becomes 20.
    visible.offset(-target.origin.x, -target.origin.y);
    return orv::gdi::CreateWindowDC(
        target.bitmap, POINT{origin.x - target.origin.x, origin.y - target.origin.y}, visible.rects());
}

void FreeWindowDC(HDC hdc) {
    if (hdc) DeleteDC(hdc);
}

void NoteScreenChanged(const RECT& screen) {
    g_dirty = RectUnion(g_dirty, screen);
}

void PresentScreen() {
    if (SeparatePictures()) {
        PresentWindows();
        return;
    }
    if (RectEmpty(g_dirty)) return;
    const RECT dirty = g_dirty;
    // Emptied before the host is called, so that a change noted during the call counts for the
    // next present.
    g_dirty = RECT{0, 0, 0, 0};
    host::Current().present(dirty);
}

void SetScreenSize(int width, int height) {
    State& s = GetState();
    if (width <= 0 || height <= 0) return;
    s.screen_width = width;
    s.screen_height = height;
    Window& d = DesktopWindow();
    d.rect = d.client = RECT{0, 0, width, height};
    if (g_screen) {
        // The next ScreenBitmap call makes one of the new size.
        DeleteObject(g_screen);
        g_screen = 0;
    }
    InvalidateWhole(Desktop(), true);
    // A maximized window fills the screen it is on.
    for (HWND top : TopLevelWindows()) {
        Window* w = Find(top);
        // Messages sent for an earlier window may have destroyed this one, so each is looked up
        // afresh.
        if (!w || !(w->style & WS_MAXIMIZE) || (w->style & WS_MINIMIZE)) continue;
        const MINMAXINFO mmi = QueryMinMaxInfo(top);
        SetWindowPosInternal(top, 0, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxSize.x,
                             mmi.ptMaxSize.y, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace orv::user
