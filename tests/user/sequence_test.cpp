// The messages windows hear, in Windows' order, when they are created, shown, activated, minimized,
// maximized, restored and destroyed.
#include "message_log.h"
#include "user/host/input.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Each test makes its windows with Make, clears the log, does one thing and compares what was
// logged with a table. The order matters: without the clearing, the messages of creation would
// stand in front of those under test.
class Sequence : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRecorder();
        ClearLog();
    }
    // Windows go in the order they were made, so an owner may take its pop-up along before the
    // loop reaches it, and a test may have destroyed some itself. The results are therefore not
    // checked.
    void TearDown() override {
        for (HWND h : made_)
            DestroyWindow(h);
        Pump();
        ClearLog();
    }
    // The tag is set before CreateWindow because the first messages arrive while that call is
    // still running. For a child, the menu argument carries its id; a top-level window leaves it
    // 0. Children are not kept in made_, as they are destroyed with their parent.
    HWND Make(int who, DWORD style, HWND parent = 0, int id = 0, int x = 10, int y = 10) {
        SetNextWho(who);
        const HWND h = CreateWindow("Recorder", "Recorder", style, x, y, 300, 200, parent,
                                    static_cast<HMENU>(id), 0, nullptr);
        if (!(style & WS_CHILD)) made_.push_back(h);
        return h;
    }
    std::vector<HWND> made_;
};

// Compare gives an empty text when log and table agree, so a failure prints the difference. As a
// macro it reports the line of the test that used it.
#define EXPECT_SEQUENCE(table) EXPECT_EQ(Compare(table), "")

// The window is not visible yet, so there is no WM_SIZE or WM_MOVE here; they come with the first
// showing.
constexpr Expected kCreateOverlapped[] = {
    {kMain, WM_GETMINMAXINFO},
    {kMain, WM_NCCREATE},
    {kMain, WM_NCCALCSIZE},
    {kMain, WM_CREATE},
};

// Activation and focus fall between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. WM_ACTIVATEAPP
// is heard because no window of the program was active before.
constexpr Expected kShowOverlapped[] = {
    {kMain, WM_SHOWWINDOW, kWParam, TRUE},
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_ACTIVATEAPP, kWParam, TRUE},
    {kMain, WM_NCACTIVATE, kWParam, TRUE},
    {kMain, WM_ACTIVATE, kWParam, WA_ACTIVE},
    {kMain, WM_SETFOCUS},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_SIZE, kWParam, SIZE_RESTORED}, // an overlapped window hears its size when first shown
    {kMain, WM_MOVE},
};

TEST_F(Sequence, CreatingAndShowingAnOverlappedWindow) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(main);
    EXPECT_SEQUENCE(kCreateOverlapped);
    ClearLog();
    ShowWindow(main, SW_SHOWNORMAL);
    EXPECT_SEQUENCE(kShowOverlapped);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
}

// A child hears its size and place during creation, before the parent is told, and only then is it
// shown. No activation follows, since a child window is not activated.
constexpr Expected kCreateChild[] = {
    {kChild, WM_NCCREATE},
    {kChild, WM_NCCALCSIZE},
    {kChild, WM_CREATE},
    {kChild, WM_SIZE, kWParam, SIZE_RESTORED},
    {kChild, WM_MOVE},
    {kMain, WM_PARENTNOTIFY, kWParam, WM_CREATE},
    {kChild, WM_SHOWWINDOW, kWParam, TRUE},
    {kChild, WM_WINDOWPOSCHANGING},
    {kChild, WM_WINDOWPOSCHANGED},
};

TEST_F(Sequence, CreatingAVisibleChild) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ClearLog();
    const HWND child = Make(kChild, WS_CHILD | WS_VISIBLE | WS_BORDER, main, 7);
    ASSERT_TRUE(child);
    EXPECT_SEQUENCE(kCreateChild);
    EXPECT_EQ(GetDlgItem(main, 7), child);
    EXPECT_EQ(GetParent(child), main);
    EXPECT_TRUE(IsChild(main, child));
}

// Activation passes between two windows of the same program, so WM_ACTIVATEAPP is missing. The
// focus moves only after the old window has been deactivated and the new one activated.
constexpr Expected kCreateOwnedPopup[] = {
    {kPopup, WM_NCCREATE},
    {kPopup, WM_NCCALCSIZE},
    {kPopup, WM_CREATE},
    {kPopup, WM_SIZE},
    {kPopup, WM_MOVE},
    {kPopup, WM_SHOWWINDOW, kWParam, TRUE},
    {kPopup, WM_WINDOWPOSCHANGING},
    {kMain, WM_NCACTIVATE, kWParam, FALSE},
    {kMain, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kPopup, WM_NCACTIVATE, kWParam, TRUE},
    {kPopup, WM_ACTIVATE, kWParam, WA_ACTIVE},
    {kMain, WM_KILLFOCUS},
    {kPopup, WM_SETFOCUS},
    {kPopup, WM_WINDOWPOSCHANGED},
};

TEST_F(Sequence, CreatingAVisibleOwnedPopup) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ClearLog();
    const HWND popup = Make(kPopup, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, main);
    ASSERT_TRUE(popup);
    EXPECT_SEQUENCE(kCreateOwnedPopup);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
    EXPECT_EQ(GetParent(popup), main); // a pop-up's parent is its owner
    EXPECT_EQ(GetActiveWindow(), popup);
}

// The owner's pair of position messages, for its move in the z-order, comes after the pop-up is
// deactivated and before the owner is activated.
constexpr Expected kActivateOwner[] = {
    {kPopup, WM_NCACTIVATE, kWParam, FALSE},
    {kPopup, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_NCACTIVATE, kWParam, TRUE},
    {kMain, WM_ACTIVATE, kWParam, WA_ACTIVE},
    {kPopup, WM_KILLFOCUS},
    {kMain, WM_SETFOCUS},
};

TEST_F(Sequence, SetActiveWindowMovesActivationAndFocus) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND popup = Make(kPopup, WS_POPUP | WS_CAPTION | WS_VISIBLE, main, 0, 50, 50);
    ClearLog();
    // The return value is the window that was active before.
    EXPECT_EQ(SetActiveWindow(main), popup);
    EXPECT_SEQUENCE(kActivateOwner);
    EXPECT_EQ(GetFocus(), main);
    // The desktop's first child is the top of the z-order.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup); // owned windows stay above their owner
}

// The window is asked by WM_MOUSEACTIVATE before anything changes, and WM_LBUTTONDOWN arrives only
// when it is active and has the focus. WA_CLICKACTIVE tells this activation from one made by a
// call.
constexpr Expected kClickActivate[] = {
    {kMain, WM_MOUSEACTIVATE},
    {kOther, WM_NCACTIVATE, kWParam, FALSE},
    {kOther, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_NCACTIVATE, kWParam, TRUE},
    {kMain, WM_ACTIVATE, kWParam, WA_CLICKACTIVE},
    {kOther, WM_KILLFOCUS},
    {kMain, WM_SETFOCUS},
    {kMain, WM_LBUTTONDOWN},
    {kMain, WM_LBUTTONUP},
};

TEST_F(Sequence, ClickActivatesAndFocusesTheWindowClicked) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 10, 10);
    // The main window covers 10..310 by 10..210 and this one starts at 400, 300, so they do not
    // overlap and the click surely hits the main window.
    const HWND other = Make(kOther, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    ASSERT_EQ(GetActiveWindow(), other);
    ClearLog();
    POINT p{20, 20};
    ClientToScreen(main, &p);
    // Keeps a click of an earlier test from making this press the second half of a double click.
    orv::user::ForgetLastClick();
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, p);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, p);
    Pump();
    EXPECT_SEQUENCE(kClickActivate);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
}

// The window is already an icon, with WM_SIZE heard, when it gives up activation. The focus moves
// last, after the other window has been raised and activated.
constexpr Expected kMinimize[] = {
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_NCCALCSIZE, kWParam, TRUE},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_MOVE},
    {kMain, WM_SIZE, kWParam, SIZE_MINIMIZED},
    {kMain, WM_NCACTIVATE, kWParam, FALSE},
    {kMain, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kOther, WM_WINDOWPOSCHANGING},
    {kOther, WM_WINDOWPOSCHANGED},
    {kOther, WM_NCACTIVATE, kWParam, TRUE},
    {kOther, WM_ACTIVATE, kWParam, WA_ACTIVE},
    {kMain, WM_KILLFOCUS},
    {kOther, WM_SETFOCUS},
};

// WM_GETMINMAXINFO comes first, as the maximized size must be known before the change. Unlike
// minimizing, activation happens inside the position change, ahead of WM_MOVE and WM_SIZE.
constexpr Expected kMaximizeIcon[] = {
    {kMain, WM_GETMINMAXINFO},
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_NCCALCSIZE, kWParam, TRUE},
    {kOther, WM_NCACTIVATE, kWParam, FALSE},
    {kOther, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kMain, WM_NCACTIVATE, kWParam, TRUE},
    {kMain, WM_ACTIVATE, kWParam, WA_ACTIVE},
    {kOther, WM_KILLFOCUS},
    {kMain, WM_SETFOCUS},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_MOVE},
    {kMain, WM_SIZE, kWParam, SIZE_MAXIMIZED},
};

// The window is active already when restored from maximized, so no activation or focus messages
// appear.
constexpr Expected kRestore[] = {
    // A sizable window's default WM_WINDOWPOSCHANGING asks WM_GETMINMAXINFO for the new size.
    {kMain, WM_WINDOWPOSCHANGING}, {kMain, WM_GETMINMAXINFO}, {kMain, WM_NCCALCSIZE, kWParam, TRUE},
    {kMain, WM_WINDOWPOSCHANGED},  {kMain, WM_MOVE},          {kMain, WM_SIZE, kWParam, SIZE_RESTORED},
};

TEST_F(Sequence, MinimizeMaximizeRestore) {
    // Made first, so that the main window is the active one at the start and this one is there to
    // take over activation when it is minimized.
    const HWND other = Make(kOther, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 10, 10);
    ASSERT_EQ(GetActiveWindow(), main);
    RECT normal;
    GetWindowRect(main, &normal);

    ClearLog();
    ShowWindow(main, SW_MINIMIZE);
    EXPECT_SEQUENCE(kMinimize);
    EXPECT_TRUE(IsIconic(main));
    EXPECT_EQ(GetActiveWindow(), other); // SW_MINIMIZE hands activation on

    ClearLog();
    ShowWindow(main, SW_SHOWMAXIMIZED);
    EXPECT_SEQUENCE(kMaximizeIcon);
    EXPECT_TRUE(IsZoomed(main));
    EXPECT_FALSE(IsIconic(main));
    RECT r;
    GetWindowRect(main, &r);
    // A maximized window pushes its frame off the screen on both sides: with a frame of 4 and a
    // screen 640 wide, it would run from -4 to 644.
    const int frame = GetSystemMetrics(SM_CXFRAME);
    EXPECT_EQ(r.left, -frame);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN) + frame);

    ClearLog();
    ShowWindow(main, SW_RESTORE);
    EXPECT_SEQUENCE(kRestore);
    GetWindowRect(main, &r);
    // The normal place must have survived both the icon and the maximized state: left 10 and
    // bottom 210, from Make's position and its height of 200.
    EXPECT_EQ(r.left, normal.left);
    EXPECT_EQ(r.bottom, normal.bottom);
    (void)other;
}

// Each window destroyed while active is first hidden and deactivated. WM_ACTIVATEAPP with FALSE
// appears only for the main window, when no other is left to activate. WM_DESTROY runs from parent
// to child, WM_NCDESTROY from child to parent.
constexpr Expected kDestroyAll[] = {
    // The owned pop-up goes first, whole; the owner takes over activation.
    {kPopup, WM_WINDOWPOSCHANGING},
    {kPopup, WM_WINDOWPOSCHANGED},
    {kPopup, WM_NCACTIVATE, kWParam, FALSE},
    {kPopup, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_NCACTIVATE, kWParam, TRUE},
    {kMain, WM_ACTIVATE, kWParam, WA_ACTIVE},
    {kPopup, WM_KILLFOCUS},
    {kMain, WM_SETFOCUS},
    {kPopup, WM_DESTROY},
    {kPopup, WM_NCDESTROY},
    // Then the window itself: hidden, deactivated, WM_DESTROY before its children, WM_NCDESTROY after.
    {kMain, WM_WINDOWPOSCHANGING},
    {kMain, WM_WINDOWPOSCHANGED},
    {kMain, WM_NCACTIVATE, kWParam, FALSE},
    {kMain, WM_ACTIVATE, kWParam, WA_INACTIVE},
    {kMain, WM_ACTIVATEAPP, kWParam, FALSE},
    {kMain, WM_KILLFOCUS},
    {kMain, WM_DESTROY},
    {kChild, WM_DESTROY},
    {kGrandchild, WM_DESTROY},
    {kGrandchild, WM_NCDESTROY},
    {kChild, WM_NCDESTROY},
    {kMain, WM_NCDESTROY},
};

TEST_F(Sequence, DestroyingAWindowWithChildrenAndOwnedWindows) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, main, 1);
    Make(kGrandchild, WS_CHILD | WS_VISIBLE, child, 2);
    const HWND popup = Make(kPopup, WS_POPUP | WS_CAPTION | WS_VISIBLE, main, 0, 60, 60);
    // The pop-up must be active at the start, or the table's passing of activation to the owner
    // would not take place.
    ASSERT_EQ(GetActiveWindow(), popup);
    ClearLog();
    EXPECT_TRUE(DestroyWindow(main));
    EXPECT_SEQUENCE(kDestroyAll);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(popup));
    // With the last window gone, neither activation nor focus may still name a destroyed handle.
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

} // namespace
