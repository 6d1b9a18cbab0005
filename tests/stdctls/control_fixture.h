// A top-level window that hosts the controls under test and records what they tell it: the
// notifications of WM_COMMAND and the owner-draw requests, answering WM_MEASUREITEM with a height the
// test chooses. Input goes in as the keyboard and mouse make it.
#pragma once

#include "windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

struct Notification {
    int id;
    HWND control;
    UINT code;
    bool operator==(const Notification&) const = default;
};

struct DrawRequest {
    UINT type;
    UINT id;
    int item; // itemID as a signed number: -1 for the focus of an empty list
    UINT action;
    UINT state;
    RECT rect;
    DWORD data;
};

// What the host window heard, kept for the test to look at.
struct Recorded {
    static inline std::vector<Notification> notes;
    static inline std::vector<DrawRequest> draws;
    static inline std::vector<int> scroll_positions; // the position each WM_VSCROLL/WM_HSCROLL carried
    static inline int measure_height = 0;            // 0: leave WM_MEASUREITEM's default
    static inline int measured = 0;                  // WM_MEASUREITEM requests heard
    static inline std::vector<DWORD> deleted;        // the item data of each WM_DELETEITEM, in order
};

class ControlTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Make(LPCSTR cls, LPCSTR text, DWORD style, int x, int y, int w, int h, int id);
    static void Pump();
    static void Key(UINT vk);
    static void KeyWith(UINT modifier, UINT vk);
    static void Type(const std::string& text);
    static void Click(HWND hwnd, int x, int y, bool double_click = false);
    static std::string Text(HWND hwnd);
    std::vector<UINT> Codes(HWND control) const; // the notification codes a control sent, in order

    HWND parent_ = 0;
    std::vector<Notification>& notes_ = Recorded::notes;
    std::vector<DrawRequest>& draws_ = Recorded::draws;
};

} // namespace test
