// PatBlt, BitBlt, StretchBlt, SetPixel and GetPixel: the API over the raster engine.
#include "gdi/raster.h"

#include <cstdlib>
#include <vector>

using namespace orv::gdi;

namespace {

// A rectangle given by a corner and a signed size, in surface coordinates of dc.
RECT SurfaceRect(DeviceContext& dc, int x, int y, int width, int height) {
    return dc.to_surface(RECT{x, y, x + width, y + height});
}

} // namespace

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    const std::uint8_t index = RopIndex(rop);
    if (RopUsesSource(index)) return FALSE;
    const Pattern pattern = RopUsesPattern(index) ? RealizeBrush(*dc, dc->state.brush) : SolidPattern(kBlack);
    orv::gdi::FillRect(*dc, SurfaceRect(*dc, x, y, width, height), pattern, index);
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop) {
    const std::uint8_t index = RopIndex(rop);
    if (!RopUsesSource(index)) return PatBlt(dest, x, y, width, height, rop);
    DeviceContext* d = FindDC(dest);
    DeviceContext* s = FindDC(src);
    if (!d || !s) return FALSE;
    const Pattern pattern = RopUsesPattern(index) ? RealizeBrush(*d, d->state.brush) : SolidPattern(kBlack);
    const RECT rect = SurfaceRect(*d, x, y, width, height);
    Blit(*d, rect, *s, s->to_surface(POINT{src_x, src_y}), pattern, index);
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, int src_width,
                int src_height, DWORD rop) {
    const std::uint8_t index = RopIndex(rop);
    if (!RopUsesSource(index)) return PatBlt(dest, x, y, width, height, rop);
    DeviceContext* d = FindDC(dest);
    DeviceContext* s = FindDC(src);
    if (!d || !s) return FALSE;
    Bitmap* source = s->surface();
    if (!source) return FALSE;
    // Device sizes with their signs: a sign that differs between source and destination mirrors.
    const POINT d0 = d->to_surface(POINT{x, y}), d1 = d->to_surface(POINT{x + width, y + height});
    const POINT s0 = s->to_surface(POINT{src_x, src_y}),
                s1 = s->to_surface(POINT{src_x + src_width, src_y + src_height});
    const int dw = d1.x - d0.x, dh = d1.y - d0.y, sw = s1.x - s0.x, sh = s1.y - s0.y;
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return TRUE;
    if (dw == sw && dh == sh) return BitBlt(dest, x, y, width, height, src, src_x, src_y, rop);

    // Scale the source into a bitmap of the destination's size in the source's format, then transfer
    // that. Shrinking merges source pixels by the stretch mode: AND keeps black (BLACKONWHITE), OR keeps
    // white (WHITEONBLACK), COLORONCOLOR drops them.
    // Only the part of the destination on its surface is worked out: a huge stretch that mostly falls
    // outside costs no more than the pixels it can change.
    Bitmap* target = d->surface();
    if (!target) return FALSE;
    const RECT rect{std::min(d0.x, d1.x), std::min(d0.y, d1.y), std::max(d0.x, d1.x), std::max(d0.y, d1.y)};
    const RECT shown = RectIntersection(rect, RECT{0, 0, target->width(), target->height()});
    if (RectEmpty(shown)) return TRUE;
    const int out_w = std::abs(dw), out_h = std::abs(dh);
    const int skip_x = shown.left - rect.left, skip_y = shown.top - rect.top;
    Bitmap scaled(shown.right - shown.left, shown.bottom - shown.top, source->monochrome());
    const int mode = d->state.stretch_mode;
    for (int ty = skip_y; ty < shown.bottom - rect.top; ++ty) {
        const int oy = dh > 0 ? ty : out_h - 1 - ty; // output row of the stretch this destination row shows
        const long long a = static_cast<long long>(oy) * std::abs(sh) / out_h;
        const long long b = std::max(a + 1, static_cast<long long>(oy + 1) * std::abs(sh) / out_h);
        for (int tx = skip_x; tx < shown.right - rect.left; ++tx) {
            const int ox = dw > 0 ? tx : out_w - 1 - tx;
            const long long c = static_cast<long long>(ox) * std::abs(sw) / out_w;
            const long long e = std::max(c + 1, static_cast<long long>(ox + 1) * std::abs(sw) / out_w);
            Px merged = 0;
            bool first = true;
            for (long long sy = a; sy < (mode == COLORONCOLOR ? a + 1 : b); ++sy)
                for (long long sx = c; sx < (mode == COLORONCOLOR ? c + 1 : e); ++sx) {
                    const int px = sw > 0 ? s0.x + static_cast<int>(sx) : s0.x - 1 - static_cast<int>(sx);
                    const int py = sh > 0 ? s0.y + static_cast<int>(sy) : s0.y - 1 - static_cast<int>(sy);
                    Px p = kWhite;
                    if (px >= 0 && py >= 0 && px < source->width() && py < source->height())
                        p = source->row(py)[px];
                    merged = first ? p : (mode == WHITEONBLACK ? merged | p : merged & p);
                    first = false;
                }
            scaled.row(ty - skip_y)[tx - skip_x] = merged;
        }
    }
    const HBITMAP temp = AddObject(std::move(scaled));
    if (!temp) return FALSE;
    DeviceContext temp_dc(std::make_unique<BitmapDevice>(temp));
    temp_dc.state.bk_color = s->state.bk_color; // colour-to-monochrome uses the source's background
    const Pattern pattern = RopUsesPattern(index) ? RealizeBrush(*d, d->state.brush) : SolidPattern(kBlack);
    Blit(*d, shown, temp_dc, POINT{0, 0}, pattern, index);
    RemoveObject(temp);
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return CLR_INVALID;
    const POINT p = dc->to_surface(POINT{x, y});
    if (!dc->surface() || !dc->clip_region().contains(p.x, p.y)) return CLR_INVALID;
    const Px pixel = SurfacePixel(*dc, color);
    dc->surface()->row(p.y)[p.x] = pixel;
    return ColorFromPixel(pixel);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return CLR_INVALID;
    const POINT p = dc->to_surface(POINT{x, y});
    if (!dc->surface() || !dc->clip_region().contains(p.x, p.y)) return CLR_INVALID;
    return ColorFromPixel(dc->surface()->row(p.y)[p.x]);
}
