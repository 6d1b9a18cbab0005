// Raster operations, colour/monochrome conversion, pattern alignment, DC state and objects.
#include "canvas.h"

#include "gdi/rop.h"

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Every ternary code on a monochrome row of 8 pixels where pixel i has pattern bit 2 of i, source
// bit 1 and destination bit 0: the result row spells out the code's truth table.
TEST(RasterOps, EveryCodeFollowsItsTruthTable) {
    const BYTE pattern_bits[8 * 2] = {0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0};
    const BYTE source_bits[2] = {0x33, 0};
    const BYTE dest_bits[2] = {0x55, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, pattern_bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    Canvas src(8, 1, true);
    SetBitmapBits(src.bitmap, 2, source_bits);
    for (int code = 0; code < 256; ++code) {
        Canvas dst(8, 1, true);
        SetBitmapBits(dst.bitmap, 2, dest_bits);
        HGDIOBJ old = SelectObject(dst.dc, brush);
        ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 8, 1, src.dc, 0, 0, static_cast<DWORD>(code) << 16));
        SelectObject(dst.dc, old);
        // Bytes run most significant bit first, so pixel x has P = bit 2 of x, S = bit 1, D = bit 0.
        for (int x = 0; x < 8; ++x) {
            const bool white = dst.at(x, 0) == RGB(255, 255, 255);
            EXPECT_EQ(white, ((code >> x) & 1) != 0) << "code 0x" << std::hex << code << " pixel " << x;
        }
    }
    DeleteObject(brush);
    DeleteObject(pattern);
}

// Every code over a long colour row, so that the vector loops and their tails both run, against the
// code's formula applied pixel by pixel. The test command runs this once with the loops built for the
// processor and once with the baseline ones (ORV_ROP_BASELINE).
TEST(RasterOps, RowLoopsAgreeWithTheFormulas) {
    if (std::getenv("ORV_ROP_BASELINE")) {
        EXPECT_STREQ(orv::gdi::RopLoopsInUse(), "baseline");
    }
    constexpr int kWidth = 67;
    std::mt19937 random(7);
    auto colour = [&] { return static_cast<COLORREF>(random() & 0x00FFFFFF); };
    const COLORREF pattern_colour = colour();
    HBRUSH brush = CreateSolidBrush(pattern_colour);
    Canvas src(kWidth, 1);
    std::vector<COLORREF> source(kWidth), dest(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        source[x] = colour();
        dest[x] = colour();
        SetPixel(src.dc, x, 0, source[x]);
    }
    // Pixels are 0x00RRGGBB inside; COLORREF is 0x00BBGGRR.
    auto px = [](COLORREF c) {
        return static_cast<orv::gdi::Px>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
    };
    for (int code = 0; code < 256; ++code) {
        Canvas dst(kWidth, 1);
        for (int x = 0; x < kWidth; ++x)
            SetPixel(dst.dc, x, 0, dest[x]);
        HGDIOBJ old = SelectObject(dst.dc, brush);
        ASSERT_TRUE(BitBlt(dst.dc, 0, 0, kWidth, 1, src.dc, 0, 0, static_cast<DWORD>(code) << 16));
        SelectObject(dst.dc, old);
        const auto formula = orv::gdi::RopFormulaOf(static_cast<std::uint8_t>(code));
        for (int x = 0; x < kWidth; ++x) {
            const orv::gdi::Px want = formula(px(pattern_colour), px(source[x]), px(dest[x])) & 0x00FFFFFF;
            ASSERT_EQ(px(dst.at(x, 0)), want) << "code 0x" << std::hex << code << " pixel " << std::dec << x;
        }
    }
    DeleteObject(brush);
}

struct ColourCase {
    const char* name;
    DWORD rop;
    std::array<COLORREF, 4> expected;
};

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kGreen = RGB(0, 255, 0);

// D = red, green, blue, white; S = yellow, black, cyan, grey; P = solid green.
const ColourCase kColourCases[] = {
    {"SRCCOPY", SRCCOPY, {RGB(255, 255, 0), kBlack, RGB(0, 255, 255), RGB(128, 128, 128)}},
    {"SRCAND", SRCAND, {RGB(255, 0, 0), kBlack, RGB(0, 0, 255), RGB(128, 128, 128)}},
    {"SRCPAINT", SRCPAINT, {RGB(255, 255, 0), kGreen, RGB(0, 255, 255), kWhite}},
    {"SRCINVERT", SRCINVERT, {kGreen, kGreen, kGreen, RGB(127, 127, 127)}},
    {"NOTSRCCOPY", NOTSRCCOPY, {RGB(0, 0, 255), kWhite, RGB(255, 0, 0), RGB(127, 127, 127)}},
    {"SRCERASE", SRCERASE, {kGreen, kBlack, kGreen, kBlack}},
    {"NOTSRCERASE", NOTSRCERASE, {RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 0, 0), kBlack}},
    {"MERGEPAINT", MERGEPAINT, {RGB(255, 0, 255), kWhite, RGB(255, 0, 255), kWhite}},
    {"MERGECOPY", MERGECOPY, {kGreen, kBlack, kGreen, RGB(0, 128, 0)}},
    {"PATCOPY", PATCOPY, {kGreen, kGreen, kGreen, kGreen}},
    {"PATINVERT", PATINVERT, {RGB(255, 255, 0), kBlack, RGB(0, 255, 255), RGB(255, 0, 255)}},
    {"PATPAINT", PATPAINT, {kWhite, kWhite, kWhite, kWhite}},
    {"DSTINVERT", DSTINVERT, {RGB(0, 255, 255), RGB(255, 0, 255), RGB(255, 255, 0), kBlack}},
    {"BLACKNESS", BLACKNESS, {kBlack, kBlack, kBlack, kBlack}},
    {"WHITENESS", WHITENESS, {kWhite, kWhite, kWhite, kWhite}},
    {"PSDPxax (0xB8)", 0x00B8074A, {RGB(255, 0, 0), kGreen, RGB(0, 0, 255), RGB(128, 255, 128)}},
};

TEST(RasterOps, ColourFamiliesOnTwoByTwo) {
    const std::array<COLORREF, 4> dest{RGB(255, 0, 0), kGreen, RGB(0, 0, 255), kWhite};
    const std::array<COLORREF, 4> source{RGB(255, 255, 0), kBlack, RGB(0, 255, 255), RGB(128, 128, 128)};
    Canvas src(2, 2);
    for (int i = 0; i < 4; ++i)
        SetPixel(src.dc, i % 2, i / 2, source[static_cast<std::size_t>(i)]);
    HBRUSH green = CreateSolidBrush(kGreen);
    for (const ColourCase& c : kColourCases) {
        Canvas dst(2, 2);
        for (int i = 0; i < 4; ++i)
            SetPixel(dst.dc, i % 2, i / 2, dest[static_cast<std::size_t>(i)]);
        SelectObject(dst.dc, green);
        BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, c.rop);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dst.at(i % 2, i / 2), c.expected[static_cast<std::size_t>(i)])
                << c.name << " pixel " << i;
        SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
    }
    DeleteObject(green);
}

TEST(RasterOps, FormulaTableAgreesWithNamedCodes) {
    using orv::gdi::RopFormulaOf;
    using orv::gdi::RopIndex;
    const orv::gdi::Px p = 0xF0, s = 0xCC, d = 0xAA;
    EXPECT_EQ(RopFormulaOf(RopIndex(SRCAND))(p, s, d) & 0xFF, s & d);
    EXPECT_EQ(RopFormulaOf(RopIndex(SRCPAINT))(p, s, d) & 0xFF, s | d);
    EXPECT_EQ(RopFormulaOf(RopIndex(PATINVERT))(p, s, d) & 0xFF, p ^ d);
    EXPECT_EQ(orv::gdi::RopIndexOfRop2(R2_COPYPEN), RopIndex(PATCOPY));
    EXPECT_EQ(orv::gdi::RopIndexOfRop2(R2_XORPEN), RopIndex(PATINVERT));
    EXPECT_EQ(orv::gdi::RopIndexOfRop2(R2_NOT), RopIndex(DSTINVERT));
    EXPECT_EQ(orv::gdi::RopIndexOfRop2(R2_NOP), 0xAA);
}

// To monochrome, the source's background colour becomes white and all else black; back to colour,
// black takes the destination's text colour and white its background colour.
TEST(RasterOps, ColourToMonoToColourRoundTrip) {
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), grey = RGB(192, 192, 192);
    Canvas colour(3, 1);
    SetPixel(colour.dc, 0, 0, red);
    SetPixel(colour.dc, 1, 0, grey);
    SetPixel(colour.dc, 2, 0, kWhite);
    Canvas mono(3, 1, true);
    SetBkColor(colour.dc, grey);
    BitBlt(mono.dc, 0, 0, 3, 1, colour.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(mono.rows(), std::vector<std::string>{"#.#"});

    Canvas back(3, 1);
    SetTextColor(back.dc, blue);
    SetBkColor(back.dc, kGreen);
    BitBlt(back.dc, 0, 0, 3, 1, mono.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(back.at(0, 0), blue);
    EXPECT_EQ(back.at(1, 0), kGreen);
    EXPECT_EQ(back.at(2, 0), blue);
}

// Drawing in colour on a monochrome bitmap takes the nearer of black and white; a monochrome pattern
// on colour takes the text colour for black and the background colour for white.
TEST(RasterOps, ColoursOnMonochromeAndMonochromePatternsOnColour) {
    Canvas mono(4, 1, true);
    RECT left{0, 0, 2, 1}, right{2, 0, 4, 1};
    FillRect(mono.dc, &left, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    FillRect(mono.dc, &right, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
    EXPECT_EQ(mono.rows()[0], "..##");
    EXPECT_EQ(SetPixel(mono.dc, 0, 0, RGB(200, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(GetNearestColor(mono.dc, RGB(250, 250, 250)), RGB(255, 255, 255));
    // A memory DC answers for the device it is compatible with (here the screen), not for its bitmap.
    EXPECT_EQ(GetDeviceCaps(mono.dc, BITSPIXEL), 32);

    const BYTE stripes[16] = {0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0, 0xAA, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, stripes);
    HBRUSH brush = CreatePatternBrush(pattern);
    Canvas colour(2, 1);
    SetTextColor(colour.dc, RGB(255, 0, 0));
    SetBkColor(colour.dc, RGB(0, 0, 255));
    RECT all{0, 0, 2, 1};
    FillRect(colour.dc, &all, brush);
    EXPECT_EQ(colour.at(0, 0), RGB(0, 0, 255)); // bit 1: background colour
    EXPECT_EQ(colour.at(1, 0), RGB(255, 0, 0)); // bit 0: text colour
    DeleteObject(brush);
    DeleteObject(pattern);
}

TEST(RasterOps, OverlappingCopyWithinOneBitmap) {
    Canvas c(6, 1);
    for (int x = 0; x < 6; ++x)
        SetPixel(c.dc, x, 0, RGB(x * 40, 0, 0));
    BitBlt(c.dc, 1, 0, 5, 1, c.dc, 0, 0, SRCCOPY);
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(c.at(x, 0), RGB((x - 1) * 40, 0, 0));
}

TEST(RasterOps, StretchDoublesAndMirrors) {
    Canvas src(2, 1);
    SetPixel(src.dc, 0, 0, kBlack);
    Canvas dst(4, 2);
    StretchBlt(dst.dc, 0, 0, 4, 2, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.rows(), (std::vector<std::string>{"##..", "##.."}));
    Canvas mirrored(2, 1);
    StretchBlt(mirrored.dc, 2, 0, -2, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(mirrored.rows(), std::vector<std::string>{".#"});
    // A stretch far larger than its destination: only what lands on the bitmap is worked out.
    Canvas huge(4, 2);
    StretchBlt(huge.dc, 0, 0, 32767, 32767, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(huge.rows(), (std::vector<std::string>{"####", "####"}));
    Canvas tail(4, 1);
    StretchBlt(tail.dc, -32763, 0, 32767, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(tail.rows(), std::vector<std::string>{"...."});
    Canvas flipped(4, 1);
    StretchBlt(flipped.dc, 4, 0, -32767, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(flipped.rows(), std::vector<std::string>{"####"});

    // Shrinking merges pixels by the stretch mode: BLACKONWHITE keeps black, WHITEONBLACK keeps white,
    // COLORONCOLOR drops all but one.
    struct Case {
        int mode;
        const char* source;
        const char* shrunk;
    };
    const Case cases[] = {
        {BLACKONWHITE, ".#..", "#."}, {COLORONCOLOR, ".#..", ".."}, {WHITEONBLACK, "#.##", ".#"}};
    for (const Case& c : cases) {
        Canvas wide(4, 1);
        for (int x = 0; x < 4; ++x)
            SetPixel(wide.dc, x, 0, c.source[x] == '#' ? kBlack : kWhite);
        Canvas narrow(2, 1);
        SetStretchBltMode(narrow.dc, c.mode);
        StretchBlt(narrow.dc, 0, 0, 2, 1, wide.dc, 0, 0, 4, 1, SRCCOPY);
        EXPECT_EQ(narrow.rows()[0], c.shrunk) << c.source << " mode " << c.mode;
    }
}

// The pattern's (0, 0) lies on the DC's origin, not on the surface's, and not on the logical origin.
TEST(PatternBrush, AlignedToTheDcOrigin) {
    BYTE bits[16];
    for (int row = 0; row < 8; ++row)
        bits[row * 2] = 0xFF, bits[row * 2 + 1] = 0;
    bits[2 * 2] = 0xBF; // row 2: pixel 1 black, the rest white
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern); // the brush keeps its own copy

    Canvas screen(20, 20);
    HDC window = orv::gdi::CreateWindowDC(screen.bitmap, POINT{3, 5}, {RECT{0, 0, 20, 20}});
    RECT r{0, 0, 16, 14};
    FillRect(window, &r, brush);
    std::vector<POINT> black;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (screen.at(x, y) == kBlack) black.push_back(POINT{x, y});
    const std::vector<std::pair<int, int>> expected{{4, 7}, {12, 7}, {4, 15}, {12, 15}};
    ASSERT_EQ(black.size(), expected.size());
    for (std::size_t i = 0; i < black.size(); ++i) {
        EXPECT_EQ(black[i].x, expected[i].first);
        EXPECT_EQ(black[i].y, expected[i].second);
    }
    // Moving the viewport moves the drawing, not the pattern's grid.
    Canvas memory(10, 10);
    SetViewportOrg(memory.dc, 3, 0);
    RECT m{0, 0, 7, 10};
    FillRect(memory.dc, &m, brush);
    SetViewportOrg(memory.dc, 0, 0);
    EXPECT_EQ(memory.at(9, 2), kBlack);
    EXPECT_EQ(memory.at(4, 2), kWhite);
    DeleteDC(window);
    DeleteObject(brush);
}

TEST(WindowDC, ClipsToVisibleRectanglesAndMoves) {
    Canvas screen(10, 4);
    HDC window = orv::gdi::CreateWindowDC(screen.bitmap, POINT{2, 1}, {RECT{2, 1, 5, 3}, RECT{4, 1, 8, 2}});
    PatBlt(window, -5, -5, 50, 50, BLACKNESS);
    EXPECT_EQ(screen.rows(),
              (std::vector<std::string>{"..........", "..######..", "..###.....", ".........."}));
    // An XOR over overlapping visible rectangles touches each pixel once.
    PatBlt(window, -5, -5, 50, 50, DSTINVERT);
    EXPECT_EQ(screen.rows()[1], "..........");
    EXPECT_EQ(GetDCOrg(window), MAKELONG(2, 1));
    orv::gdi::SetVisibleRegion(window, POINT{0, 0}, {RECT{0, 3, 2, 4}});
    PatBlt(window, 0, 0, 10, 10, BLACKNESS);
    EXPECT_EQ(screen.rows()[3], "##........");
    // The application's clip narrows the visible region; SaveDC/RestoreDC keep it to the DC state.
    orv::gdi::SetVisibleRegion(window, POINT{0, 0}, {RECT{0, 0, 10, 4}});
    SaveDC(window);
    IntersectClipRect(window, 8, 0, 9, 1);
    PatBlt(window, 0, 0, 10, 10, BLACKNESS);
    RestoreDC(window, -1);
    EXPECT_EQ(screen.rows()[0], "........#.");
    DeleteDC(window);
}

TEST(Regions, CombineAndClip) {
    HRGN a = CreateRectRgn(0, 0, 4, 2), b = CreateRectRgn(2, 0, 6, 2), r = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(r, a, b, RGN_OR), SIMPLEREGION);
    RECT box{};
    GetRgnBox(r, &box);
    EXPECT_EQ(box.right, 6);
    EXPECT_EQ(CombineRgn(r, a, b, RGN_XOR), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(r, 3, 1));
    EXPECT_TRUE(PtInRegion(r, 5, 1));
    EXPECT_EQ(CombineRgn(r, a, b, RGN_DIFF), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(r, a, a, RGN_DIFF), NULLREGION);

    Canvas c(8, 1);
    CombineRgn(r, a, b, RGN_XOR);
    SelectClipRgn(c.dc, r);
    PatBlt(c.dc, 0, 0, 8, 1, BLACKNESS);
    EXPECT_EQ(GetPixel(c.dc, 2, 0), CLR_INVALID); // outside the clip, as Windows answers
    GetClipBox(c.dc, &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 6);
    ExcludeClipRect(c.dc, 0, 0, 1, 1);
    EXPECT_FALSE(PtVisible(c.dc, 0, 0));
    EXPECT_TRUE(PtVisible(c.dc, 1, 0));
    SelectClipRgn(c.dc, 0);
    EXPECT_TRUE(PtVisible(c.dc, 3, 0));
    EXPECT_EQ(c.rows()[0], "##..##..");
    for (HRGN h : {a, b, r})
        DeleteObject(h);
}

TEST(DcState, SaveAndRestoreWhole) {
    Canvas c(4, 4);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const int level = SaveDC(c.dc);
    EXPECT_EQ(level, 1);
    SelectObject(c.dc, red);
    SetTextColor(c.dc, RGB(1, 2, 3));
    SetBkMode(c.dc, TRANSPARENT);
    SetROP2(c.dc, R2_XORPEN);
    SetViewportOrg(c.dc, 5, 6);
    EXPECT_EQ(SaveDC(c.dc), 2);
    SetTextColor(c.dc, RGB(9, 9, 9));
    EXPECT_TRUE(RestoreDC(c.dc, 1));
    EXPECT_EQ(GetTextColor(c.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
    EXPECT_EQ(GetROP2(c.dc), R2_COPYPEN);
    EXPECT_EQ(GetViewportOrg(c.dc), 0u);
    EXPECT_FALSE(RestoreDC(c.dc, -1)); // nothing saved any more
    // The pen is no longer selected, so it can be deleted.
    EXPECT_TRUE(DeleteObject(red));
}

// RestoreDC puts back the bitmap selected when the state was saved and frees the one selected since.
TEST(DcState, RestoreReselectsTheSavedBitmap) {
    HDC dc = CreateCompatibleDC(0);
    HBITMAP a = CreateBitmap(2, 1, 1, 32, nullptr), b = CreateBitmap(3, 1, 1, 32, nullptr);
    HGDIOBJ original = SelectObject(dc, a);
    SaveDC(dc);
    EXPECT_EQ(SelectObject(dc, b), a);
    EXPECT_FALSE(DeleteObject(b)); // selected
    RestoreDC(dc, -1);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2); // drawing goes to a again
    HDC other = CreateCompatibleDC(0);
    EXPECT_NE(SelectObject(other, b), 0); // b is free for another DC
    SelectObject(other, GetStockObject(WHITE_BRUSH));
    DeleteDC(other);
    EXPECT_TRUE(DeleteObject(b)); // and deletable once that DC is gone
    SelectObject(dc, original);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(a));
}

TEST(Objects, SelectedObjectsAndStaleHandles) {
    Canvas c(2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(c.dc, brush);
    EXPECT_EQ(old, GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(brush)); // selected: kept, as Windows does
    SelectObject(c.dc, old);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));       // stale
    EXPECT_EQ(SelectObject(c.dc, brush), 0); // refused, not followed
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_NE(GetStockObject(BLACK_PEN), 0);

    // A bitmap is in one DC at a time.
    HDC other = CreateCompatibleDC(c.dc);
    EXPECT_EQ(SelectObject(other, c.bitmap), 0);
    DeleteDC(other);

    EXPECT_EQ(CreateBitmap(40000, 1, 1, 32, nullptr), 0); // beyond the API's 16-bit sizes
    EXPECT_EQ(CreateBitmap(-1, 1, 1, 1, nullptr), 0);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), 0); // palette formats are not offered

    BITMAP bm{};
    EXPECT_EQ(GetObject(c.bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    LOGPEN pen{};
    GetObject(GetStockObject(WHITE_PEN), sizeof pen, &pen);
    EXPECT_EQ(pen.lopnColor, kWhite);
}

TEST(DcState, DeviceCapsAndMapping) {
    Canvas c(300, 200);
    EXPECT_EQ(GetDeviceCaps(c.dc, HORZRES), 300);
    EXPECT_EQ(GetDeviceCaps(c.dc, VERTRES), 200);
    EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(c.dc, PLANES), 1);
    // A new memory DC holds a 1 x 1 monochrome bitmap, so bitmaps compatible with it are monochrome.
    HDC fresh = CreateCompatibleDC(0);
    HBITMAP b = CreateCompatibleBitmap(fresh, 4, 4);
    BITMAP bm{};
    GetObject(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(b);
    DeleteDC(fresh);

    SetWindowOrg(c.dc, 10, 20);
    SetViewportOrg(c.dc, 1, 2);
    POINT p{10, 20};
    LPtoDP(c.dc, &p, 1);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
    DPtoLP(c.dc, &p, 1);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    SetMapMode(c.dc, MM_LOENGLISH); // 100 units per inch, y up
    SetWindowOrg(c.dc, 0, 0);
    SetViewportOrg(c.dc, 0, 0);
    POINT inch{100, -100};
    LPtoDP(c.dc, &inch, 1);
    EXPECT_EQ(inch.x, 96);
    EXPECT_EQ(inch.y, 96);
}

} // namespace
