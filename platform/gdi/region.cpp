/*
 * Does set arithmetic on areas stored as lists of rectangles. Union, difference and exclusive or
 * cut rectangles apart with AppendDifference, while intersection collects the overlaps of pairs.
 * Each operation leaves rects_ disjoint and without empty entries, and complexity relies on that
 * when it adds up areas. One area can be cut up in several ways, so lists of rectangles cannot be
 * compared to tell whether two regions are equal.
 */
#include "gdi/region.h"

#include <algorithm>

namespace orv::gdi {

namespace {

// Appends to out the parts of a that lie outside b (at most four bands).
void AppendDifference(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    const RECT common = RectIntersection(a, b);
    if (RectEmpty(common)) {
        out.push_back(a);
        return;
    }
    // The top and bottom bands take a's full width and the side bands only the height of common,
    // so the pieces never overlap. Cutting (3, 3, 6, 6) out of (0, 0, 10, 10) gives areas 30, 40,
    // 9 and 12, together 91 = 100 - 9.
    if (a.top < common.top) out.push_back(RECT{a.left, a.top, a.right, common.top});
    if (common.bottom < a.bottom) out.push_back(RECT{a.left, common.bottom, a.right, a.bottom});
    if (a.left < common.left) out.push_back(RECT{a.left, common.top, common.left, common.bottom});
    if (common.right < a.right) out.push_back(RECT{common.right, common.top, a.right, common.bottom});
}

} // namespace

Region::Region(const RECT& r) {
    if (!RectEmpty(r)) rects_.push_back(r);
}

Region Region::FromRects(const std::vector<RECT>& rects) {
    Region region;
    for (const RECT& r : rects)
        region.unite(r);
    return region;
}

void Region::unite(const RECT& r) {
    if (RectEmpty(r)) return;
    // pieces holds what the rectangles visited so far leave uncovered. Adding (5, 0, 15, 10) to a
    // region of (0, 0, 10, 10) stores just (10, 0, 15, 10).
    std::vector<RECT> pieces{r};
    for (const RECT& existing : rects_) {
        std::vector<RECT> rest;
        for (const RECT& piece : pieces)
            AppendDifference(piece, existing, rest);
        pieces.swap(rest);
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

RECT Region::bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

// Right and bottom edges are exclusive: (0, 0, 10, 10) contains (9, 9) but not (10, 10).
bool Region::contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

bool Region::overlaps(const RECT& rect) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& r) { return !RectEmpty(RectIntersection(r, rect)); });
}

int Region::complexity() const {
    if (rects_.empty()) return 1; // NULLREGION
    // A region whose pieces exactly tile its bounds is still a rectangle.
    const RECT b = bounds();
    // Areas are summed in 64 bits, as the product of two int sides can overflow. (0, 0, 5, 10) and
    // (5, 0, 10, 10) add up to 100, the area of their bounds, and give 2; a gap makes the sum
    // smaller and gives 3.
    long long area = 0;
    for (const RECT& r : rects_)
        area += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    return area == static_cast<long long>(b.right - b.left) * (b.bottom - b.top) ? 2 : 3;
}

void Region::unite(const Region& other) {
    for (const RECT& r : other.rects_)
        unite(r);
}

void Region::intersect(const RECT& rect) {
    std::vector<RECT> out;
    for (const RECT& r : rects_) {
        const RECT common = RectIntersection(r, rect);
        if (!RectEmpty(common)) out.push_back(common);
    }
    rects_.swap(out);
}

// Overlaps of different pairs cannot meet, because the rectangles within each region are disjoint,
// so the results need no further cutting.
void Region::intersect(const Region& other) {
    std::vector<RECT> out;
    for (const RECT& a : rects_)
        for (const RECT& b : other.rects_) {
            const RECT common = RectIntersection(a, b);
            if (!RectEmpty(common)) out.push_back(common);
        }
    rects_.swap(out);
}

void Region::subtract(const RECT& rect) {
    if (RectEmpty(rect)) return;
    std::vector<RECT> out;
    for (const RECT& r : rects_)
        AppendDifference(r, rect, out);
    rects_.swap(out);
}

void Region::subtract(const Region& other) {
    for (const RECT& r : other.rects_)
        subtract(r);
}

void Region::exclusive_or(const Region& other) {
    // Both differences need the original operands, so they are worked out on copies and *this is
    // replaced last.
    Region a = *this;
    a.subtract(other);
    Region b = other;
    b.subtract(*this);
    a.rects_.insert(a.rects_.end(), b.rects_.begin(), b.rects_.end()); // the two parts are disjoint
    *this = std::move(a);
}

void Region::offset(int dx, int dy) {
    for (RECT& r : rects_)
        r = RectOffset(r, dx, dy);
}

// Two regions cover the same area exactly when their exclusive or is empty, however each is cut
// up.
bool Region::same_area(const Region& other) const {
    Region x = *this;
    x.exclusive_or(other);
    return x.empty();
}

} // namespace orv::gdi
