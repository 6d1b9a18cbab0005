/*
 * Bounding box, hit test and edge-by-edge comparison for plain rectangles, holding no state of
 * their own.
 */
#include "user/rect_set.h"

#include <algorithm>

namespace orv::user {

RECT RectUnion(const RECT& a, const RECT& b) {
    // Otherwise an empty 0,0,0,0 would stretch the box to the screen's origin.
    if (RectEmpty(a)) return b;
    if (RectEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool RectContains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool RectEqual(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace orv::user
