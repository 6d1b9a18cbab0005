// TextOut, ExtTextOut, the text measures and metrics, and TabbedTextOut.
#include "gdi/text.h"

#include "gdi/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace orv::gdi {

namespace {

// The text colour laid over d with coverage a (0..255).
inline Px Blend(Px d, Px f, unsigned a) {
    // Red and blue share one word, each with 16 bits to itself. A weighted sum is at most 255 *
    // 255 = 65025, so it can't carry into the neighbouring channel; green is worked out apart for
    // the same reason.
    const unsigned na = 255 - a;
    unsigned rb = (f & 0xFF00FF) * a + (d & 0xFF00FF) * na;
    unsigned g = (f & 0x00FF00) * a + (d & 0x00FF00) * na;
    // Divides by 255 without a division: add 128 and the value's own high byte, then shift by 8.
    // For 255 over 0 at coverage 128 that is 32640 + 128 + 127 = 32895, which gives 128. Blending
    // a colour over itself leaves it unchanged.
    rb = ((rb + 0x800080 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    g = ((g + 0x008000 + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
    return rb | g;
}

// (gx, gy) is the glyph bitmap's top-left on the surface. Columns are not checked against the
// bitmap here, so clip must lie inside it.
template <bool Mono> void BlendGlyph(Bitmap& s, const Glyph& g, int gx, int gy, const RECT& clip, Px color) {
    const RECT area = RectIntersection(RECT{gx, gy, gx + g.width, gy + g.height}, clip);
    if (RectEmpty(area)) return;
    for (int y = area.top; y < area.bottom; ++y) {
        // Coverage rows are g.width bytes with no padding, so a row or column cut off by the clip
        // is skipped by indexing from the glyph's own corner.
        const std::uint8_t* cov = g.coverage.data() + static_cast<std::ptrdiff_t>(y - gy) * g.width;
        Px* d = s.row(y);
        for (int x = area.left; x < area.right; ++x) {
            const unsigned a = cov[x - gx];
            if (a == 0) continue;
            if constexpr (Mono) {
                // A monochrome bitmap has no in-between shades, so coverage is cut at half: 127
                // leaves the pixel alone, 128 sets it.
                if (a >= 128) d[x] = color;
            } else {
                d[x] = a == 255 ? color : Blend(d[x], color, a);
            }
        }
    }
}

} // namespace

// The returned pointer belongs to the font object, which replaces its realized font when another
// height is needed. Fetch it anew for each operation instead of keeping it.
RealizedFont* CurrentFont(DeviceContext& dc) {
    FontObject* font = FindAs<FontObject>(dc.state.font);
    if (!font) font = FindAs<FontObject>(GetStockObject(SYSTEM_FONT));
    if (!font) return nullptr;
    // Heights beyond a thousand pixels are taken as a thousand: nothing shows bigger letters, and a
    // glyph of that size is already a megabyte.
    const int asked = std::clamp(font->log.lfHeight, -1000, 1000);
    // The sign of lfHeight tells character height (negative) from cell height (positive), so only
    // the magnitude is scaled and the sign is put back: -12 on a DC that doubles lengths becomes
    // -24. The second clamp is needed because scaling can pass the limit again.
    const int height =
        std::clamp(asked < 0 ? -dc.to_surface_height(-asked) : dc.to_surface_height(asked), -1000, 1000);

    // One size is cached per font object, so drawing alternately at two heights realizes the font
    // each time. A null result is not remembered as final: the next call tries again.
    if (!font->realized || font->realized_height != height) {
        // Works on a copy because the font's own log must stay in logical units for the next DC
        // that selects it.
        LOGFONT lf = font->log;
        lf.lfHeight = height;
        lf.lfWidth = std::clamp(dc.to_surface_width(std::clamp(lf.lfWidth, 0, 1000)), 0, 1000);
        font->realized = RealizeFont(lf);
        font->realized_height = height;
    }
    return font->realized.get();
}

// Takes bytes as unsigned char so that characters from 128 up don't turn into negative codes.
int RunWidth(DeviceContext& dc, RealizedFont& font, std::string_view text) {
    int width = 0;
    for (unsigned char c : text)
        width += font.advance(c);
    // The extra is counted after the last character too: five characters with an extra of 2 add
    // 10. DrawRun steps the same way, so measured and drawn widths agree.
    return width + dc.state.char_extra * static_cast<int>(text.size());
}

// Inverse of the DC's scaling: with a window extent of 1000 and a viewport extent of 500, 30
// pixels are 60 units. The absolute value keeps lengths positive when the extents differ in sign
// because an axis is flipped.
int LogicalWidth(DeviceContext& dc, int w) {
    return std::abs(MulDivRound(w, dc.state.window_ext.cx, dc.state.viewport_ext.cx));
}
int LogicalHeight(DeviceContext& dc, int h) {
    return std::abs(MulDivRound(h, dc.state.window_ext.cy, dc.state.viewport_ext.cy));
}

int DrawRun(DeviceContext& dc, RealizedFont& font, POINT at, std::string_view text, bool opaque,
            const RECT* clip, const int* advances, int underline_at) {
    Bitmap* s = dc.surface();
    const TEXTMETRIC& tm = font.metrics();
    // Given advances are complete steps, so the character extra is not added to them; the glyph
    // loop follows the same rule.
    auto run_width = [&] {
        if (!advances) return RunWidth(dc, font, text);
        int w = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            w += advances[i];
        return w;
    };
    // The device is told before the surface is checked, so one without a bitmap still learns of
    // the text, and the caller still gets the width.
    dc.device->text_drawn(dc, font, at, text, advances);
    if (!s) return run_width();
    const bool mono = s->monochrome();
    const Px color = SurfacePixel(dc, dc.state.text_color);
    // The background has to go down before any glyph, as glyphs are blended with the pixels
    // already there.
    if (opaque) {
        RECT cell{at.x, at.y, at.x + run_width(), at.y + tm.tmHeight};
        if (clip) cell = RectIntersection(cell, *clip);
        FillRect(dc, cell, SolidPattern(SurfacePixel(dc, dc.state.bk_color)), RopIndex(PATCOPY));
    }
    // Glyphs may reach outside their cell (italics, accents), so they are clipped by the DC and the
    // caller's rectangle only. The list is kept between calls: text is drawn often and one thread draws.
    static std::vector<RECT> rects;
    rects.clear();
    // Intersecting once here spares the glyph loop from doing it per character. The rectangles
    // must not overlap, or partly covered pixels in the overlap would be blended twice and come
    // out too heavy.
    for (const RECT& c : dc.clip_region().rects()) {
        const RECT r = clip ? RectIntersection(c, *clip) : c;
        if (!RectEmpty(r)) rects.push_back(r);
    }
    // Glyphs hang from the baseline, not the cell top: with at.y 10 and an ascent of 12 the
    // baseline is 22, and a glyph whose top is 9 starts at row 13.
    const int baseline = at.y + tm.tmAscent;
    const int extra = dc.state.char_extra;
    int x = at.x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = font.glyph(static_cast<unsigned char>(text[i]));
        // A glyph without pixels, such as a space, draws nothing but still advances x below.
        if (g.width > 0) {
            for (const RECT& r : rects) {
                if (mono)
                    BlendGlyph<true>(*s, g, x + g.left, baseline - g.top, r, color);
                else
                    BlendGlyph<false>(*s, g, x + g.left, baseline - g.top, r, color);
            }
        }
        // The default of -1 matches no index, so no character is underlined.
        if (static_cast<int>(i) == underline_at) {
            RECT line{x, baseline + font.underline_offset(), x + g.advance,
                      baseline + font.underline_offset() + 1};
            if (clip) line = RectIntersection(line, *clip);
            FillRect(dc, line, SolidPattern(color), RopIndex(PATCOPY));
        }
        x += advances ? advances[i] : g.advance + extra;
    }
    const int width = x - at.x;
    // Drawn as one strip over the whole run, so the line has no gaps at spaces or at extra
    // spacing.
    auto bar = [&](int top, int thickness) {
        RECT line{at.x, top, at.x + width, top + thickness};
        if (clip) line = RectIntersection(line, *clip);
        FillRect(dc, line, SolidPattern(color), RopIndex(PATCOPY));
    };
    if (font.underline()) bar(baseline + font.underline_offset(), font.underline_thickness());
    if (font.strike_out()) bar(baseline - font.strike_out_offset(), font.underline_thickness());
    return width;
}

} // namespace orv::gdi

using namespace orv::gdi;

namespace {

// A negative count means the text is zero-terminated; otherwise count bytes are taken as they are,
// zeros included. Null text gives an empty run.
std::string_view TextOf(LPCSTR text, int count) {
    if (!text) return {};
    if (count < 0) return std::string_view(text);
    return std::string_view(text, static_cast<std::size_t>(count));
}

// The top-left of a run's cell from the reference point and the DC's alignment.
POINT CellOrigin(DeviceContext& dc, RealizedFont& font, POINT ref, int width) {
    const UINT align = dc.state.text_align;
    POINT at = ref;
    // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE the TA_BOTTOM bit. The wider value must
    // be compared in full first, or centred text would be placed as right-aligned.
    if ((align & TA_CENTER) == TA_CENTER)
        at.x -= width / 2;
    else if (align & TA_RIGHT)
        at.x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        at.y -= font.metrics().tmAscent;
    else if (align & TA_BOTTOM)
        at.y -= font.metrics().tmHeight;
    return at;
}

// dx, when given, must hold one logical width per character of text. Empty text is valid and still
// fills an opaque rectangle.
BOOL TextOutImpl(HDC hdc, int x, int y, UINT options, LPCRECT rect, std::string_view text, const int* dx) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return FALSE;
    std::vector<int> advances;
    if (dx) {
        for (std::size_t i = 0; i < text.size(); ++i)
            advances.push_back(dc->to_surface_width(dx[i]));
    }
    const bool update_cp = dc->state.text_align & TA_UPDATECP;
    // The run's width matters only to place it from its right or centre, or to move the position.
    int width = 0;
    if (update_cp || (dc->state.text_align & (TA_RIGHT | TA_CENTER))) {
        if (dx)
            for (int a : advances)
                width += a;
        else
            width = RunWidth(*dc, *font, text);
    }
    // With TA_UPDATECP the x and y arguments are ignored and the DC's current position is used.
    const POINT ref = dc->to_surface(update_cp ? dc->state.position : POINT{x, y});
    const POINT at = CellOrigin(*dc, *font, ref, width);
    RECT surface_rect{};
    if (rect) surface_rect = dc->to_surface(*rect);
    if (rect && (options & ETO_OPAQUE))
        FillRect(*dc, surface_rect, SolidPattern(SurfacePixel(*dc, dc->state.bk_color)), RopIndex(PATCOPY));
    const RECT* clip = rect && (options & ETO_CLIPPED) ? &surface_rect : nullptr;
    DrawRun(*dc, *font, at, text, dc->state.bk_mode == OPAQUE, clip, dx ? advances.data() : nullptr);
    if (update_cp) {
        // The current position is kept in logical units while width is in surface pixels.
        const int logical = LogicalWidth(*dc, width);
        if ((dc->state.text_align & TA_CENTER) == TA_CENTER) {
            // centred text leaves the current position where it was
        } else if (dc->state.text_align & TA_RIGHT) {
            // Moving left lets the next right-aligned run end where this one began.
            dc->state.position.x -= logical;
        } else {
            dc->state.position.x += logical;
        }
    }
    return TRUE;
}

// Width of text with tabs expanded to the stops: none given means every 8 average widths, one means
// every that many pixels. Tab positions count from tab_origin; x is where the run starts.
struct TabStops {
    std::vector<int> stops;
    int every = 0;

    // Explicit stops are searched in the order given, so they must ascend. With a spacing of 64,
    // positions 64 and 70 both go to 128: a tab at a stop moves on to the next one.
    int next(int position) const {
        for (int stop : stops)
            if (stop > position) return stop;
        // Past the last explicit stop there is no spacing to divide by, so a tab moves one pixel.
        if (every <= 0) return position + 1;
        return (position / every + 1) * every;
    }
};

TabStops MakeStops(DeviceContext& dc, RealizedFont& font, int count, const int* stops) {
    TabStops t;
    if (count <= 0 || !stops)
        t.every = font.metrics().tmAveCharWidth * 8;
    else if (count == 1)
        t.every = dc.to_surface_width(stops[0]);
    else
        for (int i = 0; i < count; ++i)
            t.stops.push_back(dc.to_surface_width(stops[i]));
    // A single stop may be zero or scale down to zero; one pixel keeps tabs moving forward.
    if (t.every <= 0 && t.stops.empty()) t.every = 1;
    return t;
}

// Draws (when draw) or measures text with tabs, the run starting at surface x with tab positions
// relative to origin_x. Returns the width.
int TabbedRun(DeviceContext& dc, RealizedFont& font, POINT at, std::string_view text, const TabStops& tabs,
              int origin_x, bool draw) {
    int x = at.x;
    std::size_t start = 0;
    const bool opaque = dc.state.bk_mode == OPAQUE;
    // The bound includes text.size() so that a trailing tab is followed by one last empty piece,
    // where the search finds no tab and the loop ends.
    while (start <= text.size()) {
        const std::size_t tab = text.find('\t', start);
        const std::string_view piece =
            text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (draw)
            x += DrawRun(dc, font, POINT{x, at.y}, piece, opaque);
        else
            x += RunWidth(dc, font, piece);
        if (tab == std::string_view::npos) break;
        // Stops count from origin_x, so it is taken off and added back: x 50 with origin 10 and
        // spacing 64 looks up 40, gets 64 and lands on 74.
        const int next = tabs.next(x - origin_x) + origin_x;
        // DrawRun fills only the cells of its own piece, so the gap left by the tab is filled
        // here.
        if (draw && opaque)
            FillRect(dc, RECT{x, at.y, next, at.y + font.metrics().tmHeight},
                     SolidPattern(SurfacePixel(dc, dc.state.bk_color)), RopIndex(PATCOPY));
        x = next;
        start = tab + 1;
    }
    return x - at.x;
}

} // namespace

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    // Refused here because TextOf would read a negative count as zero-terminated text.
    if (count < 0) return FALSE;
    return TextOutImpl(hdc, x, y, 0, nullptr, TextOf(text, count), nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const int* dx) {
    return TextOutImpl(hdc, x, y, options, rect, TextOf(text, static_cast<int>(count)), dx);
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !size || count < 0) return FALSE;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return FALSE;
    *size = SIZE{LogicalWidth(*dc, RunWidth(*dc, *font, TextOf(text, count))),
                 LogicalHeight(*dc, font->metrics().tmHeight)};
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    SIZE size{};
    if (!GetTextExtentPoint(hdc, text, count, &size)) return 0;
    // Width is in the low word and height in the high word; each keeps only its low 16 bits.
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC metrics) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !metrics) return FALSE;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return FALSE;
    // Converts a copy, since the realized font's metrics must stay in surface pixels for drawing.
    TEXTMETRIC tm = font->metrics();
    // In logical units, as everything the application measures.
    for (int* v : {&tm.tmHeight, &tm.tmAscent, &tm.tmDescent, &tm.tmInternalLeading, &tm.tmExternalLeading})
        *v = LogicalHeight(*dc, *v);
    for (int* v : {&tm.tmAveCharWidth, &tm.tmMaxCharWidth, &tm.tmOverhang})
        *v = LogicalWidth(*dc, *v);
    *metrics = tm;
    return TRUE;
}

int GetTextFace(HDC hdc, int size, LPSTR face) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return 0;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return 0;
    const std::string& name = font->face_name();
    // Without a buffer the result counts the terminator, with one it doesn't: for "System" this
    // returns 7, while a buffer of 4 receives "Sys" and returns 3.
    if (!face || size <= 0) return static_cast<int>(name.size()) + 1;
    const std::size_t n = std::min(name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = '\0';
    return static_cast<int>(n);
}

// widths must have room for last - first + 1 values. These are bare advances, without the
// character extra.
BOOL GetCharWidth(HDC hdc, UINT first, UINT last, LPINT widths) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !widths || first > last || last > 255) return FALSE;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return FALSE;
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = LogicalWidth(*dc, font->advance(static_cast<unsigned char>(c)));
    return TRUE;
}

LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tab_count, const int* tab_stops,
                   int tab_origin) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || count < 0) return 0;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return 0;
    const TabStops tabs = MakeStops(*dc, *font, tab_count, tab_stops);
    const POINT at = dc->to_surface(POINT{x, y});
    // Mapped as a point, not a length, so that it is in the same surface coordinates as at.x.
    const int origin = dc->to_surface(POINT{tab_origin, 0}).x;
    const int width = TabbedRun(*dc, *font, at, TextOf(text, count), tabs, origin, true);
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(LogicalWidth(*dc, width)),
                                      static_cast<WORD>(LogicalHeight(*dc, font->metrics().tmHeight))));
}

DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tab_count, const int* tab_stops) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || count < 0) return 0;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return 0;
    const TabStops tabs = MakeStops(*dc, *font, tab_count, tab_stops);
    // Measures as if the run began at the tab origin. TabbedTextOut can return another width when
    // x and tab_origin differ: with stops every 64 pixels, a leading tab 40 pixels past the origin
    // takes 24, not 64.
    const int width = TabbedRun(*dc, *font, POINT{0, 0}, TextOf(text, count), tabs, 0, false);
    return MAKELONG(static_cast<WORD>(LogicalWidth(*dc, width)),
                    static_cast<WORD>(LogicalHeight(*dc, font->metrics().tmHeight)));
}
