// Clipping: the application's clip region of a DC and the visibility queries.
#include "gdi/dc.h"

#include <algorithm>

using namespace orv::gdi;

// --- Clipping --------------------------------------------------------------------------------------

namespace {

// The application's clip in device units; with none yet, the whole surface is the starting point.
Region& AppClip(DeviceContext& dc) {
    if (!dc.state.clip) {
        Bitmap* s = dc.surface();
        const int w = s ? s->width() : 0, h = s ? s->height() : 0;
        // Kept relative to the DC's origin, which clip_region() adds back: with origin (10, 20) a
        // 640 by 480 surface gives (-10, -20, 630, 460). The clip thus follows the DC when its
        // origin moves.
        dc.state.clip = Region(RECT{-dc.origin.x, -dc.origin.y, w - dc.origin.x, h - dc.origin.y});
    }
    // Called before the caller edits the region, which works because the callers ask for
    // clip_region() only after their edit.
    dc.clip_changed();
    return *dc.state.clip;
}

// to_surface() puts the corners in order and adds the origin, which is taken off again to match
// the clip's units.
RECT DeviceRect(DeviceContext& dc, int left, int top, int right, int bottom) {
    return RectOffset(dc.to_surface(RECT{left, top, right, bottom}), -dc.origin.x, -dc.origin.y);
}

} // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return ERROR;
    const RECT r = DeviceRect(*dc, left, top, right, bottom);
    AppClip(*dc).intersect(r);
    // The answer describes the clip in effect, cut by the surface and the visible region too, not
    // the application's region alone.
    return dc->clip_region().complexity();
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return ERROR;
    const RECT r = DeviceRect(*dc, left, top, right, bottom);
    AppClip(*dc).subtract(r);
    return dc->clip_region().complexity();
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return ERROR;
    // Without an application clip nothing moves. The distances are scaled but get no origins: dx =
    // 10 with viewport extent 2 and window extent 1 moves the clip by 20.
    if (dc->state.clip) {
        const DcState& st = dc->state;
        dc->state.clip->offset(MulDivRound(dx, st.viewport_ext.cx, st.window_ext.cx),
                               MulDivRound(dy, st.viewport_ext.cy, st.window_ext.cy));
        dc->clip_changed();
    }
    return dc->clip_region().complexity();
}

int SelectClipRgn(HDC hdc, HRGN handle) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return ERROR;
    if (handle == 0) {
        dc->state.clip.reset();
    } else {
        auto* rgn = FindAs<RegionObject>(handle);
        if (!rgn) return ERROR;
        dc->state.clip = rgn->region; // a copy: the application may change or delete its region
    }
    dc->clip_changed();
    return dc->clip_region().complexity();
}

int GetClipBox(HDC hdc, LPRECT rect) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect) return ERROR;
    const Region& clip = dc->clip_region();
    const RECT b = clip.bounds();
    // An extent of opposite sign swaps the corners in logical units, so they are put in order
    // below.
    const POINT a = dc->to_logical(POINT{b.left, b.top});
    const POINT z = dc->to_logical(POINT{b.right, b.bottom});
    *rect = RECT{std::min(a.x, z.x), std::min(a.y, z.y), std::max(a.x, z.x), std::max(a.y, z.y)};
    return clip.complexity();
}

BOOL PtVisible(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    const POINT p = dc->to_surface(POINT{x, y});
    return dc->clip_region().contains(p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, LPCRECT rect) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect) return FALSE;
    // to_surface() orders the corners, so a rectangle given upside down is tested the same way.
    return dc->clip_region().overlaps(dc->to_surface(*rect)) ? TRUE : FALSE;
}
