// Dialog units: a template gives every position and size in quarters of the dialog font's average
// character width (x) and eighths of its height (y), so a dialog keeps its proportions in any font.
#pragma once

#include "wintypes.h"

namespace orv::dialog {

// Pixels of one average character of the dialog font: 4 x-units and 8 y-units.
struct BaseUnits {
    int x;
    int y;
};

// a * b / c rounded to the nearest integer (halves away from zero), in 64-bit so nothing overflows.
constexpr int MulDivRound(int a, int b, int c) {
    if (c == 0) return -1;
    long long p = static_cast<long long>(a) * b;
    long long d = c;
    const bool negative = (p < 0) != (d < 0);
    if (p < 0) p = -p;
    if (d < 0) d = -d;
    const long long q = (p + d / 2) / d;
    return static_cast<int>(negative ? -q : q);
}

// The average character width as Windows takes it: the extent of the 52 letters "A".."Z" "a".."z"
// in the font, halved and rounded (so (extent / 26 + 1) / 2), and the font's character height.
constexpr BaseUnits BaseUnitsFromFont(int alphabet_extent, int char_height) {
    return BaseUnits{(alphabet_extent / 26 + 1) / 2, char_height};
}

constexpr int XToPixels(int x, BaseUnits units) {
    return MulDivRound(x, units.x, 4);
}
constexpr int YToPixels(int y, BaseUnits units) {
    return MulDivRound(y, units.y, 8);
}

// MapDialogRect: every edge converted on its own, as Windows does.
constexpr RECT MapRect(RECT r, BaseUnits units) {
    return RECT{XToPixels(r.left, units), YToPixels(r.top, units), XToPixels(r.right, units),
                YToPixels(r.bottom, units)};
}

} // namespace orv::dialog
