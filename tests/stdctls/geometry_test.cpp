/*
 * Checks the arithmetic behind the scroll bar and the list box without a window. For the scroll
 * bar, LayoutScrollBar places the thumb, ScrollPosAt must turn that place back into the scroll
 * position, and HitScrollBar names the part under a coordinate. For the list box, the tests cover
 * how many lines fit, which line stands at the top and where a key moves the selection.
 */
#include "user/stdctls/listbox_view.h"
#include "user/stdctls/scroll_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace orv::stdctls;

struct ThumbCase {
    int length, breadth, min, max, pos;
    int thumb_start; // -1: none
};
class Thumb : public testing::TestWithParam<ThumbCase> {};

TEST_P(Thumb, SitsInProportionBetweenTheArrows) {
    const ThumbCase& c = GetParam();
    const ScrollLayout l = LayoutScrollBar(c.length, c.breadth, c.min, c.max, c.pos);
    EXPECT_EQ(l.thumb_start, c.thumb_start);
    if (c.thumb_start >= 0) {
        // The thumb's position reads back as the position it was laid out for.
        EXPECT_EQ(ScrollPosAt(c.length, c.breadth, c.min, c.max, l.thumb_start),
                  std::clamp(c.pos, c.min, c.max));
    }
}

// With arrows and thumb of 10 each, the thumb's start runs from 10 to 80, so position 5 of 0 to 10
// gives 10 + 70 / 2 = 45. A length of 25 leaves only 5 between the arrows, too little for a thumb.
// The vast range spans 4,000,000,000, more than a 32-bit int holds, so the arithmetic must not
// overflow there.
INSTANTIATE_TEST_SUITE_P(Cases, Thumb,
                         testing::Values(ThumbCase{100, 10, 0, 10, 0, 10},  // at the top arrow
                                         ThumbCase{100, 10, 0, 10, 10, 80}, // at the bottom arrow
                                         ThumbCase{100, 10, 0, 10, 5, 45},  // halfway
                                         ThumbCase{100, 10, 0, 10, 99, 80}, // clamped
                                         ThumbCase{100, 10, 5, 5, 5, -1},   // empty range
                                         ThumbCase{25, 10, 0, 10, 5, -1},   // no room for the thumb
                                         ThumbCase{100, 10, -4, 4, 0, 45},  // negative range
                                         ThumbCase{100, 10, -2000000000, 2000000000, 0, 45})); // vast range

TEST(ScrollBar, HitTestFindsEachPart) {
    const ScrollLayout l = LayoutScrollBar(100, 10, 0, 10, 5); // thumb 45..54
    EXPECT_EQ(HitScrollBar(l, 100, 0), ScrollPart::LineUp);
    EXPECT_EQ(HitScrollBar(l, 100, 9), ScrollPart::LineUp);
    EXPECT_EQ(HitScrollBar(l, 100, 10), ScrollPart::PageUp);
    EXPECT_EQ(HitScrollBar(l, 100, 45), ScrollPart::Thumb);
    EXPECT_EQ(HitScrollBar(l, 100, 54), ScrollPart::Thumb);
    EXPECT_EQ(HitScrollBar(l, 100, 55), ScrollPart::PageDown);
    EXPECT_EQ(HitScrollBar(l, 100, 90), ScrollPart::LineDown);
    // Coordinates run from 0 to 99, so 100 is already outside the bar.
    EXPECT_EQ(HitScrollBar(l, 100, 100), ScrollPart::None);
    // A bar too short for its arrows splits between them.
    const ScrollLayout tiny = LayoutScrollBar(12, 10, 0, 10, 5);
    // Two arrows of 10 do not fit in 12, so each gets half: 0 to 5 and 6 to 11.
    EXPECT_EQ(HitScrollBar(tiny, 12, 5), ScrollPart::LineUp);
    EXPECT_EQ(HitScrollBar(tiny, 12, 6), ScrollPart::LineDown);
}

TEST(ListView, TopLineKeepsTheSelectionInView) {
    // Only whole lines count, 100 / 16 giving 6, but there is never less than one.
    EXPECT_EQ(VisibleLines(100, 16), 6);
    EXPECT_EQ(VisibleLines(10, 16), 1);
    EXPECT_EQ(TopShowing(0, 3, 6), 0);
    EXPECT_EQ(TopShowing(0, 6, 6), 1);
    EXPECT_EQ(TopShowing(5, 2, 6), 2);
    // Ten lines with six showing allow a top of at most 10 - 6 = 4; a list that fits whole stays
    // at 0.
    EXPECT_EQ(ClampTop(9, 10, 6), 4);
    EXPECT_EQ(ClampTop(3, 2, 6), 0);
}

struct KeyCase {
    ListKey key;
    int current;
    int target;
};
class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, MoveWithinTheList) {
    EXPECT_EQ(ListKeyTarget(GetParam().key, GetParam().current, 20, 6), GetParam().target);
}

// A current line of -1 means no selection, from which both Up and Down go to the first line. A
// page is one less than the six visible lines, so PageDown goes from 3 to 8, and from 17 it stops
// at the last line, 19.
INSTANTIATE_TEST_SUITE_P(Cases, Keys,
                         testing::Values(KeyCase{ListKey::Down, -1, 0}, KeyCase{ListKey::Up, -1, 0},
                                         KeyCase{ListKey::End, -1, 19}, KeyCase{ListKey::Down, 3, 4},
                                         KeyCase{ListKey::Up, 0, 0}, KeyCase{ListKey::Down, 19, 19},
                                         KeyCase{ListKey::PageDown, 3, 8}, KeyCase{ListKey::PageDown, 17, 19},
                                         KeyCase{ListKey::PageUp, 3, 0}, KeyCase{ListKey::Home, 7, 0}));

TEST(ListView, KeysInAnEmptyListSelectNothing) {
    EXPECT_EQ(ListKeyTarget(ListKey::Down, -1, 0, 6), -1);
}

} // namespace
