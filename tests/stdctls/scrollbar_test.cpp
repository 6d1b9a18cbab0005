// The scroll bar control: its range and position, and what a press on each of its parts asks of the
// parent.
#include "control_fixture.h"

#include "user/host/input.h"

#include <vector>

namespace {

using test::ControlTest;
using test::Recorded;

class ScrollBarTest : public ControlTest {};

TEST_F(ScrollBarTest, RangeAndPositionStayWithinEachOther) {
    const HWND bar = Make("scrollbar", "", SBS_VERT, 10, 10, 17, 150, 20);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 4, TRUE), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 4);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 99, TRUE), 4);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
    SetScrollRange(bar, SB_CTL, 0, 5, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
    int lo = -1, hi = -1;
    GetScrollRange(bar, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 5);
}

TEST_F(ScrollBarTest, PressesOnItsPartsAskTheParentToScroll) {
    const HWND bar = Make("scrollbar", "", SBS_VERT, 10, 10, 17, 150, 20);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    SetScrollPos(bar, SB_CTL, 5, TRUE);
    struct Case {
        int y;
        UINT code;
    };
    // The arrows are 17 pixels square; the thumb stands in the middle of the track.
    for (const Case c :
         {Case{3, SB_LINEUP}, Case{146, SB_LINEDOWN}, Case{25, SB_PAGEUP}, Case{125, SB_PAGEDOWN}}) {
        notes_.clear();
        Click(bar, 8, c.y);
        ASSERT_EQ(notes_.size(), 2u) << c.y;
        EXPECT_EQ(notes_[0].id, -static_cast<int>(WM_VSCROLL));
        EXPECT_EQ(notes_[0].control, bar);
        EXPECT_EQ(notes_[0].code, c.code) << c.y;
        EXPECT_EQ(notes_[1].code, SB_ENDSCROLL);
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
    const HWND bar = Make("scrollbar", "", SBS_VERT, 10, 10, 17, 150, 20);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    POINT thumb{8, 17 + 8}, end{8, 150 - 17 - 8}; // the thumb at position 0, dragged to the bottom
    ClientToScreen(bar, &thumb);
    ClientToScreen(bar, &end);
    notes_.clear();
    orv::user::ForgetLastClick();
    orv::user::InjectMouseMove(thumb);
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, thumb);
    orv::user::InjectMouseMove(end);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, end);
    Pump();
    ASSERT_GE(notes_.size(), 3u);
    EXPECT_EQ(notes_.front().code, SB_THUMBTRACK);
    EXPECT_EQ(notes_[notes_.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(Recorded::scroll_positions[notes_.size() - 2], 10);
    EXPECT_EQ(notes_.back().code, SB_ENDSCROLL);
    // The control leaves its position to the parent, as Windows does.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
}

} // namespace
