// The DC's attributes (colours, modes, alignment, origins) and its mapping of logical units.
#include "gdi/dc.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace orv::gdi;

namespace {

// The x value goes in the low word and y in the high word, each cut to its low 16 bits, so (-1, 2)
// packs to 0x0002FFFF. The DC keeps the full ints; only the packed result is narrowed.
DWORD PackPoint(POINT p) {
    return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}
DWORD PackSize(SIZE s) {
    return MAKELONG(static_cast<WORD>(s.cx), static_cast<WORD>(s.cy));
}

} // namespace

// --- Attributes ------------------------------------------------------------------------------------

namespace {

// T is deduced from fail alone and the result of f is converted to it, which is why callers pass
// typed zeros such as DWORD{0}. f runs only once the DC is found, so the lambdas need no null
// check.
template <typename T, typename F> T Update(HDC hdc, T fail, F&& f) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? f(*dc) : fail;
}

} // namespace

// The mask drops the top byte, so 0x02FF0000 is stored as 0xFF0000, and a colour stored here
// cannot be mistaken for CLR_INVALID when a later call returns it.
COLORREF SetTextColor(HDC hdc, COLORREF c) {
    return Update(hdc, CLR_INVALID,
                  [&](DeviceContext& dc) { return std::exchange(dc.state.text_color, c & 0xFFFFFF); });
}
COLORREF GetTextColor(HDC hdc) {
    return Update(hdc, COLORREF{0}, [](DeviceContext& dc) { return dc.state.text_color; });
}
COLORREF SetBkColor(HDC hdc, COLORREF c) {
    return Update(hdc, CLR_INVALID,
                  [&](DeviceContext& dc) { return std::exchange(dc.state.bk_color, c & 0xFFFFFF); });
}
COLORREF GetBkColor(HDC hdc) {
    return Update(hdc, COLORREF{0}, [](DeviceContext& dc) { return dc.state.bk_color; });
}

int SetBkMode(HDC hdc, int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Update(hdc, 0, [&](DeviceContext& dc) { return std::exchange(dc.state.bk_mode, mode); });
}
int GetBkMode(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.bk_mode; });
}

// The range is checked before storing because pens and shapes turn the stored value straight into
// a raster operation index.
int SetROP2(HDC hdc, int rop2) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
    return Update(hdc, 0, [&](DeviceContext& dc) { return std::exchange(dc.state.rop2, rop2); });
}
int GetROP2(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.rop2; });
}

UINT SetTextAlign(HDC hdc, UINT align) {
    return Update(hdc, UINT{0}, [&](DeviceContext& dc) { return std::exchange(dc.state.text_align, align); });
}
UINT GetTextAlign(HDC hdc) {
    return Update(hdc, UINT{0}, [](DeviceContext& dc) { return dc.state.text_align; });
}

int SetStretchBltMode(HDC hdc, int mode) {
    return Update(hdc, 0, [&](DeviceContext& dc) { return std::exchange(dc.state.stretch_mode, mode); });
}
int GetStretchBltMode(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.stretch_mode; });
}
int SetPolyFillMode(HDC hdc, int mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return Update(hdc, 0, [&](DeviceContext& dc) { return std::exchange(dc.state.poly_fill_mode, mode); });
}
int GetPolyFillMode(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.poly_fill_mode; });
}

// Failure is 0x8000 because 0 is an ordinary previous value, the one a new DC starts with.
int SetTextCharacterExtra(HDC hdc, int extra) {
    return Update(hdc, 0x8000, [&](DeviceContext& dc) { return std::exchange(dc.state.char_extra, extra); });
}
int GetTextCharacterExtra(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.char_extra; });
}

// The origin is kept relative to the DC's own; pattern_origin() adds the two, so patterns follow
// the DC when its origin moves.
DWORD SetBrushOrg(HDC hdc, int x, int y) {
    return Update(hdc, DWORD{0}, [&](DeviceContext& dc) {
        return PackPoint(std::exchange(dc.state.brush_org, POINT{x, y}));
    });
}
DWORD GetBrushOrg(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackPoint(dc.state.brush_org); });
}
DWORD GetCurrentPosition(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackPoint(dc.state.position); });
}

DWORD GetDCOrg(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackPoint(dc.origin); });
}

COLORREF GetNearestColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* s = dc->surface();
    // On a monochrome surface the colour is reduced to one of the two pixel values and turned back
    // into a colour. A DC with no surface takes the other path and gets its colour back, less the
    // top byte.
    if (s && s->monochrome()) return ColorFromPixel(MonoFromColor(PixelFromColor(color)));
    return color & 0xFFFFFF;
}

// --- Mapping ---------------------------------------------------------------------------------------

int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    DcState& s = dc->state;
    const int old = std::exchange(s.map_mode, mode);
    // The fixed modes: so many units per inch, y growing upwards.
    const int dpi_x = dc->device->caps(*dc, LOGPIXELSX), dpi_y = dc->device->caps(*dc, LOGPIXELSY);
    // per_inch logical units span one inch of device pixels, and the negative y extent turns the
    // axis upwards. At 96 dpi MM_LOENGLISH gives 100 units to 96 pixels, so y = 100 lies 96 pixels
    // above the origin.
    auto fixed = [&](int per_inch) {
        s.window_ext = SIZE{per_inch, per_inch};
        s.viewport_ext = SIZE{dpi_x, -dpi_y};
    };
    switch (mode) {
    case MM_TEXT: s.window_ext = s.viewport_ext = SIZE{1, 1}; break;
    case MM_LOMETRIC: fixed(254); break;
    case MM_HIMETRIC: fixed(2540); break;
    case MM_LOENGLISH: fixed(100); break;
    case MM_HIENGLISH: fixed(1000); break;
    case MM_TWIPS: fixed(1440); break;
    // Coming from MM_LOMETRIC, for example, the 254-unit scale and the upward y axis stay in force
    // until then.
    default: break; // the isotropic modes keep the extents until the application sets them
    }
    return old;
}

int GetMapMode(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.map_mode; });
}

DWORD SetWindowOrg(HDC hdc, int x, int y) {
    return Update(hdc, DWORD{0}, [&](DeviceContext& dc) {
        return PackPoint(std::exchange(dc.state.window_org, POINT{x, y}));
    });
}
DWORD GetWindowOrg(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackPoint(dc.state.window_org); });
}
DWORD SetViewportOrg(HDC hdc, int x, int y) {
    return Update(hdc, DWORD{0}, [&](DeviceContext& dc) {
        return PackPoint(std::exchange(dc.state.viewport_org, POINT{x, y}));
    });
}
DWORD GetViewportOrg(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackPoint(dc.state.viewport_org); });
}
// Adding to the window origin moves later drawing the opposite way to adding to the viewport
// origin: in MM_TEXT, dx = 10 here shifts it 10 pixels left, while OffsetViewportOrg shifts it
// right.
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy) {
    return Update(hdc, DWORD{0}, [&](DeviceContext& dc) {
        const POINT old = dc.state.window_org;
        dc.state.window_org = POINT{old.x + dx, old.y + dy};
        return PackPoint(old);
    });
}
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy) {
    return Update(hdc, DWORD{0}, [&](DeviceContext& dc) {
        const POINT old = dc.state.viewport_org;
        dc.state.viewport_org = POINT{old.x + dx, old.y + dy};
        return PackPoint(old);
    });
}

namespace {

// Extents change only in the modes whose scale is the application's; MM_ISOTROPIC keeps one unit
// the same size along both axes by shrinking the larger viewport extent.
DWORD SetExtent(HDC hdc, int x, int y, bool window) {
    DeviceContext* dc = FindDC(hdc);
    // A zero extent is refused because the scale divides by the extents, as the MulDivRound calls
    // below already do.
    if (!dc || x == 0 || y == 0) return 0;
    DcState& s = dc->state;
    // ext refers into the state, so the assignment below is seen by the isotropic adjustment; the
    // old value has to be copied first.
    SIZE& ext = window ? s.window_ext : s.viewport_ext;
    const SIZE old = ext;
    if (s.map_mode != MM_ISOTROPIC && s.map_mode != MM_ANISOTROPIC) return PackSize(old);
    ext = SIZE{x, y};
    // Comparing cx/cx with cy/cy is done by cross-multiplying in 64 bits, which avoids division
    // and int overflow. The adjustment overwrites the viewport extent, so order matters. From 1x1
    // extents, window 200x100 then viewport 200x100 keeps 200x100; the other way round, the
    // viewport is first cut to 100x100 and then to 100x50.
    if (s.map_mode == MM_ISOTROPIC) {
        const long long sx = static_cast<long long>(s.viewport_ext.cx) * std::abs(s.window_ext.cy);
        const long long sy = static_cast<long long>(s.viewport_ext.cy) * std::abs(s.window_ext.cx);
        if (std::llabs(sx) > std::llabs(sy))
            s.viewport_ext.cx = (s.viewport_ext.cx < 0 ? -1 : 1) * MulDivRound(std::abs(s.viewport_ext.cy),
                                                                               std::abs(s.window_ext.cx),
                                                                               std::abs(s.window_ext.cy));
        else if (std::llabs(sy) > std::llabs(sx))
            s.viewport_ext.cy = (s.viewport_ext.cy < 0 ? -1 : 1) * MulDivRound(std::abs(s.viewport_ext.cx),
                                                                               std::abs(s.window_ext.cy),
                                                                               std::abs(s.window_ext.cx));
    }
    return PackSize(old);
}

} // namespace

// In MM_ISOTROPIC this can shrink the viewport extent too, though the result reports only the old
// window extent.
DWORD SetWindowExt(HDC hdc, int x, int y) {
    return SetExtent(hdc, x, y, true);
}
DWORD SetViewportExt(HDC hdc, int x, int y) {
    return SetExtent(hdc, x, y, false);
}
DWORD GetWindowExt(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackSize(dc.state.window_ext); });
}
DWORD GetViewportExt(HDC hdc) {
    return Update(hdc, DWORD{0}, [](DeviceContext& dc) { return PackSize(dc.state.viewport_ext); });
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) {
        // to_surface includes the DC's origin, which device coordinates leave out. With the origin
        // at (50, 30) in MM_TEXT, (10, 10) becomes (60, 40) on the surface and (10, 10) again
        // here.
        const POINT p = dc->to_surface(points[i]);
        points[i] = POINT{p.x - dc->origin.x, p.y - dc->origin.y};
    }
    return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    // The origin is added before the conversion because to_logical expects surface coordinates,
    // the reverse of the subtraction in LPtoDP.
    for (int i = 0; i < count; ++i)
        points[i] = dc->to_logical(POINT{points[i].x + dc->origin.x, points[i].y + dc->origin.y});
    return TRUE;
}
