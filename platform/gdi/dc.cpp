// Device contexts: creation and deletion, saved states, object selection, coordinates and clipping.
#include "gdi/dc.h"

#include "kernel/handle_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace orv::gdi {

namespace {

HandleTable<DeviceContext>& Table() {
    static HandleTable<DeviceContext> table;
    return table;
}

DWORD PackPoint(POINT p) {
    return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}
DWORD PackSize(SIZE s) {
    return MAKELONG(static_cast<WORD>(s.cx), static_cast<WORD>(s.cy));
}

int MulDivRound(long long a, long long b, long long c) {
    if (c == 0) return 0;
    const long long n = a * b;
    const long long q = (n >= 0) == (c > 0) ? (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c)
                                            : -((std::llabs(n) + std::llabs(c) / 2) / std::llabs(c));
    return static_cast<int>(q);
}

void CountSelection(HGDIOBJ handle, int delta) {
    if (GdiObject* object = FindObject(handle)) object->selections += delta;
}

// Moves the DC's selections from its current state to next, which it then becomes. Objects of next
// that were deleted meanwhile (a saved state can outlive them) fall back to the defaults.
void Adopt(HDC hdc, DeviceContext& dc, DcState next) {
    DcState defaults;
    SelectDefaults(defaults);
    if (!FindAs<PenObject>(next.pen)) next.pen = defaults.pen;
    if (!FindAs<BrushObject>(next.brush)) next.brush = defaults.brush;
    if (!FindAs<FontObject>(next.font)) next.font = defaults.font;
    if (dc.device->memory()) {
        Bitmap* wanted = FindAs<Bitmap>(next.bitmap);
        if (!wanted || (wanted->selected_in != 0 && wanted->selected_in != hdc))
            next.bitmap = defaults.bitmap;
    } else {
        next.bitmap = 0;
    }
    for (HGDIOBJ h : {dc.state.pen, dc.state.brush, dc.state.font, dc.state.bitmap})
        CountSelection(h, -1);
    if (Bitmap* old = FindAs<Bitmap>(dc.state.bitmap)) old->selected_in = 0;
    for (HGDIOBJ h : {next.pen, next.brush, next.font, next.bitmap})
        CountSelection(h, +1);
    if (Bitmap* now = FindAs<Bitmap>(next.bitmap); now && next.bitmap != StockBitmap())
        now->selected_in = hdc;
    dc.state = std::move(next);
    dc.clip_changed();
}

} // namespace

int Device::caps(const DeviceContext& dc, int index) {
    Bitmap* s = surface(dc);
    const int width = s ? s->width() : 0, height = s ? s->height() : 0;
    const bool mono = s && s->monochrome();
    switch (index) {
    case DRIVERVERSION: return 0x30A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return MulDivRound(width, 254, 960); // millimetres at 96 pixels per inch
    case VERTSIZE: return MulDivRound(height, 254, 960);
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return mono ? 1 : 32;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return mono ? 2 : -1; // more colours than a palette holds
    case CURVECAPS: return 0;
    case LINECAPS: return 0;
    case POLYGONALCAPS: return 0;
    case TEXTCAPS: return 0;
    case CLIPCAPS: return 1; // clips to rectangles
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_STRETCHBLT | RC_DI_BITMAP;
    case ASPECTX: return 10;
    case ASPECTY: return 10;
    case ASPECTXY: return 14;
    case LOGPIXELSX: return 96;
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 0;
    case COLORRES: return mono ? 1 : 24;
    default: return 0;
    }
}

Bitmap* BitmapDevice::surface(const DeviceContext&) {
    return FindAs<Bitmap>(target_);
}

Bitmap* MemoryDevice::surface(const DeviceContext& dc) {
    return FindAs<Bitmap>(dc.state.bitmap);
}

DeviceContext::DeviceContext(std::unique_ptr<Device> d) : device(std::move(d)) {}

POINT DeviceContext::to_surface(POINT p) const {
    const DcState& s = state;
    return POINT{
        MulDivRound(p.x - s.window_org.x, s.viewport_ext.cx, s.window_ext.cx) + s.viewport_org.x + origin.x,
        MulDivRound(p.y - s.window_org.y, s.viewport_ext.cy, s.window_ext.cy) + s.viewport_org.y + origin.y};
}

RECT DeviceContext::to_surface(const RECT& r) const {
    const POINT a = to_surface(POINT{r.left, r.top});
    const POINT b = to_surface(POINT{r.right, r.bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

POINT DeviceContext::to_logical(POINT p) const {
    const DcState& s = state;
    return POINT{
        MulDivRound(p.x - origin.x - s.viewport_org.x, s.window_ext.cx, s.viewport_ext.cx) + s.window_org.x,
        MulDivRound(p.y - origin.y - s.viewport_org.y, s.window_ext.cy, s.viewport_ext.cy) + s.window_org.y};
}

int DeviceContext::to_surface_width(int logical) const {
    return std::abs(MulDivRound(logical, state.viewport_ext.cx, state.window_ext.cx));
}

int DeviceContext::to_surface_height(int logical) const {
    return MulDivRound(logical, std::abs(state.viewport_ext.cy), std::abs(state.window_ext.cy));
}

const Region& DeviceContext::clip_region() {
    Bitmap* s = surface();
    const int w = s ? s->width() : 0, h = s ? s->height() : 0;
    if (clip_valid_ && w == cached_width_ && h == cached_height_) return clip_cache_;
    Region r(RECT{0, 0, w, h});
    if (visible) r.intersect(*visible);
    if (state.clip) {
        Region app = *state.clip;
        app.offset(origin.x, origin.y);
        r.intersect(app);
    }
    clip_cache_ = std::move(r);
    clip_valid_ = true;
    cached_width_ = w, cached_height_ = h;
    return clip_cache_;
}

DeviceContext* FindDC(HDC hdc) {
    return Table().get(hdc);
}

HDC AddDC(std::unique_ptr<DeviceContext> dc) {
    const HDC hdc = Table().add(std::move(dc));
    if (!hdc) return 0;
    DeviceContext* added = FindDC(hdc);
    DcState initial;
    SelectDefaults(initial);
    if (!added->device->memory()) initial.bitmap = 0;
    // The fresh DC holds no objects yet; Adopt counts the selections of the state it installs.
    added->state.bitmap = 0;
    Adopt(hdc, *added, initial);
    return hdc;
}

void SelectDefaults(DcState& state) {
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    state.bitmap = StockBitmap();
}

HDC CreateWindowDC(HBITMAP target, POINT origin, std::vector<RECT> visible) {
    if (!FindAs<Bitmap>(target)) return 0;
    auto dc = std::make_unique<DeviceContext>(std::make_unique<BitmapDevice>(target));
    dc->origin = origin;
    dc->visible = Region::FromRects(visible);
    return AddDC(std::move(dc));
}

BOOL SetVisibleRegion(HDC hdc, POINT origin, std::vector<RECT> visible) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || dc->device->memory()) return FALSE;
    dc->origin = origin;
    dc->visible = Region::FromRects(visible);
    dc->clip_changed();
    return TRUE;
}

} // namespace orv::gdi

using namespace orv::gdi;

HDC CreateCompatibleDC(HDC hdc) {
    if (hdc && !FindDC(hdc)) return 0;
    return AddDC(std::make_unique<DeviceContext>(std::make_unique<MemoryDevice>()));
}

HDC CreateDC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    // The display is the only device here so far; printers come through their own drivers.
    if (!driver || std::strcmp(driver, "DISPLAY") != 0) return 0;
    return 0;
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    for (HGDIOBJ h : {dc->state.pen, dc->state.brush, dc->state.font, dc->state.bitmap})
        CountSelection(h, -1);
    if (Bitmap* bitmap = FindAs<Bitmap>(dc->state.bitmap); bitmap && bitmap->selected_in == hdc)
        bitmap->selected_in = 0;
    return Table().remove(hdc) ? TRUE : FALSE;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    // The format of what the DC draws on: a memory DC's selected bitmap (monochrome for a new one).
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return 0;
    Bitmap* s = dc->surface();
    return CreateBitmap(width, height, 1, s && s->monochrome() ? 1 : 32, nullptr);
}

HBITMAP CreateDiscardableBitmap(HDC hdc, int width, int height) {
    return CreateCompatibleBitmap(hdc, width, height);
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int which) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || which == 0) return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    const int level = which < 0 ? depth + which + 1 : which; // the SaveDC result of the state wanted
    if (level < 1 || level > depth) return FALSE;
    DcState wanted = dc->saved[static_cast<std::size_t>(level - 1)];
    dc->saved.resize(static_cast<std::size_t>(level - 1));
    Adopt(hdc, *dc, std::move(wanted));
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? dc->device->caps(*dc, index) : 0;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
    DeviceContext* dc = FindDC(hdc);
    GdiObject* object = FindObject(handle);
    if (!dc || !object) return 0;
    DcState next = dc->state;
    HGDIOBJ previous = 0;
    if (std::holds_alternative<PenObject>(object->value)) {
        previous = std::exchange(next.pen, handle);
    } else if (std::holds_alternative<BrushObject>(object->value)) {
        previous = std::exchange(next.brush, handle);
    } else if (std::holds_alternative<FontObject>(object->value)) {
        previous = std::exchange(next.font, handle);
    } else if (auto* bitmap = std::get_if<Bitmap>(&object->value)) {
        // Only memory DCs take bitmaps, and a bitmap is in one DC at a time.
        if (!dc->device->memory()) return 0;
        if (bitmap->selected_in != 0 && bitmap->selected_in != hdc) return 0;
        previous = std::exchange(next.bitmap, handle);
    } else if (auto* region = std::get_if<RegionObject>(&object->value)) {
        // For regions the result is the region kind, as SelectClipRgn gives it.
        return static_cast<HGDIOBJ>(SelectClipRgn(hdc, handle) ? region->region.complexity() : 0);
    } else {
        return 0;
    }
    Adopt(hdc, *dc, std::move(next));
    return previous;
}

// --- Attributes ------------------------------------------------------------------------------------

namespace {

template <typename T, typename F> T Update(HDC hdc, T fail, F&& f) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? f(*dc) : fail;
}

} // namespace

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

int SetTextCharacterExtra(HDC hdc, int extra) {
    return Update(hdc, 0x8000, [&](DeviceContext& dc) { return std::exchange(dc.state.char_extra, extra); });
}
int GetTextCharacterExtra(HDC hdc) {
    return Update(hdc, 0, [](DeviceContext& dc) { return dc.state.char_extra; });
}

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

COLORREF GetNearestColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* s = dc->surface();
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
    if (!dc || x == 0 || y == 0) return 0;
    DcState& s = dc->state;
    SIZE& ext = window ? s.window_ext : s.viewport_ext;
    const SIZE old = ext;
    if (s.map_mode != MM_ISOTROPIC && s.map_mode != MM_ANISOTROPIC) return PackSize(old);
    ext = SIZE{x, y};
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
        const POINT p = dc->to_surface(points[i]);
        points[i] = POINT{p.x - dc->origin.x, p.y - dc->origin.y};
    }
    return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc->to_logical(POINT{points[i].x + dc->origin.x, points[i].y + dc->origin.y});
    return TRUE;
}

// --- Clipping --------------------------------------------------------------------------------------

namespace {

// The application's clip in device units; with none yet, the whole surface is the starting point.
Region& AppClip(DeviceContext& dc) {
    if (!dc.state.clip) {
        Bitmap* s = dc.surface();
        const int w = s ? s->width() : 0, h = s ? s->height() : 0;
        dc.state.clip = Region(RECT{-dc.origin.x, -dc.origin.y, w - dc.origin.x, h - dc.origin.y});
    }
    dc.clip_changed();
    return *dc.state.clip;
}

RECT DeviceRect(DeviceContext& dc, int left, int top, int right, int bottom) {
    return RectOffset(dc.to_surface(RECT{left, top, right, bottom}), -dc.origin.x, -dc.origin.y);
}

} // namespace

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return ERROR;
    const RECT r = DeviceRect(*dc, left, top, right, bottom);
    AppClip(*dc).intersect(r);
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
    return dc->clip_region().overlaps(dc->to_surface(*rect)) ? TRUE : FALSE;
}
