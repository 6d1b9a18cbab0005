// WM_NCHITTEST over every part of a frame, for a normal, a maximized, a dialog-framed and a minimized
// window.
#include "message_log.h"
#include "user/window_menu.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

struct Case {
    int x, y; // window coordinates; negative from the right or bottom edge
    int expected;
};

// Turns window coordinates into screen coordinates and asks the window itself. For a window from
// 100 to 500 across, x = 1 becomes 101 and x = -2 becomes 498, so -1 is the last column inside and
// 400 the first one outside.
int HitAt(HWND hwnd, int x, int y) {
    RECT r;
    GetWindowRect(hwnd, &r);
    const int sx = x >= 0 ? r.left + x : r.right + x, sy = y >= 0 ? r.top + y : r.bottom + y;
    // Each coordinate travels as the low 16 bits of an int, which keeps the sign of points left of
    // or above the screen. The answer is narrowed to 16 bits as well, so that negative hit codes
    // compare correctly.
    return static_cast<std::int16_t>(
        SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(sx), static_cast<WORD>(sy))));
}

void Check(HWND hwnd, std::initializer_list<Case> cases, const char* what) {
    for (const Case& c : cases)
        EXPECT_EQ(HitAt(hwnd, c.x, c.y), c.expected) << what << " at " << c.x << "," << c.y;
}

class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRecorder();
        // A menu bar of one line, whatever menu layer is linked in.
        saved_ = orv::user::Menus();
        // Any nonzero handle counts as a menu 19 pixels high, so a test can pass an invented
        // handle without building a menu.
        orv::user::Menus().bar_height = [](HWND, HMENU menu, int) { return menu ? 19 : 0; };
        orv::user::Menus().paint_bar = nullptr;
        // With no function to call for menus or destroyed windows, the invented handle does not
        // reach the linked menu layer.
        orv::user::Menus().destroy_menu = nullptr;
        orv::user::Menus().window_destroyed = nullptr;
    }
    void TearDown() override {
        // The windows go while the replaced menu layer is still in place; restoring it first would
        // hand their invented menu handles to the real one.
        for (HWND h : made_)
            DestroyWindow(h);
        Pump();
        orv::user::Menus() = saved_;
    }
    // Each window is asked for at (100,100) with a size of 400 by 300, the numbers the tables rely
    // on. It is remembered for TearDown, so a test need not destroy it.
    HWND Make(DWORD style, DWORD ex_style, HMENU menu) {
        const HWND h =
            CreateWindowEx(ex_style, "Recorder", "Hit", style, 100, 100, 400, 300, 0, menu, 0, nullptr);
        made_.push_back(h);
        return h;
    }
    orv::user::MenuLayer saved_;
    std::vector<HWND> made_;
};

TEST_F(HitTest, EveryPartOfASizableFrame) {
    // 0x0777 is no real menu; it only has to be nonzero to give the frame a menu bar.
    const HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0x0777);
    // Frame 4, caption band 19 and its line, menu bar 19, scroll bars 17; corners reach 18 along edges.
    Check(w,
          {{1, 150, HTLEFT},         {-2, 150, HTRIGHT},     {200, 1, HTTOP},        {200, -2, HTBOTTOM},
           {1, 1, HTTOPLEFT},        {15, 2, HTTOPLEFT},     {2, 15, HTTOPLEFT},     {-2, 1, HTTOPRIGHT},
           {-15, 2, HTTOPRIGHT},     {1, -2, HTBOTTOMLEFT},  {2, -15, HTBOTTOMLEFT}, {-2, -2, HTBOTTOMRIGHT},
           {-15, -2, HTBOTTOMRIGHT}, {8, 10, HTSYSMENU},     {200, 10, HTCAPTION},   {200, 23, HTCAPTION},
           {-10, 10, HTMAXBUTTON},   {-30, 10, HTMINBUTTON}, {50, 30, HTMENU},       {50, 100, HTCLIENT},
           {-10, 100, HTVSCROLL},    {50, -10, HTHSCROLL},   {-10, -10, HTGROWBOX},  {-1, -1, HTBOTTOMRIGHT},
           {400, 150, HTNOWHERE},    {200, 300, HTNOWHERE}},
          "normal");
}

TEST_F(HitTest, AMaximizedFrameDoesNotSize) {
    const HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0);
    // The window's rectangle changes here. HitAt reads it afresh for each point, so the same
    // relative coordinates still name the same parts of the frame.
    ShowWindow(w, SW_SHOWMAXIMIZED);
    ASSERT_TRUE(IsZoomed(w));
    Check(w,
          {{1, 150, HTBORDER},
           {-2, 150, HTBORDER},
           {200, 1, HTBORDER},
           {1, 1, HTBORDER},
           {-2, -2, HTBORDER},
           {8, 10, HTSYSMENU},
           {200, 10, HTCAPTION},
           {-10, 10, HTMAXBUTTON},
           {-30, 10, HTMINBUTTON},
           {200, 100, HTCLIENT}},
          "maximized");
}

TEST_F(HitTest, ADialogFrameAndAnIcon) {
    // There is no minimize or maximize box in this style, so the point 10 pixels from the right
    // edge, a button on the sizable frame, is plain caption here.
    const HWND dialog = Make(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, WS_EX_DLGMODALFRAME, 0);
    Check(dialog,
          {{1, 150, HTBORDER},
           {1, 1, HTBORDER},
           {8, 10, HTSYSMENU},
           {100, 10, HTCAPTION},
           {-10, 10, HTCAPTION},
           {100, 100, HTCLIENT}},
          "dialog");
    const HWND icon = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0);
    ShowWindow(icon, SW_SHOWMINNOACTIVE);
    // The rectangle is now the icon's, and its corners and middle all answer as caption.
    Check(icon, {{1, 1, HTCAPTION}, {16, 16, HTCAPTION}, {-1, -1, HTCAPTION}}, "icon");
}

} // namespace

namespace {

TEST_F(HitTest, WindowFromPointSkipsHiddenAndDisabledChildrenChildWindowFromPointDoesNot) {
    // Without a frame the client origin is the window's corner, so client (10,10) is screen
    // (110,110). The children need no entry in made_, as they are destroyed with their parent.
    const HWND main = Make(WS_POPUP | WS_VISIBLE, 0, 0); // client from (100,100), no frame
    const HWND shown = CreateWindow("Recorder", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, main,
                                    static_cast<HMENU>(1), 0, nullptr);
    const HWND hidden =
        CreateWindow("Recorder", "", WS_CHILD, 100, 10, 50, 50, main, static_cast<HMENU>(2), 0, nullptr);
    const HWND disabled = CreateWindow("Recorder", "", WS_CHILD | WS_VISIBLE | WS_DISABLED, 200, 10, 50, 50,
                                       main, static_cast<HMENU>(3), 0, nullptr);
    EXPECT_EQ(WindowFromPoint(POINT{120, 120}), shown);
    // Screen (220,120) is client (120,20), inside the hidden child, and (320,120) is client
    // (220,20), inside the disabled one. Both fall through to the parent.
    EXPECT_EQ(WindowFromPoint(POINT{220, 120}), main);
    EXPECT_EQ(WindowFromPoint(POINT{320, 120}), main);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), GetDesktopWindow());
    // These points are client coordinates of the parent. A point in the client area but on no
    // child gives the parent itself, and one outside it gives 0.
    EXPECT_EQ(ChildWindowFromPoint(main, POINT{120, 20}), hidden);
    EXPECT_EQ(ChildWindowFromPoint(main, POINT{220, 20}), disabled);
    EXPECT_EQ(ChildWindowFromPoint(main, POINT{5, 5}), main);
    EXPECT_EQ(ChildWindowFromPoint(main, POINT{-5, 5}), 0);

    POINT pts[2] = {{0, 0}, {5, 7}};
    // Goes from one child's client area to the other's: x gains 10 and loses 200, while y stays
    // the same because both children start at 10.
    MapWindowPoints(shown, disabled, pts, 2);
    EXPECT_EQ(pts[0].x, 10 - 200);
    EXPECT_EQ(pts[1].y, 7);
    POINT p{1, 2};
    // The child's origin is at screen (110,110), so (1,2) becomes (111,112).
    ClientToScreen(shown, &p);
    EXPECT_EQ(p.x, 111);
    EXPECT_EQ(p.y, 112);
    // The disabled child starts at screen x 300, and 111 - 300 is -189.
    ScreenToClient(disabled, &p);
    EXPECT_EQ(p.x, -189);
}

} // namespace
