// The raster engine: fills and block transfers on a DC's surface through the ternary raster
// operations, clipped to the DC's clip region. Rectangles here are in surface coordinates.
#pragma once

#include "gdi/dc.h"
#include "gdi/rop.h"

#include <array>

namespace orv::gdi {

// A brush made ready for one DC: 64 pixels in the surface's format, and where its (0, 0) lies.
struct Pattern {
    std::array<Px, 64> pixels{};
    POINT origin{0, 0};
    bool solid = true; // all pixels equal
    bool null = false; // BS_NULL: draws nothing

    // The 8 pixels of surface row y turned so that index 0 falls on surface column x.
    std::array<Px, 8> row_at(int x, int y) const;
};

Pattern RealizeBrush(DeviceContext& dc, HBRUSH brush);
Pattern SolidPattern(Px pixel);
// A colour as drawn on the DC's surface (black or white on a monochrome one).
Px SurfacePixel(DeviceContext& dc, COLORREF color);

// Applies a raster operation that does not read a source over rect.
void FillRect(DeviceContext& dc, const RECT& rect, const Pattern& pattern, std::uint8_t rop);

// dest_rect of dc ← rop(pattern, source, dest) with the source's top-left pixel at src_point of src.
// The source converts between colour and monochrome as Windows does it.
void Blit(DeviceContext& dc, const RECT& dest_rect, DeviceContext& src, POINT src_point,
          const Pattern& pattern, std::uint8_t rop);

// One pixel through a raster operation, if it is inside the clip.
void PlotPixel(DeviceContext& dc, int x, int y, Px pattern, std::uint8_t rop);

} // namespace orv::gdi
