// The rectangle helpers of the API. Right and bottom edges are outside the rectangle, as everywhere.
#include "user/rect_set.h"
#include "winuser.h"

#include <algorithm>

using namespace orv::user;

void SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect) *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(LPRECT rect) {
    SetRect(rect, 0, 0, 0, 0);
}

void CopyRect(LPRECT dest, LPCRECT source) {
    if (dest && source) *dest = *source;
}

void InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return;
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
}

void OffsetRect(LPRECT rect, int dx, int dy) {
    if (rect) *rect = RectOffset(*rect, dx, dy);
}

BOOL IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest || !a || !b) return FALSE;
    *dest = RectIntersection(*a, *b);
    return RectEmpty(*dest) ? FALSE : TRUE;
}

BOOL UnionRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest || !a || !b) return FALSE;
    *dest = RectUnion(*a, *b);
    if (RectEmpty(*dest)) *dest = RECT{0, 0, 0, 0};
    return RectEmpty(*dest) ? FALSE : TRUE;
}

// What is left of `a` without `b`, when that is still one rectangle; else `a` itself.
BOOL SubtractRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest || !a || !b) return FALSE;
    Region rest(*a);
    rest.subtract(*b);
    *dest = rest.rects().size() == 1 ? rest.rects().front() : (rest.empty() ? RECT{0, 0, 0, 0} : *a);
    return RectEmpty(*dest) ? FALSE : TRUE;
}

BOOL IsRectEmpty(LPCRECT rect) {
    return !rect || RectEmpty(*rect) ? TRUE : FALSE;
}

BOOL EqualRect(LPCRECT a, LPCRECT b) {
    return a && b && RectEqual(*a, *b) ? TRUE : FALSE;
}

BOOL PtInRect(LPCRECT rect, POINT point) {
    return rect && RectContains(*rect, point) ? TRUE : FALSE;
}
