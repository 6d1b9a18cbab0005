// orvcards' windows run inside the test, started as WinMain starts them, where a test reaches what a
// scenario cannot: the settings held in memory, a list box of lowered capacity, the cursor while the
// mouse button is down, the program's modal bookkeeping, and the pixels of the card list.
#include "host_window.h"
#include "program_fixture.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "dialing/dial_settings.h"
#include "editing/notes_window.h"
#include "shell/about_boxes.h"
#include "shell/helpers.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "store/card_store.h"
#include "user/host/input.h"
#include "user/stdctls/listbox_items.h"

#include <automation.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using inprocess::RunScript;
using inprocess::WindowsDirectory;

// Windows that stand in for the tool windows and note the notes they are asked to show.
std::vector<int> g_shown_notes;

LRESULT CALLBACK STANDINPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == UM_SHOWNOTES) {
        g_shown_notes.push_back(static_cast<std::int16_t>(wparam));
        return 1;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

const json* TopLevelNamed(const json& dump, const std::string& text) {
    for (const json& w : dump.at("windows"))
        if (w.at("text") == text) return &w;
    return nullptr;
}

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        inprocess::RegisterProgram();
        inprocess::RegisterStandInClass("StandIn", STANDINPROC);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

class Program : public inprocess::ProgramTest {
protected:
    void TearDown() override {
        inprocess::ProgramTest::TearDown();
        orv::stdctls::SetListBoxCapacity(capacity_);
    }

    // A top-level window standing in for a tool window.
    static HWND StandIn(const char* caption, int x) {
        return CreateWindow("StandIn", caption, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, x, 500, 150, 100, 0,
                            0, g_instance, nullptr);
    }

    static LRESULT ToCardList(UINT message, WPARAM wparam = 0, const char* text = nullptr) {
        return SendMessage(g_windows.card_list, message, wparam, reinterpret_cast<LPARAM>(text));
    }

    std::size_t capacity_ = orv::stdctls::ListBoxCapacity();
};

// ---- Settings ----

struct SettingCase {
    const char* ini;
    std::function<bool()> holds;
    const char* what;
};

TEST_F(Program, SettingsAreReadWithTheirRules) {
    const SettingCase cases[] = {
        {"[Dialing]\ncom=7\n", [] { return g_dial_settings.com == 2; }, "a port beyond 4 is COM2"},
        {"[Dialing]\ncom=0\n", [] { return g_dial_settings.com == 2; }, "port 0 is COM2"},
        {"[Dialing]\ncom=4\n", [] { return g_dial_settings.com == 4; }, "COM4 stays"},
        {"[Dialing]\ndial_type=65\n", [] { return g_dial_settings.dial_type == 't'; }, "65 is tone"},
        {"[Dialing]\ndial_type=112\n", [] { return g_dial_settings.dial_type == 'p'; }, "112 is pulse"},
        {"[Dialing]\nprefix=90\nmodem_init=ATZ\n",
         [] {
             return std::string(g_dial_settings.prefix) == "9" &&
                    std::string(g_dial_settings.modem_init) == "ATZ";
         },
         "one character of prefix"},
        {"[Buttons]\nButton3=6\n", [] { return g_bar.slots[2] == 3; }, "6 has no picture: the default stays"},
        {"[Buttons]\nButton3=0\n", [] { return g_bar.slots[2] == 0; }, "0 removes the button"},
        {"[Buttons]\nButton3=12\n", [] { return g_bar.slots[2] == 12; }, "Find by Notes"},
        {"[Buttons]\nDouble click=55\n", [] { return g_bar.double_click == 55; },
         "the double click is not checked"},
        {"[Font]\nsize=-20\nweight=400\nface=Courier New\nitalic=1\n",
         [] {
             return g_display_font.lfHeight == -20 && g_display_font.lfWeight == 400 &&
                    g_display_font.lfItalic == 1 && std::string(g_display_font.lfFaceName) == "Courier New" &&
                    g_display_font.lfCharSet == 0;
         },
         "the four font keys"},
        {"[Display]\nshow_phone_type=0\ncolumns=1\nshow_notes_icon=0\n",
         [] {
             return !g_display_flags.show_phone_type && g_display_flags.columns &&
                    !g_display_flags.show_notes_icon;
         },
         "the display flags"},
    };
    for (const SettingCase& c : cases) {
        g_bar = ButtonBar{};
        WriteIni(c.ini);
        ReadSettings(SW_SHOW);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

// ---- Failures at the start ----

TEST_F(Program, AProgramThatCannotStartSaysSoAndEndsWithStatusOne) {
    // The classes are taken (by this test's own start of the program): WinMain stops at once.
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(g_instance, 0, const_cast<LPSTR>(""), SW_SHOW), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot register the window class MainWndClass"),
              std::string::npos);

    // Without the card list's class the main window cannot be made.
    WriteIni("[Start-up]\nfile=\n");
    WNDCLASS list{};
    ASSERT_TRUE(GetClassInfo(g_instance, kListcardsWndClass, &list));
    list.lpszClassName = kListcardsWndClass;
    ASSERT_TRUE(UnregisterClass(kListcardsWndClass, g_instance));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartMainWindow(nullptr, SW_SHOW));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot create the main window"),
              std::string::npos);
    EXPECT_FALSE(IsWindow(g_windows.main));
    EXPECT_EQ(g_windows.mouse_hook, 0) << "the hook went with the window";
    ASSERT_NE(RegisterClass(&list), 0);
}

// ---- The card list ----

TEST_F(Program, AListWithoutRoomShowsTheCardsItCanHold) {
    // Each line of "Card 01,   555-0101,   home" costs its 27 characters, a zero and 8 bytes: room for 3.
    orv::stdctls::SetListBoxCapacity(3 * 36);
    std::string book;
    for (int i = 1; i <= 11; ++i)
        book += "Card " + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n555-01" +
                (i < 10 ? "0" : "") + std::to_string(i) + "\nhome\n\n";
    Start(book, "", false);
    // Posted: the box that the load brings up waits for the script's answer.
    const std::string name = book_.string();
    PostMessage(g_windows.main, UM_LOADFILE, 0, reinterpret_cast<LPARAM>(name.c_str()));
    const std::vector<json> dumps = RunScript("dump\nkey Enter\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    const json& box = dumps[0].at("windows").at(0);
    EXPECT_EQ(box.at("text"), "Orvane Contalo");
    // The box of the card list window belongs to the main window, which is disabled meanwhile.
    EXPECT_EQ(box.at("owner"), g_windows.main);
    EXPECT_EQ(
        box.at("children").at(1).at("text"),
        "The listbox of phone book entries can't handle all entries.\nLoad the file in a text editor, and "
        "reduce sizes of names and/or phone#s.\nOr divide the file in several files.\nOnly 3 out of 11 "
        "entries "
        "can be displayed now.");
    EXPECT_FALSE(IsWindowEnabled(g_windows.main) && dumps[0].at("windows").at(1).at("enabled"));
    EXPECT_EQ(SendMessage(g_card_list_box, LB_GETCOUNT, 0, 0), 3);
    // The lines there are stay usable.
    SendMessage(g_card_list_box, LB_SETCURSEL, 2, 0);
    EXPECT_EQ(ToCardList(UM_GETSELCARD), 2);
    char bar[64];
    GetWindowText(g_windows.message_bar, bar, sizeof bar);
    EXPECT_STREQ(bar, "All entries could not be displayed");
}

TEST_F(Program, LinesAreSelectedByTheirTextOrByTheirCard) {
    // In display order: "Ann Smith", "Ann", "Anna", "Bob", "bob" (a blank sorts before a comma).
    Start("Ann Smith\n1\n\n\nAnn\n2\n\n\nBob\n3\n\n\nbob\n4\n\n\nAnna\n5\n\n\n");
    EXPECT_EQ(ToCardList(UM_GETSELCARD), -1);
    struct Step {
        UINT message;
        WPARAM card;
        const char* text;
        LRESULT line;     // the answer
        LRESULT selected; // the card selected afterwards
    };
    const Step steps[] = {
        {UM_SELECTTEXT, static_cast<WPARAM>(-1), "Ann", 0, 0},  // the first line beginning so: Ann Smith
        {UM_SELECTCARD, 1, nullptr, 1, 1},                      // Ann's own line
        {UM_SELECTTEXT, static_cast<WPARAM>(-1), "anna", 2, 4}, // letter case aside
        {UM_SELECTTEXT, static_cast<WPARAM>(-1), "BOB", 3, 2},  // the first of two equal names
        {UM_SELECTTEXT, static_cast<WPARAM>(-1), "Zed", -1, 2}, // no line: the selection stays
        {UM_SELECTCARD, 9, nullptr, -1, 2},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(ToCardList(s.message, s.card, s.text), s.line) << (s.text ? s.text : "card");
        EXPECT_EQ(ToCardList(UM_GETSELCARD), s.selected) << (s.text ? s.text : "card");
    }
}

TEST_F(Program, EverySelectionReachesTheNotesWindow) {
    Start("Ann\n1\n\n\nBob\n2\n\n\nCy\n3\n\n\n");
    g_windows.notes = StandIn("Notes", 400);
    g_shown_notes.clear();
    SendMessage(g_card_list_box, LB_SETCURSEL, 2, 0);
    SendMessage(g_card_list_box, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    test::Click(g_card_list_box, 60, 27);
    EXPECT_EQ(g_shown_notes, (std::vector<int>{2, -1, 1}));
}

// ---- Modal phases ----

TEST_F(Program, ModalBoxesDisableExactlyTheWindowsTheyNeedTo) {
    Start("Ann\n1\n\n\n");
    g_windows.notes = StandIn("Notes", 200);
    g_windows.alphabet = StandIn("Alphabet", 400);
    g_windows.quick_list = StandIn("Quick", 600);
    const auto enabled = [] {
        return std::vector<bool>{IsWindowEnabled(g_windows.main) != 0, IsWindowEnabled(g_windows.notes) != 0,
                                 IsWindowEnabled(g_windows.alphabet) != 0,
                                 IsWindowEnabled(g_windows.quick_list) != 0};
    };
    using V = std::vector<bool>;
    EnableOtherWindows(g_windows.main, FALSE);
    EXPECT_EQ(enabled(), (V{true, false, false, false}));
    // A box of the notes window inside the main window's: only the main window is new to disable.
    EnableOtherWindows(g_windows.notes, FALSE);
    EXPECT_EQ(enabled(), (V{false, false, false, false}));
    EnableOtherWindows(g_windows.notes, TRUE);
    EXPECT_EQ(enabled(), (V{true, false, false, false}));
    EnableOtherWindows(g_windows.main, TRUE);
    EXPECT_EQ(enabled(), (V{true, true, true, true}));
    // A window disabled before stays so; the alphabet box's boxes touch nothing.
    EnableWindow(g_windows.quick_list, FALSE);
    EnableOtherWindows(g_windows.main, FALSE);
    EnableOtherWindows(g_windows.main, TRUE);
    EnableOtherWindows(g_windows.alphabet, FALSE);
    EXPECT_EQ(enabled(), (V{true, true, true, false}));
    EnableOtherWindows(g_windows.alphabet, TRUE);
    EnableWindow(g_windows.quick_list, TRUE);

    // The main window's warning, with no card selected.
    PostMessage(g_windows.main, WM_COMMAND, kCmdEdit, 0);
    const std::vector<json> dumps = RunScript("dump\nkey Enter\n");
    ASSERT_EQ(dumps.size(), 1u);
    for (const char* tool : {"Notes", "Alphabet", "Quick"}) {
        const json* w = TopLevelNamed(dumps[0], tool);
        ASSERT_NE(w, nullptr) << tool;
        EXPECT_FALSE(w->at("enabled")) << tool;
    }
    EXPECT_EQ(enabled(), (V{true, true, true, true}));
}

// ---- Dragging ----

class Drag : public Program {
protected:
    void SetUp() override {
        Start("Ann\n1\n\n\nBob\n2\n\n\n");
        test::Click(g_card_list_box, 60, 9);
        drag_ = LoadCursor(g_instance, "DRAG_CURSOR");
        drop_ = LoadCursor(g_instance, "DROP_CURSOR");
        forbid_ = LoadCursor(g_instance, "FORBID_CURSOR");
    }
    // The mouse moved onto a point of a window with the button down.
    static void MoveTo(HWND hwnd, int x, int y) {
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        orv::user::InjectMouseMove(p);
        test::Pump();
    }
    // The button goes down on a line; not a double click with the click before, as the clock stands still.
    static void PressOn(int y) {
        orv::user::ForgetLastClick();
        test::MouseDown(g_card_list_box, 60, y);
    }
    HCURSOR drag_ = 0, drop_ = 0, forbid_ = 0;
};

TEST_F(Drag, TheCursorShowsWhereACardMayBeDropped) {
    PressOn(9);
    const HCURSOR before = GetCursor();
    const HWND dial = GetDlgItem(g_windows.main, kCmdDial);
    const HWND add = GetDlgItem(g_windows.main, kCmdAdd);
    struct Step {
        HWND over;
        int x, y;
        HCURSOR cursor;
        const char* what;
    };
    const Step steps[] = {
        {g_card_list_box, 60, 12, before, "the first move keeps the cursor"},
        {g_card_list_box, 60, 15, drag_, "then the card is in hand"},
        {dial, 25, 25, drop_, "a button that takes a card"},
        {add, 25, 25, forbid_, "Add takes none"},
        {g_windows.message_bar, 40, 10, forbid_, "nor does the message bar"},
    };
    for (const Step& s : steps) {
        MoveTo(s.over, s.x, s.y);
        EXPECT_EQ(GetCursor(), s.cursor) << s.what;
    }
    test::MouseUp(add, 25, 25);
    EXPECT_EQ(GetCursor(), before);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(ToCardList(UM_GETSELCARD), 0);
}

TEST_F(Drag, ADragThatLosesTheMouseEndsWithoutADrop) {
    for (int way = 0; way < 2; ++way) {
        PressOn(9);
        const HCURSOR before = GetCursor();
        MoveTo(g_card_list_box, 60, 12);
        MoveTo(g_card_list_box, 60, 15);
        ASSERT_EQ(GetCursor(), drag_);
        if (way == 0)
            SetCapture(g_windows.main); // an hourglass took the mouse
        else
            SendMessage(g_card_list_box, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
        // Keys reach the list again, and the cursor is back.
        SetFocus(g_card_list_box);
        test::Key(VK_DOWN);
        EXPECT_EQ(ToCardList(UM_GETSELCARD), 1) << way;
        EXPECT_EQ(GetCursor(), before) << way;
        test::Key(VK_UP);
        orv::user::InjectMouseButton(orv::user::kLeftButton, false, POINT{0, 0});
        test::Pump();
    }
}

// ---- Drawing ----

TEST_F(Program, AWideNamePushesItsPhoneColumnOn) {
    const char* names[] = {"Al", "Maximiliana Wolkenstein"};
    Start(std::string(names[0]) + "\n555-0101\nhome\n\n" + names[1] + "\n555-0102\nwork\n\n",
          "[Display]\ncolumns=1\nshow_notes_icon=0\n");
    test::Pump();
    const int column = 25 * inprocess::MeasureDisplayFont().average_width + 20;
    for (int line = 0; line < 2; ++line) {
        const int width = inprocess::MeasureDisplayFont(names[line]).text_width;
        // The text begins 10 pixels in; the phone part at the name column, or 20 pixels past a wider name.
        const int phone = 10 + std::max(width + 20, column);
        EXPECT_LE(inprocess::FirstInk(line, 10 + width + 1), phone + 2) << names[line];
        EXPECT_GE(inprocess::FirstInk(line, 10 + width + 1), phone) << names[line];
    }
}

TEST_F(Program, AnEmptyListDrawsNoFocusForItsMissingLine) {
    Start("");
    test::Click(g_card_list_box, 60, 9);
    ASSERT_EQ(GetFocus(), g_card_list_box);
    RECT r;
    GetClientRect(g_card_list_box, &r);
    const std::uint32_t ground = test::Px(GetSysColor(COLOR_WINDOW));
    for (int x = 0; x < r.right - GetSystemMetrics(SM_CXVSCROLL); ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(test::ClientPixel(g_card_list_box, x, y), ground) << x << "," << y;
}

TEST_F(Program, TheAboutBoxShowsThisMachine) {
    Start("");
    PostMessage(g_windows.main, WM_COMMAND, kCmdAbout, 0);
    const std::vector<json> dumps = RunScript("dump\nkey Enter\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    const json& about = dumps[0].at("windows").at(0);
    EXPECT_EQ(about.at("text"), "About Orvane Contalo");
    const auto text = [&](int id) {
        for (const json& c : about.at("children"))
            if (c.at("id") == id) return c.at("text").get<std::string>();
        return std::string("(none)");
    };
    EXPECT_EQ(text(130), "Personal telephone directory");
    EXPECT_EQ(text(124), "386 Enhanced Mode");
    EXPECT_TRUE(std::regex_match(text(121), std::regex("[0-9]{1,3}%"))) << text(121);
    EXPECT_TRUE(std::regex_match(text(122), std::regex("[0-9]+ KB"))) << text(122);
    EXPECT_EQ(TopLevelNamed(dumps[1], "About Orvane Contalo"), nullptr);
}

TEST(AboutBox, CountsMemoryInWholeKilobytes) {
    char text[32];
    for (const auto& [bytes, shown] : std::vector<std::pair<DWORD, std::string>>{
             {1572864, "1536 KB"}, {1573887, "1536 KB"}, {1023, "0 KB"}, {0xFFFFFFFF, "4194303 KB"}}) {
        FreeMemoryText(bytes, text, sizeof text);
        EXPECT_EQ(text, shown);
    }
}

} // namespace
