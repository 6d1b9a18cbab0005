// What USER (and through it the hosts) needs of GDI beyond the public API: DCs that draw on the
// screen bitmap for a window, the pixels of a bitmap, PNG output, and the insides of icons and
// cursors.
#pragma once

#include "gdi/pixels.h"
#include "wintypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv::gdi {

// A DC drawing on target (a colour bitmap, normally the screen) with logical (0, 0) at origin and
// everything clipped to the union of visible (both in target coordinates). The application's own
// clip intersects with it; SaveDC/RestoreDC leave it alone. DeleteDC releases it.
HDC CreateWindowDC(HBITMAP target, POINT origin, std::vector<RECT> visible);
// Moves and re-clips a DC made by CreateWindowDC (a window moved or its visible part changed).
BOOL SetVisibleRegion(HDC hdc, POINT origin, std::vector<RECT> visible);

// The pixels of a bitmap (0x00RRGGBB; a monochrome bitmap holds only 0 and 0x00FFFFFF), valid until
// the bitmap is deleted. All zero for a handle that is not a bitmap.
PixelView BitmapPixels(HBITMAP bitmap);
// Writes the bitmap as an 8-bit RGB PNG; false when the handle is not a bitmap or the file fails.
bool WritePng(HBITMAP bitmap, const std::string& path);

// An icon or a cursor as drawn: dest = (dest AND and_mask) XOR xor_image, pixel by pixel.
struct IconInfo {
    int width = 0;
    int height = 0;
    POINT hot_spot{0, 0}; // (0, 0) for icons
    bool is_cursor = false;
    std::vector<std::uint8_t> and_mask;   // width * height, 1 where the screen shows through
    std::vector<std::uint32_t> xor_image; // width * height pixels 0x00RRGGBB
    std::string name;                     // the resource name it was loaded by, if any
};

// Makes an icon or cursor (info.is_cursor) from its pixels, as the resource loaders have them; 0 when
// the sizes and the vectors disagree.
HICON CreateIconFromInfo(IconInfo info);

// The icon or cursor behind a handle, or null for a handle that is neither.
const IconInfo* IconData(HICON icon);
void SetIconName(HICON icon, std::string name);
std::string IconName(HICON icon); // empty when unnamed or not an icon

} // namespace orv::gdi
