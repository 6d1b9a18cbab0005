/*
 * Gives each top-level window its own 32-bit bitmap when the host shows native windows; otherwise
 * all drawing goes to the shared screen bitmap. Drawing code gets a bitmap and its screen origin
 * from DrawTargetOf, then reports the touched screen area to NoteDrawn, which gathers it per
 * window until TakeChangedPictures hands it out and clears it. ComposedScreen lays the pictures
 * over the screen bitmap in a separate bitmap. Pictures stay in one map, keyed by window, until
 * ForgetPicture deletes them.
 */
#include "user/window_surface.h"

#include "gdi/surface.h"
#include "user/host/host.h"
#include "user/host/inspection.h"
#include "user/paint.h"
#include "user/window.h"
#include "wingdi.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace orv::user {

namespace {

struct Picture {
    HBITMAP bitmap = 0;
    SIZE size{0, 0};
    RECT changed{0, 0, 0, 0}; // window coordinates, since the host was last given it
};

std::map<HWND, Picture>& Pictures() {
    static std::map<HWND, Picture> pictures;
    return pictures;
}

HBITMAP g_composed = 0;

// The picture of a top-level window at the window's present size, made anew when that changed; the
// window repaints itself whole after a size change, so nothing of the old picture needs keeping.
Picture& PictureFor(HWND top) {
    // A first request inserts an empty entry, whose zero bitmap forces creation below.
    Picture& p = Pictures()[top];
    const RECT r = ScreenWindowRect(top);
    // At least 1 by 1, so a window of no width or height still gets a bitmap.
    const SIZE size{std::max(1, static_cast<int>(r.right - r.left)),
                    std::max(1, static_cast<int>(r.bottom - r.top))};
    if (!p.bitmap || size.cx != p.size.cx || size.cy != p.size.cy) {
        // Handles that DrawTargetOf gave out before a size change die here, so they must not be
        // kept across one.
        if (p.bitmap) DeleteObject(p.bitmap);
        p.bitmap = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
        p.size = size;
        p.changed = RECT{0, 0, size.cx, size.cy};
    }
    return p;
}

// Copies `from` onto `to` with its (0,0) at `at`, clipped to `to`.
void Lay(const gdi::PixelView& from, const gdi::PixelView& to, POINT at) {
    // A 50-wide picture at x = -10 gives x0 = 0 and x1 = 40 on a 100-wide target, and copying
    // starts at its column 10.
    const int x0 = std::max(0, at.x), x1 = std::min(to.width, at.x + from.width);
    if (x1 <= x0) return;
    for (int y = std::max(0, at.y); y < std::min(to.height, at.y + from.height); ++y)
        std::memcpy(to.row(y) + x0, from.row(y - at.y) + (x0 - at.x), (x1 - x0) * sizeof(std::uint32_t));
}

} // namespace

bool SeparatePictures() {
    return host::Current().native_windows();
}

DrawTarget DrawTargetOf(HWND hwnd) {
    const HWND top = TopLevelOf(hwnd);
    if (!top || !SeparatePictures()) return DrawTarget{ScreenBitmap(), POINT{0, 0}};
    const RECT r = ScreenWindowRect(top);
    return DrawTarget{PictureFor(top).bitmap, POINT{r.left, r.top}};
}

void NoteDrawn(HWND hwnd, const RECT& screen) {
    const HWND top = TopLevelOf(hwnd);
    if (!top || !SeparatePictures()) {
        NoteScreenChanged(screen);
        return;
    }
    const RECT r = ScreenWindowRect(top);
    Picture& p = PictureFor(top);
    // Clipped to the picture, so the host is never handed an area outside the bitmap.
    const RECT in_window =
        RectIntersection(RectOffset(screen, -r.left, -r.top), RECT{0, 0, p.size.cx, p.size.cy});
    p.changed = RectUnion(p.changed, in_window);
}

std::vector<std::pair<HWND, RECT>> TakeChangedPictures() {
    std::vector<std::pair<HWND, RECT>> changed;
    for (auto& [top, p] : Pictures()) {
        if (RectEmpty(p.changed)) continue;
        changed.emplace_back(top, p.changed);
        p.changed = RECT{0, 0, 0, 0};
    }
    return changed;
}

HBITMAP PictureOf(HWND top) {
    const auto found = Pictures().find(top);
    return found == Pictures().end() ? 0 : found->second.bitmap;
}

void ForgetPicture(HWND hwnd) {
    const auto found = Pictures().find(hwnd);
    if (found == Pictures().end()) return;
    DeleteObject(found->second.bitmap);
    Pictures().erase(found);
}

HBITMAP ComposedScreen() {
    if (!SeparatePictures()) return ScreenBitmap();
    const gdi::PixelView screen = gdi::BitmapPixels(ScreenBitmap());
    const gdi::PixelView old = gdi::BitmapPixels(g_composed);
    if (!g_composed || old.width != screen.width || old.height != screen.height) {
        if (g_composed) DeleteObject(g_composed);
        g_composed = CreateBitmap(screen.width, screen.height, 1, 32, nullptr);
    }
    const gdi::PixelView composed = gdi::BitmapPixels(g_composed);
    // Covers the whole bitmap, wiping the windows laid on it by the previous call.
    Lay(screen, composed, POINT{0, 0});
    const std::vector<HWND> tops = TopLevelWindows();
    // Walked in reverse so that windows nearer the front are laid later and cover those behind.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = Find(*it);
        // PictureOf only looks up, so a window that has no picture yet is skipped, not given a
        // blank one.
        if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) || !PictureOf(*it)) continue;
        const RECT r = ScreenWindowRect(*it);
        Lay(gdi::BitmapPixels(PictureOf(*it)), composed, POINT{r.left, r.top});
    }
    return g_composed;
}

} // namespace orv::user
