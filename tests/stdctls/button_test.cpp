// Buttons through their messages and input: check boxes, radio groups, clicks by mouse and Space,
// the state bits and owner-drawn buttons' requests.
#include "control_fixture.h"

#include "user/host/input.h"

namespace {

using test::ControlTest;

class ButtonTest : public ControlTest {};

// WS_GROUP on A and on D splits the four into A to C and D alone. D is checked by message
// beforehand, so its staying checked through both clicks shows that the unchecking stops at the
// group's edge.
TEST_F(ButtonTest, AutoRadioButtonsUncheckTheRestOfTheirGroupOnly) {
    const HWND a = Make("button", "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 10, 80, 20, 1);
    const HWND b = Make("button", "B", BS_AUTORADIOBUTTON, 10, 30, 80, 20, 2);
    const HWND c = Make("button", "C", BS_AUTORADIOBUTTON, 10, 50, 80, 20, 3);
    const HWND d = Make("button", "D", BS_AUTORADIOBUTTON | WS_GROUP, 10, 70, 80, 20, 4);
    SendMessage(d, BM_SETCHECK, BST_CHECKED, 0);
    Click(a, 5, 10);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Drops what the setup and the click on A reported, leaving only the notifications of the
    // click on C.
    notes_.clear();
    Click(c, 5, 10);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(d, BM_GETCHECK, 0, 0), BST_CHECKED); // another group
    EXPECT_EQ(Codes(c), std::vector<UINT>{BN_CLICKED});
}

TEST_F(ButtonTest, CheckBoxesToggleByMouseAndSpaceAndReportTheirState) {
    const HWND box = Make("button", "&Check", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 100, 20, 5);
    Click(box, 5, 10);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(GetFocus(), box);
    orv::user::InjectKey(VK_SPACE, true);
    Pump();
    // With Space held down the box is pushed but still checked from the mouse click; the toggle
    // comes with the release.
    EXPECT_EQ(SendMessage(box, BM_GETSTATE, 0, 0), BST_CHECKED | BST_PUSHED | BST_FOCUS);
    orv::user::InjectKey(VK_SPACE, false);
    Pump();
    EXPECT_EQ(SendMessage(box, BM_GETSTATE, 0, 0), BST_UNCHECKED | BST_FOCUS);
    // One click from the mouse and one from Space, both reported alike.
    EXPECT_EQ(Codes(box), (std::vector<UINT>{BN_CLICKED, BN_CLICKED}));
    // A plain check box reports the click and leaves the checking to its parent.
    const HWND plain = Make("button", "Plain", BS_CHECKBOX, 10, 40, 100, 20, 6);
    Click(plain, 5, 10);
    EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(Codes(plain), std::vector<UINT>{BN_CLICKED});
}

TEST_F(ButtonTest, AReleaseOutsideTheButtonIsNoClick) {
    const HWND push = Make("button", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 1);
    // Both points start in the button's client coordinates and are converted, since input is
    // injected at screen positions. The button is 80 by 24, so (200, 200) lies well outside it.
    POINT in{10, 10}, out{200, 200};
    ClientToScreen(push, &in);
    ClientToScreen(push, &out);
    orv::user::InjectMouseMove(in);
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, in);
    Pump();
    // Masked to the pushed bit, because the state also carries others, such as focus, that do not
    // matter here.
    EXPECT_NE(SendMessage(push, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    orv::user::InjectMouseMove(out);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, out);
    Pump();
    EXPECT_EQ(SendMessage(push, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_TRUE(Codes(push).empty());
}

TEST_F(ButtonTest, SetStyleChangesThePushButtonKind) {
    const HWND push = Make("button", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 1);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SendMessage(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // The low four bits hold the button kind; the mask leaves out WS_CHILD and the other window
    // style bits.
    EXPECT_EQ(GetWindowLong(push, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, OwnerDrawnButtonsAreAskedToDrawEachChangeOfPressAndFocus) {
    const HWND od = Make("button", "", BS_OWNERDRAW, 10, 10, 50, 55, 7);
    // Forgets any drawing done on creation, so that the count below covers the forced repaint
    // alone.
    draws_.clear();
    InvalidateRect(od, nullptr, TRUE);
    // Paints at once instead of waiting for the message loop, so the request is recorded before
    // the next line reads it.
    UpdateWindow(od);
    ASSERT_EQ(draws_.size(), 1u);
    EXPECT_EQ(draws_[0].type, ODT_BUTTON);
    EXPECT_EQ(draws_[0].id, 7u);
    EXPECT_EQ(draws_[0].action, ODA_DRAWENTIRE);
    EXPECT_EQ(draws_[0].state, 0u);
    EXPECT_EQ(draws_[0].rect.right, 50);
    EXPECT_EQ(draws_[0].rect.bottom, 55);
    draws_.clear();
    // Three changes give three requests: focus gained, pressed, released. Press and release both
    // arrive as ODA_SELECT and differ only in ODS_SELECTED, while ODS_FOCUS stays set throughout
    // because the focus never leaves the button.
    SetFocus(od);
    SendMessage(od, BM_SETSTATE, TRUE, 0);
    SendMessage(od, BM_SETSTATE, FALSE, 0);
    ASSERT_EQ(draws_.size(), 3u);
    EXPECT_EQ(draws_[0].action, ODA_FOCUS);
    EXPECT_EQ(draws_[0].state, ODS_FOCUS);
    EXPECT_EQ(draws_[1].action, ODA_SELECT);
    EXPECT_EQ(draws_[1].state, ODS_FOCUS | ODS_SELECTED);
    EXPECT_EQ(draws_[2].action, ODA_SELECT);
    EXPECT_EQ(draws_[2].state, ODS_FOCUS);
    // A double click on an owner-drawn button is reported as one.
    notes_.clear();
    Click(od, 5, 5, true);
    EXPECT_EQ(Codes(od), (std::vector<UINT>{BN_CLICKED, BN_DOUBLECLICKED}));
}

// HTTRANSPARENT makes the system offer the mouse to the window underneath. Controls inside a group
// box are its siblings, not its children, so a box that kept the mouse could take their clicks.
TEST_F(ButtonTest, StaticsAndGroupBoxesLetTheMouseThrough) {
    const HWND label = Make("static", "Name:", SS_LEFT, 10, 10, 80, 20, -1);
    const HWND group = Make("button", "Group", BS_GROUPBOX, 10, 40, 120, 60, -1);
    EXPECT_EQ(SendMessage(label, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    EXPECT_EQ(SendMessage(group, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

} // namespace
