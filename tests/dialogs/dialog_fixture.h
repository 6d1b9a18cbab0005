// A small dialog for the dialog manager's tests, built as a compiled template in memory and
// registered as a module of its own, so that the dialog functions find it by name as they find the
// program's. Its procedure records the commands it gets.
#pragma once

#include "windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

// Dialog classes of the test's own: one with the dialog's window words, one without room for them.
inline constexpr char kDialogClass[] = "DialogTestClass";
inline constexpr char kNarrowDialogClass[] = "DialogTestNarrowClass";

inline constexpr int kPrefix = 401, kRedial = 403, kTypeGroup = 500, kTone = 404, kPulse = 405;

struct DialogRecord {
    static inline std::vector<int> commands;                 // ids of WM_COMMAND, in order
    static inline std::function<BOOL(HWND)> on_init;         // WM_INITDIALOG's answer; default TRUE
    static inline std::function<void(HWND, int)> on_command; // after recording; default: nothing
};

// The module holding the test dialogs "NAV_DIALOG" (the controls above, OK and Cancel), "EMPTY_DIALOG"
// (one button), and "CLASS_DIALOG" and "NARROW_CLASS_DIALOG" (one button, of the classes above, which
// the test registers).
HINSTANCE TestModule();
BOOL CALLBACK RecordingDlgProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam);

class DialogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A modeless NAV_DIALOG, and a loop that runs its messages through IsDialogMessage.
    HWND Open();
    void Pump();
    void Key(UINT vk);
    void KeyWith(UINT modifier, UINT vk);
    void Char(char c);
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    HWND owner_ = 0;
    HWND dialog_ = 0;
};

} // namespace test
