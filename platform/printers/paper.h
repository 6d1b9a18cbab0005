// Paper: the sheet a printer prints on and the part of it that it can print on, in device units of
// the printers' 300 dots per inch.
#pragma once

#include "wintypes.h"

#include <string>

namespace orv::printers {

inline constexpr int kDotsPerInch = 300;

struct PageGeometry {
    SIZE sheet{0, 0};           // the whole sheet
    RECT printable{0, 0, 0, 0}; // where the printer can print, on the sheet

    int printable_width() const { return printable.right - printable.left; }
    int printable_height() const { return printable.bottom - printable.top; }
};

// Lengths between the units of the paper world and device units, rounded to the nearest.
int DotsFromPoints(double points);
int DotsFromHundredthsOfMillimetre(int hundredths);

// The paper of this system: libpaper's choice (the PAPERSIZE variable, /etc/papersize, the
// system's default), A4 where it names nothing it knows.
SIZE SystemPaperSize();

// A sheet with the same margin on every side. The margin shrinks, if need be, to leave at least one
// dot to print on.
PageGeometry WithMargin(SIZE sheet, int margin);

} // namespace orv::printers
