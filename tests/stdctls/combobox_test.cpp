// The drop-down list combo box: its CB_ requests, the list dropping and closing by keyboard and
// mouse, and CBN_SELCHANGE for every change the user makes.
#include "control_fixture.h"

#include "user/stdctls/listbox_items.h"

#include <string>
#include <vector>

namespace {

using test::ControlTest;

class ComboTest : public ControlTest {
protected:
    // The lines are added without CBS_SORT, so they keep this order and the tests can rely on the
    // indexes: Add 0, Edit 1, Delete 2, Print 3, None 4.
    HWND MakeCombo() {
        const HWND combo =
            Make("combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 120, 120, 100);
        for (const char* t : {"Add", "Edit", "Delete", "Print", "None"})
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
        return combo;
    }
    // CB_GETLBTEXT takes no buffer size, so lines used with this helper must fit in 64 bytes with
    // their zero byte.
    static std::string Selected(HWND combo) {
        const LRESULT sel = SendMessage(combo, CB_GETCURSEL, 0, 0);
        if (sel < 0) return "";
        char buf[64] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buf));
        return buf;
    }
    int SelChanges(HWND combo) const {
        int n = 0;
        for (UINT c : Codes(combo))
            n += c == CBN_SELCHANGE;
        return n;
    }
};

TEST_F(ComboTest, RequestsPassToItsList) {
    const HWND combo = MakeCombo();
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(Selected(combo), "Delete");
    EXPECT_EQ(Text(combo), "Delete");
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 9, 0), CB_ERR);
    // No buffer is passed, so the bad index has to be refused before anything is copied.
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
    // The box itself is one line tall; the list drops below it.
    RECT r;
    GetWindowRect(combo, &r);
    EXPECT_LT(r.bottom - r.top, 40);
}

TEST_F(ComboTest, ALineThatFindsNoRoomIsRefusedAndReportedToTheParent) {
    // Room for exactly two lines of three letters: 4 bytes each with the zero byte, plus the
    // overhead per item. The limit is put back as soon as the box exists, yet the third line is
    // still refused, so a list keeps the capacity in force when it was created.
    const std::size_t old = orv::stdctls::SetListBoxCapacity(2 * (4 + orv::stdctls::kListBoxItemOverhead));
    const HWND combo = Make("combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 120, 120, 100);
    orv::stdctls::SetListBoxCapacity(old);
    for (const char* t : {"one", "two"})
        EXPECT_GE(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t)), 0);
    notes_.clear();
    EXPECT_EQ(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("six")), CB_ERRSPACE);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 2);
    // CBN_ERRSPACE is negative, but a notification code travels in 16 bits, so it is cut to a WORD
    // before comparing.
    EXPECT_EQ(Codes(combo), std::vector<UINT>{static_cast<WORD>(CBN_ERRSPACE)});
}

TEST_F(ComboTest, ArrowsOnTheClosedBoxChangeTheSelection) {
    const HWND combo = MakeCombo();
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetFocus(combo);
    notes_.clear();
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Selected(combo), "Delete");
    Key(VK_END);
    EXPECT_EQ(Selected(combo), "None");
    Key(VK_DOWN); // already at the end: no change, no notification
    // Add to Edit, Edit to Delete and Delete to None make three; the last Down adds none.
    EXPECT_EQ(SelChanges(combo), 3);
    // The selection is on the last line, so finding Edit means the search by letter wraps round to
    // the top.
    Type("e");
    EXPECT_EQ(Selected(combo), "Edit");
}

TEST_F(ComboTest, TheListDropsAndAClickOnALineChoosesIt) {
    const HWND combo = MakeCombo();
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    notes_.clear();
    Click(combo, 10, 5);
    ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    RECT box, list;
    GetWindowRect(combo, &box);
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
    EXPECT_GT(list.bottom, box.bottom);
    // The fourth line of the dropped list, in the combo box's client coordinates.
    const int h = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    // The y coordinate skips the field and three whole lines, then goes half a line further. With
    // a field of 24 and lines of 16 it would be 24 + 48 + 8 + 1 = 81, inside the line at index 3,
    // Print.
    Click(combo, 10, (box.bottom - box.top) + 3 * h + h / 2 + 1);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Selected(combo), "Print");
    EXPECT_EQ(SelChanges(combo), 1);
}

// Moving through the open list changes the selection at once, so Escape has to bring back the one
// held when the list dropped. The second half makes the same move from Edit to Delete but ends
// with Enter, which keeps it.
TEST_F(ComboTest, EscapeClosesTheListAndRestoresTheSelection) {
    const HWND combo = MakeCombo();
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    KeyWith(VK_MENU, VK_DOWN);
    ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    Key(VK_DOWN);
    EXPECT_EQ(Selected(combo), "Delete");
    Key(VK_ESCAPE);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Selected(combo), "Edit");
    Key(VK_F4);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Selected(combo), "Delete");
}

// The height a drop-down list box is given is that of the box with its list down: the field keeps its
// own height, and the list drops by the rest.
TEST_F(ComboTest, MovingTheBoxKeepsTheHeightOfItsFieldAndSizesTheList) {
    const HWND combo = MakeCombo();
    RECT before;
    GetWindowRect(combo, &before);
    const int field = before.bottom - before.top;
    // Two heights leave room for a list, one equals the field and one is smaller than it. With a
    // field of 24, a height of 200 should give a list of 176; for the last two nothing is left
    // over, so the test asks only that the list still has some height.
    for (const int height : {200, 300, field, 2}) {
        MoveWindow(combo, 30, 40, 150, height, TRUE);
        RECT r, dropped;
        GetWindowRect(combo, &r);
        EXPECT_EQ(r.bottom - r.top, field) << height;
        EXPECT_EQ(r.right - r.left, 150) << height;
        SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        // The dropped rectangle covers the field and the list together, so the field is taken off.
        const int list = dropped.bottom - dropped.top - field;
        if (height > field)
            EXPECT_EQ(list, height - field) << height;
        else
            EXPECT_GT(list, 0) << height;
    }
    // MoveWindow places a child in its parent's client coordinates while GetWindowRect answers in
    // screen ones, so the parent's origin is subtracted before comparing with 30 and 40.
    POINT origin{0, 0};
    ClientToScreen(parent_, &origin);
    RECT r;
    GetWindowRect(combo, &r);
    EXPECT_EQ(r.left - origin.x, 30);
    EXPECT_EQ(r.top - origin.y, 40);
}

} // namespace
