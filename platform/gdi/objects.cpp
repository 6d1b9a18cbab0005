// The object table, stock objects, and the creation and query functions of the API.
#include "gdi/objects.h"

#include "kernel/handle_table.h"

#include <algorithm>
#include <cstring>

namespace orv::gdi {

namespace {

// Holds every GDI object in one table, created together with the stock objects the first time
// anything asks for it. The creation functions check their arguments, build a value and pass it to
// AddObject, which gives the table ownership and returns a handle. The other calls turn the handle
// back into an object through FindObject or FindAs, so a handle of the wrong kind is treated like
// an unknown one. DeleteObject is the guarded way out: RemoveObject itself looks at neither the
// stock flag nor the selection count.
struct Store {
    HandleTable<GdiObject> table;
    // Indexed by the stock object constants. A slot that the constructor does not fill stays 0,
    // and GetStockObject returns that 0.
    std::array<HGDIOBJ, 17> stock{};
    // Kept apart from the array because GetStockObject has no index for it; StockBitmap hands it
    // out.
    HBITMAP stock_bitmap = 0;

    Store();
};

// Takes the store as a parameter because it runs inside the Store constructor. Calling Objects()
// from there would enter the initialization of its static again, which is undefined.
HGDIOBJ AddStock(Store& s, ObjectValue value) {
    auto object = std::make_unique<GdiObject>(GdiObject{std::move(value), true, 0});
    return s.table.add(std::move(object));
}

LOGFONT StockFont(int height, int weight, BYTE pitch_and_family, const char* face) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfPitchAndFamily = pitch_and_family;
    // The structure starts zeroed and the last byte is never written, so the name is terminated
    // even when cut.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

Store::Store() {
    auto brush = [&](COLORREF c) { return AddStock(*this, BrushObject{LOGBRUSH{BS_SOLID, c, 0}}); };
    // Stock pens are 1 wide; only x of the width point carries the width.
    auto pen = [&](UINT style, COLORREF c) { return AddStock(*this, PenObject{LOGPEN{style, {1, 0}, c}}); };
    stock[WHITE_BRUSH] = brush(RGB(255, 255, 255));
    stock[LTGRAY_BRUSH] = brush(RGB(192, 192, 192));
    stock[GRAY_BRUSH] = brush(RGB(128, 128, 128));
    stock[DKGRAY_BRUSH] = brush(RGB(64, 64, 64));
    stock[BLACK_BRUSH] = brush(RGB(0, 0, 0));
    stock[NULL_BRUSH] = AddStock(*this, BrushObject{LOGBRUSH{BS_NULL, 0, 0}});
    stock[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
    stock[NULL_PEN] = pen(PS_NULL, RGB(0, 0, 0));
    // The fonts of Windows 3.1 on a 96-dpi display: the system font is a bold proportional face in a
    // 16-pixel cell; the ANSI variable font is MS Sans Serif 8 point; the fixed fonts are monospaced.
    auto font = [&](LOGFONT lf) { return AddStock(*this, FontObject{lf}); };
    // A positive height is the height of the whole cell; the negative one for ANSI_VAR_FONT below
    // is the character height without internal leading.
    stock[SYSTEM_FONT] = font(StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
    stock[DEVICE_DEFAULT_FONT] = font(StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
    stock[SYSTEM_FIXED_FONT] = font(StockFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    stock[OEM_FIXED_FONT] = font(StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal"));
    stock[ANSI_FIXED_FONT] = font(StockFont(13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier"));
    stock[ANSI_VAR_FONT] = font(StockFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    // Being marked as stock, it survives a DeleteObject by a program that got its handle from a
    // memory DC.
    stock_bitmap = AddStock(*this, Bitmap(1, 1, true));
}

Store& Objects() {
    // Built on the first call, so other code may create objects during static initialization
    // whatever the order of the source files.
    static Store store;
    return store;
}

HGDIOBJ Add(ObjectValue value) {
    return AddObject(std::move(value));
}

// The 8 x 8 hatch patterns, one byte per row, most significant bit leftmost; set bits are the lines.
constexpr std::array<std::array<std::uint8_t, 8>, 6> kHatches = {{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS
}};

} // namespace

GdiObject* FindObject(HGDIOBJ handle) {
    return Objects().table.get(handle);
}

// The new object is neither stock nor selected, so DeleteObject will accept it until a DC selects
// it, unless it is an icon or cursor.
HGDIOBJ AddObject(ObjectValue value) {
    return Objects().table.add(std::make_unique<GdiObject>(GdiObject{std::move(value), false, 0}));
}

// Makes no checks of its own; callers must first make sure that the object may go.
bool RemoveObject(HGDIOBJ handle) {
    return Objects().table.remove(handle);
}

int FreeObjectPercent() {
    const auto& table = Objects().table;
    // The used share is rounded down, so the free share is rounded up: with 2.9 percent in use the
    // result is 98. Stock objects count as used.
    return static_cast<int>(100 - table.size() * 100 / table.kCapacity);
}

HBITMAP StockBitmap() {
    return Objects().stock_bitmap;
}

} // namespace orv::gdi

using namespace orv::gdi;

HGDIOBJ GetStockObject(int index) {
    // Checked before the cast, as a negative index would become a huge one.
    if (index < 0 || index >= static_cast<int>(Objects().stock.size())) return 0;
    return Objects().stock[static_cast<std::size_t>(index)];
}

BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    if (!object) return FALSE;
    if (object->stock) return TRUE; // deleting a stock object is harmless and does nothing
    // A DC still refers to the object, so it has to be selected out first.
    if (object->selections > 0) return FALSE;
    if (std::holds_alternative<IconObject>(object->value)) return FALSE; // DestroyIcon's job
    return RemoveObject(handle) ? TRUE : FALSE;
}

BOOL UnrealizeObject(HGDIOBJ handle) {
    // Nothing is reset here; the result only tells whether the handle is known.
    return FindObject(handle) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ handle, int size, void* buffer) {
    GdiObject* object = FindObject(handle);
    if (!object) return 0;
    // Shared by all kinds below: copies as much of the structure as the buffer takes and returns
    // the number of bytes copied.
    auto put = [&](const auto& value) {
        const int n = static_cast<int>(sizeof value);
        // Without a buffer the answer is the full size, so a caller can ask how much room it
        // needs.
        if (!buffer) return n;
        // A negative size counts as 0, and a short buffer gets only the first bytes of the
        // structure.
        const int copied = std::min(n, std::max(size, 0));
        std::memcpy(buffer, &value, static_cast<std::size_t>(copied));
        return copied;
    };
    if (auto* pen = std::get_if<PenObject>(&object->value)) return put(pen->log);
    if (auto* brush = std::get_if<BrushObject>(&object->value)) return put(brush->log);
    if (auto* font = std::get_if<FontObject>(&object->value)) return put(font->log);
    if (auto* bitmap = std::get_if<Bitmap>(&object->value)) {
        // The depth reported is that of the storage, so a bitmap created with 24 bits per pixel
        // reports 32. The bits pointer is null; GetBitmapBits fetches the pixels.
        BITMAP bm{0,
                  bitmap->width(),
                  bitmap->height(),
                  bitmap->width_bytes(),
                  1,
                  static_cast<BYTE>(bitmap->monochrome() ? 1 : 32),
                  nullptr};
        return put(bm);
    }
    // Regions, icons and cursors have no structure to return.
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // A negative style turns into a large unsigned number here, which CreatePenIndirect then
    // refuses.
    LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen || pen->lopnStyle > PS_INSIDEFRAME) return 0;
    LOGPEN log = *pen;
    // A negative width becomes 0, and y is cleared whatever the caller left in it.
    log.lopnWidth.x = std::max(log.lopnWidth.x, 0);
    log.lopnWidth.y = 0;
    return Add(PenObject{log});
}

HBRUSH CreateSolidBrush(COLORREF color) {
    // Only the three colour bytes are kept; the top byte of a COLORREF can carry flags.
    return Add(BrushObject{LOGBRUSH{BS_SOLID, color & 0xFFFFFF, 0}});
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    // The check also keeps hatch inside kHatches, which it indexes below.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
    BrushObject brush{LOGBRUSH{BS_HATCHED, color & 0xFFFFFF, hatch}};
    // Bit 0x80 >> x belongs to column x, so the first row of HS_FDIAGONAL, 0x80, gives black at x
    // = 0 and white in the other seven columns.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            brush.pattern[static_cast<std::size_t>(y * 8 + x)] =
                (kHatches[static_cast<std::size_t>(hatch)][static_cast<std::size_t>(y)] & (0x80 >> x))
                    ? kBlack
                    : kWhite;
    // The pattern holds only black and white; the hatch colour itself stays in log.lbColor.
    brush.pattern_monochrome = true;
    return Add(brush);
}

HBRUSH CreatePatternBrush(HBITMAP handle) {
    Bitmap* bitmap = FindAs<Bitmap>(handle);
    // CreateBitmap accepts a zero width or height, so this check is what prevents a remainder by
    // zero below.
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0) return 0;
    // The brush keeps its own copy of the pattern, so the bitmap may be deleted at once. A bitmap
    // smaller than 8 x 8 repeats.
    BrushObject brush{LOGBRUSH{BS_PATTERN, 0, handle}};
    // A bitmap 3 pixels wide fills the columns with 0 1 2 0 1 2 0 1. Of one larger than 8 x 8,
    // only the top-left corner is used.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            brush.pattern[static_cast<std::size_t>(y * 8 + x)] =
                bitmap->row(y % bitmap->height())[x % bitmap->width()];
    brush.pattern_monochrome = bitmap->monochrome();
    return Add(brush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return 0;
    // Each style goes through its own creation function and so gets the same checks; for
    // BS_PATTERN, lbHatch carries the bitmap's handle.
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return Add(BrushObject{LOGBRUSH{BS_NULL, 0, 0}});
    case BS_HATCHED: return CreateHatchBrush(brush->lbHatch, brush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(static_cast<HBITMAP>(brush->lbHatch));
    default: return 0;
    }
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
    if (width < 0 || height < 0 || planes != 1) return 0;
    if (bits_per_pixel != 1 && bits_per_pixel != 24 && bits_per_pixel != 32) return 0;
    // Sizes are 16-bit in the API; the whole stays within what a screen-sized program needs.
    if (width > 32767 || height > 32767 || static_cast<long long>(width) * height > 64LL * 1024 * 1024)
        return 0;
    // Depths 24 and 32 share the colour storage; the depth given matters afterwards only for
    // reading the initial bits.
    Bitmap bitmap(width, height, bits_per_pixel == 1);
    if (bits)
        bitmap.set_bits(bits, static_cast<long>(WidthBytes(width, static_cast<int>(bits_per_pixel))) * height,
                        static_cast<int>(bits_per_pixel));
    return Add(std::move(bitmap));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
    if (!bm) return 0;
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

LONG GetBitmapBits(HBITMAP handle, LONG size, void* bits) {
    Bitmap* bitmap = FindAs<Bitmap>(handle);
    return bitmap ? static_cast<LONG>(bitmap->get_bits(bits, size)) : 0;
}

LONG SetBitmapBits(HBITMAP handle, DWORD size, const void* bits) {
    Bitmap* bitmap = FindAs<Bitmap>(handle);
    if (!bitmap) return 0;
    // The bits are read at the depth of the storage, not the one given at creation: a colour
    // bitmap expects 32 bits per pixel even if it was created with 24.
    return static_cast<LONG>(bitmap->set_bits(bits, static_cast<long>(size), bitmap->monochrome() ? 1 : 32));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strike_out, BYTE charset, BYTE out_precision, BYTE clip_precision,
                 BYTE quality, BYTE pitch_and_family, LPCSTR face) {
    LOGFONT lf{height,     width,   escapement,    orientation,    weight,  italic,           underline,
               strike_out, charset, out_precision, clip_precision, quality, pitch_and_family, {}};
    // The empty braces above zero the name, so it stays terminated after the copy; a null face
    // leaves it empty.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font) return 0;
    LOGFONT lf = *font;
    // The caller's array may be full without a terminating zero, so one is forced into the copy.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Add(FontObject{lf});
}

// --- Regions -----------------------------------------------------------------------------------------

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    // Corners given in the wrong order are swapped, so (10, 10, 0, 0) makes the same region as (0,
    // 0, 10, 10).
    return Add(RegionObject{Region(
        RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)})});
}

HRGN CreateRectRgnIndirect(LPCRECT r) {
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : 0;
}

void SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    // The handle stays the same and only the area behind it is replaced.
    if (auto* rgn = FindAs<RegionObject>(handle)) rgn->region = Region(RECT{left, top, right, bottom});
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    auto* d = FindAs<RegionObject>(dest);
    auto* a = FindAs<RegionObject>(src1);
    auto* b = FindAs<RegionObject>(src2);
    // RGN_COPY uses only src1, so src2 may then be 0 or any other value. The destination must
    // already exist as a region.
    if (!d || !a || (mode != RGN_COPY && !b)) return ERROR;
    // The work is done on a copy, so dest may be the same region as src1 or src2, and an unknown
    // mode leaves it unchanged.
    Region result = a->region;
    switch (mode) {
    case RGN_AND: result.intersect(b->region); break;
    case RGN_OR: result.unite(b->region); break;
    case RGN_XOR: result.exclusive_or(b->region); break;
    case RGN_DIFF: result.subtract(b->region); break;
    case RGN_COPY: break;
    default: return ERROR;
    }
    d->region = std::move(result);
    return d->region.complexity();
}

int OffsetRgn(HRGN handle, int dx, int dy) {
    auto* rgn = FindAs<RegionObject>(handle);
    if (!rgn) return ERROR;
    rgn->region.offset(dx, dy);
    return rgn->region.complexity();
}

int GetRgnBox(HRGN handle, LPRECT rect) {
    auto* rgn = FindAs<RegionObject>(handle);
    if (!rgn || !rect) return ERROR;
    *rect = rgn->region.bounds();
    return rgn->region.complexity();
}

BOOL PtInRegion(HRGN handle, int x, int y) {
    auto* rgn = FindAs<RegionObject>(handle);
    return rgn && rgn->region.contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN handle, LPCRECT rect) {
    auto* rgn = FindAs<RegionObject>(handle);
    return rgn && rect && rgn->region.overlaps(*rect) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    auto* ra = FindAs<RegionObject>(a);
    auto* rb = FindAs<RegionObject>(b);
    // A handle that is not a region's equals nothing, not even itself.
    return ra && rb && ra->region.same_area(rb->region) ? TRUE : FALSE;
}
