// The contact sheet of every picture, drawn through the platform as the windows draw them (LoadBitmap
// and BitBlt, LoadIcon / LoadCursor and DrawIcon), at 1x and 4x on grey and on white (bitmaps there
// with their light grey left out, as on a button face of another colour). It is written
// into the build tree as pictures/contact_sheet.png, which is how the pictures are reviewed; the test
// also reads the sheet back, so a picture that loads or draws wrongly fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gdi/surface.h"
#include "picture_table.h"
#include "windows.h"

namespace {

using pictures::Expected;
using pictures::Kind;

constexpr int kScale = 4;
constexpr int kGap = 8;
constexpr int kPerRow = 3;
constexpr COLORREF kGreyGround = RGB(192, 192, 192);
constexpr COLORREF kWhiteGround = RGB(255, 255, 255);
constexpr std::uint32_t kGreyPixel = 0xC0C0C0;
constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

// One entry's cell: the picture at 1x on grey, at 1x on white, at 4x on grey, at 4x on white.
struct Layout {
    int small = 0; // the side of a 1x square
    int large = 0; // the side of a 4x square
    int cell_width = 0;
    int cell_height = 0;
    Layout() {
        for (const Expected& e : pictures::All()) {
            small = std::max({small, e.width, e.height});
        }
        large = small * kScale;
        small += kGap;
        large += kGap;
        cell_width = 2 * small + 2 * large + kGap;
        cell_height = large + kGap;
    }
    POINT origin(std::size_t index) const {
        return {static_cast<int>(index % kPerRow) * cell_width,
                static_cast<int>(index / kPerRow) * cell_height};
    }
    // Where the picture's top left lies in square `square` (0..3) of a cell at `origin`.
    POINT square(POINT origin, int square) const {
        const int x = square < 2 ? square * small : 2 * small + (square - 2) * large;
        return {origin.x + x + kGap / 2, origin.y + kGap / 2};
    }
};

void Fill(HDC dc, int x, int y, int w, int h, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{x, y, x + w, y + h};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Draws the picture with its top left at (x, y) of dc, `scale` times its size, over `ground`.
void Draw(HDC dc, HDC scratch, const Expected& e, int x, int y, int scale, COLORREF ground) {
    HBITMAP picture = CreateBitmap(e.width, e.height, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(scratch, picture);
    Fill(scratch, 0, 0, e.width, e.height, ground);
    if (e.kind == Kind::Bitmap) {
        HBITMAP bitmap = LoadBitmap(pictures::InstanceOf(e.owner), e.name);
        HDC source = CreateCompatibleDC(0);
        HGDIOBJ old_source = SelectObject(source, bitmap);
        if (ground == kGreyGround) {
            BitBlt(scratch, 0, 0, e.width, e.height, source, 0, 0, SRCCOPY);
        } else {
            // On another ground the light grey is left out, as the button bar does when the button
            // face has another colour: a mask of the grey pixels keeps the ground there.
            HBITMAP mask = CreateBitmap(e.width, e.height, 1, 1, nullptr);
            HDC mask_dc = CreateCompatibleDC(0);
            HGDIOBJ old_mask = SelectObject(mask_dc, mask);
            SetBkColor(source, kGreyGround);
            BitBlt(mask_dc, 0, 0, e.width, e.height, source, 0, 0, SRCCOPY);
            BitBlt(scratch, 0, 0, e.width, e.height, mask_dc, 0, 0, SRCAND);
            BitBlt(source, 0, 0, e.width, e.height, mask_dc, 0, 0, 0x00220326); // DSna: grey to black
            BitBlt(scratch, 0, 0, e.width, e.height, source, 0, 0, SRCPAINT);
            SelectObject(mask_dc, old_mask);
            DeleteDC(mask_dc);
            DeleteObject(mask);
        }
        SelectObject(source, old_source);
        DeleteDC(source);
        DeleteObject(bitmap);
    } else {
        const HINSTANCE instance = pictures::InstanceOf(e.owner);
        HICON icon = e.kind == Kind::Cursor ? LoadCursor(instance, e.name) : LoadIcon(instance, e.name);
        // The platform draws a cursor with its hot spot at the point given, as on the screen.
        const orv::gdi::IconInfo* info = orv::gdi::IconData(icon);
        ASSERT_NE(info, nullptr);
        DrawIcon(scratch, info->hot_spot.x, info->hot_spot.y, icon);
    }
    StretchBlt(dc, x, y, e.width * scale, e.height * scale, scratch, 0, 0, e.width, e.height, SRCCOPY);
    SelectObject(scratch, old);
    DeleteObject(picture);
}

TEST(ContactSheet, ShowsEveryPictureAtOneAndFourTimesOnGreyAndWhite) {
    const Layout layout;
    const std::vector<Expected>& all = pictures::All();
    const int rows = static_cast<int>((all.size() + kPerRow - 1) / kPerRow);
    const int width = kPerRow * layout.cell_width;
    const int height = rows * layout.cell_height;

    // A colour bitmap of the screen's kind, drawn on through memory DCs as a window's offscreen
    // picture is.
    HBITMAP sheet = CreateBitmap(width, height, 1, 32, nullptr);
    ASSERT_NE(sheet, 0);
    HDC dc = CreateCompatibleDC(0);
    HDC scratch = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, sheet);
    Fill(dc, 0, 0, width, height, RGB(96, 96, 96));

    for (std::size_t i = 0; i < all.size(); ++i) {
        const Expected& e = all[i];
        const POINT origin = layout.origin(i);
        for (int square = 0; square < 4; ++square) {
            const COLORREF ground = square % 2 ? kWhiteGround : kGreyGround;
            const int side = square < 2 ? layout.small : layout.large;
            const POINT at = layout.square(origin, square);
            Fill(dc, at.x - kGap / 2 + 1, at.y - kGap / 2 + 1, side - 2, side - 2, ground);
            Draw(dc, scratch, e, at.x, at.y, square < 2 ? 1 : kScale, ground);
        }
    }
    SelectObject(dc, old);
    DeleteDC(scratch);
    DeleteDC(dc);

    // Every pixel of every square is the picture's own colour, or the ground where it is transparent.
    const orv::gdi::PixelView pixels = orv::gdi::BitmapPixels(sheet);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Expected& e = all[i];
        SCOPED_TRACE(e.name);
        const pictures::Pixels expected = pictures::PixelsOf(e);
        for (int square = 0; square < 4; ++square) {
            const int scale = square < 2 ? 1 : kScale;
            const std::uint32_t ground = square % 2 ? kWhitePixel : kGreyPixel;
            const POINT at = layout.square(layout.origin(i), square);
            int wrong = 0;
            for (int y = 0; y < e.height * scale; ++y)
                for (int x = 0; x < e.width * scale; ++x) {
                    const std::size_t p = static_cast<std::size_t>((y / scale) * e.width + x / scale);
                    // Bitmaps leave out their light grey on the white ground.
                    const bool left_out =
                        expected.transparent[p] ||
                        (e.kind == Kind::Bitmap && ground == kWhitePixel && expected.colour[p] == kGreyPixel);
                    const std::uint32_t want = left_out ? ground : expected.colour[p];
                    wrong += (pixels.row(at.y + y)[at.x + x] & 0xFFFFFF) != want;
                }
            EXPECT_EQ(wrong, 0) << "square " << square;
        }
    }

    const std::filesystem::path folder = std::filesystem::path(ORV_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "contact_sheet.png").string();
    EXPECT_TRUE(orv::gdi::WritePng(sheet, path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    DeleteObject(sheet);
}

} // namespace
