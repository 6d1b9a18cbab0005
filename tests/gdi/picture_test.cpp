// Whole pictures: the transparent-bitmap composition done with BitBlt steps, and larger drawings
// checked by the hash of their pixels.
#include "canvas.h"
#include "demo_scene.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The picture's transparent colour. No opaque picture pixel can equal it, as their red is a
// multiple of 30 and 192 is not.
constexpr COLORREF kGrey = RGB(192, 192, 192);

// Draws bitmap at (x, y) of target leaving out its pixels of the transparent colour, with masks made
// by colour-to-monochrome copies, as a program does it with BitBlt alone.
void DrawTransparent(HDC target, HBITMAP bitmap, int x, int y, COLORREF transparent) {
    HDC s = CreateCompatibleDC(target);
    HGDIOBJ s_old = SelectObject(s, bitmap);
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    POINT size{bm.bmWidth, bm.bmHeight};
    // The DC is new and still in its default mapping mode, where logical units are pixels, so the
    // size stays as GetObject gave it.
    DPtoLP(s, &size, 1);
    const int w = size.x, h = size.y;
    HDC inverse = CreateCompatibleDC(target), mask = CreateCompatibleDC(target);
    HDC composition = CreateCompatibleDC(target), saved = CreateCompatibleDC(target);
    HBITMAP inverse_bm = CreateBitmap(w, h, 1, 1, nullptr), mask_bm = CreateBitmap(w, h, 1, 1, nullptr);
    HBITMAP composition_bm = CreateCompatibleBitmap(target, w, h),
            saved_bm = CreateCompatibleBitmap(target, w, h);
    HGDIOBJ olds[4] = {SelectObject(inverse, inverse_bm), SelectObject(mask, mask_bm),
                       SelectObject(composition, composition_bm), SelectObject(saved, saved_bm)};
    SetMapMode(s, GetMapMode(target));
    // The AND into s further down overwrites the caller's own bitmap, so its pixels are kept here
    // and copied back at the end.
    BitBlt(saved, 0, 0, w, h, s, 0, 0, SRCCOPY);
    // In a colour-to-monochrome copy, pixels of the source's background colour become 1 and all
    // others 0. The mask is therefore 1 where the picture is transparent.
    const COLORREF old_bk = SetBkColor(s, transparent);
    BitBlt(mask, 0, 0, w, h, s, 0, 0, SRCCOPY);
    // This must come before the AND into s. A monochrome source is expanded with the destination's
    // colours, 1 bits taking its background colour. With grey still set, opaque pixels would be
    // ANDed with 192 instead of 255, and a red of 30 would become 0.
    SetBkColor(s, old_bk);
    BitBlt(inverse, 0, 0, w, h, mask, 0, 0, NOTSRCCOPY);
    BitBlt(composition, 0, 0, w, h, target, x, y, SRCCOPY);
    // Blackens the target's copy where the picture is opaque and keeps it where the picture is
    // transparent.
    BitBlt(composition, 0, 0, w, h, mask, 0, 0, SRCAND);
    // The opposite cut: the picture turns black where it is transparent. At each pixel one of the
    // two images is now black, so the OR that follows joins them without mixing colours.
    BitBlt(s, 0, 0, w, h, inverse, 0, 0, SRCAND);
    BitBlt(composition, 0, 0, w, h, s, 0, 0, SRCPAINT);
    // The target is written once, with the finished composition.
    BitBlt(target, x, y, w, h, composition, 0, 0, SRCCOPY);
    BitBlt(s, 0, 0, w, h, saved, 0, 0, SRCCOPY);
    // A bitmap can't be deleted while it is selected into a DC, so the old ones go back first.
    // This also frees the caller's bitmap for another DC.
    SelectObject(inverse, olds[0]), SelectObject(mask, olds[1]), SelectObject(composition, olds[2]);
    SelectObject(saved, olds[3]), SelectObject(s, s_old);
    for (HBITMAP b : {inverse_bm, mask_bm, composition_bm, saved_bm})
        DeleteObject(b);
    for (HDC dc : {composition, inverse, mask, saved, s})
        DeleteDC(dc);
}

// Grey lies on every third diagonal, so transparent and opaque pixels are neighbours throughout.
// For example, (0, 0) and (1, 2) are grey, and (1, 0) is RGB(30, 0, 0).
COLORREF PicturePixel(int x, int y) {
    if ((x + y) % 3 == 0) return kGrey;
    return RGB(x * 30, y * 40, (x * y) % 256);
}

// Each position has its own colour, so a shifted copy shows up. Blue is 90 here, 192 in the grey
// and at most 20 in the picture's opaque pixels, so the three can't be confused.
COLORREF TargetPixel(int x, int y) {
    return RGB(200 - x * 10, 50 + y * 5, 90);
}

TEST(TransparentBitmap, BitBltStepsLeaveOutTheTransparentColour) {
    Canvas picture(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            SetPixel(picture.dc, x, y, PicturePixel(x, y));
    const std::uint64_t picture_hash = picture.hash();
    // The picture's bitmap is drawn from outside any DC, as a program's loaded bitmap is.
    HBITMAP bitmap = CreateBitmap(6, 5, 1, 32, nullptr);
    {
        HDC tmp = CreateCompatibleDC(0);
        HGDIOBJ old = SelectObject(tmp, bitmap);
        BitBlt(tmp, 0, 0, 6, 5, picture.dc, 0, 0, SRCCOPY);
        // A bitmap can be selected into only one DC at a time, so it must leave tmp before
        // DrawTransparent selects it.
        SelectObject(tmp, old);
        DeleteDC(tmp);
    }
    Canvas target(12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            SetPixel(target.dc, x, y, TargetPixel(x, y));
    DrawTransparent(target.dc, bitmap, 3, 2, kGrey);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // The 6 x 5 picture at (3, 2) covers x 3 to 8 and y 2 to 6. Target (3, 2) maps to
            // picture (0, 0), which is grey, so RGB(170, 60, 90) stays; target (4, 2) maps to (1,
            // 0) and becomes RGB(30, 0, 0).
            const bool inside = x >= 3 && x < 9 && y >= 2 && y < 7;
            COLORREF expected = TargetPixel(x, y);
            if (inside && PicturePixel(x - 3, y - 2) != kGrey) expected = PicturePixel(x - 3, y - 2);
            EXPECT_EQ(target.at(x, y), expected) << x << "," << y;
        }
    // The bitmap is as it was.
    HDC check = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(check, bitmap);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(GetPixel(check, x, y), PicturePixel(x, y));
    SelectObject(check, old);
    DeleteDC(check);
    DeleteObject(bitmap);
    EXPECT_EQ(picture.hash(), picture_hash);
}

// A window-sized drawing of shapes, a pattern fill and text, against its stored hash.
TEST(Pictures, ShapesPatternAndText) {
    Canvas c(240, 120, false, RGB(192, 192, 192));
    HDC dc = c.dc;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 128));
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 0));
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    Rectangle(dc, 10, 10, 70, 50);
    Ellipse(dc, 80, 10, 140, 50);
    RoundRect(dc, 150, 10, 230, 50, 16, 16);
    // The edges cross one another, so under ALTERNATE the middle of the star is left unfilled.
    const POINT star[5] = {{30, 60}, {50, 110}, {5, 78}, {55, 78}, {10, 110}};
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, star, 5);
    BYTE checker[16];
    // Rows of a monochrome bitmap are padded to 16 bits, so each 8-pixel row takes two bytes and
    // the second is padding. 0x55 and 0xAA are each other's inverse, which gives the checkerboard.
    for (int i = 0; i < 8; ++i)
        checker[i * 2] = (i % 2) ? 0xAA : 0x55, checker[i * 2 + 1] = 0;
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, checker);
    HBRUSH pattern_brush = CreatePatternBrush(pattern);
    RECT fill{70, 60, 120, 110};
    FillRect(dc, &fill, pattern_brush);
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    RECT text{130, 60, 235, 115};
    DrawText(dc, "The quick brown fox jumps over the &lazy dog.", -1, &text, DT_WORDBREAK | DT_CENTER);
    // Stock objects replace the test's own, so that those are no longer selected when they are
    // deleted.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(pattern), HGDIOBJ(pattern_brush), HGDIOBJ(font)})
        DeleteObject(o);
    // The hash covers every pixel, including the text, so a deliberate change in drawing or font
    // output needs a new value here.
    ExpectPictureHash(c, 0x62b01c445f824bdaull, "shapes");
}

// The demo picture: text in every substituted face, lines, shapes, a pattern and a transparent bitmap.
TEST(Pictures, DemoScene) {
    Canvas c(640, 640);
    DrawDemoScene(c.dc, 640, 640);
    ExpectPictureHash(c, 0xef6d05824fe18907ull, "demo");
}

} // namespace

namespace {

// What WritePng writes reads back as the same pixels, red, green and blue in their places.
TEST(Png, WritesThePixelsAsRgb) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char dir_template[] = "/tmp/gdi-png-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const std::filesystem::path dir = dir_template;
    Canvas c(3, 2);
    SetPixel(c.dc, 0, 0, RGB(255, 0, 0));
    SetPixel(c.dc, 1, 0, RGB(0, 255, 0));
    SetPixel(c.dc, 2, 0, RGB(0, 0, 255));
    // Three different channel values reveal any swap of red, green and blue.
    SetPixel(c.dc, 0, 1, RGB(1, 2, 3));
    const std::string path = (dir / "out.png").string();
    ASSERT_TRUE(orv::gdi::WritePng(c.bitmap, path));
    // The good file is read back after this refused call, so the call must leave it intact.
    EXPECT_FALSE(orv::gdi::WritePng(0, path));
    EXPECT_FALSE(orv::gdi::WritePng(c.bitmap, (dir / "missing" / "x.png").string()));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The format is set between the two read calls: the first fills in the image's size from the
    // header, and PNG_IMAGE_SIZE needs both, here 3 x 2 pixels of 3 bytes, or 18.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    ASSERT_EQ(image.width, 3u);
    ASSERT_EQ(image.height, 2u);
    // The last two pixels were never set and keep the canvas's white fill.
    const std::vector<png_byte> expected{255, 0, 0, 0,   255, 0,   0,   0,   255,
                                         1,   2, 3, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(pixels, expected);
    std::filesystem::remove_all(dir);
}

} // namespace
