/*
 * Gives tests a running library, a host window, and the means to act on windows and read the
 * screen. A global googletest environment starts the library and registers the window class before
 * the first test; each Host then creates a window of that class. The input helpers turn client
 * points into screen points, inject events and call Pump to have them handled. WM_COMMANDs that
 * reach HostProc land in g_commands, which the whole process shares, so Host empties it on
 * creation and destruction.
 */
#include "host_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gdi/surface.h"
#include "kernel/windows_directory.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

namespace test {

namespace {

std::vector<Command> g_commands;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        // lParam packs the control's handle in its low word and the notification in its high word:
        // 0x00010234 gives from 0x0234 and notification 1.
        g_commands.push_back(Command{wparam, LOWORD(lparam), HIWORD(lparam)});
        return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

// What the entry point does before WinMain: a Windows directory of the test's own, then the
// libraries' start-up routines.
class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's directory,
        // which TearDown removes whole.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("orvctls_tests_" + std::to_string(static_cast<long>(::getpid())));
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(dir.string()));
        ASSERT_TRUE(orv::RunLibraryStartups());
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = orv::ProgramInstance();
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "OrvctlsHost";
        ASSERT_NE(RegisterClass(&wc), 0);
        dir_ = dir;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

private:
    std::filesystem::path dir_;
};

// Initialising this constant registers the environment before main runs the tests; googletest
// takes ownership of the object.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

POINT ScreenPoint(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
}

} // namespace

Host::Host() {
    hwnd_ = CreateWindow("OrvctlsHost", "Host", WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN | WS_VISIBLE, 20,
                         20, 400, 300, 0, 0, orv::ProgramInstance(), nullptr);
    SetActiveWindow(hwnd_);
    Pump();
    // Commands from creating the window and from the first pump are dropped, so a test starts with
    // an empty list.
    g_commands.clear();
}

Host::~Host() {
    DestroyWindow(hwnd_);
    Pump();
    g_commands.clear();
}

std::vector<Command> Host::TakeCommands() {
    // Messages still waiting are dispatched first, so the commands they cause are in the list that
    // is taken.
    Pump();
    std::vector<Command> taken;
    taken.swap(g_commands);
    return taken;
}

void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

std::uint32_t ClientPixel(HWND hwnd, int x, int y) {
    const POINT p = ScreenPoint(hwnd, x, y);
    const auto view = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    // Off the screen there is no pixel to read; 0xFFFFFFFF cannot be mistaken for a colour, whose
    // top byte is 0.
    if (p.x < 0 || p.y < 0 || p.x >= view.width || p.y >= view.height) return 0xFFFFFFFF;
    return view.data[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(view.stride_in_pixels) +
                     static_cast<std::size_t>(p.x)];
}

// RGB(0x12, 0x34, 0x56) is the COLORREF 0x00563412 and comes out as 0x00123456.
std::uint32_t Px(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

void MouseDown(HWND hwnd, int x, int y) {
    const POINT p = ScreenPoint(hwnd, x, y);
    orv::user::InjectMouseMove(p);
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, p);
    Pump();
}

void MouseUp(HWND hwnd, int x, int y) {
    const POINT p = ScreenPoint(hwnd, x, y);
    orv::user::InjectMouseMove(p);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, p);
    Pump();
}

void Click(HWND hwnd, int x, int y, int button) {
    // Without this, a click soon after another could count as the second half of a double click.
    orv::user::ForgetLastClick();
    const POINT p = ScreenPoint(hwnd, x, y);
    orv::user::InjectMouseMove(p);
    orv::user::InjectMouseButton(button, true, p);
    orv::user::InjectMouseButton(button, false, p);
    Pump();
}

void DoubleClick(HWND hwnd, int x, int y) {
    orv::user::ForgetLastClick();
    const POINT p = ScreenPoint(hwnd, x, y);
    orv::user::InjectMouseMove(p);
    // Both press and release pairs are injected at one point before Pump handles any of them.
    for (int i = 0; i < 2; ++i) {
        orv::user::InjectMouseButton(orv::user::kLeftButton, true, p);
        orv::user::InjectMouseButton(orv::user::kLeftButton, false, p);
    }
    Pump();
}

void Key(UINT virtual_key) {
    orv::user::InjectKey(virtual_key, true);
    orv::user::InjectKey(virtual_key, false);
    Pump();
}

} // namespace test
