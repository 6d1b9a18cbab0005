// The balloon: the completed sentence, its size from the text, its ground, and each way it closes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host_window.h"

namespace {

using test::Host;

std::string TextOf(HWND hwnd) {
    // Roomier than the longest expected text, 249 characters and the terminator, so a balloon that
    // failed to cut its text shows up as a mismatch.
    char text[300];
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

SIZE WindowSize(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// The balloon's type, measured apart from the balloon.
struct Type {
    Type() {
        dc = GetDC(0);
        // A negative height asks for the character height without internal leading. The face,
        // weight and height have to match the balloon's own font, or the widths expected below are
        // wrong.
        font = CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
        old = SelectObject(dc, font);
        GetTextMetrics(dc, &tm);
    }
    ~Type() {
        // The font must be out of the DC before it is deleted, and the DC is released last because
        // the first step still needs it.
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(0, dc);
    }
    int Width(const char* text) const {
        // The extent comes back packed in one value, with the width in the low word and the height
        // in the high word.
        return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
    }
    HDC dc;
    HFONT font;
    HGDIOBJ old;
    TEXTMETRIC tm{};
};

TEST(Balloon, TheTextBecomesASentence) {
    Host host;
    const std::string long_text(300, 'x');
    const struct {
        std::string given, shown;
    } cases[] = {
        {"Sorry, no help is available for this one.", "Sorry, no help is available for this one."},
        {"Push Close button to close the window", "Push Close button to close the window."},
        {"", "."},
        {std::string(248, 'w'), std::string(248, 'w') + "."},
        // Longer than the library's buffer takes: cut so that the full stop still fits.
        {long_text, std::string(248, 'x') + "."},
    };
    for (const auto& c : cases) {
        const HWND balloon = BaloonHelp(host.hwnd(), c.given.c_str(), 10, 10, 200);
        ASSERT_NE(balloon, 0);
        EXPECT_EQ(TextOf(balloon), c.shown);
        // The window word at offset 0 holds the closing flag.
        EXPECT_EQ(GetWindowWord(balloon, 0), 0) << "closing flag clear after creation";
        DestroyWindow(balloon);
    }
    test::Pump();
}

TEST(Balloon, SizeFollowsTheText) {
    Host host;
    const Type type;
    const int border = GetSystemMetrics(SM_CXBORDER);

    const HWND word = BaloonHelp(host.hwnd(), "Close", 30, 40, 200);
    RECT r;
    GetWindowRect(word, &r);
    // The balloon takes its point in the parent's client coordinates while GetWindowRect reports
    // screen coordinates, so the point is converted before comparing.
    POINT at{30, 40};
    ClientToScreen(host.hwnd(), &at);
    EXPECT_EQ(r.left, at.x) << "top left corner at the point";
    EXPECT_EQ(r.top, at.y);
    // The full stop is measured too, since the balloon adds it before sizing itself. The 40 is the
    // fixed room beside the text, and the border counts once for each side.
    EXPECT_EQ(WindowSize(word).cx, 40 + type.Width("Close.") + 2 * border);
    EXPECT_EQ(WindowSize(word).cy, 35) << "at least the figure's room";
    DestroyWindow(word);

    // Near the screen's corner it stays where it was put, partly off the screen.
    POINT corner{GetSystemMetrics(SM_CXSCREEN) - 20, GetSystemMetrics(SM_CYSCREEN) - 10};
    // Converted the other way round here: the corner is chosen on the screen, but the balloon
    // wants client coordinates.
    ScreenToClient(host.hwnd(), &corner);
    const HWND off = BaloonHelp(host.hwnd(), "Close", corner.x, corner.y, 200);
    GetWindowRect(off, &r);
    EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - 20);
    EXPECT_EQ(r.top, GetSystemMetrics(SM_CYSCREEN) - 10);
    DestroyWindow(off);

    // An empty text still gets its full stop, so the narrowest balloon is one "." wide plus the
    // fixed parts.
    const HWND dot = BaloonHelp(host.hwnd(), "", 30, 40, 200);
    EXPECT_EQ(WindowSize(dot).cx, 40 + type.Width(".") + 2 * border);
    DestroyWindow(dot);

    const char* long_text =
        "Shows the notes of the selected card in a window of their own that follows the selection";
    for (int width : {200, 320}) {
        const HWND balloon = BaloonHelp(host.hwnd(), long_text, 30, 40, width);
        const SIZE size = WindowSize(balloon);
        // At width 200 the text may use 160; with the 40 beside it that makes 200, and the borders
        // come on top.
        EXPECT_LE(size.cx, width + 2 * border) << "wraps inside width - 40, never wider";
        EXPECT_GT(size.cx, width - 80);
        // The division rounds down, so multiplying back in the next check fails unless the height
        // is a whole number of lines plus 6 and the borders. With a border of 1 and 16 pixel
        // lines, a height of 72 gives 4 lines and 64 + 2 + 6 is 72 again.
        const int lines = (size.cy - 2 * border - 6) / type.tm.tmHeight;
        EXPECT_EQ(size.cy, lines * type.tm.tmHeight + 2 * border + 6);
        EXPECT_GE(lines, width == 200 ? 4 : 2);
        DestroyWindow(balloon);
    }
    test::Pump();
}

TEST(Balloon, CheckeredGroundFrameAndRedText) {
    Host host;
    const HWND balloon = BaloonHelp(host.hwnd(), "Help", 100, 100, 200);
    test::Pump();
    const SIZE size = WindowSize(balloon);
    EXPECT_EQ(test::ClientPixel(balloon, 0, 20), 0u) << "black frame";
    EXPECT_EQ(test::ClientPixel(balloon, size.cx - 1, 20), 0u);
    EXPECT_EQ(test::ClientPixel(balloon, 20, size.cy - 1), 0u);
    // Two neighbours in one row must be one yellow and one white pixel. Either order passes, so
    // the test does not depend on where the pattern starts.
    const std::uint32_t a = test::ClientPixel(balloon, size.cx - 3, size.cy - 3);
    const std::uint32_t b = test::ClientPixel(balloon, size.cx - 4, size.cy - 3);
    EXPECT_TRUE((a == 0xFFFF00 && b == 0xFFFFFF) || (a == 0xFFFFFF && b == 0xFFFF00))
        << std::hex << a << " " << b;
    // One pure red pixel is enough. The scan starts at column 35 so that red further left does not
    // count as text.
    bool red = false;
    for (int y = 3; y < size.cy - 3; ++y)
        for (int x = 35; x < size.cx - 5; ++x)
            red = red || test::ClientPixel(balloon, x, y) == 0xFF0000;
    EXPECT_TRUE(red) << "the text in red";
    DestroyWindow(balloon);
}

enum class Way { LeftClick, RightClick, Esc, Enter, Space, OtherWindow, SecondBalloon };

TEST(Balloon, EveryWayOfClosing) {
    const struct {
        Way way;
        const char* name;
    } cases[] = {
        {Way::LeftClick, "click"},
        {Way::RightClick, "right click"},
        {Way::Esc, "Esc"},
        {Way::Enter, "Enter"},
        {Way::Space, "Space"},
        {Way::OtherWindow, "activating another window"},
        {Way::SecondBalloon, "a second balloon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each way, so that focus and activation start the same every time.
        Host host;
        const HWND balloon = BaloonHelp(host.hwnd(), "Closes itself", 50, 50, 200);
        test::Pump();
        // The key cases depend on both checks: without the focus on the balloon, the keys below
        // would go to another window.
        ASSERT_EQ(GetActiveWindow(), balloon) << "opens active";
        ASSERT_EQ(GetFocus(), balloon) << "and takes the keyboard";
        // Rules out a balloon that closes on just any key, which would make the Esc, Enter and
        // Space cases meaningless.
        test::Key('A');
        ASSERT_TRUE(IsWindow(balloon)) << "other keys leave it";
        // Stays 0 except in the second balloon case, which is how the end of the loop knows
        // whether there is one to check and destroy.
        HWND second = 0;
        switch (c.way) {
        case Way::LeftClick: test::Click(balloon, 10, 10, 0); break;
        case Way::RightClick: test::Click(balloon, 10, 10, 1); break;
        case Way::Esc: test::Key(VK_ESCAPE); break;
        case Way::Enter: test::Key(VK_RETURN); break;
        case Way::Space: test::Key(VK_SPACE); break;
        // The balloon starts at 50 and is at most 200 plus its borders wide, so column 300 lies
        // clear of it.
        case Way::OtherWindow: test::Click(host.hwnd(), 300, 200, 0); break;
        case Way::SecondBalloon: second = BaloonHelp(host.hwnd(), "The second", 200, 50, 200); break;
        }
        // Checked only after pumping, so a balloon that closes through a posted message counts as
        // closed too.
        test::Pump();
        EXPECT_FALSE(IsWindow(balloon));
        if (second) {
            EXPECT_TRUE(IsWindow(second)) << "the second stays";
            DestroyWindow(second);
        }
    }
}

} // namespace
