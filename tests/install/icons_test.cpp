// The desktop's icons of the program: ROLODEX1_ICON at each size of the icon theme, scaled by whole
// pixels, never blurred: every pixel is a pixel of the program's own 32 × 32 picture, and where a size
// is a multiple of 32 each pixel of the picture is a square block.
#include "xpm.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Rgba ReadPng(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Rgba rgba;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return rgba;
    image.format = PNG_FORMAT_BGRA; // as little-endian 0xAARRGGBB words
    rgba.pixels.resize(PNG_IMAGE_SIZE(image) / 4);
    if (!png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr)) return rgba;
    rgba.width = static_cast<int>(image.width);
    rgba.height = static_cast<int>(image.height);
    return rgba;
}

// The program's picture as the icons must show it: opaque colours, and transparent where it says None.
Rgba ProgramPicture() {
    const std::string file = std::string(ORV_TEST_SOURCE_DIR) + "/resources/pictures/rolodex1_icon.xpm";
    const orv::rctool::Picture p = orv::rctool::ReadXpmFile(file, {file, 0});
    Rgba rgba{p.width, p.height, {}};
    for (std::size_t i = 0; i < p.pixels.size(); ++i)
        rgba.pixels.push_back(p.has_none && p.none[i] ? 0 : 0xFF000000u | p.pixels[i]);
    return rgba;
}

fs::path Icon(int size) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    return fs::path(ORV_ICON_DIR) / dir / "apps" / "orvcards.png";
}

// The picture's pixel an icon pixel shows, clear pixels compared as clear whatever their colour.
std::uint32_t Seen(std::uint32_t px) {
    return (px >> 24) == 0 ? 0 : px;
}

class IconSize : public testing::TestWithParam<int> {};

// Each pixel of an icon covers a box of the picture (exactly one pixel when the size is a multiple of
// 32, so that each picture pixel becomes a square block); it must show one of the pixels in its box,
// whole: a blend of two would be a colour or a transparency the picture lacks, a shifted or mirrored
// sampling would show a pixel from elsewhere.
TEST_P(IconSize, EachPixelIsOneOfThePicturePixelsItCovers) {
    const int size = GetParam();
    const Rgba picture = ProgramPicture();
    ASSERT_EQ(picture.width, 32);
    ASSERT_EQ(picture.height, 32);
    const Rgba icon = ReadPng(Icon(size));
    ASSERT_EQ(icon.width, size) << Icon(size);
    ASSERT_EQ(icon.height, size);
    auto covered = [size](int i) { return std::pair{i * 32 / size, ((i + 1) * 32 + size - 1) / size}; };
    for (int y = 0; y < size; ++y) {
        const auto [top, bottom] = covered(y);
        for (int x = 0; x < size; ++x) {
            const auto [left, right] = covered(x);
            bool found = false;
            for (int sy = top; sy < bottom && !found; ++sy)
                for (int sx = left; sx < right && !found; ++sx)
                    found = Seen(picture.at(sx, sy)) == Seen(icon.at(x, y));
            ASSERT_TRUE(found) << std::hex << icon.at(x, y) << std::dec << " at " << x << "," << y
                               << " is none of the picture's pixels from " << left << "," << top << " to "
                               << right << "," << bottom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Theme, IconSize, testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

} // namespace
