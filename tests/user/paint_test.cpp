// What the frames look like on the screen: caption colours of active and inactive windows, the class
// brush erasing the client area, and a minimized window as an icon with its title on the desktop.
#include "gdi/surface.h"
#include "message_log.h"
#include "user/host/inspection.h"

#include <gtest/gtest.h>

#include <string>

using namespace test;

namespace {

// Row y starts at y * stride_in_pixels, because a row in memory may be longer than the visible
// width. Nothing checks the range, so x and y must lie on the screen. The view is fetched anew on
// each call.
std::uint32_t ScreenPixel(int x, int y) {
    const auto view = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    return view.data[static_cast<std::size_t>(y) * static_cast<std::size_t>(view.stride_in_pixels) +
                     static_cast<std::size_t>(x)];
}

// A COLORREF keeps red in its lowest byte, a screen pixel keeps blue there, so red and blue change
// places: RGB(1, 2, 3) is 0x030201 and becomes 0x010203.
std::uint32_t Px(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

TEST(Paint, CaptionsClientsAndIcons) {
    RegisterRecorder();
    const HWND main = CreateWindow("Recorder", "Main Window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400,
                                   300, 0, 0, 0, nullptr);
    const HWND owned = CreateWindow("Recorder", "Owned", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 500,
                                    80, 200, 120, main, 0, 0, nullptr);
    const HWND icon = CreateWindow("Recorder", "Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150,
                                   0, 0, 0, nullptr);
    ShowWindow(icon, SW_SHOWMINNOACTIVE);
    // Showing the later windows took activation away from the main one. It must be active again
    // before the pump, or the two caption colours checked below would not hold.
    SetActiveWindow(main);
    Pump();

    RECT r;
    GetWindowRect(main, &r);
    const int cy = r.top + GetSystemMetrics(SM_CYFRAME) + 5;
    EXPECT_EQ(ScreenPixel((r.left + r.right) / 2 - 120, cy), Px(GetSysColor(COLOR_ACTIVECAPTION)));
    GetWindowRect(owned, &r);
    EXPECT_EQ(ScreenPixel(r.left + 40, r.top + 4), Px(GetSysColor(COLOR_INACTIVECAPTION)));
    POINT c{100, 100};
    ClientToScreen(main, &c);
    EXPECT_EQ(ScreenPixel(c.x, c.y), Px(GetSysColor(COLOR_WINDOW)));
    // The main window begins at 40, 40 and the others lie further in, so this corner shows bare
    // desktop.
    EXPECT_EQ(ScreenPixel(2, 2), Px(GetSysColor(COLOR_BACKGROUND)));
    EXPECT_TRUE(IsIconic(icon));

    const std::string png = std::string(ORV_TEST_BINARY_DIR) + "/user_frames.png";
    EXPECT_TRUE(orv::gdi::WritePng(orv::user::ScreenBitmap(), png));
    DestroyWindow(icon);
    // The owned window goes with its owner and needs no call of its own.
    DestroyWindow(main);
    Pump();
}

} // namespace

namespace {

// The rectangle is filled for WM_PAINT only; for WM_ERASEBKGND it stays empty.
struct PaintEvent {
    HWND hwnd;
    UINT msg;
    RECT paint;
};
// Holds the events of parent and child together in the order they came, so a test can compare
// positions across windows. Make empties it once the first painting is over.
std::vector<PaintEvent> g_paints;

// WM_ERASEBKGND is noted and still goes to DefWindowProc, which fills the area with the class
// brush. WM_PAINT ends here.
LRESULT PaintRecorder(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_ERASEBKGND) g_paints.push_back(PaintEvent{hwnd, msg, {}});
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint sends any pending WM_ERASEBKGND and validates the area. The paint is noted
        // after it, so the erase comes first in the list; without the call the area would stay
        // invalid and WM_PAINT would keep coming.
        BeginPaint(hwnd, &ps);
        g_paints.push_back(PaintEvent{hwnd, msg, ps.rcPaint});
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

class Painting : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = PaintRecorder;
        wc.lpszClassName = "PaintRecorder";
        // A system colour used as a class brush is given as its index plus one.
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        // SetUp runs for each test. The result is not checked, so a class still registered from an
        // earlier test does not stop the next one.
        RegisterClass(&wc);
    }
    void TearDown() override {
        DestroyWindow(parent_);
        Pump();
    }
    // The pop-up has no frame, so its client area starts at its own corner. The child covers
    // 20..80 by 20..60 of it. The pump and the clearing keep the first painting out of the tests'
    // counts.
    void Make(DWORD parent_style) {
        parent_ = CreateWindow("PaintRecorder", "P", WS_POPUP | WS_VISIBLE | parent_style, 50, 50, 300, 200,
                               0, 0, 0, nullptr);
        child_ = CreateWindow("PaintRecorder", "C", WS_CHILD | WS_VISIBLE, 20, 20, 60, 40, parent_,
                              static_cast<HMENU>(1), 0, nullptr);
        Pump();
        g_paints.clear();
    }
    int Count(HWND hwnd, UINT msg) const {
        int n = 0;
        for (const PaintEvent& e : g_paints)
            n += e.hwnd == hwnd && e.msg == msg;
        return n;
    }
    HWND parent_ = 0, child_ = 0;
};

TEST_F(Painting, AnInvalidAreaIsErasedThenPaintedAndClipChildrenSparesChildren) {
    Make(WS_CLIPCHILDREN);
    // The area overlaps the child from 20 to 50 both ways, so the child's silence comes from
    // WS_CLIPCHILDREN and not from its place.
    const RECT r{10, 10, 50, 50};
    InvalidateRect(parent_, &r, TRUE);
    Pump();
    ASSERT_EQ(g_paints.size(), 2u);
    EXPECT_EQ(g_paints[0].msg, WM_ERASEBKGND);
    EXPECT_EQ(g_paints[1].msg, WM_PAINT);
    EXPECT_TRUE(EqualRect(&g_paints[1].paint, &r));
    EXPECT_EQ(Count(child_, WM_PAINT), 0);
}

TEST_F(Painting, WithoutClipChildrenTheChildrenUnderTheAreaPaintAgainAfterTheParent) {
    Make(0);
    const RECT r{10, 10, 50, 50};
    InvalidateRect(parent_, &r, TRUE);
    Pump();
    ASSERT_EQ(Count(parent_, WM_PAINT), 1);
    ASSERT_EQ(Count(child_, WM_PAINT), 1);
    EXPECT_EQ(g_paints.back().hwnd, child_); // after the parent painted over it
    // The area 10..50 meets the child at 20..50. Less the child's origin of 20, that is 0..30 in
    // its own coordinates.
    const RECT in_child{0, 0, 30, 30};
    EXPECT_TRUE(EqualRect(&g_paints.back().paint, &in_child));
}

TEST_F(Painting, ValidatedOrRedrawOffAreasAreNotPaintedAndUpdateWindowPaintsAtOnce) {
    Make(WS_CLIPCHILDREN);
    InvalidateRect(parent_, nullptr, FALSE);
    ValidateRect(parent_, nullptr);
    Pump();
    EXPECT_TRUE(g_paints.empty());
    SendMessage(parent_, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(parent_, nullptr, TRUE);
    Pump();
    EXPECT_TRUE(g_paints.empty());
    SendMessage(parent_, WM_SETREDRAW, TRUE, 0);
    // Had the TRUE of the call made with redraw off been kept, an erase would follow here; the
    // count of zero below shows that it was dropped.
    InvalidateRect(parent_, nullptr, FALSE);
    UpdateWindow(parent_); // no loop needed
    EXPECT_EQ(Count(parent_, WM_PAINT), 1);
    EXPECT_EQ(Count(parent_, WM_ERASEBKGND), 0); // FALSE: no erasing asked
}

} // namespace

namespace {

TEST_F(Painting, TheCaretInvertsItsBlockWhileShownAndStaysSteadyOnTheVirtualClock) {
    Make(WS_CLIPCHILDREN);
    POINT at{150, 100};
    ClientToScreen(parent_, &at);
    const std::uint32_t white = Px(GetSysColor(COLOR_WINDOW));
    ASSERT_EQ(ScreenPixel(at.x, at.y), white);
    CreateCaret(parent_, 0, 2, 12);
    // The block of 2 by 12 covers x 150 and 151 and y 95 to 106, so the sampled point 150, 100
    // lies inside it and well clear of the child.
    SetCaretPos(150, 95);
    EXPECT_EQ(ScreenPixel(at.x, at.y), white); // made hidden
    ShowCaret(parent_);
    EXPECT_EQ(ScreenPixel(at.x, at.y), 0x00000000u);
    // Three blink times are an odd number of turns: a blinking caret would be off now.
    orv::user::AdvanceClock(GetCaretBlinkTime() * 3);
    Pump();
    EXPECT_EQ(ScreenPixel(at.x, at.y), 0x00000000u);
    InvalidateRect(parent_, nullptr, TRUE); // painting over it keeps it
    Pump();
    EXPECT_EQ(ScreenPixel(at.x, at.y), 0x00000000u);
    // Moving a shown caret must give the old place its pixels back.
    SetCaretPos(10, 10);
    EXPECT_EQ(ScreenPixel(at.x, at.y), white);
    HideCaret(parent_);
    DestroyCaret();
    POINT old{10, 10};
    ClientToScreen(parent_, &old);
    EXPECT_EQ(ScreenPixel(old.x, old.y), white);
}

} // namespace

TEST(Display, ADisplayDCDrawsOnTheScreen) {
    // The view is taken once and read again after drawing, so it has to refer to the live pixels
    // of the screen.
    const orv::gdi::PixelView screen = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), screen.width);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), screen.height);
    const std::uint32_t before = screen.row(4)[3];
    SetPixel(dc, 3, 4, RGB(1, 2, 3));
    EXPECT_EQ(screen.row(4)[3], 0x010203u);
    // Puts the old pixel back, since the screen is shared with the other tests. It is taken apart
    // as red, green, blue from the top byte down, the reverse of Px.
    SetPixel(dc, 3, 4, RGB((before >> 16) & 0xFF, (before >> 8) & 0xFF, before & 0xFF));
    DeleteDC(dc);
}
