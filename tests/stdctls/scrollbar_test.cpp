// The scroll bar control: its range and position, and what a press on each of its parts asks of the
// parent.
#include "control_fixture.h"

#include "user/host/input.h"
#include "user/host/inspection.h"

#include <algorithm>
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

// ---- the frame's bars of a window that is no standard control ----

namespace {

class WindowBarTest : public ControlTest {
protected:
    // Where the window's vertical bar lies, client coordinates of the window (right of its client area).
    RECT Bar() const {
        RECT c;
        GetClientRect(parent_, &c);
        return RECT{c.right, 0, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
    }
    static void Press(POINT screen) {
        orv::user::ForgetLastClick();
        orv::user::InjectMouseMove(screen);
        orv::user::InjectMouseButton(orv::user::kLeftButton, true, screen);
    }
    static void Release(POINT screen) { orv::user::InjectMouseButton(orv::user::kLeftButton, false, screen); }
    POINT Screen(int x, int y) const {
        POINT p{x, y};
        ClientToScreen(parent_, &p);
        return p;
    }
    // The bar lies outside the client area, so it is read through the window's DC: where a client
    // point of the window stands in that DC's coordinates.
    POINT InWindowDc(int x, int y) const {
        RECT w;
        GetWindowRect(parent_, &w);
        const POINT p = Screen(x, y);
        return POINT{p.x - w.left, p.y - w.top};
    }
    void TearDown() override {
        orv::user::SetIdleHook(nullptr);
        ControlTest::TearDown();
    }
};

TEST_F(WindowBarTest, ARangeBringsTheBarAndAnEmptyOneTakesItAway) {
    RECT before;
    GetClientRect(parent_, &before);
    SetScrollRange(parent_, SB_VERT, 0, 10, TRUE);
    EXPECT_TRUE(GetWindowLong(parent_, GWL_STYLE) & WS_VSCROLL);
    RECT with;
    GetClientRect(parent_, &with);
    EXPECT_EQ(with.right, before.right - GetSystemMetrics(SM_CXVSCROLL));
    SetScrollRange(parent_, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(parent_, GWL_STYLE) & WS_VSCROLL);
    RECT after;
    GetClientRect(parent_, &after);
    EXPECT_EQ(after.right, before.right);
    ShowScrollBar(parent_, SB_VERT, TRUE);
    EXPECT_TRUE(GetWindowLong(parent_, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(WindowBarTest, TheThumbStandsWhereThePositionIs) {
    SetScrollRange(parent_, SB_VERT, 0, 10, TRUE);
    Pump();
    const RECT bar = Bar();
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    const HDC dc = GetWindowDC(parent_);
    const int x = InWindowDc((bar.left + bar.right) / 2, 0).x, y0 = InWindowDc(0, 0).y;
    // The thumb is an arrow box's size, framed in the frame colour: its top line is where it stands.
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    const int at_top = y0 + arrow, at_bottom = y0 + bar.bottom - 2 * arrow;
    EXPECT_EQ(GetPixel(dc, x, at_top), frame);
    EXPECT_NE(GetPixel(dc, x, at_bottom), frame);
    SetScrollPos(parent_, SB_VERT, 10, TRUE);
    EXPECT_NE(GetPixel(dc, x, at_top), frame);
    EXPECT_EQ(GetPixel(dc, x, at_bottom), frame);
    ReleaseDC(parent_, dc);
}

TEST_F(WindowBarTest, TheArrowsPointToTheEndsOfTheBar) {
    SetScrollRange(parent_, SB_VERT, 0, 10, TRUE);
    Pump();
    const RECT bar = Bar();
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    const HDC dc = GetWindowDC(parent_);
    const POINT corner = InWindowDc(bar.left, 0);
    const int x0 = corner.x, y0 = corner.y;
    // The widths of the triangle's rows, from the top of an arrow box down.
    auto rows = [&](int top) {
        std::vector<int> widths;
        for (int y = top + 2; y < top + arrow - 2; ++y) {
            int n = 0;
            for (int x = x0 + 2; x < x0 + arrow - 2; ++x)
                n += GetPixel(dc, x, y) == GetSysColor(COLOR_BTNTEXT);
            if (n) widths.push_back(n);
        }
        return widths;
    };
    const std::vector<int> up = rows(y0), down = rows(y0 + bar.bottom - arrow);
    ReleaseDC(parent_, dc);
    ASSERT_GE(up.size(), 2u);
    ASSERT_GE(down.size(), 2u);
    EXPECT_LT(up.front(), up.back()) << "the up arrow's point is at its top";
    EXPECT_GT(down.front(), down.back()) << "the down arrow's point is at its bottom";
}

TEST_F(WindowBarTest, PressesOnItsPartsScrollTheWindow) {
    SetScrollRange(parent_, SB_VERT, 0, 10, TRUE);
    SetScrollPos(parent_, SB_VERT, 5, TRUE);
    Pump();
    const RECT bar = Bar();
    const int x = (bar.left + bar.right) / 2, mid = (bar.top + bar.bottom) / 2;
    struct Case {
        int y;
        UINT code;
    };
    for (const Case c : {Case{3, SB_LINEUP}, Case{bar.bottom - 3, SB_LINEDOWN}, Case{mid - 40, SB_PAGEUP},
                         Case{mid + 40, SB_PAGEDOWN}}) {
        notes_.clear();
        Click(parent_, x, c.y);
        ASSERT_EQ(notes_.size(), 2u) << c.y;
        EXPECT_EQ(notes_[0].id, -static_cast<int>(WM_VSCROLL));
        EXPECT_EQ(notes_[0].control, 0) << "a window's own bar names no control";
        EXPECT_EQ(notes_[0].code, c.code) << c.y;
        EXPECT_EQ(notes_[1].code, SB_ENDSCROLL);
    }
}

TEST_F(WindowBarTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
    SetScrollRange(parent_, SB_VERT, 0, 10, TRUE);
    Pump();
    const RECT bar = Bar();
    const int arrow = GetSystemMetrics(SM_CXVSCROLL), x = (bar.left + bar.right) / 2;
    notes_.clear();
    Press(Screen(x, arrow + arrow / 2));
    orv::user::InjectMouseMove(Screen(x, bar.bottom / 2));
    orv::user::InjectMouseMove(Screen(x, bar.bottom - arrow - 2));
    Release(Screen(x, bar.bottom - arrow - 2));
    Pump();
    ASSERT_GE(notes_.size(), 3u);
    EXPECT_EQ(notes_.front().code, SB_THUMBTRACK);
    EXPECT_EQ(notes_[notes_.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(Recorded::scroll_positions[notes_.size() - 2], 10);
    EXPECT_EQ(notes_.back().code, SB_ENDSCROLL);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(WindowBarTest, HoldingAnArrowRepeatsWhileTheLoopServesTimers) {
    SetScrollRange(parent_, SB_VERT, 0, 100, TRUE);
    Pump();
    const RECT bar = Bar();
    const POINT arrow = Screen((bar.left + bar.right) / 2, bar.bottom - 3);
    // The press runs the bar's own loop; the idle hook stands in for the user who holds the button for
    // a second and lets go.
    int waited = 0;
    orv::user::SetIdleHook([&] {
        if (waited < 1000) {
            orv::user::AdvanceClock(50);
            waited += 50;
        } else if (waited == 1000) {
            Release(arrow);
            waited += 1;
        }
        return 0;
    });
    notes_.clear();
    Press(arrow);
    Pump();
    const std::vector<UINT> codes = Codes(0);
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), SB_LINEDOWN), static_cast<long>(codes.size()) - 1);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_GT(codes.size(), 10u) << "after the first pause it repeats every 50 ms";
}

} // namespace
