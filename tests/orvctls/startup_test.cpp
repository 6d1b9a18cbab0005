// The library's start-up when one of its class names is taken: the load fails, and with it the
// program's start, with a line saying why; the classes before the failing one were registered, the ones
// after it were not tried.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend/entry/entry.h"
#include "orvctls.h"

namespace {

bool g_win_main_ran = false;

int PASCAL TestWinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    g_win_main_ran = true;
    return 0;
}

LRESULT CALLBACK Squatter(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProc(hwnd, message, wparam, lparam);
}

TEST(Startup, ATakenClassNameStopsTheProgram) {
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = Squatter;
    wc.hInstance = orv::ProgramInstance();
    wc.lpszClassName = "MsgBarClass";
    ASSERT_NE(RegisterClass(&wc), 0);

    const auto dir = std::filesystem::temp_directory_path() / "orvctls_startup_test";
    std::string config = dir.string();
    char arg0[] = "orvcards", arg1[] = "--headless", arg2[] = "--config";
    char* argv[] = {arg0, arg1, arg2, config.data(), nullptr};
    testing::internal::CaptureStderr();
    const int status = orv::PlatformMain(4, argv, TestWinMain);
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);

    EXPECT_EQ(status, 1);
    EXPECT_FALSE(g_win_main_ran);
    EXPECT_NE(said.find("\"MsgBarClass\""), std::string::npos) << said;
    WNDCLASS info{};
    EXPECT_TRUE(GetClassInfo(0, "GPBClass", &info)) << "registered before the failing one";
    EXPECT_EQ(info.hInstance, GetModuleHandle("ORVCTLS"));
    EXPECT_EQ(info.cbWndExtra, 6);
    EXPECT_FALSE(GetClassInfo(0, "BaloonHelpClass", &info)) << "not tried after it";
}

} // namespace
