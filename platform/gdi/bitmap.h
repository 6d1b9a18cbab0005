// Bitmap: the pixels behind an HBITMAP. Colour and monochrome bitmaps share one storage (see
// pixels.h); a monochrome one only ever holds black and white.
#pragma once

#include "gdi/pixels.h"
#include "wintypes.h"

#include <vector>

namespace orv::gdi {

class Bitmap {
public:
    Bitmap(int width, int height, bool monochrome);

    int width() const { return width_; }
    int height() const { return height_; }
    bool monochrome() const { return monochrome_; }
    PixelView view() { return PixelView{pixels_.data(), width_, height_, width_}; }
    Px* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Px* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

    // The bytes of the 16-bit API's bitmap bits: rows padded to an even number of bytes.
    int width_bytes() const;
    // Reads bits of bits_per_pixel 1, 24 or 32; as many whole rows as size holds. Returns the bytes used.
    long set_bits(const void* bits, long size, int bits_per_pixel);
    long get_bits(void* bits, long size) const; // in the bitmap's own format (1 or 32 bits per pixel)

    HANDLE selected_in = 0; // the memory DC it is selected into; a bitmap is in at most one at a time

private:
    int width_;
    int height_;
    bool monochrome_;
    std::vector<Px> pixels_;
};

// Bytes per row of 16-bit API bitmap bits.
constexpr int WidthBytes(int width, int bits_per_pixel) {
    return ((width * bits_per_pixel + 15) / 16) * 2;
}

} // namespace orv::gdi
