// The button bar and the display choices inside the test, where their pixels and the program's state
// can be read: each button's picture and focus frame, the Delete button's two pictures, Enter clicking
// on its release, drops that run a command or none, the display flags drawn, and the chosen font
// reaching every window that shows cards.
#include "program_fixture.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "editing/notes_window.h"
#include "shell/program.h"
#include "shell/settings.h"
#include "user/host/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using inprocess::RunScript;

// ---- Reading a button's face ----

// The button's inner button, which draws the face.
HWND FaceOf(HWND button) {
    return GetDlgItem(button, 1);
}

// How many pixels of the face differ from the picture, inside the raised edges (two pixels of
// highlight along the left and top, four of shadow along the right and bottom) and the focus frame.
int PictureMismatches(HWND button, const char* picture) {
    const HBITMAP bitmap = LoadBitmap(g_instance, picture);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    const HDC memory = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    int mismatches = 0;
    for (int y = 2; y < info.bmHeight - 4; ++y)
        for (int x = 2; x < info.bmWidth - 4; ++x)
            if (test::ClientPixel(FaceOf(button), x, y) != test::Px(GetPixel(memory, x, y))) ++mismatches;
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return info.bmWidth > 0 ? mismatches : -1;
}

// Whether the face has the black frame of the focus along its four sides.
bool Framed(HWND button) {
    RECT r;
    GetClientRect(button, &r);
    const std::uint32_t black = test::Px(RGB(0, 0, 0));
    const HWND face = FaceOf(button);
    for (int x = 0; x <= r.right - 3; ++x)
        if (test::ClientPixel(face, x, 0) != black || test::ClientPixel(face, x, r.bottom - 3) != black)
            return false;
    for (int y = 0; y <= r.bottom - 3; ++y)
        if (test::ClientPixel(face, 0, y) != black || test::ClientPixel(face, r.right - 3, y) != black)
            return false;
    return true;
}

std::string TextOf(HWND window) {
    char text[64];
    GetWindowText(window, text, sizeof text);
    return text;
}

class Bar : public inprocess::ProgramTest {};

TEST_F(Bar, EachButtonShowsItsPictureAndTheFocusedOneItsFrame) {
    Start("Ann\n1\n\n\n");
    for (int focused = 0; focused < 2; ++focused) {
        for (int i = 0; i < kButtonSlots; ++i) {
            const HWND button = g_bar.buttons[i];
            ASSERT_NE(button, 0) << i;
            const ButtonAction* action = FindButtonAction(g_bar.slots[i]);
            EXPECT_EQ(PictureMismatches(button, action->picture), 0) << action->name;
            EXPECT_EQ(Framed(button), i == focused)
                << action->name << " with button " << focused << " focused";
        }
        test::Key(VK_TAB);
    }
}

TEST_F(Bar, TheDeleteButtonShowsTheFullBinFromADeleteUntilTheSave) {
    Start("Ann\n1\n\n\nBob\n2\n\n\nCy\n3\n\n\n");
    const auto remove_first = [] {
        SendMessage(g_card_list_box, LB_SETCURSEL, 0, 0);
        PostMessage(g_windows.main, WM_COMMAND, kCmdDelete, 0);
        RunScript("key Y\n");
    };
    struct Step {
        const char* what;
        std::function<void()> action;
        const char* picture;
    };
    const Step steps[] = {
        {"at the start", [] {}, "DELETE1_BITMAP"},
        {"after a delete", remove_first, "DELETE2_BITMAP"},
        {"after the save", [] { SendMessage(g_windows.main, WM_COMMAND, kCmdSave, 0); }, "DELETE1_BITMAP"},
        {"after another delete", remove_first, "DELETE2_BITMAP"},
        // The bar built anew, unchanged: the new Delete button begins with the empty bin.
        {"after the bar is configured",
         [] {
             PostMessage(g_windows.main, WM_COMMAND, kCmdButtonConfiguration, 0);
             RunScript("key Enter\n");
         },
         "DELETE1_BITMAP"},
    };
    for (const Step& step : steps) {
        step.action();
        test::Pump();
        const HWND button = GetDlgItem(g_windows.main, kCmdDelete);
        ASSERT_NE(button, 0) << step.what;
        EXPECT_EQ(TextOf(button), step.picture) << step.what;
        EXPECT_EQ(PictureMismatches(button, step.picture), 0) << step.what;
    }
    EXPECT_EQ(SendMessage(g_card_list_box, LB_GETCOUNT, 0, 0), 1);
}

TEST_F(Bar, EnterClicksAFocusedButtonWhenItIsReleased) {
    Start("Ann\n1\n\n\n");
    test::Key(VK_TAB); // to Edit, which wants a selected card
    const HWND edit = g_bar.buttons[1];
    ASSERT_EQ(GetFocus(), FaceOf(edit));
    orv::user::InjectKey(VK_RETURN, true);
    test::Pump();
    // Down and sunken, as with Space, but not clicked yet: no box has disabled the main window.
    EXPECT_TRUE(SendMessage(FaceOf(edit), BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(IsWindowEnabled(g_windows.main));
    orv::user::InjectKey(VK_RETURN, false);
    const std::vector<nlohmann::json> dumps = RunScript("dump\nkey Enter\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("windows").at(0).at("children").at(1).at("text"),
              "You should first select the list entry.");
    EXPECT_FALSE(SendMessage(FaceOf(edit), BM_GETSTATE, 0, 0) & BST_PUSHED);
}

// ---- Drops ----

// The commands that reach the main window, noted by a subclass of it.
std::vector<WPARAM> g_commands;
WNDPROC g_main_proc = nullptr;

// Notes the main window's commands instead of running them: what a command does is tested where it is
// built (the dial dialog would wait here for a modem).
LRESULT CALLBACK NOTECOMMANDSPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        g_commands.push_back(wparam);
        return 0;
    }
    return CallWindowProc(g_main_proc, hwnd, message, wparam, lparam);
}

TEST_F(Bar, ADropRunsTheButtonsActionAndNoneOnAddOrExit) {
    Start("Ann\n555-0101\n\n\nBob\n555-0102\n\n\n");
    g_main_proc = reinterpret_cast<WNDPROC>(GetWindowLong(g_windows.main, GWL_WNDPROC));
    SetWindowLong(g_windows.main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(NOTECOMMANDSPROC));
    struct Drop {
        WPARAM onto;
        std::vector<WPARAM> commands;
    };
    const Drop drops[] = {{kCmdAdd, {}}, {kCmdExit, {}}, {kCmdDial, {kCmdDial}}};
    for (const Drop& drop : drops) {
        g_commands.clear();
        orv::user::ForgetLastClick();
        test::MouseDown(g_card_list_box, 60, 9);
        const HWND target = GetDlgItem(g_windows.main, static_cast<int>(drop.onto));
        for (const int y : {20, 25}) {
            POINT p{25, y};
            ClientToScreen(target, &p);
            orv::user::InjectMouseMove(p);
            test::Pump();
        }
        test::MouseUp(target, 25, 30);
        EXPECT_EQ(g_commands, drop.commands) << "onto " << drop.onto;
    }
    EXPECT_TRUE(IsWindow(g_windows.main));
    SetWindowLong(g_windows.main, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_main_proc));
}

// ---- Display settings and font ----

TEST_F(Bar, TheDisplaySettingsDialogRedrawsTheLinesWithTheNewFlags) {
    Start("Al\n555-0101\nhome\n\nMaximiliana Wolkenstein\n555-0102\nwork\n\n");
    const int icon_ink = inprocess::FirstInk(0, 0);
    EXPECT_LT(icon_ink, 10) << "the notes icon stands before the text";
    // Phone# type off, columns on, notes icon off (the boxes in their tab order: 101, 102, OK, Cancel,
    // 103).
    PostMessage(g_windows.main, WM_COMMAND, kCmdDisplaySettings, 0);
    RunScript("key Space\nkey Tab\nkey Space\nkey Tab\nkey Tab\nkey Tab\nkey Space\nkey Enter\n");
    test::Pump();
    EXPECT_FALSE(g_display_flags.show_phone_type);
    EXPECT_TRUE(g_display_flags.columns);
    EXPECT_FALSE(g_display_flags.show_notes_icon);
    // The text begins 10 pixels in; the phone column at 25 average widths + 20, or 20 past a wider name.
    const int column = 25 * inprocess::MeasureDisplayFont().average_width + 20;
    const char* names[] = {"Al", "Maximiliana Wolkenstein"};
    for (int line = 0; line < 2; ++line) {
        EXPECT_GE(inprocess::FirstInk(line, 0), 10) << "no icon before " << names[line];
        const int width = inprocess::MeasureDisplayFont(names[line]).text_width;
        const int phone = 10 + std::max(width + 20, column);
        EXPECT_GE(inprocess::FirstInk(line, 10 + width + 1), phone) << names[line];
        EXPECT_LE(inprocess::FirstInk(line, 10 + width + 1), phone + 2) << names[line];
    }
    // Without the phone# type the line texts are name and phone# alone.
    char text[64];
    SendMessage(g_card_list_box, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Al,   555-0101");
}

// Windows standing in for the notes window and the quick list, which note each remaking of the font.
std::vector<std::pair<HWND, WPARAM>> g_font_remade;

LRESULT CALLBACK FONTSTANDINPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == UM_SETFONT) g_font_remade.emplace_back(hwnd, wparam);
    return DefWindowProc(hwnd, message, wparam, lparam);
}

TEST_F(Bar, AFontInAnotherCharacterSetLastsTheRunAndReachesEveryWindowShowingCards) {
    WNDCLASS known{};
    if (!GetClassInfo(g_instance, "FontStandIn", &known))
        inprocess::RegisterStandInClass("FontStandIn", FONTSTANDINPROC);
    Start("Ann\n1\n\n\n");
    for (HWND* tool : {&g_windows.notes, &g_windows.quick_list})
        *tool = CreateWindow("FontStandIn", "", WS_OVERLAPPED | WS_VISIBLE, 500, 500, 100, 100, 0, 0,
                             g_instance, nullptr);
    g_font_remade.clear();
    // Terminal is a face of the OEM character set; 18 points are 24 pixels.
    PostMessage(g_windows.main, WM_COMMAND, kCmdFont, 0);
    RunScript("key Alt+F\ntype \"Terminal\"\nkey Alt+S\ntype \"18\"\nkey Enter\n");
    EXPECT_STREQ(g_display_font.lfFaceName, "Terminal");
    EXPECT_EQ(g_display_font.lfCharSet, OEM_CHARSET);
    EXPECT_EQ(g_display_font.lfHeight, -24);
    EXPECT_EQ(g_font_remade,
              (std::vector<std::pair<HWND, WPARAM>>{{g_windows.notes, 1}, {g_windows.quick_list, 1}}));
    // The list remade its font: its lines are as high as the new font's cells.
    const int cell = inprocess::MeasureDisplayFont().height;
    ASSERT_GT(cell, 18);
    EXPECT_EQ(SendMessage(g_card_list_box, LB_GETITEMHEIGHT, 0, 0), cell);

    // Only the four fields are kept: the next start has them, in the default character set.
    char keys[256] = {};
    GetPrivateProfileString("Font", nullptr, "", keys, sizeof keys, kIniFile);
    std::vector<std::string> names;
    for (const char* k = keys; *k; k += std::strlen(k) + 1)
        names.emplace_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"size", "weight", "face", "italic"}));
    ReadSettings(SW_SHOW);
    EXPECT_STREQ(g_display_font.lfFaceName, "Terminal");
    EXPECT_EQ(g_display_font.lfHeight, -24);
    EXPECT_EQ(g_display_font.lfCharSet, ANSI_CHARSET);
}

// The real notes window and quick list, opened from the View menu, take the chosen font in the fields
// that show cards.
TEST_F(Bar, TheChosenFontReachesTheNotesWindowAndTheQuickList) {
    Start("Ann\n1\n\n[Call after six]\n\n");
    SendMessage(g_windows.card_list, UM_SELECTCARD, 0, 0);
    SendMessage(g_windows.main, WM_COMMAND, kCmdNotes, 0);
    SendMessage(g_windows.main, WM_COMMAND, kCmdQuickList, 0);
    ASSERT_NE(g_windows.notes, 0);
    ASSERT_NE(g_windows.quick_list, 0);
    const auto font_of = [](HWND field) {
        LOGFONT font{};
        GetObject(static_cast<HFONT>(SendMessage(field, WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    };
    const HWND fields[] = {GetDlgItem(g_windows.notes, kNotesTextId), GetDlgItem(g_windows.quick_list, 10)};
    for (const HWND field : fields)
        EXPECT_STRNE(font_of(field).lfFaceName, "Terminal");
    PostMessage(g_windows.main, WM_COMMAND, kCmdFont, 0);
    RunScript("key Alt+F\ntype \"Terminal\"\nkey Alt+S\ntype \"18\"\nkey Enter\n");
    ASSERT_STREQ(g_display_font.lfFaceName, "Terminal");
    for (const HWND field : fields) {
        const LOGFONT font = font_of(field);
        EXPECT_STREQ(font.lfFaceName, "Terminal");
        EXPECT_EQ(font.lfHeight, -24);
        EXPECT_EQ(font.lfCharSet, OEM_CHARSET);
    }
}

} // namespace
