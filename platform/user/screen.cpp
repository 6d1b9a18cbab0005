// The screen bitmap that every window DC draws on, and telling the host what changed.
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/paint.h"
#include "user/window.h"
#include "user/window_dc.h"

#include "gdi/driver.h"
#include "gdi/surface.h"
#include "wingdi.h"

namespace orv::user {

namespace {

HBITMAP g_screen = 0;
RECT g_dirty{0, 0, 0, 0};

} // namespace

HBITMAP ScreenBitmap() {
    if (!g_screen) {
        const State& s = GetState();
        g_screen = CreateBitmap(s.screen_width, s.screen_height, 1, 32, nullptr);
        orv::gdi::SetDisplayBitmap(g_screen); // so CreateDC("DISPLAY") draws on the screen too
    }
    return g_screen;
}

HDC MakeWindowDC(POINT origin, const Region& visible) {
    return orv::gdi::CreateWindowDC(ScreenBitmap(), origin, visible.rects());
}

void FreeWindowDC(HDC hdc) {
    if (hdc) DeleteDC(hdc);
}

void NoteScreenChanged(const RECT& screen) {
    g_dirty = RectUnion(g_dirty, screen);
}

void PresentScreen() {
    if (RectEmpty(g_dirty)) return;
    const RECT dirty = g_dirty;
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
        DeleteObject(g_screen);
        g_screen = 0;
    }
    InvalidateWhole(Desktop(), true);
}

} // namespace orv::user
