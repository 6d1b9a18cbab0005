// What the serial driver's tests share: a Windows directory of their own whose WIN.INI maps COM2 to a
// scripted modem, and a window that records the notifications it gets.
#pragma once

#include "kernel/windows_directory.h"
#include "message_pump.h"
#include "modem_simulator.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace comm_test {

struct Notice {
    WPARAM id;
    WORD events;
};

inline std::vector<Notice>& Notices() {
    static std::vector<Notice> notices;
    return notices;
}

inline LRESULT NoticeSinkProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMNOTIFY) {
        Notices().push_back(Notice{wparam, LOWORD(lparam)});
        return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

inline HWND MakeNoticeSink() {
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = NoticeSinkProc;
        wc.lpszClassName = "CommNoticeSink";
        registered = RegisterClass(&wc) != 0;
    }
    return CreateWindow("CommNoticeSink", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
}

using orv::test::PumpFor;
using orv::test::PumpUntil;

class CommTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(windows_.path().string()));
        WriteProfileString("ports", "COM2", modem_.device().c_str());
        Notices().clear();
    }
    void TearDown() override {
        for (int id = 0; id < 9; ++id)
            CloseComm(id);
    }

    orv::test::TempDir windows_;
    orv::test::ModemSimulator modem_;
};

} // namespace comm_test
