// Region: an area of the plane kept as disjoint rectangles. Clipping (a window's visible region, the
// application's clip) and HRGN objects are regions; drawing visits each rectangle once, so an XOR
// drawn over a region made of overlapping pieces still touches every pixel exactly once.
#pragma once

#include "wintypes.h"

#include <algorithm>
#include <vector>

namespace orv::gdi {

// Inline: the raster loops call these for every glyph and span.
inline bool RectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}
inline RECT RectIntersection(const RECT& a, const RECT& b) {
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return RectEmpty(r) ? RECT{0, 0, 0, 0} : r;
}
inline RECT RectOffset(RECT r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

class Region {
public:
    Region() = default;
    explicit Region(const RECT& r);
    // The union of rectangles that may overlap.
    static Region FromRects(const std::vector<RECT>& rects);

    const std::vector<RECT>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    RECT bounds() const; // (0, 0, 0, 0) when empty
    bool contains(int x, int y) const;
    bool overlaps(const RECT& r) const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION, as the region calls return them.
    int complexity() const;

    void unite(const RECT& r); // adds the parts of r not yet covered
    void unite(const Region& other);
    void clear() { rects_.clear(); }
    void intersect(const RECT& r);
    void intersect(const Region& other);
    void subtract(const RECT& r);
    void subtract(const Region& other);
    void exclusive_or(const Region& other);
    void offset(int dx, int dy);

    bool same_area(const Region& other) const;

private:
    std::vector<RECT> rects_; // disjoint, none empty
};

} // namespace orv::gdi
