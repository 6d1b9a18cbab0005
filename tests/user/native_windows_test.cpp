// USER's side of native windows, on a host that stands for a desktop managing each window: it keeps
// what USER asks it to show, and the test reports what such a desktop does (moves, activations,
// commands, the work area) through the host's input. Each top-level window draws on a picture of its
// own, pixel for pixel what the one screen shows of it.
#include "gdi/surface.h"
#include "message_log.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/rect_set.h"
#include "user/window_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

using namespace test;
namespace h = orv::host;
namespace u = orv::user;

namespace {

// A desktop that manages each window: it remembers the last view and what was presented.
class RecordingDesktop final : public h::Host {
public:
    const char* name() const override { return "recording desktop"; }
    bool start(const h::Options&) override { return true; }
    bool virtual_clock() const override { return true; }
    void wait(int, std::vector<pollfd>&) override {}
    void present(const RECT&) override {}
    void set_cursor(HCURSOR) override {}
    bool native_windows() const override { return true; }
    void show_windows(const h::DesktopView& view) override { view_ = view; }
    void present_window(HWND hwnd, const RECT& dirty) override { presented_.push_back({hwnd, dirty}); }

    const h::DesktopView& view() const { return view_; }
    const h::WindowView* Of(HWND hwnd) const {
        for (const h::WindowView& w : view_.windows)
            if (w.hwnd == hwnd) return &w;
        return nullptr;
    }
    std::vector<std::pair<HWND, RECT>>& presented() { return presented_; }

private:
    h::DesktopView view_;
    std::vector<std::pair<HWND, RECT>> presented_;
};

// The pixels of a rectangle of a picture.
std::vector<std::uint32_t> Pixels(const orv::gdi::PixelView& from, const RECT& r) {
    std::vector<std::uint32_t> out;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            out.push_back(from.row(y)[x]);
    return out;
}

RECT WindowRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

RECT Sized(const RECT& r) {
    return RECT{0, 0, r.right - r.left, r.bottom - r.top};
}

class NativeWindows : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRecorder();
        u::ForgetLastClick();
        UseDesktop();
    }
    void TearDown() override {
        for (HWND w : made_)
            DestroyWindow(w);
        Pump();
        ClearLog();
        u::SetScreenSize(1024, 768);
        h::Install(h::MakeHeadless());
    }
    void UseDesktop() {
        auto desktop = std::make_unique<RecordingDesktop>();
        desktop_ = desktop.get();
        h::Install(std::move(desktop));
    }
    HWND Make(int who, const char* text, DWORD style, HWND parent, RECT r, int id = 0) {
        SetNextWho(who);
        const HWND w = CreateWindow("Recorder", text, style, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, parent, static_cast<HMENU>(id), 0, nullptr);
        if (!(style & WS_CHILD)) made_.push_back(w);
        return w;
    }
    // A main window with a menu bar and controls, and a tool window it owns beside it.
    std::pair<HWND, HWND> Scene() {
        const HWND main =
            Make(kMain, "Main Window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, RECT{20, 20, 340, 240});
        HMENU bar = CreateMenu();
        AppendMenu(bar, MF_STRING, 1, "&File");
        AppendMenu(bar, MF_STRING, 2, "&Edit");
        SetMenu(main, bar);
        CreateWindow("Button", "&OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 10, 80, 24, main,
                     static_cast<HMENU>(1), 0, nullptr);
        CreateWindow("Edit", "some text", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 44, 150, 24, main,
                     static_cast<HMENU>(2), 0, nullptr);
        const HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 10, 80,
                                       150, 60, main, static_cast<HMENU>(3), 0, nullptr);
        for (const char* line : {"alpha", "beta", "gamma", "delta", "epsilon"})
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        const HWND tool = Make(kPopup, "Tool", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, main,
                               RECT{360, 20, 560, 140});
        SetActiveWindow(main);
        Pump();
        return {main, tool};
    }

    RecordingDesktop* desktop_ = nullptr;
    std::vector<HWND> made_;
};

TEST_F(NativeWindows, EachWindowsPictureIsWhatTheOneScreenShowsOfIt) {
    // On the one screen first.
    h::Install(h::MakeHeadless());
    auto [main, tool] = Scene();
    const RECT main_rect = WindowRect(main), tool_rect = WindowRect(tool);
    const orv::gdi::PixelView screen = orv::gdi::BitmapPixels(u::ScreenBitmap());
    const auto main_pixels = Pixels(screen, main_rect), tool_pixels = Pixels(screen, tool_rect);
    DestroyWindow(tool);
    DestroyWindow(main);
    made_.clear();
    Pump();

    UseDesktop();
    std::tie(main, tool) = Scene();
    for (const auto& [hwnd, expected, rect] :
         {std::tuple{main, main_pixels, main_rect}, std::tuple{tool, tool_pixels, tool_rect}}) {
        const HBITMAP picture = u::PictureOf(hwnd);
        ASSERT_TRUE(picture);
        EXPECT_EQ(Pixels(orv::gdi::BitmapPixels(picture), Sized(rect)), expected) << WhoIs(hwnd);
        const bool presented = std::any_of(desktop_->presented().begin(), desktop_->presented().end(),
                                           [&](const auto& p) { return p.first == hwnd; });
        EXPECT_TRUE(presented) << WhoIs(hwnd);
        // A screenshot lays the pictures on the desktop where the windows are.
        EXPECT_EQ(Pixels(orv::gdi::BitmapPixels(u::ComposedScreen()), rect), expected) << WhoIs(hwnd);
    }

    // The tool window moved over the main one covers nothing of its picture: nothing is painted again.
    desktop_->presented().clear();
    SetWindowPos(tool, 0, 100, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(GetUpdateRect(main, nullptr, FALSE));
    Pump();
    EXPECT_EQ(Pixels(orv::gdi::BitmapPixels(u::PictureOf(main)), Sized(main_rect)), main_pixels);
    EXPECT_TRUE(desktop_->presented().empty()) << "a move keeps the pictures as they are";
}

TEST_F(NativeWindows, TheDesktopIsToldWhatToShowOfEachWindow) {
    auto [main, tool] = Scene();
    // Menus and drop-downs: no caption, an owner; one owned by another pop-up (a submenu).
    const HWND menu = Make(kOther, "", WS_POPUP | WS_BORDER | WS_VISIBLE, main, RECT{30, 60, 130, 160});
    const HWND submenu = Make(kOther, "", WS_POPUP | WS_BORDER | WS_VISIBLE, menu, RECT{130, 80, 230, 180});
    // A caption-less window of its own (a splash box) is still the desktop's to manage.
    const HWND splash =
        Make(kOther, "Splash", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, RECT{600, 300, 700, 400});
    const HWND hidden = Make(kOther, "Hidden", WS_OVERLAPPEDWINDOW, 0, RECT{600, 500, 700, 600});
    SetWindowText(main, "Caf\xE9");
    SetActiveWindow(main);
    Pump();

    struct Case {
        HWND hwnd;
        bool popup;
        HWND owner;
        bool sizable;
    };
    for (const Case& c :
         {Case{main, false, 0, true}, Case{tool, false, main, false}, Case{menu, true, main, false},
          Case{submenu, true, main, false}, Case{splash, false, 0, false}}) {
        const h::WindowView* view = desktop_->Of(c.hwnd);
        ASSERT_TRUE(view) << WhoIs(c.hwnd);
        EXPECT_EQ(view->popup, c.popup) << c.hwnd;
        EXPECT_EQ(view->owner, c.owner) << c.hwnd;
        EXPECT_TRUE(u::RectEqual(view->place, WindowRect(c.hwnd))) << c.hwnd;
        EXPECT_EQ(view->state, h::WindowView::State::Normal);
        const bool sizable = view->min_size.cx != view->max_size.cx;
        EXPECT_EQ(sizable, c.sizable) << c.hwnd;
    }
    EXPECT_FALSE(desktop_->Of(hidden));
    EXPECT_EQ(desktop_->Of(main)->title, "Caf\xC3\xA9") << "UTF-8 for the desktop";
    EXPECT_EQ(desktop_->Of(main)->min_size.cx, GetSystemMetrics(SM_CXMINTRACK));
    // Top first, owned windows above their owners.
    const auto place = [&](HWND w) { return desktop_->Of(w) - desktop_->view().windows.data(); };
    EXPECT_LT(place(submenu), place(menu));
    EXPECT_LT(place(menu), place(main));
    EXPECT_EQ(desktop_->view().keyboard, main);

    // Maximized, the desktop window is what of it lies on the screen; minimized, where it comes back.
    const RECT normal = WindowRect(main);
    ShowWindow(main, SW_SHOWMAXIMIZED);
    Pump();
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const h::WindowView* view = desktop_->Of(main);
    EXPECT_EQ(view->state, h::WindowView::State::Maximized);
    EXPECT_TRUE(u::RectEqual(view->place, RECT{0, 0, 1024, 768}));
    EXPECT_EQ(view->picture.x, frame);
    EXPECT_EQ(view->picture.y, frame);
    ShowWindow(main, SW_RESTORE);
    ShowWindow(main, SW_MINIMIZE);
    Pump();
    view = desktop_->Of(main);
    EXPECT_EQ(view->state, h::WindowView::State::Minimized);
    EXPECT_TRUE(u::RectEqual(view->place, normal));
    EXPECT_FALSE(desktop_->Of(tool)) << "an owned window hides with its owner";
}

TEST_F(NativeWindows, TheDesktopsMovesAndSizesComeAsThePlatformsOwn) {
    const HWND main = Scene().first;
    ClearLog();
    u::DesktopMovedWindow(main, RECT{100, 80, 500, 380});
    Pump();
    EXPECT_TRUE(u::RectEqual(WindowRect(main), RECT{100, 80, 500, 380}));
    bool moved = false, sized = false;
    for (const Heard& heard : Log()) {
        moved |= heard.who == kMain && heard.msg == WM_MOVE;
        sized |= heard.who == kMain && heard.msg == WM_SIZE;
    }
    EXPECT_TRUE(moved && sized);

    // Smaller than the window may be: it keeps its smallest tracking size, and the desktop is told so.
    u::DesktopMovedWindow(main, RECT{100, 80, 130, 90});
    Pump();
    const RECT r = WindowRect(main);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK));
    EXPECT_TRUE(u::RectEqual(desktop_->Of(main)->place, r));

    // The platform places pop-ups and maximized windows itself.
    const HWND menu = Make(kOther, "", WS_POPUP | WS_BORDER | WS_VISIBLE, main, RECT{30, 60, 130, 160});
    u::DesktopMovedWindow(menu, RECT{0, 0, 100, 100});
    ShowWindow(main, SW_SHOWMAXIMIZED);
    const RECT maximized = WindowRect(main);
    u::DesktopMovedWindow(main, RECT{0, 0, 1024, 768});
    Pump();
    EXPECT_TRUE(u::RectEqual(WindowRect(menu), RECT{30, 60, 130, 160}));
    EXPECT_TRUE(u::RectEqual(WindowRect(main), maximized));
}

TEST_F(NativeWindows, TheDesktopsActivationIsThePlatforms) {
    auto [main, tool] = Scene();
    ClearLog();
    u::DesktopActivated(tool);
    Pump();
    EXPECT_EQ(GetActiveWindow(), tool);
    static constexpr Expected kToTool[] = {
        {kMain, WM_NCACTIVATE, kWParam, FALSE},
        {kMain, WM_ACTIVATE, kWParam, WA_INACTIVE},
        {kPopup, WM_WINDOWPOSCHANGING, kOptional},
        {kPopup, WM_WINDOWPOSCHANGED, kOptional},
        {kPopup, WM_NCACTIVATE, kWParam, TRUE},
        {kPopup, WM_ACTIVATE, kWParam, WA_ACTIVE},
        {kMain, WM_KILLFOCUS},
        {kPopup, WM_SETFOCUS},
    };
    EXPECT_EQ(Compare(kToTool), "");

    // Another program has the keyboard: no window of the program is active.
    ClearLog();
    u::DesktopActivated(0);
    Pump();
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_TRUE(std::any_of(Log().begin(), Log().end(), [](const Heard& heard) {
        return heard.msg == WM_ACTIVATEAPP && heard.wparam == FALSE;
    }));

    // An active pop-up of the window the desktop activates stays active (the find box, a menu).
    const HWND find = Make(kOther, "", WS_POPUP | WS_BORDER | WS_VISIBLE, main, RECT{30, 60, 130, 90});
    SetActiveWindow(find);
    u::DesktopActivated(main);
    Pump();
    EXPECT_EQ(GetActiveWindow(), find);
    EXPECT_EQ(desktop_->view().keyboard, main) << "whose desktop window has the keyboard";
}

TEST_F(NativeWindows, AModalBoxKeepsTheKeyboardFromItsDisabledOwner) {
    auto [main, tool] = Scene();
    const HWND box = Make(kOther, "Box", WS_POPUP | WS_CAPTION | WS_VISIBLE, main, RECT{100, 100, 300, 200});
    EnableWindow(main, FALSE);
    SetActiveWindow(box);
    u::DesktopActivated(box);
    Pump();
    const unsigned asked = desktop_->view().keyboard_request;

    // The desktop gives the keyboard to the disabled owner: the box keeps it, and the desktop is asked
    // to give it back, once.
    u::DesktopActivated(main);
    Pump();
    EXPECT_EQ(GetActiveWindow(), box);
    EXPECT_EQ(desktop_->view().keyboard, box);
    EXPECT_NE(desktop_->view().keyboard_request, asked);
    const unsigned again = desktop_->view().keyboard_request;
    Pump();
    EXPECT_EQ(desktop_->view().keyboard_request, again);

    // A click on the owner, which the desktop activated as it came: a beep, and the box comes forward.
    u::DesktopActivated(box);
    Pump();
    const int beeps = u::BeepCount();
    ClearLog();
    POINT at{50, 50};
    ClientToScreen(main, &at);
    u::DesktopActivated(main);
    u::InjectMouseButton(u::kLeftButton, true, at, main);
    u::InjectMouseButton(u::kLeftButton, false, at, main);
    Pump();
    EXPECT_EQ(u::BeepCount(), beeps + 1);
    EXPECT_EQ(GetActiveWindow(), box);
    EXPECT_FALSE(std::any_of(Log().begin(), Log().end(), [](const Heard& heard) {
        return heard.who == kMain && heard.msg == WM_LBUTTONDOWN;
    }));

    // Nor does the desktop close or minimize the disabled owner: it beeps.
    u::DesktopCommand(main, SC_CLOSE);
    u::DesktopCommand(tool, SC_MINIMIZE);
    Pump();
    EXPECT_EQ(u::BeepCount(), beeps + 3);
    EXPECT_TRUE(IsWindow(main));
    EXPECT_FALSE(IsIconic(main));
    EnableWindow(main, TRUE);
}

TEST_F(NativeWindows, TheDesktopsCommandsAreTheSystemMenus) {
    auto [main, tool] = Scene();
    // The desktop's minimize of an owned window minimizes its owner, which takes it along.
    u::DesktopCommand(tool, SC_MINIMIZE);
    Pump();
    EXPECT_TRUE(IsIconic(main));
    EXPECT_FALSE(IsWindowVisible(tool));
    u::DesktopCommand(main, SC_RESTORE);
    Pump();
    EXPECT_FALSE(IsIconic(main));
    EXPECT_TRUE(IsWindowVisible(tool));
    u::DesktopCommand(main, SC_MAXIMIZE);
    Pump();
    EXPECT_TRUE(IsZoomed(main));
    // What the system menu grays, the desktop cannot do: the tool window has no maximize box.
    u::DesktopCommand(tool, SC_MAXIMIZE);
    Pump();
    EXPECT_FALSE(IsZoomed(tool));
    // Close is the system menu's Close: WM_CLOSE, which ends the window; not when it is grayed.
    EnableMenuItem(GetSystemMenu(tool, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    u::DesktopCommand(tool, SC_CLOSE);
    Pump();
    EXPECT_TRUE(IsWindow(tool));
    ClearLog();
    u::DesktopCommand(main, SC_CLOSE);
    Pump();
    EXPECT_TRUE(std::any_of(Log().begin(), Log().end(), [](const Heard& heard) {
        return heard.who == kMain && heard.msg == WM_SYSCOMMAND && heard.wparam == SC_CLOSE;
    }));
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(tool));
    made_.clear();
}

TEST_F(NativeWindows, TheDesktopMovesAndSizesWhereTheFrameSaysSo) {
    auto [main, tool] = Scene();
    const HWND dialog =
        Make(kOther, "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, main, RECT{600, 300, 800, 400});
    ShowWindow(tool, SW_HIDE);
    Pump();
    const RECT m = WindowRect(main), d = WindowRect(dialog);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    struct Case {
        HWND hwnd;
        POINT at;
        int answer;
    };
    for (const Case& c : {
             Case{main, {m.left + 100, m.top + frame + 5}, HTCAPTION},
             Case{main, {m.right - 1, m.bottom - 1}, HTBOTTOMRIGHT},
             Case{main, {m.left + 1, m.top + 100}, HTLEFT},
             Case{main, {m.left + 100, m.top + 100}, HTCLIENT}, // the client area is the platform's
             Case{main, {m.left + frame + 5, m.top + frame + 5}, HTCLIENT}, // the system-menu box
             Case{dialog, {d.left + 50, d.top + 5}, HTCAPTION},
             Case{dialog, {d.right - 1, d.bottom - 1}, HTCLIENT}, // a dialog frame does not size
         }) {
        u::ForgetLastClick();
        EXPECT_EQ(u::DesktopHitTest(c.hwnd, c.at), c.answer) << c.at.x << "," << c.at.y;
    }
    // The press the desktop takes still activates the window, as a click on its frame.
    Pump();
    EXPECT_EQ(GetActiveWindow(), dialog);

    // A second press on the caption soon after is the platform's: the double click maximizes.
    const POINT caption{m.left + 100, m.top + frame + 5};
    EXPECT_EQ(u::DesktopHitTest(main, caption), HTCAPTION);
    EXPECT_EQ(u::DesktopHitTest(main, caption), HTCLIENT);
    u::InjectMouseButton(u::kLeftButton, true, caption, main);
    u::InjectMouseButton(u::kLeftButton, false, caption, main);
    Pump();
    EXPECT_TRUE(IsZoomed(main));
    EXPECT_EQ(u::DesktopHitTest(main, POINT{100, 10}), HTCLIENT) << "a maximized window stays put";
    ShowWindow(main, SW_RESTORE);

    // Nor while the platform holds the mouse, nor on a disabled window.
    SetCapture(main);
    EXPECT_EQ(u::DesktopHitTest(dialog, POINT{d.left + 50, d.top + 5}), HTCLIENT);
    ReleaseCapture();
    EnableWindow(dialog, FALSE);
    EXPECT_EQ(u::DesktopHitTest(dialog, POINT{d.left + 50, d.top + 5}), HTCLIENT);
}

TEST_F(NativeWindows, TheScreenIsTheWorkAreaAsItChanges) {
    const HWND main = Scene().first;
    ShowWindow(main, SW_SHOWMAXIMIZED);
    u::DesktopScreenChanged(800, 560);
    Pump();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 560);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    EXPECT_TRUE(u::RectEqual(WindowRect(main), RECT{-frame, -frame, 800 + frame, 560 + frame}))
        << "a maximized window fills the new screen";
    EXPECT_TRUE(u::RectEqual(desktop_->Of(main)->place, RECT{0, 0, 800, 560}));
}

TEST_F(NativeWindows, AMinimizedWindowIsInTheTaskbarNotOnTheScreen) {
    const HWND main = Scene().first;
    ShowWindow(main, SW_MINIMIZE);
    Pump();
    const RECT icon = WindowRect(main);
    const POINT on_icon{icon.left + 5, icon.top + 5};
    EXPECT_NE(WindowFromPoint(on_icon), main);
    h::Install(h::MakeHeadless());
    EXPECT_EQ(WindowFromPoint(on_icon), main) << "on the one screen its icon lies on the desktop";
}

} // namespace
