// Lines and shapes: MoveTo/LineTo, Polyline, Polygon, Rectangle, RoundRect, Ellipse, and the brush
// functions FillRect, FrameRect, InvertRect and DrawFocusRect.
//
// Lines leave out their last pixel, so that a polyline draws each corner once; a shape's bounding
// rectangle excludes its right and bottom edges. Pens draw through the DC's binary raster operation.
#include "gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace orv::gdi;

namespace {

struct Pen {
    bool null = true;
    UINT style = PS_SOLID;
    int width = 1; // surface pixels
    Px pixel = kBlack;
};

Pen RealizePen(DeviceContext& dc) {
    Pen pen;
    const PenObject* object = FindAs<PenObject>(dc.state.pen);
    if (!object || object->log.lopnStyle == PS_NULL) return pen;
    pen.null = false;
    pen.style = object->log.lopnStyle;
    pen.width = std::max(1, dc.to_surface_width(object->log.lopnWidth.x));
    pen.pixel = SurfacePixel(dc, object->log.lopnColor);
    // Wide pens are always solid, as in Windows.
    if (pen.width > 1 && pen.style != PS_INSIDEFRAME) pen.style = PS_SOLID;
    return pen;
}

std::uint8_t PenRop(DeviceContext& dc) {
    return RopIndexOfRop2(dc.state.rop2);
}

// On-and-off lengths of the dashed styles, in pixels.
const std::vector<int>& StyleDashes(UINT style) {
    static const std::vector<int> solid{};
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dash_dot{9, 6, 3, 6},
        dash_dot_dot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dash_dot;
    case PS_DASHDOTDOT: return dash_dot_dot;
    default: return solid;
    }
}

struct FPoint {
    double x, y;
};

// Fills the pixels whose centres lie inside the polygon: ALTERNATE fills between odd and even
// crossings of each scan line, WINDING wherever the edges wind around the point.
void FillPolygon(DeviceContext& dc, const std::vector<FPoint>& p, const Pattern& pattern, std::uint8_t rop,
                 bool winding) {
    if (p.size() < 3 || pattern.null) return;
    double top = p[0].y, bottom = p[0].y;
    for (const FPoint& q : p)
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> xs;
    for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < p.size(); ++i) {
            const FPoint a = p[i], b = p[(i + 1) % p.size()];
            if ((a.y <= yc) == (b.y <= yc)) continue;
            xs.push_back(Crossing{a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int turns = 0;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            turns += xs[i].dir;
            if (!(winding ? turns != 0 : i % 2 == 0)) continue;
            const int x0 = static_cast<int>(std::ceil(xs[i].x - 0.5)),
                      x1 = static_cast<int>(std::ceil(xs[i + 1].x - 0.5));
            FillRect(dc, RECT{x0, y, x1, y + 1}, pattern, rop);
        }
    }
}

// Where a styled line is in its dash pattern, carried from one segment of a figure to the next so the
// dashes run on around corners.
struct StylePhase {
    std::size_t dash = 0;
    int done = 0; // pixels of the current dash already drawn
};

// A line from a to b in surface coordinates, without b.
void DrawLine(DeviceContext& dc, const Pen& pen, POINT a, POINT b, StylePhase& phase) {
    if (pen.null) return;
    dc.device->line_drawn(dc, a, b);
    if (!dc.surface()) return;
    const std::uint8_t rop = PenRop(dc);
    if (pen.width > 1 && (a.x == b.x || a.y == b.y)) {
        // Axis-aligned wide lines are one rectangle, centred on the line.
        if (a.x == b.x && a.y == b.y) return;
        const int half = pen.width / 2;
        RECT r;
        if (a.y == b.y)
            r = a.x < b.x ? RECT{a.x, a.y - half, b.x, a.y - half + pen.width}
                          : RECT{b.x + 1, a.y - half, a.x + 1, a.y - half + pen.width};
        else
            r = a.y < b.y ? RECT{a.x - half, a.y, a.x - half + pen.width, b.y}
                          : RECT{a.x - half, b.y + 1, a.x - half + pen.width, a.y + 1};
        FillRect(dc, r, SolidPattern(pen.pixel), rop);
        return;
    }
    if (pen.width > 1) {
        // Other wide lines are the band of the pen's width around the line between pixel centres.
        const double lx = b.x - a.x, ly = b.y - a.y, length = std::sqrt(lx * lx + ly * ly);
        const double nx = -ly / length * pen.width / 2, ny = lx / length * pen.width / 2;
        const double ax = a.x + 0.5, ay = a.y + 0.5, bx = b.x + 0.5, by = b.y + 0.5;
        FillPolygon(dc, {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}},
                    SolidPattern(pen.pixel), rop, false);
        return;
    }
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const std::vector<int>& dashes = StyleDashes(pen.style);
    std::size_t& dash = phase.dash;
    const Px gap_pixel = SurfacePixel(dc, dc.state.bk_color);
    const bool opaque_gaps = dc.state.bk_mode == OPAQUE;
    int err = dx + dy;
    POINT p = a;
    while (p.x != b.x || p.y != b.y) {
        const bool on = dashes.empty() || dash % 2 == 0;
        if (on) {
            PlotPixel(dc, p.x, p.y, pen.pixel, rop);
        } else if (opaque_gaps) {
            PlotPixel(dc, p.x, p.y, gap_pixel, rop);
        }
        if (!dashes.empty() && ++phase.done == dashes[dash]) {
            dash = (dash + 1) % dashes.size();
            phase.done = 0;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, p.x += sx;
        if (e2 <= dx) err += dx, p.y += sy;
    }
}

// Spans of a shape, one per row: [x0, x1) or empty when x1 <= x0.
struct Span {
    int x0, x1;
};

// The spans of the ellipse inscribed in r, for the rows top..bottom-1.
std::vector<Span> EllipseSpans(const RECT& r) {
    std::vector<Span> spans;
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    for (int y = r.top; y < r.bottom; ++y) {
        const double v = (y + 0.5 - cy) / b;
        if (a <= 0 || b <= 0 || std::fabs(v) > 1) {
            spans.push_back(Span{0, 0});
            continue;
        }
        const double half = a * std::sqrt(1 - v * v);
        spans.push_back(Span{static_cast<int>(std::ceil(cx - half - 0.5)),
                             static_cast<int>(std::floor(cx + half - 0.5)) + 1});
    }
    return spans;
}

// The spans of the rectangle r with corners rounded by ellipses of corner.cx x corner.cy.
std::vector<Span> RoundRectSpans(const RECT& r, SIZE corner) {
    const int ew = std::min(corner.cx, r.right - r.left), eh = std::min(corner.cy, r.bottom - r.top);
    if (ew <= 1 || eh <= 1)
        return std::vector<Span>(static_cast<std::size_t>(std::max(0, r.bottom - r.top)),
                                 Span{r.left, r.right});
    const std::vector<Span> round = EllipseSpans(RECT{r.left, r.top, r.left + ew, r.top + eh});
    std::vector<Span> spans;
    const int height = r.bottom - r.top;
    for (int i = 0; i < height; ++i) {
        int inset = 0;
        const int top_half = eh / 2, bottom_start = height - (eh - top_half);
        if (i < top_half)
            inset = round[static_cast<std::size_t>(i)].x0 - r.left;
        else if (i >= bottom_start)
            inset = round[static_cast<std::size_t>(eh - (height - i))].x0 - r.left;
        spans.push_back(Span{r.left + inset, r.right - inset});
    }
    return spans;
}

using SpanMaker = std::vector<Span> (*)(const RECT&, SIZE);

// Fills with the brush the inner part of a shape and draws the pen's width of its outline around it.
// Windows leaves the right and bottom pixel out of the shape when there is no pen.
void DrawShape(DeviceContext& dc, RECT r, SIZE corner, SpanMaker spans_of) {
    const Pen pen = RealizePen(dc);
    const Pattern brush = RealizeBrush(dc, dc.state.brush);
    const std::uint8_t rop = PenRop(dc);
    if (pen.null) {
        r.right -= 1, r.bottom -= 1;
        if (RectEmpty(r) || brush.null) return;
        const std::vector<Span> spans = spans_of(r, corner);
        for (int y = r.top; y < r.bottom; ++y) {
            const Span s = spans[static_cast<std::size_t>(y - r.top)];
            FillRect(dc, RECT{s.x0, y, s.x1, y + 1}, brush, rop);
        }
        return;
    }
    if (RectEmpty(r)) return;
    const int w = pen.width;
    if (w > 1 && pen.style != PS_INSIDEFRAME) {
        // A wide pen is centred on the outline, which runs through the shape's outermost pixels.
        const int before = w / 2, after = w - 1 - w / 2;
        r = RECT{r.left - before, r.top - before, r.right + after, r.bottom + after};
    }
    const RECT inner{r.left + w, r.top + w, r.right - w, r.bottom - w};
    const std::vector<Span> outer_spans = spans_of(r, corner);
    const std::vector<Span> inner_spans =
        RectEmpty(inner)
            ? std::vector<Span>{}
            : spans_of(inner, SIZE{std::max(0, corner.cx - 2 * w), std::max(0, corner.cy - 2 * w)});
    const Pattern pen_pattern = SolidPattern(pen.pixel);
    for (int y = r.top; y < r.bottom; ++y) {
        const Span o = outer_spans[static_cast<std::size_t>(y - r.top)];
        Span in{0, 0};
        if (!inner_spans.empty() && y >= inner.top && y < inner.bottom)
            in = inner_spans[static_cast<std::size_t>(y - inner.top)];
        if (in.x1 <= in.x0) {
            FillRect(dc, RECT{o.x0, y, o.x1, y + 1}, pen_pattern, rop);
            continue;
        }
        FillRect(dc, RECT{o.x0, y, std::max(o.x0, in.x0), y + 1}, pen_pattern, rop);
        FillRect(dc, RECT{std::min(o.x1, in.x1), y, o.x1, y + 1}, pen_pattern, rop);
        if (!brush.null) FillRect(dc, RECT{in.x0, y, in.x1, y + 1}, brush, rop);
    }
}

std::vector<Span> RectSpans(const RECT& r, SIZE) {
    return std::vector<Span>(static_cast<std::size_t>(std::max(0, r.bottom - r.top)), Span{r.left, r.right});
}
std::vector<Span> EllipseSpansOf(const RECT& r, SIZE) {
    return EllipseSpans(r);
}

} // namespace

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return 0;
    const POINT old = std::exchange(dc->state.position, POINT{x, y});
    return MAKELONG(static_cast<WORD>(old.x), static_cast<WORD>(old.y));
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    StylePhase phase;
    DrawLine(*dc, RealizePen(*dc), dc->to_surface(dc->state.position), dc->to_surface(POINT{x, y}), phase);
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !points || count < 2) return FALSE;
    const Pen pen = RealizePen(*dc);
    StylePhase phase;
    for (int i = 1; i < count; ++i)
        DrawLine(*dc, pen, dc->to_surface(points[i - 1]), dc->to_surface(points[i]), phase);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !points || count < 2) return FALSE;
    std::vector<POINT> p(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        p[static_cast<std::size_t>(i)] = dc->to_surface(points[i]);
    const Pattern brush = RealizeBrush(*dc, dc->state.brush);
    const std::uint8_t rop = PenRop(*dc);
    // Polygon vertices are pixel centres.
    std::vector<FPoint> centres;
    for (const POINT& q : p)
        centres.push_back(FPoint{q.x + 0.5, q.y + 0.5});
    FillPolygon(*dc, centres, brush, rop, dc->state.poly_fill_mode == WINDING);
    const Pen pen = RealizePen(*dc);
    StylePhase phase;
    for (std::size_t i = 0; i < p.size(); ++i)
        DrawLine(*dc, pen, p[i], p[(i + 1) % p.size()], phase);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    const RECT r = dc->to_surface(RECT{left, top, right, bottom});
    const Pen pen = RealizePen(*dc);
    if (!pen.null && pen.width == 1 && pen.style != PS_SOLID && pen.style != PS_INSIDEFRAME) {
        // A styled outline runs around the border as lines do, the interior inside it.
        const Pattern brush = RealizeBrush(*dc, dc->state.brush);
        if (!brush.null)
            FillRect(*dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brush, PenRop(*dc));
        const POINT corners[5] = {{r.left, r.top},
                                  {r.right - 1, r.top},
                                  {r.right - 1, r.bottom - 1},
                                  {r.left, r.bottom - 1},
                                  {r.left, r.top}};
        StylePhase phase;
        for (int i = 1; i < 5; ++i)
            DrawLine(*dc, pen, corners[i - 1], corners[i], phase);
        return TRUE;
    }
    DrawShape(*dc, r, SIZE{0, 0}, RectSpans);
    return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipse_width, int ellipse_height) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    const SIZE corner{dc->to_surface_width(ellipse_width), dc->to_surface_height(ellipse_height)};
    DrawShape(*dc, dc->to_surface(RECT{left, top, right, bottom}), corner, RoundRectSpans);
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    DrawShape(*dc, dc->to_surface(RECT{left, top, right, bottom}), SIZE{0, 0}, EllipseSpansOf);
    return TRUE;
}

int FillRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect) return FALSE;
    orv::gdi::FillRect(*dc, dc->to_surface(*rect), RealizeBrush(*dc, brush), RopIndex(PATCOPY));
    return TRUE;
}

int FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect) return FALSE;
    const RECT r = dc->to_surface(*rect);
    if (RectEmpty(r)) return TRUE;
    const Pattern pattern = RealizeBrush(*dc, brush);
    const std::uint8_t rop = RopIndex(PATCOPY);
    orv::gdi::FillRect(*dc, RECT{r.left, r.top, r.right, r.top + 1}, pattern, rop);
    orv::gdi::FillRect(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, pattern, rop);
    orv::gdi::FillRect(*dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, pattern, rop);
    orv::gdi::FillRect(*dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, pattern, rop);
    return TRUE;
}

void InvertRect(HDC hdc, LPCRECT rect) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect) return;
    orv::gdi::FillRect(*dc, dc->to_surface(*rect), SolidPattern(kBlack), RopIndex(DSTINVERT));
}

void DrawFocusRect(HDC hdc, LPCRECT rect) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect) return;
    const RECT r = dc->to_surface(*rect);
    if (RectEmpty(r)) return;
    // Every other pixel of the one-pixel frame is inverted (XOR with a checkerboard), so drawing the
    // same rectangle again puts every pixel back.
    Pattern checker;
    for (int i = 0; i < 64; ++i)
        checker.pixels[static_cast<std::size_t>(i)] = ((i / 8 + i % 8) % 2 == 0) ? kWhite : kBlack;
    checker.solid = false;
    checker.origin = dc->pattern_origin();
    const std::uint8_t rop = RopIndex(PATINVERT);
    orv::gdi::FillRect(*dc, RECT{r.left, r.top, r.right, r.top + 1}, checker, rop);
    if (r.bottom - r.top > 1)
        orv::gdi::FillRect(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, checker, rop);
    orv::gdi::FillRect(*dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, checker, rop);
    if (r.right - r.left > 1)
        orv::gdi::FillRect(*dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, checker, rop);
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    DeviceContext* dc = FindDC(hdc);
    auto* rgn = FindAs<RegionObject>(region);
    if (!dc || !rgn) return FALSE;
    const Pattern pattern = RealizeBrush(*dc, brush);
    for (const RECT& r : rgn->region.rects())
        orv::gdi::FillRect(*dc, RectOffset(r, dc->origin.x, dc->origin.y), pattern, RopIndex(PATCOPY));
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN region) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? FillRgn(hdc, region, dc->state.brush) : FALSE;
}
