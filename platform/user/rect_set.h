// RectSet: an area of the screen as a list of non-overlapping rectangles. The window manager uses it
// for update regions and for the visible parts of windows that it hands to GDI as a window DC's clip.
#pragma once

#include "wintypes.h"

#include <vector>

namespace orv::user {

bool RectEmpty(const RECT& r);
RECT RectIntersect(const RECT& a, const RECT& b);
RECT RectUnion(const RECT& a, const RECT& b); // the bounding box; an empty side is ignored
RECT RectOffset(RECT r, int dx, int dy);
bool RectContains(const RECT& r, POINT p);
bool RectEqual(const RECT& a, const RECT& b);

class RectSet {
public:
    RectSet() = default;
    explicit RectSet(const RECT& r) { add(r); }

    void add(const RECT& r);       // union
    void subtract(const RECT& r);  // difference
    void intersect(const RECT& r); // clip to r
    void intersect(const RectSet& other);
    void offset(int dx, int dy);
    void clear() { rects_.clear(); }

    bool empty() const { return rects_.empty(); }
    bool intersects(const RECT& r) const;
    RECT bounds() const;
    const std::vector<RECT>& rects() const { return rects_; }

private:
    std::vector<RECT> rects_; // pairwise disjoint, none empty
};

} // namespace orv::user
