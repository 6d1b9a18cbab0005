// Input behaviour: capture, disabled windows, the mouse hook, double clicks, keyboard closing, timers
// on the virtual clock, subclassing, and moving and sizing with the mouse.
#include "message_log.h"
#include "user/host/host.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

using namespace test;
namespace u = orv::user;

namespace {

// Gives each test recording windows and a mouse to inject. The log, the last click and the capture
// are shared by the whole process, so SetUp and TearDown reset them, lest one test change the
// next.
class Behaviour : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRecorder();
        ClearLog();
        // The virtual clock may not have moved since the previous test, so without this a first
        // click here could pair with that test's last one into a double click.
        u::ForgetLastClick();
    }
    void TearDown() override {
        // A test that stopped early at a failed ASSERT may still hold the capture.
        ReleaseCapture();
        for (HWND h : made_)
            DestroyWindow(h);
        // Messages still queued are run before the log is cleared, so that they do not turn up in
        // the next test.
        Pump();
        ClearLog();
    }
    // Makes a window of the recording class whose messages are logged under `who`. Only windows
    // without WS_CHILD are kept for TearDown, since children are destroyed along with their
    // parent.
    HWND Make(int who, DWORD style, HWND parent, int x, int y, int cx, int cy, int id = 0) {
        // Set before CreateWindow, because messages already reach the window procedure while the
        // window is being made.
        SetNextWho(who);
        const HWND h =
            CreateWindow("Recorder", "W", style, x, y, cx, cy, parent, static_cast<HMENU>(id), 0, nullptr);
        if (!(style & WS_CHILD)) made_.push_back(h);
        return h;
    }
    // Injected mouse input is in screen coordinates, while the tests think in client ones.
    static POINT At(HWND hwnd, int x, int y) {
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        return p;
    }
    // A full press and release, delivered before it returns. The clock does not move here, so two
    // calls on one spot fall within the double-click time.
    static void Click(POINT p, int button = u::kLeftButton) {
        u::InjectMouseMove(p);
        u::InjectMouseButton(button, true, p);
        u::InjectMouseButton(button, false, p);
        Pump();
    }
    // Both ends of the range count. WM_LBUTTONDOWN to WM_LBUTTONUP is 0x201 to 0x202, which leaves
    // out moves (0x200) and double clicks (0x203).
    static std::vector<Heard> Heard_(int who, UINT lo, UINT hi) {
        std::vector<Heard> out;
        for (const Heard& h : Log())
            if (h.who == who && h.msg >= lo && h.msg <= hi) out.push_back(h);
        return out;
    }
    std::vector<HWND> made_;
};

// Places and sizes are 16-bit in the API: larger ones, as a hand-edited settings file may hold, are
// held at the bounds instead of overflowing the window's edges.
TEST_F(Behaviour, PlacesBeyondSixteenBitsAreHeldAtTheBounds) {
    // The largest 32-bit int, far beyond the 16-bit bounds of -32768 and 32767.
    constexpr int kHuge = 2147483647;
    const HWND popup = Make(kMain, WS_POPUP, 0, kHuge, kHuge, kHuge, kHuge);
    ASSERT_TRUE(popup);
    RECT r{};
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.left, 32767);
    EXPECT_EQ(r.top, 32767);
    EXPECT_EQ(r.right - r.left, 32767);
    // -kHuge - 1 is the smallest int, written so that no step of the sum overflows.
    ASSERT_TRUE(SetWindowPos(popup, 0, -kHuge - 1, 10, kHuge, 20, SWP_NOZORDER | SWP_NOACTIVATE));
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.left, -32768);
    // The width is held at 32767 as well, which puts the right edge at -1.
    EXPECT_EQ(r.right, -32768 + 32767);
    EXPECT_EQ(r.bottom - r.top, 20);
}

TEST_F(Behaviour, CaptureSendsTheMouseToTheCapturingWindow) {
    const HWND a = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 200, 150);
    const HWND b = Make(kOther, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 400, 300, 200, 150);
    // The window made last and shown would be the active one, so `a` is made active again; the
    // check after the click needs a known start.
    SetActiveWindow(a);
    SetCapture(a);
    ClearLog();
    const POINT on_b = At(b, 30, 40);
    Click(on_b);
    const auto got = Heard_(kMain, WM_LBUTTONDOWN, WM_LBUTTONUP);
    ASSERT_EQ(got.size(), 2u);
    const POINT client = MAKEPOINT(got[0].lparam);
    POINT expect = on_b;
    // Both windows have the same frame and their corners are 390 and 290 apart, so (30, 40) in `b`
    // is (420, 330) in `a`, outside its own client area.
    ScreenToClient(a, &expect);
    EXPECT_EQ(client.x, expect.x); // the capturing window's own client coordinates
    EXPECT_EQ(client.y, expect.y);
    EXPECT_TRUE(Heard_(kOther, WM_LBUTTONDOWN, WM_LBUTTONUP).empty());
    EXPECT_EQ(GetActiveWindow(), a); // a click the capture takes activates nothing
    ReleaseCapture();
    ClearLog();
    // The same place at the same virtual time, but for another window than before, so it arrives
    // as a plain press and not as a double click.
    Click(on_b);
    EXPECT_EQ(Heard_(kOther, WM_LBUTTONDOWN, WM_LBUTTONUP).size(), 2u);
}

TEST_F(Behaviour, AClickOnAWindowDisabledByAModalBoxBeepsAndBringsTheBoxForward) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    const HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, main, 100, 100, 100, 50, 5);
    const HWND box = Make(kPopup, WS_POPUP | WS_CAPTION | WS_VISIBLE, main, 500, 400, 150, 100);
    // What a modal box does to its owner while it is up.
    EnableWindow(main, FALSE);
    const HWND other = Make(kOther, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 600, 10, 200, 150);
    // On the window itself, and on a child of it, which is as disabled for input as its window.
    for (const POINT at : {At(main, 50, 50), At(child, 10, 10)}) {
        // The first round leaves the box active, so each round starts from the unrelated window;
        // otherwise the second would prove nothing.
        SetActiveWindow(other);
        ASSERT_EQ(GetActiveWindow(), other);
        // The counter runs on through the whole process, so the difference is what counts.
        const int beeps = u::BeepCount();
        ClearLog();
        Click(at);
        EXPECT_EQ(u::BeepCount(), beeps + 1);
        EXPECT_TRUE(Heard_(kMain, WM_LBUTTONDOWN, WM_LBUTTONUP).empty());
        EXPECT_TRUE(Heard_(kChild, WM_LBUTTONDOWN, WM_LBUTTONUP).empty());
        EXPECT_EQ(GetActiveWindow(), box);
        EXPECT_FALSE(IsWindowEnabled(main));
    }
}

TEST_F(Behaviour, ADisabledChildGivesTheClickToItsParent) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    const HWND child = Make(kChild, WS_CHILD | WS_VISIBLE | WS_DISABLED, main, 20, 20, 100, 50, 5);
    ClearLog();
    Click(At(child, 10, 10));
    EXPECT_TRUE(Heard_(kChild, WM_LBUTTONDOWN, WM_LBUTTONUP).empty());
    const auto got = Heard_(kMain, WM_LBUTTONDOWN, WM_LBUTTONDOWN);
    ASSERT_EQ(got.size(), 1u);
    // The child stands at 20 in the parent and was clicked at 10 inside it, so the parent hears 30
    // in its own client coordinates.
    EXPECT_EQ(MAKEPOINT(got[0].lparam).x, 30);
    EXPECT_EQ(GetFocus() == child, false);
}

// A hook procedure has no argument for data of its own, so what it sees is passed to the test
// through these globals.
MOUSEHOOKSTRUCT g_hooked{};
int g_hook_calls = 0;
HHOOK g_hook = 0;

// Counts the mouse messages it is offered and swallows right presses: a result of 1 stops a
// message and 0 lets it through. A negative code must be passed on without being looked at.
LRESULT SwallowRightDown(int code, WPARAM msg, LPARAM lparam) {
    if (code < 0) return CallNextHookEx(g_hook, code, msg, lparam);
    ++g_hook_calls;
    if (msg != WM_RBUTTONDOWN) return 0;
    // The structure is copied, since the pointer is good just for the length of the call.
    g_hooked = *reinterpret_cast<MOUSEHOOKSTRUCT*>(lparam);
    return 1;
}

TEST_F(Behaviour, TheMouseHookSwallowsARightClick) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    g_hook = SetWindowsHookEx(WH_MOUSE, SwallowRightDown, 0, 0);
    ASSERT_TRUE(g_hook);
    ClearLog();
    const POINT p = At(main, 40, 30);
    Click(p, u::kRightButton);
    EXPECT_TRUE(Heard_(kMain, WM_RBUTTONDOWN, WM_RBUTTONDOWN).empty());
    // The hook let the release through, so the window hears an up without a down.
    EXPECT_EQ(Heard_(kMain, WM_RBUTTONUP, WM_RBUTTONUP).size(), 1u);
    EXPECT_EQ(g_hooked.hwnd, main);
    EXPECT_EQ(g_hooked.pt.x, p.x);
    EXPECT_EQ(g_hooked.pt.y, p.y);
    EXPECT_EQ(g_hooked.wHitTestCode, static_cast<UINT>(HTCLIENT));
    EXPECT_TRUE(UnhookWindowsHookEx(g_hook));
    ClearLog();
    // Without this the second right click, on the same spot with the clock still, could come as
    // WM_RBUTTONDBLCLK and the count of presses would be 0.
    u::ForgetLastClick();
    Click(p, u::kRightButton);
    EXPECT_EQ(Heard_(kMain, WM_RBUTTONDOWN, WM_RBUTTONDOWN).size(), 1u);
}

TEST_F(Behaviour, DoubleClicksNeedTheClassStyleTheTimeAndThePlace) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    const POINT p = At(main, 40, 30);
    ClearLog();
    Click(p);
    Click(p);
    // Of the two clicks the second press comes as the double-click message instead of a second
    // WM_LBUTTONDOWN.
    EXPECT_EQ(Heard_(kMain, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK).size(), 1u);
    ClearLog();
    u::ForgetLastClick();
    Click(p);
    // One millisecond past the limit, with the place unchanged, so time alone decides.
    u::AdvanceClock(GetDoubleClickTime() + 1);
    Click(p);
    EXPECT_TRUE(Heard_(kMain, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK).empty()); // too late
    ClearLog();
    u::ForgetLastClick();
    Click(p);
    // Here the clock stands still, so distance alone keeps the clicks apart.
    Click(POINT{p.x + 10, p.y});
    EXPECT_TRUE(Heard_(kMain, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK).empty()); // too far
}

TEST_F(Behaviour, AltF4ClosesTheActiveWindow) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    ASSERT_EQ(GetFocus(), main);
    // Alt stays down while F4 is pressed and released, as a user's fingers do it.
    u::InjectKey(VK_MENU, true);
    u::InjectKey(VK_F4, true);
    u::InjectKey(VK_F4, false);
    u::InjectKey(VK_MENU, false);
    Pump();
    EXPECT_FALSE(IsWindow(main));
    const auto syskeys =
        std::count_if(Log().begin(), Log().end(), [](const Heard& h) { return h.msg == WM_SYSKEYDOWN; });
    // Alt's own press and that of F4; with Alt held, both come as system keys.
    EXPECT_EQ(syskeys, 2);
    // The window is gone already, so its handle is taken from the list that TearDown destroys.
    made_.clear();
}

TEST_F(Behaviour, AltF4DoesNothingWhileTheProgramHasGrayedClose) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    auto alt_f4 = [] {
        u::InjectKey(VK_MENU, true);
        u::InjectKey(VK_F4, true);
        u::InjectKey(VK_F4, false);
        u::InjectKey(VK_MENU, false);
        Pump();
    };
    // Alt+F4 closes by way of the system menu's Close command, so graying that item is enough to
    // stop it.
    EnableMenuItem(GetSystemMenu(main, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    alt_f4();
    EXPECT_TRUE(IsWindow(main));
    // The same keys work again once the item is enabled, which shows that the graying alone had
    // held them back.
    EnableMenuItem(GetSystemMenu(main, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    alt_f4();
    EXPECT_FALSE(IsWindow(main));
    made_.clear();
}

TEST_F(Behaviour, KeysBecomeCharactersThroughTranslateMessage) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 400, 300);
    ASSERT_EQ(GetFocus(), main);
    ClearLog();
    // Shift is down for the A and up again before the 1, so the test sees a capital and then a
    // plain digit.
    u::InjectKey(VK_SHIFT, true);
    u::InjectKey('A', true);
    u::InjectKey('A', false);
    u::InjectKey(VK_SHIFT, false);
    u::InjectKey('1', true);
    u::InjectKey('1', false);
    Pump();
    std::string typed;
    // Shift makes key messages but no WM_CHAR, and the releases make none either, so four
    // keystrokes' worth of messages boil down to two characters.
    for (const Heard& h : Log())
        if (h.msg == WM_CHAR) typed += static_cast<char>(h.wparam);
    EXPECT_EQ(typed, "A1");
}

struct TimerHit {
    UINT id;
    DWORD at;
};
std::vector<TimerHit> g_timer_hits;

// Notes which timer fired and the virtual time at which its message was handled.
LRESULT TimerWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_TIMER) {
        g_timer_hits.push_back(TimerHit{wparam, GetTickCount()});
        return 0;
    }
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

// AdvanceClock may go less far than asked and returns how far it went. Pumping after each part
// lets a timer's message be handled at the time it was due, not at the end of the whole stretch.
void AdvanceAndRun(DWORD ms) {
    while (ms) {
        const DWORD moved = u::AdvanceClock(ms);
        ms -= moved;
        Pump();
    }
}

TEST_F(Behaviour, TimersFireInOrderOnlyWhenTheVirtualClockMoves) {
    WNDCLASS wc{};
    wc.lpfnWndProc = TimerWindowProc;
    wc.lpszClassName = "TimerWindow";
    RegisterClass(&wc);
    const HWND w = CreateWindow("TimerWindow", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    made_.push_back(w);
    g_timer_hits.clear();
    const DWORD start = GetTickCount();
    ASSERT_EQ(SetTimer(w, 1, 100, nullptr), 1u);
    ASSERT_EQ(SetTimer(w, 2, 250, nullptr), 2u);
    Pump();
    EXPECT_TRUE(g_timer_hits.empty()); // the clock stands still
    AdvanceAndRun(500);
    // Timer 1 fires at each 100 ms and timer 2 at each 250 ms. At 500 both are due, and timer 1
    // comes first.
    const std::vector<std::pair<UINT, DWORD>> expected{{1, 100}, {1, 200}, {2, 250}, {1, 300},
                                                       {1, 400}, {1, 500}, {2, 500}};
    ASSERT_EQ(g_timer_hits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g_timer_hits[i].id, expected[i].first) << i;
        // The tick count need not start at 0, so times are taken from when the timers were set.
        EXPECT_EQ(g_timer_hits[i].at - start, expected[i].second) << i;
    }
    EXPECT_TRUE(KillTimer(w, 1));
    // The timer is gone after the first call, and a second one says so.
    EXPECT_FALSE(KillTimer(w, 1));
    g_timer_hits.clear();
    AdvanceAndRun(250);
    // The clock goes from 500 to 750: timer 2 is due once, and timer 1, due at 600 and 700 had it
    // lived, stays silent.
    ASSERT_EQ(g_timer_hits.size(), 1u);
    EXPECT_EQ(g_timer_hits[0].id, 2u);
    KillTimer(w, 2);
}

std::vector<std::string> g_chain;
WNDPROC g_first_old = nullptr;
WNDPROC g_second_old = nullptr;

// Notes WM_USER alone, so that other messages do not fill the chain, and passes each message to
// the procedure it replaced.
LRESULT FirstSubclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_USER) g_chain.push_back("first");
    return CallWindowProc(g_first_old, hwnd, msg, wparam, lparam);
}

// Sits above FirstSubclass once installed. WM_USER with wparam 1 ends here with an answer of its
// own; with another wparam it goes down the chain.
LRESULT SecondSubclass(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_USER) {
        g_chain.push_back("second");
        if (wparam == 1) return 42; // swallowed here: the older procedures never hear it
    }
    return CallWindowProc(g_second_old, hwnd, msg, wparam, lparam);
}

TEST_F(Behaviour, SubclassingChainsProceduresNewestFirst) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW, 0, 10, 10, 100, 100);
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLong(main, GWL_WNDPROC));
    const FARPROC first = MakeProcInstance(reinterpret_cast<FARPROC>(FirstSubclass), 0);
    const FARPROC second = MakeProcInstance(reinterpret_cast<FARPROC>(SecondSubclass), 0);
    // The count is for the whole process, so this also needs earlier tests to have freed theirs.
    EXPECT_EQ(u::LiveProcInstances(), 2);
    // SetWindowLong returns the procedure it replaces, which the subclass needs to pass messages
    // on. It is stored before the next message is sent.
    g_first_old =
        reinterpret_cast<WNDPROC>(SetWindowLong(main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(first)));
    g_second_old =
        reinterpret_cast<WNDPROC>(SetWindowLong(main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(second)));
    EXPECT_EQ(g_first_old, original);
    g_chain.clear();
    ClearLog();
    SendMessage(main, WM_USER, 0, 0);
    EXPECT_EQ(g_chain, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(Log().size(), 1u); // the class procedure heard it last
    g_chain.clear();
    ClearLog();
    EXPECT_EQ(SendMessage(main, WM_USER, 1, 0), 42);
    EXPECT_EQ(g_chain, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(Log().empty());
    // Taking the subclasses off again restores the class procedure.
    SetWindowLong(main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_second_old));
    SetWindowLong(main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_first_old));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLong(main, GWL_WNDPROC)), original);
    FreeProcInstance(first);
    FreeProcInstance(second);
    EXPECT_EQ(u::LiveProcInstances(), 0);
}

// Answers the question for size limits with a minimum of 220 by 160 and leaves the rest to the
// default procedure.
LRESULT MinTrackProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_GETMINMAXINFO) {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lparam);
        mmi->ptMinTrackSize = POINT{220, 160};
        return 0;
    }
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

// Presses at `from`, moves in three equal steps and releases at `to`. The whole gesture is
// injected before Pump, so the moves and the release are already waiting when the press is
// handled.
void Drag(POINT from, POINT to) {
    u::InjectMouseMove(from);
    u::InjectMouseButton(u::kLeftButton, true, from);
    // Multiplying before dividing makes the last step land on `to` itself: a way of 50 gives 16,
    // 33 and 50.
    for (int i = 1; i <= 3; ++i)
        u::InjectMouseMove(POINT{from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3});
    u::InjectMouseButton(u::kLeftButton, false, to);
    Pump();
}

TEST_F(Behaviour, MovingByTheCaptionAndSizingByACornerHonourMinMaxInfo) {
    WNDCLASS wc{};
    wc.lpfnWndProc = MinTrackProc;
    wc.lpszClassName = "MinTrack";
    RegisterClass(&wc);
    const HWND w = CreateWindow("MinTrack", "Sized", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, 0,
                                0, 0, nullptr);
    made_.push_back(w);
    RECT r;
    GetWindowRect(w, &r);
    // The pointer goes 50 right and 30 down, and the window must follow by the same amount with
    // its size unchanged.
    Drag(POINT{r.left + 150, r.top + 10}, POINT{r.left + 200, r.top + 40}); // by the caption
    RECT moved;
    GetWindowRect(w, &moved);
    EXPECT_EQ(moved.left, r.left + 50);
    EXPECT_EQ(moved.top, r.top + 30);
    EXPECT_EQ(moved.right - moved.left, 300);
    // The bottom-right corner dragged far up and left stops at the minimum tracking size.
    Drag(POINT{moved.right - 2, moved.bottom - 2}, POINT{moved.left + 10, moved.top + 10});
    GetWindowRect(w, &r);
    // The left edge stays where it was. The drag of 288 by 188 would leave 12 by 12, so both sizes
    // stop at the minimum.
    EXPECT_EQ(r.left, moved.left);
    EXPECT_EQ(r.right - r.left, 220);
    EXPECT_EQ(r.bottom - r.top, 160);
}

TEST_F(Behaviour, DoubleClickOnTheCaptionMaximizesAndOnAnIconRestores) {
    const HWND w = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 100, 100, 300, 200);
    RECT r;
    GetWindowRect(w, &r);
    const POINT caption{r.left + 150, r.top + 10};
    Click(caption);
    Click(caption);
    EXPECT_TRUE(IsZoomed(w));
    // Keeps the caption clicks from pairing with those on the icon.
    u::ForgetLastClick();
    // Minimized while maximized, so the window has two states to remember: the maximized one and
    // the place from before it.
    ShowWindow(w, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(w));
    GetWindowRect(w, &r);
    const POINT icon{r.left + 5, r.top + 5};
    // Both clicks at once, as a user's double click comes: a lone click would open the system menu.
    for (int i = 0; i < 2; ++i) {
        u::InjectMouseButton(u::kLeftButton, true, icon);
        u::InjectMouseButton(u::kLeftButton, false, icon);
    }
    Pump();
    EXPECT_FALSE(IsIconic(w));
    EXPECT_TRUE(IsZoomed(w)); // it comes back as it was before: maximized
    EXPECT_EQ(GetFocus(), w); // and takes the focus back
    // Restored from there, it goes back to its place from before it was maximized, not the icon's.
    ShowWindow(w, SW_RESTORE);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 200);
}

TEST_F(Behaviour, DefaultPlacesCascade) {
    const HWND a = CreateWindow("Recorder", "A", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0,
                                0, 0, nullptr);
    const HWND b = CreateWindow("Recorder", "B", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0,
                                0, 0, nullptr);
    made_.push_back(a);
    made_.push_back(b);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    // Each new window is offset by the height of a caption and a frame, in both directions, so the
    // caption of the one below stays in view.
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(rb.left - ra.left, step);
    EXPECT_EQ(rb.top - ra.top, step);
    EXPECT_GT(ra.right - ra.left, 0);
    EXPECT_LE(ra.right, GetSystemMetrics(SM_CXSCREEN));
}

// A negative width or height is no size at all, whatever the window's frame, as SetWindowPos has it.
TEST_F(Behaviour, NegativeSizesMakeEmptyWindowsNotInvertedOnes) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 300, 200);
    // Frames of different kinds, on a popup, an owned popup and a child. The frame must not add to
    // the size either: the outer rectangle has to be empty.
    const struct {
        DWORD style;
        HWND parent;
    } cases[] = {
        {WS_POPUP | WS_BORDER | WS_VISIBLE, 0},
        {WS_POPUP | WS_CAPTION | WS_VISIBLE, main},
        {WS_CHILD | WS_BORDER | WS_VISIBLE, main},
    };
    for (const auto& c : cases) {
        // For a child the argument is its id; for the others it is a menu handle, so it has to be
        // 0 there.
        const HWND h = Make(kPopup, c.style, c.parent, 20, 30, -50, -40, (c.style & WS_CHILD) ? 1 : 0);
        RECT r{};
        GetWindowRect(h, &r);
        EXPECT_EQ(r.right, r.left) << std::hex << c.style;
        EXPECT_EQ(r.bottom, r.top) << std::hex << c.style;
    }
}

TEST_F(Behaviour, SysColorsComeFromTheDefaultsAndChangeWithANotice) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 100, 100);
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
    ClearLog();
    const int index = COLOR_WINDOW;
    const COLORREF old = GetSysColor(index), yellow = RGB(255, 255, 0);
    // The call takes arrays of indexes and colours; with a count of 1 the addresses of two single
    // values will do.
    SetSysColors(1, &index, &yellow);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), yellow);
    EXPECT_EQ(Heard_(kMain, WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE).size(), 1u);
    // System colours are shared by the whole process, so the old one is put back for later tests.
    SetSysColors(1, &index, &old);
    (void)main;
}

} // namespace

namespace {

TEST_F(Behaviour, TheOnlyWindowMinimizedStaysActiveWithoutFocus) {
    const HWND w = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 100, 100, 300, 200);
    // Another visible top-level window could take the activation when this one is minimized, so
    // the test first makes sure there is none.
    for (HWND top = GetTopWindow(0); top; top = GetWindow(top, GW_HWNDNEXT))
        ASSERT_TRUE(top == w || !IsWindowVisible(top)) << "another window is on the screen";
    ShowWindow(w, SW_MINIMIZE);
    EXPECT_EQ(GetActiveWindow(), w);
    // An icon may be active but does not hold the focus, which is why the keys below come to it as
    // WM_SYSKEYDOWN although Alt is up.
    EXPECT_EQ(GetFocus(), 0);
    // Keys reach the active icon as system keys.
    ClearLog();
    u::InjectKey('X', true);
    u::InjectKey('X', false);
    Pump();
    EXPECT_EQ(Heard_(kMain, WM_SYSKEYDOWN, WM_SYSKEYDOWN).size(), 1u);
    u::InjectKey(VK_RETURN, true);
    u::InjectKey(VK_RETURN, false);
    Pump();
    EXPECT_FALSE(IsIconic(w)); // Enter opens the active icon
    EXPECT_EQ(GetFocus(), w);
}

TEST_F(Behaviour, ARightClickOnTheFrameIsANonClientMessageWithItsHitCode) {
    const HWND w = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 100, 100, 300, 200);
    RECT r;
    GetWindowRect(w, &r);
    ClearLog();
    // 10 pixels below the top edge lies in the caption, outside the client area, so the press
    // comes as a WM_NC message.
    Click(POINT{r.left + 150, r.top + 10}, u::kRightButton);
    const auto got = Heard_(kMain, WM_NCRBUTTONDOWN, WM_NCRBUTTONDOWN);
    ASSERT_EQ(got.size(), 1u);
    // Non-client mouse messages carry the hit code in wparam, where client ones carry the state of
    // keys and buttons.
    EXPECT_EQ(got[0].wparam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(MAKEPOINT(got[0].lparam).x, r.left + 150); // screen coordinates
}

} // namespace

namespace {

// Logs under kOther, as a recording window would, but says no when asked whether the session may
// end.
LRESULT RefuseEndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    test::Log().push_back(test::Heard{test::kOther, msg, wparam, lparam});
    if (msg == WM_QUERYENDSESSION) return FALSE; // unsaved work, say
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

TEST_F(Behaviour, TheHostSessionEndsOnlyWhenEveryWindowAgrees) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 200, 100);
    ClearLog();
    // First round: the window agrees, so it is asked, told that the session ends, and a quit
    // message is posted.
    u::HostCloseRequested();
    EXPECT_EQ(Heard_(kMain, WM_QUERYENDSESSION, WM_QUERYENDSESSION).size(), 1u);
    auto ends = Heard_(kMain, WM_ENDSESSION, WM_ENDSESSION);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].wparam, TRUE);
    MSG m;
    // Taking WM_QUIT out of the queue also keeps it from the second half of the test and from
    // later tests.
    ASSERT_TRUE(PeekMessage(&m, 0, WM_QUIT, WM_QUIT, PM_REMOVE)); // the loop ends
    EXPECT_EQ(m.message, WM_QUIT);

    WNDCLASS wc{};
    wc.lpfnWndProc = RefuseEndProc;
    wc.lpszClassName = "RefuseEnd";
    RegisterClass(&wc);
    // Second round, with a window that refuses. It goes into made_ so that it cannot block a later
    // end of the session.
    made_.push_back(CreateWindow("RefuseEnd", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 0, 0, 0, nullptr));
    ClearLog();
    u::HostCloseRequested();
    ends = Heard_(kMain, WM_ENDSESSION, WM_ENDSESSION);
    const auto other_ends = Heard_(kOther, WM_ENDSESSION, WM_ENDSESSION);
    ASSERT_EQ(other_ends.size(), 1u);
    EXPECT_EQ(other_ends[0].wparam, FALSE);
    // Whether the agreeing window was asked before the refusal depends on the order of the
    // windows, so it may hear nothing or hear FALSE, but not TRUE.
    EXPECT_TRUE(ends.empty() || ends[0].wparam == FALSE);
    EXPECT_FALSE(PeekMessage(&m, 0, WM_QUIT, WM_QUIT, PM_REMOVE)); // the program goes on
    (void)main;
}

} // namespace

namespace {

TEST_F(Behaviour, TheSystemMenusMoveAndSizeWorkFromTheKeyboard) {
    const HWND w = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 100, 100, 300, 200);
    // The keys are queued first, because SendMessage does not return until the move has ended;
    // Enter, the last one, ends it.
    for (UINT vk : {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}) {
        u::InjectKey(vk, true);
        u::InjectKey(vk, false);
    }
    SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0); // as the system menu's Move sends it
    RECT r;
    GetWindowRect(w, &r);
    // Two steps right and one down: each arrow key moves by 8 pixels, so 100 becomes 116 across
    // and 108 down.
    EXPECT_EQ(r.left, 116);
    EXPECT_EQ(r.top, 108);
    // Two arrow keys that would change the size, then Esc, which must undo them.
    for (UINT vk : {VK_LEFT, VK_UP, VK_ESCAPE}) {
        u::InjectKey(vk, true);
        u::InjectKey(vk, false);
    }
    SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 300); // Esc put it back
    EXPECT_EQ(r.bottom - r.top, 200);
}

} // namespace

namespace {

// Reads the clipboard as a program would. "(closed)" means that it could not be opened, which a
// test can tell from an empty text.
std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(0)) return "(closed)";
    if (const HANDLE h = GetClipboardData(CF_TEXT)) {
        // Copied into the string while the block is locked, since the handle belongs to the
        // clipboard and must be neither kept nor freed.
        text = static_cast<const char*>(GlobalLock(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return text;
}

TEST(Clipboard, TextGoesToTheHostInUtf8AndComesBackInWindows1252) {
    // Five characters and the closing zero.
    const HANDLE h = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(h), "caf\xe9\x80", 6);
    GlobalUnlock(h);
    ASSERT_TRUE(OpenClipboard(0));
    EXPECT_FALSE(OpenClipboard(0)); // one opener at a time
    EXPECT_TRUE(EmptyClipboard());
    // On success the clipboard owns the block, so the test does not free it.
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
    CloseClipboard();
    // In Windows-1252 0xE9 is e acute and 0x80 the euro sign; in UTF-8 they take two and three
    // bytes.
    EXPECT_EQ(orv::host::Current().clipboard_text(), "caf\xc3\xa9\xe2\x82\xac");
    EXPECT_EQ(ClipboardText(), "caf\xe9\x80");
    // A copy made in another program of the host.
    orv::host::Current().set_clipboard_text("na\xc3\xafve\nline");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    // The host's text ends its line with LF alone, and the Windows side must see CR LF.
    EXPECT_EQ(ClipboardText(), "na\xefve\r\nline");
}

TEST(Clipboard, LinesEndAsTheHostEndsThemAndForeignCharactersShowAsQuestionMarks) {
    const char lines[] = "one\r\ntwo\r\n";
    const HANDLE h = GlobalAlloc(GMEM_MOVEABLE, sizeof lines);
    // sizeof counts the closing zero, which CF_TEXT needs to mark the end of the text.
    std::memcpy(GlobalLock(h), lines, sizeof lines);
    GlobalUnlock(h);
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, h);
    CloseClipboard();
    EXPECT_EQ(orv::host::Current().clipboard_text(), "one\ntwo\n");
    EXPECT_EQ(ClipboardText(), lines) << "our own copy comes back as it went";
    // Text with CR LF already, and a character (U+65E5) the code page lacks.
    orv::host::Current().set_clipboard_text("a\r\n\xe6\x97\xa5"
                                            "b");
    // The CR LF already there is not doubled, and the three UTF-8 bytes of the one character give
    // a single question mark. The literal above is split because "\xa5b" would be read as one hex
    // number.
    EXPECT_EQ(ClipboardText(), "a\r\n?b");
}

} // namespace

namespace {

TEST(Rectangles, HelpersKeepTheRightAndBottomEdgesOutside) {
    RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, r;
    EXPECT_TRUE(IntersectRect(&r, &a, &b));
    // EqualRect wants a pointer, and the one-element array gives the temporary rectangle an
    // address.
    EXPECT_TRUE(EqualRect(&r, std::array<RECT, 1>{RECT{5, 5, 10, 10}}.data()));
    const RECT apart{10, 0, 20, 10};
    EXPECT_FALSE(IntersectRect(&r, &a, &apart)); // touching edges do not overlap
    // Without an overlap the result is set to an empty rectangle instead of keeping the one from
    // before.
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_TRUE(UnionRect(&r, &a, &b));
    EXPECT_EQ(r.right, 20);
    // The last point inside is (9, 9): the right and bottom edges at 10 are already outside.
    EXPECT_TRUE(PtInRect(&a, POINT{9, 9}));
    EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
    const RECT top_half{0, 0, 10, 5};
    // The part taken away spans the full width, so what is left is again a rectangle, from 5 to 10
    // down.
    EXPECT_TRUE(SubtractRect(&r, &a, &top_half));
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(r.bottom, 10);
    // Each side moves outward, by 2 across and 3 down: left goes from 0 to -2 and bottom from 10
    // to 13.
    InflateRect(&a, 2, 3);
    EXPECT_EQ(a.left, -2);
    EXPECT_EQ(a.bottom, 13);
}

} // namespace

namespace {

// Refuses to be created when it is given a creation parameter, and otherwise destroys its own
// window while handling a click or an activation. The code that sent the message then comes back
// to a handle that is dead.
LRESULT SelfDestroyingProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_CREATE && reinterpret_cast<CREATESTRUCT*>(lparam)->lpCreateParams) return -1;
    if (msg == WM_LBUTTONDOWN || msg == WM_NCLBUTTONDOWN || msg == WM_ACTIVATE) {
        // WM_ACTIVATE also comes when a window loses the activation; that one must not end it.
        if (msg != WM_ACTIVATE || LOWORD(wparam) != WA_INACTIVE) {
            DestroyWindow(hwnd);
            return 0;
        }
    }
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

TEST_F(Behaviour, WindowsThatEndThemselvesMidwayLeaveNoStaleHandleBehind) {
    WNDCLASS wc{};
    wc.lpfnWndProc = SelfDestroyingProc;
    wc.lpszClassName = "SelfDestroying";
    RegisterClass(&wc);
    // WM_CREATE answering -1: no window.
    int refuse = 1;
    // The address of any variable will do: the procedure just tests whether the parameter is null.
    EXPECT_EQ(CreateWindow("SelfDestroying", "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0, 0, &refuse), 0);
    // Ending itself as it is activated by being shown, and as it is clicked.
    const HWND shown = CreateWindow("SelfDestroying", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0,
                                    0, 0, nullptr);
    EXPECT_FALSE(IsWindow(shown));
    // Calls with the dead handle must fail quietly: 0 from SendMessage, FALSE from SetWindowPos.
    EXPECT_EQ(SendMessage(shown, WM_USER, 0, 0), 0);
    EXPECT_FALSE(SetWindowPos(shown, 0, 1, 1, 1, 1, 0));
    const HWND owner = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 300, 300, 200, 150);
    // As a child it is not sent WM_ACTIVATE, so it lives until the click.
    const HWND clicked = CreateWindow("SelfDestroying", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, owner,
                                      static_cast<HMENU>(1), 0, nullptr);
    ASSERT_TRUE(IsWindow(clicked));
    Click(At(clicked, 5, 5));
    EXPECT_FALSE(IsWindow(clicked));
    EXPECT_TRUE(IsWindow(owner));
    // The parent must have let go of the child too, so that looking up its id finds nothing.
    EXPECT_EQ(GetDlgItem(owner, 1), 0);
}

} // namespace

namespace {

TEST_F(Behaviour, HidingTakesTheFocusAndActivationAway) {
    const HWND other = Make(kOther, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 400, 300, 200, 150);
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 300, 200);
    const HWND child = Make(kChild, WS_CHILD | WS_VISIBLE, main, 10, 10, 50, 50, 1);
    SetFocus(child);
    // The zeros are not used: the flags leave place, size and order alone, so this call does
    // nothing but hide.
    SetWindowPos(child, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    // The focus goes up to the parent of the hidden child; when the parent is hidden in turn, the
    // other visible window gets both the activation and the focus.
    EXPECT_EQ(GetFocus(), main);
    SetWindowPos(main, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);
}

} // namespace

namespace {

HHOOK g_key_hook = 0, g_get_hook = 0;

// Swallows both the press and the release of Q; other keys go on to the next hook.
LRESULT SwallowQ(int code, WPARAM vk, LPARAM lparam) {
    if (code >= 0 && vk == 'Q') return 1;
    return CallNextHookEx(g_key_hook, code, vk, lparam);
}

// Changes the message in place, before the loop that fetched it dispatches it, so the window hears
// a 'b' where an 'a' was typed.
LRESULT AToB(int code, WPARAM flags, LPARAM lparam) {
    auto* m = reinterpret_cast<MSG*>(lparam);
    if (code >= 0 && m->message == WM_CHAR && m->wParam == 'a') m->wParam = 'b';
    return CallNextHookEx(g_get_hook, code, flags, lparam);
}

TEST_F(Behaviour, KeyboardAndGetMessageHooksSeeKeysAndMessagesFirst) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 300, 200);
    ASSERT_EQ(GetFocus(), main);
    EXPECT_EQ(SetWindowsHookEx(WH_CBT, SwallowQ, 0, 0), 0); // not a kind this system calls
    g_key_hook = SetWindowsHookEx(WH_KEYBOARD, SwallowQ, 0, 0);
    g_get_hook = SetWindowsHookEx(WH_GETMESSAGE, AToB, 0, 0);
    ASSERT_TRUE(g_key_hook && g_get_hook);
    ClearLog();
    for (UINT vk : {'Q', 'A', 'Z'}) {
        u::InjectKey(vk, true);
        u::InjectKey(vk, false);
    }
    Pump();
    std::string typed;
    for (const Heard& h : Log())
        if (h.msg == WM_CHAR) typed += static_cast<char>(h.wparam);
    // Q never becomes a character, A is typed as 'a' and changed on the way, and Z passes both
    // hooks untouched.
    EXPECT_EQ(typed, "bz");
    EXPECT_EQ(GetKeyState('Q') & 0x8000, 0); // its release was swallowed too, yet the key is up
    // Hooks set this way stay until removed and would go on changing the keys of later tests.
    UnhookWindowsHookEx(g_key_hook);
    UnhookWindowsHookEx(g_get_hook);
}

} // namespace

namespace {

TEST_F(Behaviour, OwnedWindowsHideWhileTheirOwnerIsAnIcon) {
    const HWND main = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 300, 200);
    const HWND tool = Make(kPopup, WS_POPUP | WS_CAPTION | WS_VISIBLE, main, 400, 10, 150, 100);
    // Owned like `tool` but hidden from the start, to tell windows hidden along with the owner
    // from those that were hidden before.
    const HWND closed = Make(kOther, WS_POPUP | WS_CAPTION, main, 400, 200, 150, 100); // never shown
    ClearLog();
    ShowWindow(main, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(tool));
    auto notes = Heard_(kPopup, WM_SHOWWINDOW, WM_SHOWWINDOW);
    ASSERT_EQ(notes.size(), 1u);
    // lparam gives the reason for the message: the owner became an icon, not a call to hide this
    // window.
    EXPECT_EQ(notes[0].lparam, SW_PARENTCLOSING);
    EXPECT_TRUE(Heard_(kOther, WM_SHOWWINDOW, WM_SHOWWINDOW).empty());
    ClearLog();
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(tool));
    EXPECT_FALSE(IsWindowVisible(closed)); // only those it hid come back
    notes = Heard_(kPopup, WM_SHOWWINDOW, WM_SHOWWINDOW);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].lparam, SW_PARENTOPENING);
}

} // namespace

TEST_F(Behaviour, TheClassCursorOfTheWindowUnderTheMouseShows) {
    WNDCLASS frame{};
    frame.lpfnWndProc = DefWindowProc;
    frame.hCursor = LoadCursor(0, IDC_ARROW);
    frame.lpszClassName = "ArrowFrame";
    // A copy of the first class, so the two differ in just the cursor and the name.
    WNDCLASS pad = frame;
    pad.hCursor = LoadCursor(0, IDC_CROSS);
    pad.lpszClassName = "CrossPad";
    ASSERT_TRUE(RegisterClass(&frame) && RegisterClass(&pad));
    const HWND parent =
        CreateWindow("ArrowFrame", "F", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, 0, 0, 0, nullptr);
    made_.push_back(parent);
    const HWND child =
        CreateWindow("CrossPad", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 80, parent, 0, 0, nullptr);
    u::InjectMouseMove(At(child, 5, 5));
    Pump();
    EXPECT_EQ(u::CurrentCursor(), LoadCursor(0, IDC_CROSS));
    // The child covers 10 to 110 across and 10 to 90 down, so (200, 150) is on the parent alone.
    u::InjectMouseMove(At(parent, 200, 150));
    Pump();
    EXPECT_EQ(u::CurrentCursor(), LoadCursor(0, IDC_ARROW));
    // The windows go first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(parent);
    made_.clear();
    UnregisterClass("CrossPad", 0);
    UnregisterClass("ArrowFrame", 0);
}

TEST_F(Behaviour, ChildrenStandInCreationOrderAndNewTopLevelWindowsOnTop) {
    const HWND parent = Make(kMain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 10, 10, 300, 200);
    const HWND first = Make(kChild, WS_CHILD | WS_VISIBLE, parent, 0, 0, 50, 20, 1);
    const HWND second = Make(kChild, WS_CHILD | WS_VISIBLE, parent, 0, 30, 50, 20, 2);
    // Children made earlier stand before later ones, so the first is found by GW_CHILD. Top-level
    // windows go the other way: the newest is the first.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    const HWND later = Make(kOther, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 40, 40, 200, 150);
    EXPECT_EQ(GetWindow(parent, GW_HWNDFIRST), later);
}

TEST_F(Behaviour, FreeSystemResourcesFallAsWindowsAndObjectsAreMade) {
    const UINT user = GetFreeSystemResources(GFSR_USERRESOURCES);
    const UINT gdi = GetFreeSystemResources(GFSR_GDIRESOURCES);
    EXPECT_GT(user, 0u);
    EXPECT_LE(user, 100u);
    // The figure for the system as a whole is the scarcer of the two.
    EXPECT_EQ(GetFreeSystemResources(GFSR_SYSTEMRESOURCES), std::min(user, gdi));
    const HWND parent = Make(kMain, WS_OVERLAPPEDWINDOW, 0, 0, 0, 100, 100);
    std::vector<HBRUSH> brushes;
    // The figures are percentages, so it takes many windows and brushes for them to fall by a
    // visible step.
    for (int i = 0; i < 400; ++i) {
        Make(kChild, WS_CHILD, parent, 0, 0, 10, 10);
        brushes.push_back(CreateSolidBrush(RGB(i % 256, 0, 0)));
    }
    EXPECT_LT(GetFreeSystemResources(GFSR_USERRESOURCES), user);
    EXPECT_LT(GetFreeSystemResources(GFSR_GDIRESOURCES), gdi);
    for (HBRUSH b : brushes)
        DeleteObject(b);
    // Takes the 400 children with it, so both figures must come back to just where they began.
    DestroyWindow(parent);
    made_.clear();
    EXPECT_EQ(GetFreeSystemResources(GFSR_USERRESOURCES), user);
    EXPECT_EQ(GetFreeSystemResources(GFSR_GDIRESOURCES), gdi);
}

static LRESULT AnswersSeven(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    return msg == WM_USER ? 7 : DefWindowProc(hwnd, msg, wparam, lparam);
}

TEST_F(Behaviour, AWindowProcedureTravelsThroughThirtyTwoBitWindowWords) {
    WNDCLASS wc{};
    wc.lpfnWndProc = AnswersSeven;
    // Room for one 32-bit value in each window, at offset 0.
    wc.cbWndExtra = 4;
    wc.lpszClassName = "Sevens";
    ASSERT_TRUE(RegisterClass(&wc));
    const HWND w = CreateWindow("Sevens", "", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0, nullptr);
    made_.push_back(w);
    // Kept in the window's own 32-bit word, as a 16-bit program keeps a far pointer, and called back.
    SetWindowLong(w, 0, GetWindowLong(w, GWL_WNDPROC));
    // What GetWindowLong gives for a procedure must fit in four bytes and still be callable
    // through CallWindowProc after it was stored and read back.
    const auto kept = reinterpret_cast<WNDPROC>(GetWindowLong(w, 0));
    EXPECT_EQ(CallWindowProc(kept, w, WM_USER, 0, 0), 7);
    EXPECT_EQ(GetClassLong(w, GCL_WNDPROC), GetWindowLong(w, GWL_WNDPROC));
    // Given back as the window's procedure, it is the procedure again.
    SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProc));
    SetWindowLong(w, GWL_WNDPROC, GetWindowLong(w, 0));
    // The answer 7 proves that the kept value put AnswersSeven back in place of DefWindowProc,
    // which was set just before.
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 7);
}

namespace {

// Registered messages are 0xC000..0xFFFF; past the last one there is none (0), never a system message.
TEST(RegisteredMessages, AreSharedByNameAndNeverWrapIntoTheSystemRange) {
    const UINT first = RegisterWindowMessage("orv.first");
    EXPECT_GE(first, 0xC000);
    // Names are compared without regard to case, so this is the same message and uses up no new
    // number.
    EXPECT_EQ(RegisterWindowMessage("ORV.FIRST"), first);
    UINT last = first;
    // 0xC000 to 0xFFFF holds 0x4000 numbers and "orv.first" has one of them, so this many new
    // names must run out and the last of them get 0.
    for (int i = 0; i < 0x4000; ++i) {
        const UINT m = RegisterWindowMessage(("orv.many." + std::to_string(i)).c_str());
        // Keeps the last number that was really given out, which has to be the top of the range.
        if (m) last = m;
        EXPECT_TRUE(m == 0 || m >= 0xC000) << i;
    }
    EXPECT_EQ(last, 0xFFFF);
    EXPECT_EQ(RegisterWindowMessage("orv.one.too.many"), 0);
    // A full table still finds the names it holds.
    EXPECT_EQ(RegisterWindowMessage("orv.first"), first);
}

} // namespace

namespace {

LRESULT CALLBACK IdleMouseHook(int code, WPARAM wparam, LPARAM lparam) {
    return CallNextHookEx(0, code, wparam, lparam);
}

// A program that hooks the mouse for each drag goes through the 16-bit handles in a long session; a
// handle that comes round again must not be one still in use.
TEST(Hooks, HandlesThatComeRoundAgainSkipTheOnesInUse) {
    const HHOOK kept = SetWindowsHookEx(WH_MOUSE, IdleMouseHook, 0, 0);
    ASSERT_NE(kept, 0);
    // 0x10000 rounds are more than there are nonzero 16-bit handles, so handles given out in turn
    // must come past the kept one at least once.
    for (int i = 0; i < 0x10000; ++i) {
        const HHOOK passing = SetWindowsHookEx(WH_MOUSE, IdleMouseHook, 0, 0);
        ASSERT_NE(passing, kept) << i;
        // Each passing hook is removed at once, so its handle is free again and no more than two
        // hooks of this test exist at a time.
        UnhookWindowsHookEx(passing);
    }
    // The first hook is still there under its own handle after all the rounds.
    EXPECT_TRUE(UnhookWindowsHookEx(kept));
}

} // namespace
