// Icons and cursors: GDI objects holding an AND mask and an XOR image, drawn as
// dest = (dest AND mask) XOR image.
#include "gdi/dc.h"

#include <algorithm>

namespace orv::gdi {

namespace {

// Creates, finds, destroys and draws icons and cursors, which share one object type and are told
// apart by is_cursor. MakeIcon unpacks the caller's bit arrays, while CreateIconFromInfo takes
// arrays already unpacked; both store one mask entry of 0 or 1 and one pixel per point, row by
// row. DrawIcon indexes these arrays without checking their sizes, so it depends on the checks
// made at creation.
IconObject* FindIcon(HICON icon) {
    return FindAs<IconObject>(icon);
}

HICON MakeIcon(int hot_x, int hot_y, int width, int height, int bits_per_pixel, const void* and_bits,
               const void* xor_bits, bool cursor) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !and_bits || !xor_bits) return 0;
    if (bits_per_pixel != 1 && bits_per_pixel != 24 && bits_per_pixel != 32) return 0;
    IconInfo info;
    info.width = width;
    info.height = height;
    // The size check above must come first, as std::clamp needs a lower bound no greater than the
    // upper. In a 32-pixel-wide cursor, a hot_x of 40 becomes 31.
    info.hot_spot = POINT{std::clamp(hot_x, 0, width - 1), std::clamp(hot_y, 0, height - 1)};
    info.is_cursor = cursor;
    Bitmap mask(width, height, true), image(width, height, bits_per_pixel == 1);
    // The Bitmaps serve only to decode the packed rows. The caller's arrays must hold WidthBytes
    // times height bytes, at 1 bit per pixel for the mask and at the given depth for the image.
    mask.set_bits(and_bits, static_cast<long>(WidthBytes(width, 1)) * height, 1);
    image.set_bits(xor_bits, static_cast<long>(WidthBytes(width, bits_per_pixel)) * height, bits_per_pixel);
    info.and_mask.resize(static_cast<std::size_t>(width) * height);
    info.xor_image.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            info.and_mask[i] = mask.row(y)[x] != kBlack ? 1 : 0;
            info.xor_image[i] = image.row(y)[x];
        }
    return AddObject(IconObject{std::move(info)});
}

} // namespace

HICON CreateIconFromInfo(IconInfo info) {
    // A negative width would convert to a huge number here, but n is not used until the next line
    // has refused such sizes.
    const auto n = static_cast<std::size_t>(info.width) * static_cast<std::size_t>(std::max(info.height, 0));
    if (info.width <= 0 || info.height <= 0 || info.width > 256 || info.height > 256) return 0;
    if (info.and_mask.size() != n || info.xor_image.size() != n) return 0;
    if (!info.is_cursor) info.hot_spot = POINT{0, 0};
    info.hot_spot = POINT{std::clamp(info.hot_spot.x, 0, info.width - 1),
                          std::clamp(info.hot_spot.y, 0, info.height - 1)};
    for (auto& m : info.and_mask)
        m = m ? 1 : 0;
    // Only the colour bits are kept, so 0xFF102030 is stored as 0x102030.
    for (auto& p : info.xor_image)
        p &= kPixelMask;
    return AddObject(IconObject{std::move(info)});
}

// The pointer leads into the stored object, so it must not be kept after the icon is destroyed.
const IconInfo* IconData(HICON icon) {
    IconObject* object = FindIcon(icon);
    return object ? &object->info : nullptr;
}

void SetIconName(HICON icon, std::string name) {
    if (IconObject* object = FindIcon(icon)) object->info.name = std::move(name);
}

std::string IconName(HICON icon) {
    IconObject* object = FindIcon(icon);
    return object ? object->info.name : std::string();
}

} // namespace orv::gdi

using namespace orv::gdi;

HICON CreateIcon(HINSTANCE, int width, int height, BYTE planes, BYTE bits_per_pixel, const void* and_bits,
                 const void* xor_bits) {
    if (planes != 1) return 0;
    return MakeIcon(0, 0, width, height, bits_per_pixel, and_bits, xor_bits, false);
}

HCURSOR CreateCursor(HINSTANCE, int hot_x, int hot_y, int width, int height, const void* and_bits,
                     const void* xor_bits) {
    return MakeIcon(hot_x, hot_y, width, height, 1, and_bits, xor_bits, true);
}

BOOL DestroyIcon(HICON icon) {
    IconObject* object = FindIcon(icon);
    // Each destroy function refuses the other kind, and DeleteObject refuses both.
    if (!object || object->info.is_cursor) return FALSE;
    return RemoveObject(icon) ? TRUE : FALSE;
}

BOOL DestroyCursor(HCURSOR cursor) {
    IconObject* object = FindIcon(cursor);
    if (!object || !object->info.is_cursor) return FALSE;
    return RemoveObject(cursor) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    DeviceContext* dc = FindDC(hdc);
    IconObject* object = FindIcon(icon);
    if (!dc || !object) return FALSE;
    Bitmap* s = dc->surface();
    // A DC with no surface counts as success, with nothing to draw.
    if (!s) return TRUE;
    const IconInfo& info = object->info;
    // A cursor is drawn with its hot spot at the point, an icon with its top-left corner.
    const POINT at = dc->to_surface(POINT{x, y});
    // A cursor with hot spot (5, 3) drawn at surface point (100, 50) starts at (95, 47).
    const int left = at.x - (info.is_cursor ? info.hot_spot.x : 0),
              top = at.y - (info.is_cursor ? info.hot_spot.y : 0);
    const bool mono = s->monochrome();
    for (const RECT& c : dc->clip_region().rects()) {
        // The intersection keeps px - left and py - top inside the image. The clip rectangles must
        // not overlap, or an inverting pixel would be flipped twice.
        const RECT r = RectIntersection(c, RECT{left, top, left + info.width, top + info.height});
        for (int py = r.top; py < r.bottom; ++py) {
            Px* d = s->row(py);
            for (int px = r.left; px < r.right; ++px) {
                const std::size_t i = static_cast<std::size_t>(py - top) * info.width + (px - left);
                const Px image = mono ? MonoFromColor(info.xor_image[i]) : info.xor_image[i];
                // Mask 0 puts the image pixel down, mask 1 with a black image leaves the
                // destination alone, and mask 1 with white inverts it: 0x00FF00 becomes 0xFF00FF.
                d[px] = ((info.and_mask[i] ? d[px] : kBlack) ^ image) & kPixelMask;
            }
        }
    }
    return TRUE;
}
