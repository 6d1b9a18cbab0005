// The size a balloon takes for a sentence opened at a given width, measured apart from the balloon in
// its type (Times New Roman, 14 pixels, bold) and with its margins, so that a test can tell which width
// a balloon was opened with. GDI alone: it needs no window and no Windows directory.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

namespace orvcards_test {

inline SIZE BalloonSize(std::string text, int width) {
    if (text.empty() || text.back() != '.') text += '.';
    const HDC dc = CreateCompatibleDC(0);
    const HFONT font =
        CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    const HGDIOBJ old = SelectObject(dc, font);
    // The text wraps 35 pixels in from the left and 5 from the right.
    RECT r{0, 0, width - 40, 0};
    DrawText(dc, text.c_str(), -1, &r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    constexpr int kBorder = 1; // the system's border, across and down
    return SIZE{std::max(r.right - r.left + 2 * kBorder + 40, 35),
                std::max(r.bottom - r.top + 2 * kBorder + 6, 35)};
}

} // namespace orvcards_test
