// Message boxes: their buttons and results, Esc, the default button, the size that follows the text
// and the windows a task-modal box disables.
#include "windows.h"

#include "user/host/input.h"
#include "user/host/inspection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Seen {
    std::vector<std::string> buttons; // the box's button labels, left to right
    RECT rect{};                      // its window rectangle
    bool other_enabled = true;        // whether the test's other window was enabled meanwhile
};

// Runs a message box; at its first idle moment looks at it and presses the keys given.
int RunBox(HWND owner, const char* text, UINT type, std::vector<UINT> keys, Seen* seen = nullptr,
           HWND other = 0) {
    bool looked = false;
    std::size_t next = 0;
    orv::user::SetIdleHook([&]() {
        const HWND box = GetActiveWindow();
        if (!looked && box) {
            looked = true;
            if (seen) {
                for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                    char cls[16] = {}, label[32] = {};
                    GetClassName(c, cls, sizeof cls);
                    GetWindowText(c, label, sizeof label);
                    if (std::string(cls) == "Button") seen->buttons.push_back(label);
                }
                GetWindowRect(box, &seen->rect);
                if (other) seen->other_enabled = IsWindowEnabled(other) != 0;
            }
        }
        if (next < keys.size()) {
            orv::user::InjectKey(keys[next], true);
            orv::user::InjectKey(keys[next], false);
            ++next;
        } else if (next == keys.size()) {
            ++next;
            // Nothing more to press: a box still up here ignored the keys; close it for the test.
            if (const HWND stuck = GetActiveWindow()) EndDialog(stuck, 0);
        }
        return 0;
    });
    const int result = MessageBox(owner, text, "Orvane Contalo", type);
    orv::user::SetIdleHook(nullptr);
    return result;
}

struct Case {
    const char* name;
    UINT type;
    std::vector<UINT> keys;
    int result;
    std::vector<std::string> buttons;
};

class MessageBoxes : public testing::TestWithParam<Case> {};

TEST_P(MessageBoxes, ButtonsAndResults) {
    const Case& c = GetParam();
    Seen seen;
    EXPECT_EQ(RunBox(0, "Text", c.type, c.keys, &seen), c.result);
    EXPECT_EQ(seen.buttons, c.buttons);
}

const std::vector<std::string> kOk = {"OK"}, kOkCancel = {"OK", "Cancel"}, kYesNo = {"&Yes", "&No"},
                               kYesNoCancel = {"&Yes", "&No", "Cancel"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxes,
    testing::Values(
        Case{"ok_enter", MB_OK, {VK_RETURN}, IDOK, kOk},
        Case{"ok_escape", MB_OK | MB_ICONINFORMATION, {VK_ESCAPE}, IDOK, kOk},
        Case{"okcancel_escape", MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL, kOkCancel},
        Case{"okcancel_tab_enter", MB_OKCANCEL, {VK_TAB, VK_RETURN}, IDCANCEL, kOkCancel},
        Case{"yesno_enter", MB_YESNO | MB_ICONQUESTION, {VK_RETURN}, IDYES, kYesNo},
        Case{"yesno_def2", MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO, kYesNo},
        Case{"yesno_mnemonic", MB_YESNO, {'N'}, IDNO, kYesNo},
        // Esc does not answer a box that has no Cancel: it stays until a button is pressed.
        Case{"yesno_escape", MB_YESNO, {VK_ESCAPE, 'Y'}, IDYES, kYesNo},
        Case{"yesnocancel_escape", MB_YESNOCANCEL | MB_ICONEXCLAMATION, {VK_ESCAPE}, IDCANCEL, kYesNoCancel},
        Case{"yesnocancel_def3",
             MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_TASKMODAL,
             {VK_SPACE},
             IDCANCEL,
             kYesNoCancel}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(MessageBox, TheBoxGrowsWithItsTextAndItsLines) {
    Seen one, wide, tall;
    RunBox(0, "Short.", MB_OK, {VK_RETURN}, &one);
    RunBox(0, "A much longer message that needs a good deal more room than the short one.", MB_OK,
           {VK_RETURN}, &wide);
    RunBox(0, "Line one\nLine two\nLine three", MB_OK, {VK_RETURN}, &tall);
    EXPECT_GT(wide.rect.right - wide.rect.left, one.rect.right - one.rect.left);
    EXPECT_GT(tall.rect.bottom - tall.rect.top, one.rect.bottom - one.rect.top);
    // Centred on the screen.
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_NEAR(one.rect.left, sw - one.rect.right, 1);
}

TEST(MessageBox, TaskModalDisablesTheOtherWindowsAndOwnerModalOnlyTheOwner) {
    const HWND owner =
        CreateWindow("static", "Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
    const HWND other = CreateWindow("static", "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 0, 200, 100,
                                    0, 0, 0, nullptr);
    Seen task, plain;
    EXPECT_EQ(RunBox(owner, "Task", MB_OK | MB_TASKMODAL, {VK_RETURN}, &task, other), IDOK);
    EXPECT_EQ(RunBox(owner, "Owner", MB_OK, {VK_RETURN}, &plain, other), IDOK);
    EXPECT_FALSE(task.other_enabled);
    EXPECT_TRUE(plain.other_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowEnabled(other));
    DestroyWindow(owner);
    DestroyWindow(other);
}

} // namespace
