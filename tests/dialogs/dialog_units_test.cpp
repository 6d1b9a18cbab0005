/*
 * Checks the arithmetic that turns dialog units into pixels: base units come from a font's
 * alphabet extent and height, and then scale each edge of a rectangle. The expected values are
 * literals, so a change in rounding shows as an edge one pixel off.
 */
#include "user/dialogs/dialog_units.h"

#include <gtest/gtest.h>

namespace {

using namespace orv::dialog;

TEST(DialogUnits, BaseUnitsComeFromTheAlphabetExtent) {
    // 52 letters 312 pixels wide: 6 per letter on average -> (312/26 + 1)/2 = 6.
    EXPECT_EQ(BaseUnitsFromFont(312, 13).x, 6);
    // 7.5 per letter rounds up: (390/26 + 1)/2 = 8.
    EXPECT_EQ(BaseUnitsFromFont(390, 16).x, 8);
    EXPECT_EQ(BaseUnitsFromFont(390, 16).y, 16);
}

struct MapCase {
    RECT units;
    BaseUnits base;
    RECT pixels;
};
class Map : public testing::TestWithParam<MapCase> {};

// Horizontal edges scale by base.x / 4 and vertical ones by base.y / 8: 86 units at 13 give
// 139.75, so 140.
TEST_P(Map, ConvertsEachEdgeRounded) {
    const RECT r = MapRect(GetParam().units, GetParam().base);
    const RECT& want = GetParam().pixels;
    EXPECT_EQ(r.left, want.left);
    EXPECT_EQ(r.top, want.top);
    EXPECT_EQ(r.right, want.right);
    EXPECT_EQ(r.bottom, want.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, Map,
                         testing::Values(MapCase{{4, 8, 8, 16}, {6, 13}, {6, 13, 12, 26}},
                                         // 206 x 86 units in an 8-point sans font (6 x 13).
                                         MapCase{{0, 0, 206, 86}, {6, 13}, {0, 0, 309, 140}},
                                         // halves round away from zero
                                         MapCase{{1, 1, 3, 3}, {6, 12}, {2, 2, 5, 5}},
                                         MapCase{{-2, -3, 0, 0}, {6, 13}, {-3, -5, 0, 0}}));

TEST(DialogUnits, MulDivRoundHandlesSignsAndZero) {
    EXPECT_EQ(MulDivRound(7, 3, 2), 11); // 10.5
    EXPECT_EQ(MulDivRound(-7, 3, 2), -11);
    EXPECT_EQ(MulDivRound(7, -3, -2), 11);
    // A zero divisor yields -1, which a caller cannot tell from a true result of -1.
    EXPECT_EQ(MulDivRound(1, 1, 0), -1);
}

} // namespace
