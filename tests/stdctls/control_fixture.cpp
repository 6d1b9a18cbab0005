/*
 * Hosts the controls under test in a visible top-level window and keeps what that window is told
 * in the static members of Recorded. SetUp registers the window class once, empties the record and
 * creates the parent; Make then adds child controls to it. The input helpers inject keys,
 * characters or mouse events and pump the queue before they return, so a test can read the record
 * straight after the call. The record outlives a single test, so only the clearing in SetUp keeps
 * one test's notes out of the next.
 */
#include "control_fixture.h"

#include "user/host/input.h"

namespace test {

namespace {

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_COMMAND:
        // The id is wparam, and lparam packs the control's handle in its low word and the code in
        // its high word.
        Recorded::notes.push_back(
            {static_cast<int>(wparam), static_cast<HWND>(LOWORD(lparam)), HIWORD(lparam)});
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // A scroll bar control's request, kept as a notification of id -msg: code, and the bar.
        Recorded::notes.push_back(
            {-static_cast<int>(msg), static_cast<HWND>(HIWORD(lparam)), static_cast<UINT>(wparam)});
        // The position is a signed word: 0xFFFE is recorded as -2, not as 65534.
        Recorded::scroll_positions.push_back(static_cast<std::int16_t>(LOWORD(lparam)));
        return 0;
    case WM_DRAWITEM: {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
        Recorded::draws.push_back({d->CtlType, d->CtlID, static_cast<std::int16_t>(d->itemID), d->itemAction,
                                   d->itemState, d->rcItem, d->itemData});
        return TRUE;
    }
    case WM_MEASUREITEM: {
        ++Recorded::measured;
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
        if (Recorded::measure_height) m->itemHeight = static_cast<UINT>(Recorded::measure_height);
        return TRUE;
    }
    case WM_DELETEITEM:
        Recorded::deleted.push_back(reinterpret_cast<const DELETEITEMSTRUCT*>(lparam)->itemData);
        return TRUE;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

} // namespace

void ControlTest::SetUp() {
    static bool registered = false;
    // The class outlives each test's window, so it is registered once per process. The flag is set
    // after the assertion, so a failed registration is tried again by the next test.
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = RecorderProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "ControlTestParent";
        wc.style = CS_DBLCLKS;
        ASSERT_NE(RegisterClass(&wc), 0);
        registered = true;
    }
    Recorded::notes.clear();
    Recorded::scroll_positions.clear();
    Recorded::draws.clear();
    Recorded::measure_height = 0;
    Recorded::measured = 0;
    Recorded::deleted.clear();
    parent_ = CreateWindow("ControlTestParent", "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500,
                           400, 0, 0, 0, nullptr);
    ASSERT_NE(parent_, 0);
    SetActiveWindow(parent_);
    Pump();
}

void ControlTest::TearDown() {
    if (IsWindow(parent_)) DestroyWindow(parent_);
    Pump();
}

HWND ControlTest::Make(LPCSTR cls, LPCSTR text, DWORD style, int x, int y, int w, int h, int id) {
    // For a child window the menu argument carries the control id, cut here to a word.
    const HWND hwnd = CreateWindow(cls, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h, parent_,
                                   static_cast<HMENU>(static_cast<WORD>(id)), 0, nullptr);
    EXPECT_NE(hwnd, 0) << cls;
    // Siblings stand in the order they were made, as a dialog's controls do.
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
    return hwnd;
}

void ControlTest::Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) break;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

void ControlTest::Key(UINT vk) {
    orv::user::InjectKey(vk, true);
    orv::user::InjectKey(vk, false);
    Pump();
}

void ControlTest::KeyWith(UINT modifier, UINT vk) {
    // The modifier goes down first and up last, so that both the press and the release of vk
    // happen while it is held.
    orv::user::InjectKey(modifier, true);
    orv::user::InjectKey(vk, true);
    orv::user::InjectKey(vk, false);
    orv::user::InjectKey(modifier, false);
    Pump();
}

void ControlTest::Type(const std::string& text) {
    // Going through BYTE keeps characters above 127 from being sign-extended.
    for (char c : text)
        orv::user::InjectChar(static_cast<BYTE>(c));
    Pump();
}

void ControlTest::Click(HWND hwnd, int x, int y, bool double_click) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    orv::user::ForgetLastClick();
    orv::user::InjectMouseMove(p);
    for (int i = 0; i < (double_click ? 2 : 1); ++i) {
        orv::user::InjectMouseButton(orv::user::kLeftButton, true, p);
        orv::user::InjectMouseButton(orv::user::kLeftButton, false, p);
    }
    Pump();
}

std::string ControlTest::Text(HWND hwnd) {
    char buf[512] = {};
    // At most 511 characters and the zero fit, so a longer text comes back cut.
    GetWindowText(hwnd, buf, sizeof buf);
    return buf;
}

std::vector<UINT> ControlTest::Codes(HWND control) const {
    std::vector<UINT> out;
    // Scroll requests share this vector, so a scroll bar's codes are found here too.
    for (const Notification& n : notes_)
        if (n.control == control) out.push_back(n.code);
    return out;
}

} // namespace test
