// DRAWTRANSPARENTBITMAP over a patterned target: each pixel of the result is the target's where the
// bitmap has the transparent colour and the bitmap's elsewhere, and the bitmap is left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/surface.h"
#include "host_window.h"

namespace {

constexpr std::uint32_t kGrey = 0xC0C0C0;

std::vector<std::uint32_t> Pixels(HBITMAP bitmap) {
    const auto view = orv::gdi::BitmapPixels(bitmap);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            pixels.push_back(view.data[static_cast<std::size_t>(y * view.stride_in_pixels + x)]);
    return pixels;
}

// Light grey in a diagonal band and in the corners, a near-grey that must stay, and colours elsewhere.
std::vector<std::uint32_t> Picture(int w, int h) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c =
                0x102030u * static_cast<std::uint32_t>(x + 1) + 0x030201u * static_cast<std::uint32_t>(y);
            if ((x + y) % 3 == 0 || (x == 0 && y == 0) || (x == w - 1 && y == h - 1)) c = kGrey;
            if (x == 1 && y == 0) c = 0xC0C0C1;
            if (x == 2 && y == h - 1) c = 0xFF0000;
            p[static_cast<std::size_t>(y * w + x)] = c & 0xFFFFFF;
        }
    return p;
}

struct Case {
    int w, h;            // the bitmap's size
    int x, y;            // where it goes on the 23 x 17 target
    std::uint32_t clear; // the transparent colour, 0x00RRGGBB
};

constexpr Case kCases[] = {
    {11, 7, 5, 3, kGrey},   // odd sizes, a non-zero origin
    {1, 1, 0, 0, kGrey},    // a single transparent pixel
    {9, 13, 17, 9, kGrey},  // partly off the target's right and bottom
    {7, 5, 4, 6, 0xFF0000}, // another colour left out: the grey then shows
};

TEST(TransparentBitmap, TargetShowsExactlyWhereTheBitmapHasTheColour) {
    constexpr int kTw = 23, kTh = 17;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        std::vector<std::uint32_t> ground(static_cast<std::size_t>(kTw * kTh));
        for (int i = 0; i < kTw * kTh; ++i)
            ground[static_cast<std::size_t>(i)] = (i * 0x0F1E2Du) & 0xFFFFFF;
        const std::vector<std::uint32_t> picture = Picture(c.w, c.h);

        const HDC screen = GetDC(0);
        const HDC target = CreateCompatibleDC(screen);
        const HBITMAP target_bitmap = CreateBitmap(kTw, kTh, 1, 32, ground.data());
        const HGDIOBJ old = SelectObject(target, target_bitmap);
        const HBITMAP bitmap = CreateBitmap(c.w, c.h, 1, 32, picture.data());
        const COLORREF clear = RGB((c.clear >> 16) & 0xFF, (c.clear >> 8) & 0xFF, c.clear & 0xFF);

        DRAWTRANSPARENTBITMAP(target, bitmap, c.x, c.y, clear);

        const std::vector<std::uint32_t> result = Pixels(target_bitmap);
        int wrong = 0;
        for (int ty = 0; ty < kTh; ++ty)
            for (int tx = 0; tx < kTw; ++tx) {
                const int bx = tx - c.x, by = ty - c.y;
                std::uint32_t want = ground[static_cast<std::size_t>(ty * kTw + tx)];
                if (bx >= 0 && by >= 0 && bx < c.w && by < c.h) {
                    const std::uint32_t p = picture[static_cast<std::size_t>(by * c.w + bx)];
                    if (p != c.clear) want = p;
                }
                const std::uint32_t got = result[static_cast<std::size_t>(ty * kTw + tx)];
                if (got != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << tx << "," << ty << ": " << std::hex << got << " wanted "
                                  << want;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(Pixels(bitmap), picture) << "the bitmap changed";

        SelectObject(target, old);
        DeleteObject(bitmap);
        DeleteObject(target_bitmap);
        DeleteDC(target);
        ReleaseDC(0, screen);
    }
}

} // namespace
