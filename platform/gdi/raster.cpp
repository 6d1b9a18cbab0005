/*
 * Draws on a DC's surface by combining pattern, source and destination pixels through a ternary
 * raster operation. A brush is first realized into a Pattern of 64 surface pixels. FillRect and
 * Blit then walk the clip rectangles and hand each row, with eight pattern pixels from row_at, to
 * the row loop that RopRowOf picks. PlotPixel applies the bare formula to one pixel instead.
 * Nothing is drawn when the DC has no surface. Row pointers are not range-checked, so the clip
 * region has to stay on the surface.
 */
#include "gdi/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orv::gdi {

// The & 7 also wraps negative distances: with origin.x = 5, column x = 2 gives -3 & 7 = 5, so
// index 0 takes pattern column 5 and column 5 of the surface takes pattern column 0.
std::array<Px, 8> Pattern::row_at(int x, int y) const {
    std::array<Px, 8> row;
    const int py = (y - origin.y) & 7, px = (x - origin.x) & 7;
    for (int i = 0; i < 8; ++i)
        row[static_cast<std::size_t>(i)] = pixels[static_cast<std::size_t>(py * 8 + ((px + i) & 7))];
    return row;
}

Px SurfacePixel(DeviceContext& dc, COLORREF color) {
    const Px p = PixelFromColor(color);
    Bitmap* s = dc.surface();
    return s && s->monochrome() ? MonoFromColor(p) : p;
}

// The defaults of Pattern fit here: solid is already true, and the origin does not matter when all
// pixels are equal.
Pattern SolidPattern(Px pixel) {
    Pattern pattern;
    pattern.pixels.fill(pixel);
    return pattern;
}

// Hatched brushes, and monochrome patterns on a colour surface, take in the DC's current colours,
// so a Pattern goes stale when those colours, the pattern origin or the surface change. A handle
// that yields no brush gives the same null pattern as BS_NULL.
Pattern RealizeBrush(DeviceContext& dc, HBRUSH handle) {
    const BrushObject* brush = FindAs<BrushObject>(handle);
    Pattern pattern;
    if (!brush || brush->log.lbStyle == BS_NULL) {
        pattern.null = true;
        return pattern;
    }
    if (brush->log.lbStyle == BS_SOLID) return SolidPattern(SurfacePixel(dc, brush->log.lbColor));
    Bitmap* s = dc.surface();
    const bool mono_surface = s && s->monochrome();
    for (std::size_t i = 0; i < 64; ++i) {
        const Px p = brush->pattern[i];
        Px out;
        // FIXME: hatches are drawn on the background colour even in TRANSPARENT mode.
        if (brush->log.lbStyle == BS_HATCHED)
            out = SurfacePixel(dc, p == kBlack ? brush->log.lbColor : dc.state.bk_color);
        else if (brush->pattern_monochrome && !mono_surface)
            out = PixelFromColor(p == kWhite ? dc.state.bk_color : dc.state.text_color);
        else
            out = mono_surface ? MonoFromColor(p) : p;
        pattern.pixels[i] = out;
    }
    // Tested after conversion, since different brush pixels can end up equal: a hatch whose colour
    // matches the background becomes solid and can take FillRect's fast path.
    pattern.solid = std::all_of(pattern.pixels.begin(), pattern.pixels.end(),
                                [&](Px p) { return p == pattern.pixels[0]; });
    pattern.origin = dc.pattern_origin();
    return pattern;
}

void FillRect(DeviceContext& dc, const RECT& rect, const Pattern& pattern, std::uint8_t rop) {
    Bitmap* s = dc.surface();
    if (!s || pattern.null || RectEmpty(rect)) return;
    const RopRow row_op = RopRowOf(rop);
    // One value can serve the whole area only if the result depends neither on the destination nor
    // on the position within the pattern.
    const bool fill = !RopUsesDest(rop) && pattern.solid;
    const Px solid = RopFormulaOf(rop)(pattern.pixels[0], 0, 0) & kPixelMask;
    for (const RECT& c : dc.clip_region().rects()) {
        const RECT r = RectIntersection(rect, c);
        if (RectEmpty(r)) continue;
        for (int y = r.top; y < r.bottom; ++y) {
            Px* d = s->row(y) + r.left;
            if (fill) {
                std::fill(d, d + (r.right - r.left), solid); // PATCOPY, BLACKNESS, WHITENESS of a solid brush
            } else {
                std::array<Px, 8> pat{};
                // Starting at r.left keeps the pattern aligned across clip rectangles, however the
                // area is cut up. The row loop gets no source, so rop must be one that ignores it.
                if (RopUsesPattern(rop)) pat = pattern.row_at(r.left, y);
                row_op(d, nullptr, pat.data(), r.right - r.left);
            }
        }
    }
}

namespace {

enum class Conversion { None, MonoToColor, ColorToMono };

} // namespace

void Blit(DeviceContext& dc, const RECT& dest_rect, DeviceContext& src, POINT src_point,
          const Pattern& pattern, std::uint8_t rop) {
    Bitmap* d = dc.surface();
    Bitmap* s = src.surface();
    if (!d || !s || RectEmpty(dest_rect)) return;
    // A null brush stops only operations that read the pattern: SRCCOPY still runs, MERGECOPY
    // draws nothing.
    if (pattern.null && RopUsesPattern(rop)) return;
    // Only the part whose source lies on the source bitmap is transferred.
    const int dx = src_point.x - dest_rect.left, dy = src_point.y - dest_rect.top;
    // Adding dx, dy turns a destination position into a source position. With dest_rect.left = 10,
    // src_point.x = 95 and a source 100 wide, dx is 85 and the source covers destination columns
    // -85 to 15, so only columns 10 to 14 are drawn, from source columns 95 to 99.
    const RECT within = RectIntersection(dest_rect, RECT{-dx, -dy, s->width() - dx, s->height() - dy});
    if (RectEmpty(within)) return;

    Conversion conversion = Conversion::None;
    if (s->monochrome() && !d->monochrome()) conversion = Conversion::MonoToColor;
    if (!s->monochrome() && d->monochrome()) conversion = Conversion::ColorToMono;
    // From monochrome, 0 takes the destination's text colour and 1 its background colour; to
    // monochrome, the source's background colour becomes 1 and everything else 0.
    const Px on_black = PixelFromColor(dc.state.text_color), on_white = PixelFromColor(dc.state.bk_color);
    const Px src_bk = PixelFromColor(src.state.bk_color);

    // A transfer within one bitmap reads from a copy when the areas overlap.
    std::vector<Px> copy;
    int copy_stride = 0;
    const RECT src_area = RectOffset(within, dx, dy);
    // Without the copy, moving an area down by one row would read rows that the loop had already
    // overwritten. The copy is taken before clipping, so later clip rectangles also see the
    // original pixels. An empty copy means that the bitmap is read directly.
    if (s == d && !RectEmpty(RectIntersection(src_area, within))) {
        copy_stride = within.right - within.left;
        copy.resize(static_cast<std::size_t>(copy_stride) * (within.bottom - within.top));
        for (int y = src_area.top; y < src_area.bottom; ++y)
            std::memcpy(copy.data() + static_cast<std::ptrdiff_t>(y - src_area.top) * copy_stride,
                        s->row(y) + src_area.left, static_cast<std::size_t>(copy_stride) * sizeof(Px));
    }
    // Takes destination coordinates and returns the source pixel that belongs there. The copy
    // starts at src_area's corner, so that corner is subtracted.
    auto source_row = [&](int y, int x) -> const Px* {
        if (!copy.empty())
            return copy.data() + static_cast<std::ptrdiff_t>(y + dy - src_area.top) * copy_stride +
                   (x + dx - src_area.left);
        return s->row(y + dy) + x + dx;
    };

    const RopRow row_op = RopRowOf(rop);
    std::vector<Px> converted;
    for (const RECT& c : dc.clip_region().rects()) {
        const RECT r = RectIntersection(within, c);
        if (RectEmpty(r)) continue;
        const int width = r.right - r.left;
        // A copy of whole rows between bitmaps of one width is one block: a single memcpy, which
        // also steers clear of the slow per-row copies of rows whose addresses agree modulo 4 KB.
        if (rop == RopIndex(SRCCOPY) && conversion == Conversion::None && copy.empty() &&
            width == d->width() && width == s->width()) {
            // A clipped width equal to both bitmap widths means that both rows start at column 0,
            // so the block has no horizontal offset. The overlap case has been ruled out by copy
            // being empty, as memcpy requires.
            std::memcpy(d->row(r.top), s->row(r.top + dy),
                        static_cast<std::size_t>(width) * (r.bottom - r.top) * sizeof(Px));
            continue;
        }
        // One row buffer serves all rows of this clip rectangle; its index 0 stands for column
        // r.left, like sp's.
        if (conversion != Conversion::None) converted.resize(static_cast<std::size_t>(width));
        const bool uses_pattern = RopUsesPattern(rop);
        std::array<Px, 8> pat{};
        for (int y = r.top; y < r.bottom; ++y) {
            const Px* sp = source_row(y, r.left);
            if (conversion == Conversion::MonoToColor) {
                for (int i = 0; i < width; ++i)
                    converted[static_cast<std::size_t>(i)] = sp[i] == kBlack ? on_black : on_white;
                sp = converted.data();
            } else if (conversion == Conversion::ColorToMono) {
                for (int i = 0; i < width; ++i)
                    converted[static_cast<std::size_t>(i)] = sp[i] == src_bk ? kWhite : kBlack;
                sp = converted.data();
            }
            if (uses_pattern) pat = pattern.row_at(r.left, y);
            row_op(d->row(y) + r.left, sp, pat.data(), width);
        }
    }
}

// The pattern argument is a finished surface pixel, and the source counts as 0, so rop should
// ignore the source. The clip test comes first because it also guards the row access.
void PlotPixel(DeviceContext& dc, int x, int y, Px pattern, std::uint8_t rop) {
    Bitmap* s = dc.surface();
    if (!s || !dc.clip_region().contains(x, y)) return;
    Px& d = s->row(y)[x];
    // Formulas with ~ can set bits outside the pixel format, which the mask removes.
    d = RopFormulaOf(rop)(pattern, 0, d) & kPixelMask;
}

} // namespace orv::gdi
