/*
 * Converts between the packed rows of the 16-bit API's bitmap bits and storage of one Px per
 * pixel. set_bits and get_bits take their row layout from WidthBytes, so both directions agree on
 * padding, and both copy whole rows from the first one on.
 */
#include "gdi/bitmap.h"

#include <algorithm>
#include <cstring>

namespace orv::gdi {

Bitmap::Bitmap(int width, int height, bool monochrome)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), monochrome_(monochrome),
      pixels_(static_cast<std::size_t>(width_) * height_, kBlack) {}

int Bitmap::width_bytes() const {
    return WidthBytes(width_, monochrome_ ? 1 : 32);
}

long Bitmap::set_bits(const void* bits, long size, int bits_per_pixel) {
    // A width of 0 has to leave here: its stride would be 0, and the division below divides by it.
    if (!bits || size <= 0 || width_ == 0) return 0;
    const auto* in = static_cast<const std::uint8_t*>(bits);
    const int stride = WidthBytes(width_, bits_per_pixel);
    // With a stride of 4, a size of 10 gives 2 rows; the last 2 bytes are ignored and later rows
    // keep their pixels.
    const int rows = static_cast<int>(std::min<long>(height_, size / stride));
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* src = in + static_cast<std::ptrdiff_t>(y) * stride;
        Px* dst = row(y);
        for (int x = 0; x < width_; ++x) {
            Px p;
            switch (bits_per_pixel) {
            // The leftmost pixel is the top bit: x = 10 reads byte 1 with mask 0x20.
            case 1: p = (src[x >> 3] & (0x80 >> (x & 7))) ? kWhite : kBlack; break;
            case 24: p = (Px{src[x * 3 + 2]} << 16) | (Px{src[x * 3 + 1]} << 8) | src[x * 3]; break;
            default:
                std::memcpy(&p, src + x * 4, 4);
                p &= kPixelMask;
                break;
            }
            dst[x] = monochrome_ ? MonoFromColor(p) : p;
        }
    }
    return static_cast<long>(rows) * stride;
}

long Bitmap::get_bits(void* bits, long size) const {
    if (!bits || size <= 0 || width_ == 0) return 0;
    auto* out = static_cast<std::uint8_t*>(bits);
    const int stride = width_bytes();
    const int rows = static_cast<int>(std::min<long>(height_, size / stride));
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* dst = out + static_cast<std::ptrdiff_t>(y) * stride;
        const Px* src = row(y);
        if (monochrome_) {
            // Set bits are only ORed in below, so old buffer contents would otherwise show
            // through.
            std::memset(dst, 0, static_cast<std::size_t>(stride));
            for (int x = 0; x < width_; ++x)
                if (src[x] != kBlack) dst[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
        } else {
            std::memcpy(dst, src, static_cast<std::size_t>(width_) * 4);
        }
    }
    return static_cast<long>(rows) * stride;
}

} // namespace orv::gdi
