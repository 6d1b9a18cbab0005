/*
 * Turns paper lengths into whole device dots and builds page geometry from them; the system paper
 * lookup starts from A4 and gives it up only for a usable libpaper size.
 */
#include "printers/paper.h"

#include <paper.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv::printers {

int DotsFromPoints(double points) {
    return static_cast<int>(std::lround(points * kDotsPerInch / 72.0));
}

int DotsFromHundredthsOfMillimetre(int hundredths) {
    // 21000 (210 mm) gives 2480.3, so 2480 dots.
    return static_cast<int>(std::lround(hundredths * static_cast<double>(kDotsPerInch) / 2540.0));
}

SIZE SystemPaperSize() {
    // A4: 210 x 297 mm.
    SIZE size{DotsFromHundredthsOfMillimetre(21000), DotsFromHundredthsOfMillimetre(29700)};
    if (paperinit() != 0) return size;
    if (char* name = systempapername()) {
        if (const struct paper* known = paperinfo(name)) {
            const int width = DotsFromPoints(paperpswidth(known));
            const int height = DotsFromPoints(paperpsheight(known));
            if (width > 0 && height > 0) size = SIZE{width, height};
        }
        std::free(name);
    }
    paperdone();
    return size;
}

PageGeometry WithMargin(SIZE sheet, int margin) {
    // Taking one off the shorter side before halving leaves a dot: 101 allows 50, 100 allows 49.
    // The floor of 0 keeps the clamp's bounds in order for an empty sheet.
    const int most = std::max(0, (std::min(sheet.cx, sheet.cy) - 1) / 2);
    const int m = std::clamp(margin, 0, most);
    return PageGeometry{sheet, RECT{m, m, sheet.cx - m, sheet.cy - m}};
}

} // namespace orv::printers
