// What an open menu looks like on the screen: the bar and pop-up colours of Windows 3.1, the selected item
// highlighted, grayed text, the check mark and the accelerator column. The screen is written as PNG beside
// the tests (menu_open.png) for a reviewer to look at.
#include "gdi/surface.h"
#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/menus/menu_font.h"
#include "user/menus/menu_layout.h"
#include "user/menus/menu_query.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) return 0;
    return DefWindowProc(hwnd, message, wparam, lparam);
}

// A COLORREF keeps red in its low byte and the screen's pixels keep it in the third, so the outer
// bytes swap: RGB(0, 0, 128) is 0x800000 as a COLORREF and 0x000080 here. The top byte stays zero,
// which the equality tests on screen pixels rely on.
std::uint32_t Pixel(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
std::uint32_t SysPixel(int index) {
    return Pixel(GetSysColor(index));
}

// The view is fetched when the object is made, so a Screen is made inside a step, while the menu
// is open.
struct Screen {
    orv::gdi::PixelView view = orv::gdi::BitmapPixels(orv::user::ScreenBitmap());
    // The stride counts pixels, not bytes, and nothing checks the range: x and y must lie on the
    // screen.
    std::uint32_t at(int x, int y) const { return view.data[y * view.stride_in_pixels + x]; }
    // How many pixels of the rectangle have the colour.
    int count(const RECT& r, std::uint32_t colour) const {
        // Right and bottom are exclusive, as in any RECT; an empty rectangle counts 0.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += at(x, y) == colour;
        return n;
    }
    // The rightmost column in the rectangle with a pixel not of the background.
    int rightmost_ink(const RECT& r, std::uint32_t background) const {
        // Columns are tried from the right, so the first hit is the answer.
        for (int x = r.right - 1; x >= r.left; --x)
            for (int y = r.top; y < r.bottom; ++y)
                if (at(x, y) != background) return x;
        return -1;
    }
};

void Key(UINT vk) {
    orv::user::InjectKey(vk, true);
    orv::user::InjectKey(vk, false);
}

// Alt stays down around the whole key stroke, so the key arrives as an Alt combination and not as
// a letter after Alt.
void AltKey(UINT vk) {
    orv::user::InjectKey(VK_MENU, true);
    Key(vk);
    orv::user::InjectKey(VK_MENU, false);
}

void Play(std::vector<std::function<void()>> steps) {
    std::size_t next = 0;
    bool finished = false;
    // The menu's own loop reaches this hook too, so steps go on running while DispatchMessage
    // below has not yet returned. It captures locals by reference and must be removed before Play
    // returns.
    orv::user::SetIdleHook([&] {
        if (next < steps.size())
            steps[next++]();
        else if (orv::menu::IsMenuActive())
            Key(VK_ESCAPE);
        else
            finished = true;
        return 0;
    });
    MSG msg;
    // Once finished is set, the second condition still drains the queue, so messages posted by the
    // last step are dispatched.
    while (!finished || PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) {
        if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    orv::user::SetIdleHook(nullptr);
}

TEST(MenuPaint, AnOpenMenuLooksAsInWindows31) {
    WNDCLASS wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A class background may be a system colour index plus one in place of a brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "MenuPaintTest";
    ASSERT_TRUE(RegisterClass(&wc));

    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 110, "&New");
    AppendMenu(file, MF_STRING, 101, "&Open...");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, 8, "&Print All");
    AppendMenu(file, MF_STRING | MF_CHECKED, 250, "&Alphabet Box");
    AppendMenu(file, MF_STRING, 10, "Find &by Name...\tF5");
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, CreatePopupMenu(), "&Entry");
    const HWND window = CreateWindow("MenuPaintTest", "Orvane Contalo", WS_OVERLAPPEDWINDOW, 60, 50, 420, 260,
                                     0, bar, 0, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    // Set at the end of the last step; without it the test would pass even if that step never ran.
    bool checked = false;
    // Alt+F opens File with New selected and Down moves to Open, so Open is the highlighted item
    // below and New a plain one.
    Play({[] { AltKey('F'); }, [] { Key(VK_DOWN); },
          [&] {
              // The picture is written before the checks, so it is there to look at when one
              // fails.
              const std::string png = std::string(ORV_TEST_BINARY_DIR) + "/menu_open.png";
              EXPECT_TRUE(orv::gdi::WritePng(orv::user::ScreenBitmap(), png)) << png;
              const Screen screen;
              const std::uint32_t menu = SysPixel(COLOR_MENU), highlight = SysPixel(COLOR_HIGHLIGHT);
              const std::uint32_t frame = SysPixel(COLOR_WINDOWFRAME), gray = SysPixel(COLOR_GRAYTEXT);
              const std::uint32_t text = SysPixel(COLOR_MENUTEXT);

              const RECT title = orv::menu::BarItemRect(window, "File").value();
              EXPECT_EQ(screen.at(title.left + 1, title.top + 1), highlight) << "the open menu's title";
              const RECT entry = orv::menu::BarItemRect(window, "Entry").value();
              EXPECT_EQ(screen.at(entry.left + 1, entry.top + 1), menu);
              // The bottom is exclusive, so this samples the first row below the item.
              EXPECT_EQ(screen.at(entry.left + 1, entry.bottom), frame) << "the line under the bar";

              const RECT open = orv::menu::OpenPopupItemRect("Open...").value();
              const RECT fresh = orv::menu::OpenPopupItemRect("New").value();
              EXPECT_EQ(screen.at(open.left + 1, open.top + 1), highlight) << "the selected item";
              EXPECT_EQ(screen.at(fresh.left + 1, fresh.top + 1), menu);
              EXPECT_EQ(screen.at(fresh.left - 1, fresh.top + 1), frame) << "the pop-up's frame";

              const RECT grayed = orv::menu::OpenPopupItemRect("Print All").value();
              EXPECT_GT(screen.count(grayed, gray), 0) << "grayed text";
              EXPECT_EQ(screen.count(grayed, text), 0) << "no black in a grayed item";

              // The check mark lies in a strip of this width at the item's left. The same strip of
              // New, which is neither checked nor selected, must hold no text colour.
              const int check_width = orv::menu::MenuFont::Get().metrics().popup_check_width;
              RECT check = orv::menu::OpenPopupItemRect("Alphabet Box").value();
              check.right = check.left + check_width;
              RECT no_check = fresh;
              no_check.right = no_check.left + check_width;
              EXPECT_GT(screen.count(check, text), 3) << "the check mark";
              EXPECT_EQ(screen.count(no_check, text), 0);

              // The accelerator ends at the right of its column, a margin from the frame.
              const RECT find = orv::menu::OpenPopupItemRect("Find by Name...").value();
              const int margin = orv::menu::MenuFont::Get().metrics().popup_right_margin;
              // The item is not selected, so its background is the menu colour. With a right edge
              // of 200 and a margin of 10, the last inked column must lie from 187 to 190.
              const int ink = screen.rightmost_ink(find, menu);
              EXPECT_LE(ink, find.right - margin);
              EXPECT_GE(ink, find.right - margin - 3);
              checked = true;
          }});
    EXPECT_TRUE(checked);
    DestroyWindow(window);
}

} // namespace
