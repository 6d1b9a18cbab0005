// The 3-D look: which dialogs get it (automatic subclassing of a registered module, one dialog, one
// control), what it looks like on the screen (grey ground, sunken fields), and the border query.
#include "dialog_fixture.h"

#include "gdi/surface.h"
#include "user/host/inspection.h"

namespace {

using namespace test;

std::uint32_t PixelAt(int x, int y) {
    const orv::gdi::PixelView v = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    return v.data[static_cast<std::size_t>(y) * static_cast<std::size_t>(v.stride_in_pixels) +
                  static_cast<std::size_t>(x)];
}
std::uint32_t Color(int sys) {
    const COLORREF c = GetSysColor(sys);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Client point (1, 1) of a window: its ground.
std::uint32_t Ground(HWND hwnd) {
    POINT p{1, 1};
    ClientToScreen(hwnd, &p);
    return PixelAt(p.x, p.y);
}
// The middle of a field's top edge: its frame.
std::uint32_t TopEdge(HWND field) {
    RECT r;
    GetWindowRect(field, &r);
    return PixelAt((r.left + r.right) / 2, r.top);
}

int g_border_queries = 0;
WORD g_border_answer = 0xFFFF; // 0xFFFF: leave the query unanswered

BOOL CALLBACK BorderDlgProc(HWND, UINT msg, WPARAM, LPARAM lparam) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg != WM_DLGBORDER) return FALSE;
    ++g_border_queries;
    if (g_border_answer == 0xFFFF) return FALSE;
    *reinterpret_cast<WORD*>(lparam) = g_border_answer;
    return TRUE;
}

class Ctl3dTest : public DialogTest {
protected:
    void TearDown() override {
        Ctl3dUnregister(TestModule());
        DialogTest::TearDown();
    }
    HWND Show(DLGPROC proc = RecordingDlgProc) {
        dialog_ = CreateDialogParam(TestModule(), "NAV_DIALOG", owner_, proc, 0);
        EXPECT_NE(dialog_, 0);
        ShowWindow(dialog_, SW_SHOWNORMAL);
        UpdateWindow(dialog_);
        Pump();
        return dialog_;
    }
};

TEST_F(Ctl3dTest, WithoutTheLibraryDialogsAreWhiteAndFlat) {
    Show();
    EXPECT_EQ(Ground(dialog_), Color(COLOR_WINDOW));
    EXPECT_EQ(TopEdge(Item(kPrefix)), Color(COLOR_WINDOWFRAME));
}

TEST_F(Ctl3dTest, AutomaticSubclassingGivesARegisteredModulesDialogsTheLook) {
    EXPECT_FALSE(Ctl3dAutoSubclass(TestModule())); // not registered yet
    ASSERT_TRUE(Ctl3dRegister(TestModule()));
    ASSERT_TRUE(Ctl3dAutoSubclass(TestModule()));
    Show();
    EXPECT_EQ(Ground(dialog_), Color(COLOR_BTNFACE));
    EXPECT_EQ(TopEdge(Item(kPrefix)), Color(COLOR_BTNSHADOW));
    DestroyWindow(dialog_);
    // After unregistering, new dialogs are plain again.
    Ctl3dUnregister(TestModule());
    Show();
    EXPECT_EQ(Ground(dialog_), Color(COLOR_WINDOW));
}

TEST_F(Ctl3dTest, OneDialogWithItsControls) {
    Show();
    ASSERT_TRUE(Ctl3dSubclassDlg(dialog_, CTL3D_ALL));
    UpdateWindow(dialog_);
    Pump();
    EXPECT_EQ(Ground(dialog_), Color(COLOR_BTNFACE));
    EXPECT_EQ(TopEdge(Item(kPrefix)), Color(COLOR_BTNSHADOW));
    EXPECT_TRUE(Ctl3dColorChange());
}

// As a pop-up treats its own field while it is being made, before it shows.
TEST_F(Ctl3dTest, OneControlOutsideAnyDialog) {
    const HWND popup = CreateWindow("static", "", WS_POPUP, 100, 100, 160, 40, owner_, 0, 0, nullptr);
    const HWND plain = CreateWindow("edit", "P", WS_CHILD | WS_VISIBLE | WS_BORDER, 2, 2, 60, 24, popup,
                                    static_cast<HMENU>(11), 0, nullptr);
    const HWND edit = CreateWindow("edit", "S", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 70, 2, 80,
                                   24, popup, static_cast<HMENU>(10), 0, nullptr);
    ASSERT_TRUE(Ctl3dSubclassCtl(edit));
    ShowWindow(popup, SW_SHOWNORMAL);
    UpdateWindow(popup);
    Pump();
    EXPECT_EQ(TopEdge(edit), Color(COLOR_BTNSHADOW));
    EXPECT_EQ(TopEdge(plain), Color(COLOR_WINDOWFRAME));
    // The field keeps working: its text and client area.
    char text[4] = {};
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "S");
    DestroyWindow(popup);
}

// The 3-D border of a dialog with a thick frame is drawn unless the dialog answers the query "no".
TEST_F(Ctl3dTest, TheBorderQueryDecidesTheThreeDBorder) {
    Ctl3dRegister(TestModule());
    Ctl3dAutoSubclass(TestModule());
    struct Case {
        WORD answer;
        bool raised;
    };
    for (const Case c : {Case{0xFFFF, true}, Case{CTL3D_NOBORDER, false}, Case{CTL3D_BORDER, true}}) {
        g_border_queries = 0;
        g_border_answer = c.answer;
        Show(BorderDlgProc);
        EXPECT_GT(g_border_queries, 0);
        RECT w;
        GetWindowRect(dialog_, &w);
        // The frame's second ring: light when raised in 3-D.
        EXPECT_EQ(PixelAt(w.left + 1, (w.top + w.bottom) / 2) == Color(COLOR_BTNHIGHLIGHT), c.raised)
            << c.answer;
        DestroyWindow(dialog_);
        dialog_ = 0;
    }
}

} // namespace
