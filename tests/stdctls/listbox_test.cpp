// The list box through its messages: sorted insertion, the searches, the capacity, the selection
// requests, owner-drawn lines and keyboard and mouse selection with their notifications.
#include "control_fixture.h"

#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/stdctls/listbox_items.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using test::ControlTest;
using test::Recorded;

// Helpers that reach the list through window messages alone, so the tests see what an application
// would see.
class ListBoxTest : public ControlTest {
protected:
    // LBS_NOTIFY is needed for the parent to hear of selection changes and double-clicks. Without
    // LBS_NOINTEGRALHEIGHT a list box may shrink to a whole number of lines, so tests that depend
    // on the exact height pass that style. The last argument is the control id, which the drawing
    // test expects back as 10.
    HWND MakeList(DWORD style, int height = 100) {
        return Make("listbox", "", style | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 10, 10, 200, height, 10);
    }
    static std::vector<std::string> Lines(HWND list) {
        std::vector<std::string> out;
        const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            // LB_GETTEXT takes no buffer size, so texts read through here must stay under 256
            // characters including the terminator. Its answer, the length copied, must agree with
            // LB_GETTEXTLEN.
            char buf[256] = {};
            EXPECT_EQ(SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf)),
                      SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
            out.push_back(buf);
        }
        return out;
    }
    // Answers the new line's index, or a negative LB_ERR or LB_ERRSPACE. The text pointer only
    // makes sense for lists that hold strings; an owner-drawn list without them takes the same
    // parameter as item data.
    static LRESULT Add(HWND list, const char* text) {
        return SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
};

TEST_F(ListBoxTest, SortedAddKeepsCaseInsensitiveStableOrderAndAnswersThePosition) {
    const HWND list = MakeList(LBS_SORT);
    struct Step {
        const char* text;
        LRESULT at;
    };
    // Each position holds for the list at that moment. After the first three adds it reads ann,
    // Mary, mike, so MIKE goes behind its equal at 3, Ann behind ann at 1, and bob after both at
    // 2.
    for (const Step& s :
         {Step{"mike", 0}, Step{"Mary", 0}, Step{"ann", 0}, Step{"MIKE", 3}, Step{"Ann", 1}, Step{"bob", 2}})
        EXPECT_EQ(Add(list, s.text), s.at) << s.text;
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"ann", "Ann", "bob", "Mary", "mike", "MIKE"}));
}

TEST_F(ListBoxTest, UnsortedListsAddAtTheEndAndInsertWhereAsked) {
    const HWND list = MakeList(0);
    Add(list, "z");
    Add(list, "a");
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("m")), 1);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("end")),
              3);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("x")), LB_ERR);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"z", "m", "a", "end"}));
}

TEST_F(ListBoxTest, FindStringIsAPrefixSearchFromTheLineAfterThatWraps) {
    const HWND list = MakeList(0);
    for (const char* t : {"Smith, 555", "Smithers", "Jones", "smith"})
        Add(list, t);
    struct Case {
        int after;
        const char* text;
        LRESULT prefix, exact;
    };
    // The lines are "Smith, 555" 0, "Smithers" 1, "Jones" 2 and "smith" 3. Searching after 3, the
    // prefix search wraps and stops at 0, while the exact search passes 0 to 2 and finds the start
    // line itself, 3.
    for (const Case& c : {Case{-1, "smith", 0, 3}, Case{0, "SMITH", 1, 3}, Case{1, "smith", 3, 3},
                          Case{3, "smith", 0, 3}, Case{2, "j", 2, LB_ERR}, Case{-1, "x", LB_ERR, LB_ERR}}) {
        EXPECT_EQ(
            SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(c.after), reinterpret_cast<LPARAM>(c.text)),
            c.prefix)
            << c.after << " " << c.text;
        EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(c.after),
                              reinterpret_cast<LPARAM>(c.text)),
                  c.exact)
            << c.after << " " << c.text;
    }
    // Combines the prefix search with a selection. When nothing matches, the old selection stays,
    // as the second request shows.
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("jo")), 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("q")),
              LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListBoxTest, OutOfSpaceAtALoweredCapacityKeepsTheLinesAddedSoFar) {
    // "line1" takes five characters and a terminator, hence 6 bytes of text for each of three
    // lines. The limit is lowered just while the list is created, and the fourth add still meets
    // it after the default is back.
    const std::size_t old = orv::stdctls::SetListBoxCapacity(3 * (6 + orv::stdctls::kListBoxItemOverhead));
    const HWND list = MakeList(LBS_SORT);
    orv::stdctls::SetListBoxCapacity(old);
    EXPECT_GE(Add(list, "line1"), 0);
    EXPECT_GE(Add(list, "line2"), 0);
    EXPECT_GE(Add(list, "line3"), 0);
    notes_.clear();
    EXPECT_EQ(Add(list, "line4"), LB_ERRSPACE);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
    // LBN_ERRSPACE is -2, but a notification code travels in the 16-bit high word of wParam, so it
    // arrives as 65534. Without the cast to WORD the comparison would fail.
    EXPECT_EQ(Codes(list), std::vector<UINT>{static_cast<WORD>(LBN_ERRSPACE)});
    // The lines there stay usable.
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(Lines(list).back(), "line3");
}

TEST_F(ListBoxTest, SetCurSelMinusOneClearsAnswersErrAndNotifiesNobody) {
    const HWND list = MakeList(0);
    Add(list, "a");
    Add(list, "b");
    notes_.clear();
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    // LB_ERR is the normal answer to clearing the selection, so a caller can't tell it from a bad
    // index by the result alone. LB_GETCURSEL then answers LB_ERR too, meaning no selection.
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 5, 0), LB_ERR);
    EXPECT_TRUE(notes_.empty());
}

TEST_F(ListBoxTest, ItemDataFollowsItsLineAndBadIndicesAreErrors) {
    const HWND list = MakeList(LBS_SORT);
    Add(list, "b");
    EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 0, 42), LB_OKAY);
    // "a" sorts in front and moves "b" from 0 to 1, so 42 must now be read at 1; the new line's
    // own data starts as 0. Deleting "a" later brings 42 back to index 0.
    Add(list, "a");
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 42);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 0, 0), 0);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 7, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 7, 1), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 1);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 0, 0), 42);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 3, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

// The focus rectangle stays on the line it was on when a line above that one goes.
TEST_F(ListBoxTest, TheCaretLineFollowsItsLineWhenALineAboveIsDeleted) {
    const HWND list = MakeList(0);
    for (const char* t : {"a", "b", "c", "d", "e"})
        Add(list, t);
    // Selecting "d" also places the caret on it. Deleting "b" above moves both from 3 to 2, and
    // deleting "e", which is below at 3 by then, leaves the caret where it is.
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 3, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1, 0), 4);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_GETCARETINDEX, 0, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 3, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_GETCARETINDEX, 0, 0), 2);
}

// The owner keeps what item data points at; it hears of every line that goes, however it goes.
TEST_F(ListBoxTest, EveryOwnerDrawnLineThatGoesIsReportedWithItsData) {
    const HWND list = MakeList(LBS_OWNERDRAWFIXED);
    // Without LBS_HASSTRINGS the lParam of LB_ADDSTRING is stored as the item data itself, not
    // read as a pointer to text.
    for (LPARAM data : {11, 12, 13, 14})
        SendMessage(list, LB_ADDSTRING, 0, data);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1, 0), 3);
    EXPECT_EQ(Recorded::deleted, (std::vector<DWORD>{12}));
    EXPECT_EQ(SendMessage(list, LB_RESETCONTENT, 0, 0), LB_OKAY);
    // The record was not cleared after the single delete, so 12 from that step stands beside 11,
    // 13 and 14 from the reset. Sorting keeps the test independent of the order in which a reset
    // reports its lines.
    std::vector<DWORD> reset = Recorded::deleted;
    std::sort(reset.begin(), reset.end());
    EXPECT_EQ(reset, (std::vector<DWORD>{11, 12, 13, 14}));
    Recorded::deleted.clear();
    for (LPARAM data : {21, 22})
        SendMessage(list, LB_ADDSTRING, 0, data);
    DestroyWindow(list);
    std::sort(Recorded::deleted.begin(), Recorded::deleted.end());
    EXPECT_EQ(Recorded::deleted, (std::vector<DWORD>{21, 22}));
}

TEST_F(ListBoxTest, OwnerDrawnLinesAreMeasuredOnceAndDrawnWithTheirRectanglesAndStates) {
    // Must be set before the list is created: a fixed-height owner-drawn list asks for its line
    // height once, at creation.
    Recorded::measure_height = 20;
    const HWND list = MakeList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 100);
    EXPECT_EQ(Recorded::measured, 1);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 20);
    for (int i = 0; i < 8; ++i) {
        const std::string t = "line" + std::to_string(i);
        // The add answers the index of the new line, which is where the data goes. With 100 + i on
        // line i, each draw can be matched to its line.
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(Add(list, t.c_str())), 100 + i);
    }
    SendMessage(list, LB_SETCURSEL, 1, 0);
    RECT client;
    GetClientRect(list, &client);
    // Drops the draws caused by filling and selecting, so that the checks see one full repaint.
    // UpdateWindow paints at once, without waiting for the message loop.
    draws_.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    // The visible lines, each in its own rectangle, the selected one so marked.
    ASSERT_GE(draws_.size(), 5u);
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        const auto& d = draws_[i];
        EXPECT_EQ(d.type, ODT_LISTBOX);
        EXPECT_EQ(d.id, 10u);
        // The top line is still 0, so the n-th draw is line n. The checks therefore also require
        // drawing from top to bottom without gaps or repeats.
        EXPECT_EQ(d.item, static_cast<int>(i));
        EXPECT_EQ(d.action, ODA_DRAWENTIRE);
        EXPECT_EQ(d.rect.top, static_cast<int>(i) * 20);
        EXPECT_EQ(d.rect.bottom, static_cast<int>(i) * 20 + 20);
        EXPECT_EQ(d.rect.right, client.right);
        EXPECT_EQ(d.data, 100u + i);
        EXPECT_EQ((d.state & ODS_SELECTED) != 0, i == 1) << i;
    }
    RECT r{};
    EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)), LB_OKAY);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 2, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 2);
    EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)), LB_OKAY);
    EXPECT_EQ(r.top, 20);
    // The top line stops where the last line fills the bottom.
    SendMessage(list, LB_SETTOPINDEX, 7, 0);
    // The division counts whole lines only. In a client area 98 pixels high, 98 / 20 gives 4, so
    // the top line could not go beyond 8 - 4 = 4 although 7 was asked for.
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 8 - client.bottom / 20);
}

TEST_F(ListBoxTest, AnEmptyOwnerDrawnListAsksForTheFocusOfNoLine) {
    const HWND list = MakeList(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    SetFocus(list);
    draws_.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    ASSERT_FALSE(draws_.empty());
    // An item of -1 means there is no line, and an owner must test for it before using the number
    // as an index. The message still comes so that the owner can show the focus on an empty list.
    EXPECT_EQ(draws_.back().item, -1);
    EXPECT_EQ(draws_.back().action, ODA_FOCUS);
    EXPECT_EQ(draws_.back().state & ODS_SELECTED, 0u);
    EXPECT_NE(draws_.back().state & ODS_FOCUS, 0u);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndTellTheParent) {
    const HWND list = MakeList(0);
    for (const char* t : {"alpha", "beta", "gamma", "delta", "mike", "mary"})
        Add(list, t);
    SetFocus(list);
    notes_.clear();
    struct Step {
        UINT key;
        LRESULT sel;
    };
    for (const Step& s :
         {Step{VK_DOWN, 0}, Step{VK_DOWN, 1}, Step{VK_END, 5}, Step{VK_UP, 4}, Step{VK_HOME, 0}}) {
        Key(s.key);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), s.sel) << s.key;
    }
    EXPECT_EQ(Codes(list), std::vector<UINT>(5, LBN_SELCHANGE));
    // A letter jumps to the next line that begins with it, wrapping.
    Type("m");
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 4);
    // The search begins after the selected line, so a repeated letter steps on: from mike at 4 to
    // mary at 5, then round past 0 to 3, where nothing begins with m, back to 4.
    Type("m");
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 5);
    Type("m");
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 4);
}

TEST_F(ListBoxTest, AClickSelectsTheLineUnderItAndADoubleClickIsReported) {
    const HWND list = MakeList(0);
    for (const char* t : {"a", "b", "c"})
        Add(list, t);
    const int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    notes_.clear();
    Click(list, 5, h + h / 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(GetFocus(), list);
    // The order matters: the list takes the focus before it changes the selection. The second
    // click brings no LBN_SETFOCUS, since the list already has the focus.
    EXPECT_EQ(Codes(list), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}));
    notes_.clear();
    Click(list, 5, 2 * h + 1, true);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    // The selection change comes first, so a parent handling LBN_DBLCLK can read the line that was
    // double-clicked with LB_GETCURSEL.
    EXPECT_EQ(Codes(list), (std::vector<UINT>{LBN_SELCHANGE, LBN_DBLCLK}));
}

TEST_F(ListBoxTest, HoldingTheMouseOnTheScrollArrowKeepsScrolling) {
    const HWND list = MakeList(LBS_NOINTEGRALHEIGHT, 100);
    for (int i = 0; i < 40; ++i)
        Add(list, ("line " + std::to_string(i)).c_str());
    RECT w;
    GetWindowRect(list, &w);
    // The down arrow: the bottom of the bar at the right edge.
    const POINT arrow{w.right - 4, w.bottom - 4};
    orv::user::ForgetLastClick();
    orv::user::InjectMouseMove(arrow);
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, arrow);
    Pump();
    // The press scrolls one line by itself, before the clock has been moved.
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
    // Twenty steps of 50 ms make up one second of holding. Pumping after each step lets the timer
    // messages be handled as they fall due, rather than after the whole second has gone.
    for (int ms = 0; ms < 1000; ms += 50) {
        orv::user::AdvanceClock(50);
        Pump();
    }
    const LRESULT held = SendMessage(list, LB_GETTOPINDEX, 0, 0);
    // A loose lower bound, so the test does not fix the first delay or the repeat rate, only that
    // scrolling went on well beyond the first line.
    EXPECT_GT(held, 5);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, arrow);
    Pump();
    // Lets another half second pass after the release; a repeat timer still running would move the
    // top line away from `held`.
    for (int ms = 0; ms < 500; ms += 50) {
        orv::user::AdvanceClock(50);
        Pump();
    }
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), held);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR); // scrolling selects nothing
    // The bar stays in step with the top line.
    EXPECT_EQ(GetScrollPos(list, SB_VERT), held);
    SendMessage(list, LB_SETTOPINDEX, 3, 0);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 3);
}

} // namespace
