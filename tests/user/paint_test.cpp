// What the frames look like on the screen: caption colours of active and inactive windows, the class
// brush erasing the client area, and a minimized window as an icon with its title on the desktop.
#include "gdi/surface.h"
#include "message_log.h"
#include "user/driver_hooks.h"

#include <gtest/gtest.h>

#include <string>

using namespace test;

namespace {

std::uint32_t ScreenPixel(int x, int y) {
    const auto view = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    return view.data[static_cast<std::size_t>(y) * static_cast<std::size_t>(view.stride_in_pixels) +
                     static_cast<std::size_t>(x)];
}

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
    EXPECT_EQ(ScreenPixel(2, 2), Px(GetSysColor(COLOR_BACKGROUND)));
    EXPECT_TRUE(IsIconic(icon));

    const std::string png = std::string(ORV_TEST_BINARY_DIR) + "/user_frames.png";
    EXPECT_TRUE(orv::gdi::WritePng(orv::user::ScreenBitmap(), png));
    DestroyWindow(icon);
    DestroyWindow(main);
    Pump();
}

} // namespace
