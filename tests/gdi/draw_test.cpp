// Lines, shapes, the brush functions and icons, pixel by pixel.
#include "canvas.h"

#include <cmath>
#include <vector>

namespace {

using Picture = std::vector<std::string>;

struct LineCase {
    const char* name;
    std::vector<POINT> points;
    Picture expected;
};

// Lines leave out their end point, in every direction; a polyline draws each corner once.
const LineCase kLines[] = {
    {"right", {{1, 1}, {4, 1}}, {"......", ".###..", "......", "......"}},
    {"left", {{4, 1}, {1, 1}}, {"......", "..###.", "......", "......"}},
    {"down", {{2, 0}, {2, 3}}, {"..#...", "..#...", "..#...", "......"}},
    {"diagonal", {{0, 0}, {3, 3}}, {"#.....", ".#....", "..#...", "......"}},
    {"shallow", {{0, 0}, {6, 2}}, {"##....", "..###.", ".....#", "......"}},
    {"corner", {{0, 0}, {3, 0}, {3, 3}}, {"####..", "...#..", "...#..", "......"}},
    {"dot", {{1, 1}, {1, 1}}, {"......", "......", "......", "......"}},
};

TEST(Lines, EndPointExcluded) {
    for (const LineCase& c : kLines) {
        Canvas canvas(6, 4);
        MoveTo(canvas.dc, c.points[0].x, c.points[0].y);
        for (std::size_t i = 1; i < c.points.size(); ++i)
            LineTo(canvas.dc, c.points[i].x, c.points[i].y);
        EXPECT_EQ(canvas.rows(), c.expected) << c.name;
        EXPECT_EQ(GetCurrentPosition(canvas.dc),
                  MAKELONG(static_cast<WORD>(c.points.back().x), static_cast<WORD>(c.points.back().y)));
        Canvas poly(6, 4);
        Polyline(poly.dc, c.points.data(), static_cast<int>(c.points.size()));
        EXPECT_EQ(poly.rows(), c.expected) << c.name << " (Polyline)";
    }
}

TEST(Lines, DottedPenAndRop2) {
    Canvas c(12, 1);
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    SelectObject(c.dc, dotted);
    SetBkMode(c.dc, TRANSPARENT);
    MoveTo(c.dc, 0, 0);
    LineTo(c.dc, 12, 0);
    EXPECT_EQ(c.rows()[0], "###...###...");
    // Around a corner of a polyline the dots run on: 3 on, 3 off, 3 on over the seven pixels drawn.
    Canvas corner(6, 5);
    SelectObject(corner.dc, dotted);
    SetBkMode(corner.dc, TRANSPARENT);
    const POINT path[3] = {{0, 0}, {4, 0}, {4, 5}};
    Polyline(corner.dc, path, 3);
    EXPECT_EQ(corner.rows(), (std::vector<std::string>{"###...", "......", "....#.", "....#.", "....#."}));
    SelectObject(corner.dc, GetStockObject(BLACK_PEN));
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(dotted);

    // XOR twice restores; R2_NOT inverts whatever is there.
    SetROP2(c.dc, R2_XORPEN);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    SelectObject(c.dc, white);
    MoveTo(c.dc, 0, 0);
    LineTo(c.dc, 6, 0);
    EXPECT_EQ(c.rows()[0], "...######...");
    MoveTo(c.dc, 0, 0);
    LineTo(c.dc, 6, 0);
    EXPECT_EQ(c.rows()[0], "###...###...");
    SetROP2(c.dc, R2_NOT);
    MoveTo(c.dc, 2, 0);
    LineTo(c.dc, 8, 0);
    EXPECT_EQ(c.rows()[0], "##.###..#...");
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(white);
}

// A wide slanted line is a band of the pen's width: each pixel drawn once, so XOR twice restores.
TEST(Lines, WideSlantedLineIsABand) {
    Canvas c(40, 40);
    HPEN wide = CreatePen(PS_SOLID, 5, RGB(255, 255, 255));
    SelectObject(c.dc, wide);
    SetROP2(c.dc, R2_XORPEN);
    MoveTo(c.dc, 5, 5);
    LineTo(c.dc, 35, 25);
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            black += c.at(x, y) == RGB(0, 0, 0);
    const double length = std::sqrt(30.0 * 30 + 20 * 20);
    EXPECT_NEAR(black, length * 5, length); // the band's area
    EXPECT_EQ(c.at(20, 15), RGB(0, 0, 0));  // on the line
    EXPECT_EQ(c.at(20, 5), RGB(255, 255, 255));
    MoveTo(c.dc, 5, 5);
    LineTo(c.dc, 35, 25);
    EXPECT_EQ(c.rows(), Canvas(40, 40).rows());
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

TEST(Lines, RedCrossOverAnIcon) {
    // Two crossing lines of a 1-pixel red pen, end points excluded, over a 6 x 6 square at (1, 1).
    Canvas c(8, 8);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(c.dc, red);
    const int x = 1, y = 1, w = 6, h = 6;
    MoveTo(c.dc, x + 2, y + 2);
    LineTo(c.dc, x + w - 2, y + h - 2);
    MoveTo(c.dc, x + w - 3, y + 2);
    LineTo(c.dc, x + 2, y + h - 2);
    const Picture expected{"........", "........", "........", "...RR...",
                           "...RR...", "........", "........", "........"};
    EXPECT_EQ(c.rows({{RGB(255, 255, 255), '.'}, {RGB(255, 0, 0), 'R'}}), expected);
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(red);
}

struct ShapeCase {
    const char* name;
    int pen;   // stock pen
    int brush; // stock brush
    RECT r;
    Picture expected;
};

// '#' black pen, 'g' grey brush; right and bottom edges are outside the shape; with no pen the
// inside loses one more pixel on the right and bottom.
const ShapeCase kShapes[] = {
    {"outline and inside",
     BLACK_PEN,
     GRAY_BRUSH,
     {1, 1, 6, 5},
     {".......", ".#####.", ".#ggg#.", ".#ggg#.", ".#####.", "......."}},
    {"hollow",
     BLACK_PEN,
     NULL_BRUSH,
     {0, 0, 3, 3},
     {"###....", "#.#....", "###....", ".......", ".......", "......."}},
    {"no pen",
     NULL_PEN,
     GRAY_BRUSH,
     {1, 1, 5, 4},
     {".......", ".ggg...", ".ggg...", ".......", ".......", "......."}},
    {"thin",
     BLACK_PEN,
     GRAY_BRUSH,
     {2, 2, 3, 5},
     {".......", ".......", "..#....", "..#....", "..#....", "......."}},
};

TEST(Shapes, RectangleEdges) {
    for (const ShapeCase& c : kShapes) {
        Canvas canvas(7, 6);
        SelectObject(canvas.dc, GetStockObject(c.pen));
        SelectObject(canvas.dc, GetStockObject(c.brush));
        Rectangle(canvas.dc, c.r.left, c.r.top, c.r.right, c.r.bottom);
        EXPECT_EQ(canvas.rows({{RGB(255, 255, 255), '.'}, {RGB(0, 0, 0), '#'}, {RGB(128, 128, 128), 'g'}}),
                  c.expected)
            << c.name;
    }
}

TEST(Shapes, WidePenRectangleAndEllipse) {
    Canvas c(9, 9);
    HPEN wide = CreatePen(PS_INSIDEFRAME, 2, RGB(0, 0, 0));
    SelectObject(c.dc, wide);
    SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    Rectangle(c.dc, 0, 0, 6, 6);
    EXPECT_EQ(c.rows()[0], "######...");
    EXPECT_EQ(c.rows()[1], "######...");
    EXPECT_EQ(c.rows()[2], "##..##...");
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);

    // Other wide pens are centred on the outline through the outermost pixels.
    Canvas centred(10, 10);
    HPEN three = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    SelectObject(centred.dc, three);
    SelectObject(centred.dc, GetStockObject(NULL_BRUSH));
    Rectangle(centred.dc, 2, 2, 8, 8);
    EXPECT_EQ(centred.rows()[0], "..........");
    EXPECT_EQ(centred.rows()[1], ".########.");
    EXPECT_EQ(centred.rows()[4], ".###..###.");
    EXPECT_EQ(centred.rows()[8], ".########.");
    SelectObject(centred.dc, GetStockObject(BLACK_PEN));
    DeleteObject(three);

    Canvas e(9, 7);
    SelectObject(e.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(e.dc, 0, 0, 9, 7);
    const Picture rows = e.rows();
    EXPECT_EQ(rows[3], "#########"); // the widest row spans the box
    EXPECT_EQ(rows[0].front(), '.'); // corners stay out
    EXPECT_EQ(rows[0][4], '#');      // the top touches the box at the middle
    EXPECT_EQ(rows[6].front(), '.');
}

TEST(Shapes, RoundRectWithoutCornersIsARectangle) {
    Canvas round(8, 6), square(8, 6);
    SelectObject(round.dc, GetStockObject(GRAY_BRUSH));
    SelectObject(square.dc, GetStockObject(GRAY_BRUSH));
    RoundRect(round.dc, 1, 1, 7, 5, 0, 0);
    Rectangle(square.dc, 1, 1, 7, 5);
    EXPECT_EQ(round.rows(), square.rows());
    Canvas corners(8, 6);
    RoundRect(corners.dc, 0, 0, 8, 6, 4, 4);
    EXPECT_EQ(corners.at(0, 0), RGB(255, 255, 255)); // the corner is cut
    EXPECT_EQ(corners.at(4, 0), RGB(0, 0, 0));
}

TEST(BrushFunctions, FillFrameInvert) {
    Canvas c(6, 5);
    RECT r{1, 1, 5, 4};
    FrameRect(c.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.rows(), (Picture{"......", ".####.", ".#..#.", ".####.", "......"}));
    RECT inner{2, 2, 4, 3};
    InvertRect(c.dc, &inner);
    EXPECT_EQ(c.rows()[2], ".####.");
    FillRect(c.dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(c.rows()[2], "......");
}

TEST(BrushFunctions, FocusRectIsDottedAndDrawnTwiceRestores) {
    Canvas c(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            SetPixel(c.dc, x, y, RGB(x * 20, y * 30, 7));
    const std::uint64_t before = c.hash();
    RECT r{1, 1, 8, 6};
    DrawFocusRect(c.dc, &r);
    EXPECT_NE(c.hash(), before);
    // Dotted: neighbours along the frame differ, one inverted and one not.
    EXPECT_NE(c.at(1, 1) == RGB(20, 30, 7), c.at(2, 1) == RGB(40, 30, 7));
    EXPECT_EQ(c.at(4, 3), RGB(80, 90, 7)); // the inside is untouched
    DrawFocusRect(c.dc, &r);
    EXPECT_EQ(c.hash(), before);
}

TEST(Icons, DrawWithMasksAndKeepHotSpot) {
    // 2 x 2: AND mask keeps the screen at the top-left only; XOR paints red, black, and inverts.
    const BYTE and_bits[4] = {0x80, 0, 0x00, 0};
    const std::uint32_t xor_pixels[4] = {0x000000, 0xFF0000, 0x000000, 0xFFFFFF};
    HICON icon = CreateIcon(0, 2, 2, 1, 32, and_bits, xor_pixels);
    ASSERT_NE(icon, 0);
    Canvas c(3, 3, false, RGB(0, 0, 255));
    EXPECT_TRUE(DrawIcon(c.dc, 1, 1, icon));
    EXPECT_EQ(c.at(1, 1), RGB(0, 0, 255)); // screen shows through
    EXPECT_EQ(c.at(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(c.at(1, 2), RGB(0, 0, 0));
    EXPECT_EQ(c.at(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(c.at(0, 0), RGB(0, 0, 255));
    orv::gdi::SetIconName(icon, "LUARROW_ICON");
    EXPECT_EQ(orv::gdi::IconName(icon), "LUARROW_ICON");
    EXPECT_FALSE(DestroyCursor(icon)); // an icon is not a cursor
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(orv::gdi::IconData(icon), nullptr);

    const BYTE cursor_and[4] = {0x00, 0, 0x00, 0}, cursor_xor[4] = {0x00, 0, 0x00, 0};
    HCURSOR cursor = CreateCursor(0, 1, 1, 2, 2, cursor_and, cursor_xor);
    const orv::gdi::IconInfo* info = orv::gdi::IconData(cursor);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->is_cursor);
    EXPECT_EQ(info->hot_spot.x, 1);
    EXPECT_EQ(info->hot_spot.y, 1);
    EXPECT_TRUE(DestroyCursor(cursor));
}

} // namespace
