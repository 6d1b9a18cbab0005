// Pixels as the raster engine keeps them, and the conversions to and from COLORREF.
//
// Colour bitmaps hold 0x00RRGGBB in a std::uint32_t (what SDL's ARGB8888 and cairo's RGB24 take).
// Monochrome bitmaps use the same storage with only black (0) and white (0x00FFFFFF), so that every
// raster operation works on both alike; the 1-bit form exists only at the API (bits in and out).
#pragma once

#include "wintypes.h"

#include <cstdint>

namespace orv::gdi {

using Px = std::uint32_t;

inline constexpr Px kBlack = 0x000000;
inline constexpr Px kWhite = 0xFFFFFF;
inline constexpr Px kPixelMask = 0xFFFFFF;

// A window onto a bitmap's pixels: row y starts at data + y * stride_in_pixels.
struct PixelView {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride_in_pixels = 0;

    std::uint32_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride_in_pixels; }
};

// COLORREF is 0x00BBGGRR; pixels are 0x00RRGGBB.
constexpr Px PixelFromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ColorFromPixel(Px p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// A colour drawn on a monochrome surface becomes the nearer of black and white by its brightness.
constexpr Px MonoFromColor(Px p) {
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? kWhite : kBlack;
}

} // namespace orv::gdi
