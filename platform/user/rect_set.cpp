#include "user/rect_set.h"

#include <algorithm>

namespace orv::user {

bool RectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT RectIntersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectEmpty(r)) return RECT{0, 0, 0, 0};
    return r;
}

RECT RectUnion(const RECT& a, const RECT& b) {
    if (RectEmpty(a)) return b;
    if (RectEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT RectOffset(RECT r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool RectContains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool RectEqual(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// Appends the parts of r that lie outside cut (up to four bands).
void AppendDifference(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
    const RECT overlap = RectIntersect(r, cut);
    if (RectEmpty(overlap)) {
        out.push_back(r);
        return;
    }
    if (r.top < overlap.top) out.push_back(RECT{r.left, r.top, r.right, overlap.top});
    if (overlap.bottom < r.bottom) out.push_back(RECT{r.left, overlap.bottom, r.right, r.bottom});
    if (r.left < overlap.left) out.push_back(RECT{r.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < r.right) out.push_back(RECT{overlap.right, overlap.top, r.right, overlap.bottom});
}

} // namespace

void RectSet::add(const RECT& r) {
    if (RectEmpty(r)) return;
    // Keep the list disjoint: add only the parts of r not yet covered.
    std::vector<RECT> pieces{r};
    for (const RECT& have : rects_) {
        std::vector<RECT> next;
        for (const RECT& p : pieces)
            AppendDifference(p, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void RectSet::subtract(const RECT& r) {
    if (RectEmpty(r) || rects_.empty()) return;
    std::vector<RECT> next;
    for (const RECT& have : rects_)
        AppendDifference(have, r, next);
    rects_.swap(next);
}

void RectSet::intersect(const RECT& r) {
    std::vector<RECT> next;
    for (const RECT& have : rects_) {
        const RECT i = RectIntersect(have, r);
        if (!RectEmpty(i)) next.push_back(i);
    }
    rects_.swap(next);
}

void RectSet::intersect(const RectSet& other) {
    std::vector<RECT> next;
    for (const RECT& a : rects_)
        for (const RECT& b : other.rects_) {
            const RECT i = RectIntersect(a, b);
            if (!RectEmpty(i)) next.push_back(i);
        }
    rects_.swap(next);
}

void RectSet::offset(int dx, int dy) {
    for (RECT& r : rects_)
        r = RectOffset(r, dx, dy);
}

bool RectSet::intersects(const RECT& r) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& have) { return !RectEmpty(RectIntersect(have, r)); });
}

RECT RectSet::bounds() const {
    RECT b{0, 0, 0, 0};
    for (const RECT& r : rects_)
        b = RectUnion(b, r);
    return b;
}

} // namespace orv::user
