// The message bar: its synchronous repaint on every SetWindowText, the text drawn literally and
// wrapped, the sunken frame, the one font all bars share, and its own balloon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host_window.h"

namespace {

using test::ClientPixel;
using test::Host;
using test::Px;

// Counts the WM_PAINT messages that pass through CountingProc. It changes only while that
// procedure is installed on a bar.
int g_paints = 0;
// The procedure that SetWindowLong replaced. CountingProc hands every message to it, so it must be
// set before the bar gets its next message.
WNDPROC g_bar_proc = nullptr;

// Counts a paint and then lets the bar's own procedure do it, so the bar behaves as it would
// without the counter.
LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) ++g_paints;
    return CallWindowProc(g_bar_proc, hwnd, message, wparam, lparam);
}

// Collects the client area row by row in client coordinates. Two bars of equal size at different
// places in the host therefore compare equal when they look the same.
std::vector<std::uint32_t> ClientPixels(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            pixels.push_back(ClientPixel(hwnd, x, y));
    return pixels;
}

// The columns and rows where the text left black pixels, inside the frame.
struct Ink {
    int right = -1; // last column with ink, -1 when none
    std::vector<int> rows;
};
Ink InkOf(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    Ink ink;
    // The margins step over the frame lines that SunkenFrameLines pins down. In a client area 300
    // x 24 the scan covers columns 8 to 291 and rows 3 to 20, between the lines at columns 7 and
    // 292 and rows 2 and 21.
    for (int y = 3; y < r.bottom - 3; ++y) {
        bool row = false;
        for (int x = 8; x < r.right - 8; ++x)
            if (ClientPixel(hwnd, x, y) == 0) {
                row = true;
                ink.right = std::max(ink.right, x);
            }
        // Rows go in once each from the top down, so front() is the highest row with ink and
        // back() the lowest.
        if (row) ink.rows.push_back(y);
    }
    return ink;
}

TEST(MessageBar, EverySetTextRepaintsAtOnceEvenTheSameText) {
    Host host;
    const HWND bar = MsgBarCreate(0, 260, 400, 20, nullptr, host.hwnd(), 33);
    ASSERT_NE(bar, 0);
    EXPECT_EQ(GetDlgCtrlID(bar), 33);
    test::Pump();
    // The counter goes in after the pump, so the paint that follows creation is not counted.
    g_bar_proc =
        reinterpret_cast<WNDPROC>(SetWindowLong(bar, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
    EXPECT_TRUE(InkOf(bar).rows.empty()) << "no text, no ink";

    g_paints = 0;
    SetWindowText(bar, "File saved");
    // No message is pumped between the call and this check, so the count can reach 1 only if
    // SetWindowText itself caused the paint.
    EXPECT_EQ(g_paints, 1) << "painted inside SetWindowText";
    EXPECT_FALSE(InkOf(bar).rows.empty()) << "the text shows before the program waits for input";
    SetWindowText(bar, "File saved");
    EXPECT_EQ(g_paints, 2);
    SetWindowText(bar, "");
    EXPECT_EQ(g_paints, 3);
    EXPECT_TRUE(InkOf(bar).rows.empty()) << "an empty text paints only the ground and the frame";
    SetWindowLong(bar, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_bar_proc));
}

TEST(MessageBar, AmpersandIsShownAndLongTextsWrap) {
    Host host;
    const HWND bar = MsgBarCreate(0, 0, 160, 60, "AB", host.hwnd(), 33);
    test::Pump();
    const int plain = InkOf(bar).right;
    SetWindowText(bar, "A&B");
    const int with_ampersand = InkOf(bar).right;
    // Were the & taken as a prefix, "A&B" would end at about the same column as "AB". The margin
    // of 4 pixels rules out a small drift.
    EXPECT_GT(with_ampersand, plain + 4) << "the & takes room of its own instead of underlining B";

    SetWindowText(bar, "Dial phone#");
    const Ink one_line = InkOf(bar);
    SetWindowText(bar, "Dial the number of the selected card through the modem");
    const Ink wrapped = InkOf(bar);
    ASSERT_FALSE(one_line.rows.empty());
    EXPECT_GT(wrapped.rows.back(), one_line.rows.back() + 8) << "a second line below the first";
    // Both texts begin with "Dial", so their tallest letters give the same top row if the first
    // line stays in place. Text centred vertically as a block would move up on wrapping.
    EXPECT_EQ(wrapped.rows.front(), one_line.rows.front()) << "the text starts where one line does";
}

TEST(MessageBar, SunkenFrameLines) {
    Host host;
    constexpr int kW = 300, kH = 24; // the client area; the border takes a pixel more around it
    const HWND bar = MsgBarCreate(10, 10, kW + 2, kH + 2, nullptr, host.hwnd(), 33);
    test::Pump();
    const std::uint32_t face = Px(GetSysColor(COLOR_BTNFACE));
    const std::uint32_t shadow = Px(GetSysColor(COLOR_BTNSHADOW));
    const std::uint32_t light = Px(GetSysColor(COLOR_BTNHIGHLIGHT));
    struct Point {
        int x, y;
        std::uint32_t want;
    };
    // Each line is probed together with its neighbours, which must be face colour; this proves it
    // is one pixel thick and ends where it should. With kW 300 and kH 24 the right line is column
    // 292, which is still face at row 3 and light at row 4.
    const Point points[] = {
        {6, 10, face},       {7, 10, shadow},         {8, 10, face},     // the left line
        {7, 2, shadow},      {7, kH - 3, shadow},     {7, 1, face},      // its ends
        {100, 2, shadow},    {kW - 9, 2, shadow},     {kW - 8, 2, face}, // the top line, end left out
        {100, 1, face},      {100, 3, face},          {kW - 8, 3, face},
        {kW - 8, 4, light},  {kW - 8, 12, light}, // the right line starts lower
        {kW - 7, 12, face},  {kW - 8, kH - 3, light}, {100, kH - 3, light},
        {9, kH - 3, light},  {8, kH - 3, face}, // the bottom line, end left out
        {100, kH - 2, face}, {100, kH - 4, face},
    };
    // EXPECT rather than ASSERT lets one run report every point that differs.
    for (const Point& p : points)
        EXPECT_EQ(ClientPixel(bar, p.x, p.y), p.want) << "at " << p.x << "," << p.y;
}

TEST(MessageBar, BarsShareOneFontThatOutlivesAllButTheLastBar) {
    Host host;
    const HWND first = MsgBarCreate(0, 0, 400, 20, "Set printing options", host.hwnd(), 33);
    const HWND second = MsgBarCreate(0, 40, 400, 20, "Set printing options", host.hwnd(), 34);
    test::Pump();
    const std::vector<std::uint32_t> look = ClientPixels(second);
    EXPECT_EQ(ClientPixels(first), look);

    DestroyWindow(first);
    // Setting the text forces a fresh paint. Without it the comparison would only read the pixels
    // drawn while the first bar still existed.
    SetWindowText(second, "Set printing options");
    EXPECT_EQ(ClientPixels(second), look) << "the remaining bar still draws in the shared font";

    DestroyWindow(second);
    // No bar is left at this point, so this one cannot borrow a font from another. It has the size
    // and text of the earlier bars, which keeps the pixels comparable.
    const HWND third = MsgBarCreate(0, 80, 400, 20, "Set printing options", host.hwnd(), 35);
    test::Pump();
    EXPECT_EQ(ClientPixels(third), look) << "the font is made again for a new first bar";
}

TEST(MessageBar, RightClickExplainsTheBar) {
    Host host;
    const HWND bar = MsgBarCreate(0, 240, 400, 20, "Ready", host.hwnd(), 33);
    test::Pump();
    test::Click(bar, 50, 10, 1);
    const HWND balloon = FindWindow("BaloonHelpClass", nullptr);
    ASSERT_NE(balloon, 0);
    char text[100];
    GetWindowText(balloon, text, sizeof text);
    EXPECT_STREQ(text, "Message bar displays messages and status information.");
    RECT r;
    GetWindowRect(balloon, &r);
    // The balloon is expected at the column of the click but at the bar's top edge, so y is 0 here
    // although the click was at y 10.
    POINT at{50, 0};
    ClientToScreen(bar, &at);
    EXPECT_EQ(r.left, at.x);
    EXPECT_EQ(r.top, at.y);
    // The sum is 202 and serves only as an upper limit; the width itself is not fixed here.
    EXPECT_LE(r.right - r.left, 200 - 40 + 2 + 40);
    // FindWindow above searches by class alone, so a balloon left open could be taken for the one
    // another test expects.
    DestroyWindow(balloon);
}

} // namespace
