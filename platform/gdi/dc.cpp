// Device contexts: creation and deletion, saved states, object selection, coordinates and clipping.
#include "gdi/dc.h"

#include "gdi/driver.h"
#include "kernel/handle_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace orv::gdi {

namespace {

HandleTable<DeviceContext>& Table() {
    // The objects exist before the first DC and so outlive the last one at exit, when a device's
    // destructor may still release its objects.
    static HandleTable<DeviceContext> table = [] {
        StockBitmap();
        return HandleTable<DeviceContext>{};
    }();
    return table;
}

void CountSelection(HGDIOBJ handle, int delta) {
    if (GdiObject* object = FindObject(handle)) object->selections += delta;
}

// Moves the DC's selections from its current state to next, which it then becomes. Objects of next
// that were deleted meanwhile (a saved state can outlive them) fall back to the defaults.
void Adopt(HDC hdc, DeviceContext& dc, DcState next) {
    DcState defaults;
    SelectDefaults(defaults, *dc.device);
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

int MulDivRound(long long a, long long b, long long c) {
    if (c == 0) return 0;
    const long long n = a * b;
    const long long q = (n >= 0) == (c > 0) ? (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c)
                                            : -((std::llabs(n) + std::llabs(c) / 2) / std::llabs(c));
    return static_cast<int>(q);
}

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

int MemoryDevice::caps(const DeviceContext& dc, int index) {
    if (reference_)
        return index >= 0 && index < kCapsCount ? (*reference_)[static_cast<std::size_t>(index)] : 0;
    // Compatible with the screen: its figures when the window manager has set it, else the selected
    // bitmap's size at the screen's depth.
    if (FindAs<Bitmap>(DisplayBitmap())) {
        BitmapDevice display(DisplayBitmap());
        return display.caps(dc, index);
    }
    switch (index) {
    case BITSPIXEL: return 32;
    case NUMCOLORS: return -1;
    case COLORRES: return 24;
    default: return Device::caps(dc, index);
    }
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
    added->handle = hdc;
    DcState initial;
    SelectDefaults(initial, *added->device);
    if (!added->device->memory()) initial.bitmap = 0;
    // The fresh DC holds no objects yet; Adopt counts the selections of the state it installs.
    added->state.bitmap = 0;
    Adopt(hdc, *added, initial);
    return hdc;
}

void SelectDefaults(DcState& state, Device& device) {
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font =
        FindAs<FontObject>(device.default_font()) ? device.default_font() : GetStockObject(SYSTEM_FONT);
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
    if (!hdc) return AddDC(std::make_unique<DeviceContext>(std::make_unique<MemoryDevice>()));
    DeviceContext* reference = FindDC(hdc);
    if (!reference) return 0;
    std::array<int, MemoryDevice::kCapsCount> caps{};
    for (int i = 0; i < MemoryDevice::kCapsCount; ++i)
        caps[static_cast<std::size_t>(i)] = reference->device->caps(*reference, i);
    return AddDC(std::make_unique<DeviceContext>(std::make_unique<MemoryDevice>(caps)));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    // The abort procedure may delete the DC whose driver called it; the driver is still at work on
    // it then, so the DC goes when the driver is done.
    if (dc->in_document_call) {
        dc->delete_pending = true;
        return TRUE;
    }
    for (HGDIOBJ h : {dc->state.pen, dc->state.brush, dc->state.font, dc->state.bitmap})
        CountSelection(h, -1);
    if (Bitmap* bitmap = FindAs<Bitmap>(dc->state.bitmap); bitmap && bitmap->selected_in == hdc)
        bitmap->selected_in = 0;
    return Table().remove(hdc) ? TRUE : FALSE;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    // The format of what the DC draws on: a memory DC's selected bitmap (monochrome for a new one).
    // No DC means the screen.
    if (!hdc) return CreateBitmap(width, height, 1, 32, nullptr);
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
