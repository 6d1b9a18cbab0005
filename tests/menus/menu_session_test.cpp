// Menu sessions driven as a user drives them: keys and mouse input injected while the program's loop
// (and the menu's own loop) runs, then the commands the window got, and what it heard before.
#include "user/host/input.h"
#include "user/host/inspection.h"
#include "user/menus/menu_bar.h"
#include "user/menus/menu_query.h"
#include "user/menus/menu_window.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Step = std::function<void()>;

// What the window heard, in order: "init" (WM_INITMENU), "popup N" / "popup sys" (WM_INITMENUPOPUP
// with the pop-up's position), "command ID", "syscommand ID".
std::vector<std::string> g_log;
// Called on WM_INITMENUPOPUP, so a test can change the pop-up before it shows.
std::function<void(HMENU popup)> g_on_init_popup;
// Whether a menu window was already on the screen when WM_INITMENUPOPUP came.
bool g_popup_shown_at_init = false;
// WM_USER opens this pop-up with TrackPopupMenu at (100, 100).
HMENU g_track_popup = 0;
// Read when WM_USER is dispatched, so it is set before that message is posted.
UINT g_track_flags = 0;

// Every menu notification as it came, for the sequence test.
struct Heard {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};
// SetUp does not clear this list or the idle count below; the test that reads them resets both
// first.
std::vector<Heard> g_heard;
// WM_ENTERIDLE with MSGF_MENU: the menu waits for input.
int g_menu_idles = 0;

// Two passes over each message: the first keeps the raw menu notifications for the sequence test,
// the second writes the readable log and decides the answer. WM_MENUSELECT and WM_ENTERIDLE are
// only noted and still reach DefWindowProc.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_COMMAND: g_heard.push_back({message, wparam, lparam}); break;
    }
    switch (message) {
    case WM_ENTERIDLE: g_menu_idles += wparam == 2 /* MSGF_MENU */; break;
    case WM_INITMENU: g_log.push_back("init"); break;
    case WM_INITMENUPOPUP:
        // The high word of lParam is set for the system menu; otherwise the low word is the
        // pop-up's zero-based position in its parent, so View on the bar gives "popup 2".
        g_log.push_back(HIWORD(lparam) ? "popup sys" : "popup " + std::to_string(LOWORD(lparam)));
        // #32768 is the window class of pop-up menus. Any visible one sets the flag, not just the
        // one being announced, and it stays set until the next SetUp.
        if (FindWindow("#32768", nullptr) && IsWindowVisible(FindWindow("#32768", nullptr)))
            g_popup_shown_at_init = true;
        // Runs before the message is answered, so a change made here is in place when the pop-up
        // is laid out and shown.
        if (g_on_init_popup) g_on_init_popup(static_cast<HMENU>(wparam));
        return 0;
    case WM_MENUCHAR:
        // 'Z' names the second item; 'Q' closes the menu; anything else is left to the beep.
        if (wparam == 'z') return MAKELPARAM(1, 2);
        // The high word is the action and the low word a zero-based position: (1, 2) chooses the
        // item at position 1, which is Open in File, and (0, 1) closes the menu. The letters are
        // compared in lower case because the keys are injected without Shift.
        if (wparam == 'q') return MAKELPARAM(0, 1);
        return 0;
    // TrackPopupMenu runs its own loop and returns only when the menu has ended, so the remaining
    // steps of a test run inside this call.
    case WM_USER: TrackPopupMenu(g_track_popup, g_track_flags, 100, 100, 0, hwnd, nullptr); return 0;
    case WM_COMMAND: g_log.push_back("command " + std::to_string(wparam)); return 0;
    case WM_SYSCOMMAND:
        // The menu's own starts, and moves and sizes the mouse starts on the frame (their low bits
        // carry the hit-test code), go on to the default handling; the commands are only recorded.
        if ((wparam & 0xFFF0) == SC_KEYMENU || (wparam & 0xFFF0) == SC_MOUSEMENU || (wparam & 0x000F)) break;
        // SC_MOVE chosen from the menu is 0xF010 and is recorded; a drag on the caption sends
        // 0xF012, with HTCAPTION in the low bits, and has already left by the break above.
        // Returning 0 keeps the command from being carried out: SC_CLOSE leaves the window
        // standing for the next steps.
        g_log.push_back("syscommand " + std::to_string(wparam & 0xFFF0));
        return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

// The shape of the program's main menu, with a grayed and a checked item.
HMENU BuildMainMenu() {
    // The tests depend on the order, ids and mnemonics below. File, Entry and View are at
    // positions 0, 1 and 2 of the bar, and More is at position 2 of View. Once set on a window,
    // the bar and its pop-ups are destroyed with that window.
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 110, "&New");
    AppendMenu(file, MF_STRING, 101, "&Open...");
    AppendMenu(file, MF_STRING, 104, "&Save");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, 8, "&Print All");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, 100, "E&xit");
    HMENU entry = CreatePopupMenu();
    AppendMenu(entry, MF_STRING, 1, "&Add...");
    AppendMenu(entry, MF_STRING, 2, "&Edit...");
    // The tab parts the label from the accelerator column.
    AppendMenu(entry, MF_STRING, 10, "Find &by Name...\tF5");
    HMENU view = CreatePopupMenu();
    AppendMenu(view, MF_STRING | MF_CHECKED, 250, "&Alphabet Box");
    AppendMenu(view, MF_STRING, 5, "&Notes");
    HMENU more = CreatePopupMenu();
    AppendMenu(more, MF_STRING, 7, "&Deep");
    AppendMenu(more, MF_STRING, 77, "D&eeper");
    AppendMenu(view, MF_POPUP, more, "&More");
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, entry, "&Entry");
    AppendMenu(bar, MF_POPUP, view, "&View");
    return bar;
}

void Key(UINT vk) {
    orv::user::InjectKey(vk, true);
    orv::user::InjectKey(vk, false);
}

// Alt is released only after the key, so the pair opens a menu by mnemonic; Key(VK_MENU) alone
// selects the bar instead.
void AltKey(UINT vk) {
    orv::user::InjectKey(VK_MENU, true);
    Key(vk);
    orv::user::InjectKey(VK_MENU, false);
}

// Integer division rounds towards zero; for any rectangle at least one pixel wide and high on the
// screen the result lies inside it.
POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The move comes first so that the pointer is already over the point when the button goes down.
// The button stays down until Release, which lets a test drag in between.
void Press(POINT p) {
    orv::user::InjectMouseMove(p);
    orv::user::InjectMouseButton(orv::user::kLeftButton, true, p);
}
void Release(POINT p) {
    orv::user::InjectMouseMove(p);
    orv::user::InjectMouseButton(orv::user::kLeftButton, false, p);
}
void Click(POINT p) {
    // Without this, two clicks on the same spot would pair up as a double click, since no time
    // passes between them.
    orv::user::ForgetLastClick();
    Press(p);
    Release(p);
}
// As the driver's dblclick makes it: the mouse put in place once, then two presses and releases.
void DoubleClick(POINT p) {
    // Forgets only what came before: an earlier click must not pair with the first press, while
    // the second press has to pair with the first.
    orv::user::ForgetLastClick();
    orv::user::InjectMouseMove(p);
    for (int i = 0; i < 2; ++i) {
        orv::user::InjectMouseButton(orv::user::kLeftButton, true, p);
        orv::user::InjectMouseButton(orv::user::kLeftButton, false, p);
    }
}

// Each test gets a new window with a new main menu, while the window procedure's records are
// globals shared by all tests.
struct MenuSession : ::testing::Test {
    HWND window = 0;

    void SetUp() override {
        // A static local is initialised once per process. Registering the same class name again
        // for the next test would fail.
        static const bool registered = [] {
            WNDCLASS wc{};
            wc.lpfnWndProc = RecordingProc;
            wc.hCursor = LoadCursor(0, IDC_ARROW);
            wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
            wc.lpszClassName = "MenuSessionTest";
            return RegisterClass(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        window = CreateWindow("MenuSessionTest", "Menus", WS_OVERLAPPEDWINDOW, 40, 40, 400, 300, 0,
                              BuildMainMenu(), 0, nullptr);
        ASSERT_NE(window, 0);
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        // Injected keys go to the window with the focus, so it is given here explicitly.
        SetActiveWindow(window);
        SetFocus(window);
        // Cleared last, so that nothing logged while the window was created and shown counts for
        // the test.
        g_log.clear();
        g_on_init_popup = nullptr;
        g_popup_shown_at_init = false;
    }

    void TearDown() override {
        // The callback goes first, since it may refer to things of the test that has ended. The
        // window is 0 when the test destroyed it itself.
        g_on_init_popup = nullptr;
        if (window) DestroyWindow(window);
    }

    // Runs the steps one at a time, each when the program (or the menu) waits for input; a menu left
    // open at the end is closed with Esc so that the test always finishes.
    void Play(std::vector<Step> steps) {
        std::size_t next = 0;
        bool finished = false;
        // The hook is called while either loop waits, this one or the menu's, so a step can act on
        // an open menu although DispatchMessage below has not returned. It refers to locals of
        // Play, which is why it is removed at the end.
        orv::user::SetIdleHook([&] {
            if (next < steps.size()) {
                // The index moves on before the step runs, so a step that itself comes to wait for
                // input would go on to the next one and not repeat itself.
                steps[next++]();
            } else if (orv::menu::IsMenuActive()) {
                // One Esc for each idle call: a pop-up opened from the bar needs two, the first
                // closing the pop-up and the second leaving the bar.
                Key(VK_ESCAPE);
            } else {
                finished = true;
            }
            return 0;
        });
        MSG msg;
        // After the last step the queue is still emptied, because a chosen command is posted and
        // may arrive when the menu has already closed.
        while (!finished || PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) {
            if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        orv::user::SetIdleHook(nullptr);
    }

    // The commands in the log.
    std::vector<std::string> Commands() const {
        // Keeps lines that start with either word, in order, and drops "init" and "popup". An
        // empty result means that nothing was chosen.
        std::vector<std::string> commands;
        for (const auto& line : g_log)
            if (line.rfind("command", 0) == 0 || line.rfind("syscommand", 0) == 0) commands.push_back(line);
        return commands;
    }

    RECT Bar(const char* text) const {
        // The text is given without its ampersand. A missing item fails the test but does not stop
        // it: the caller gets an empty rectangle and the steps go on.
        auto r = orv::menu::BarItemRect(window, text);
        EXPECT_TRUE(r.has_value()) << text;
        return r.value_or(RECT{});
    }
    static RECT Item(const char* text) {
        // Looks in what is open at the moment of the call, so it is called inside a step and not
        // while the list of steps is being built.
        auto r = orv::menu::OpenPopupItemRect(text);
        EXPECT_TRUE(r.has_value()) << text;
        return r.value_or(RECT{});
    }
};

// Built just as RecordingProc builds its log lines, so that the two compare equal.
const std::string kClose = "syscommand " + std::to_string(SC_CLOSE);
const std::string kMove = "syscommand " + std::to_string(SC_MOVE);

// An empty command list is a real expectation: the keys must choose nothing.
struct KeyCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> commands;
};

TEST_F(MenuSession, KeyboardChoosesTheRightCommand) {
    // All cases share one window, so each must leave the menu closed; where Enter is refused,
    // Play's Esc does that. In File, three Downs pass New, Open and Save and, over the separator,
    // land on Print All. In View, Up from Alphabet Box wraps to More; after Right and Left the
    // selection is on More again, so one more Up reaches Notes, command 5.
    const KeyCase cases[] = {
        {"Alt, Down opens File at New; Down, Enter chooses Open",
         {[] { Key(VK_MENU); }, [] { Key(VK_DOWN); }, [] { Key(VK_DOWN); }, [] { Key(VK_RETURN); }},
         {"command 101"}},
        {"F10, Right, Enter opens Entry; Enter chooses Add",
         {[] { Key(VK_F10); }, [] { Key(VK_RIGHT); }, [] { Key(VK_RETURN); }, [] { Key(VK_RETURN); }},
         {"command 1"}},
        {"Alt+F then the mnemonic X", {[] { AltKey('F'); }, [] { Key('X'); }}, {"command 100"}},
        {"Alt+V then N", {[] { AltKey('V'); }, [] { Key('N'); }}, {"command 5"}},
        {"a checked item is chosen as any other",
         {[] { AltKey('V'); }, [] { Key(VK_RETURN); }},
         {"command 250"}},
        {"Down skips separators and wraps",
         {[] { AltKey('F'); }, [] { Key(VK_UP); }, [] { Key(VK_RETURN); }},
         {"command 100"}},
        {"Down past the separator lands on the grayed item, which refuses Enter",
         {[] { AltKey('F'); }, [] { Key(VK_DOWN); }, [] { Key(VK_DOWN); }, [] { Key(VK_DOWN); },
          [] { Key(VK_RETURN); }},
         {}},
        {"the grayed item's mnemonic chooses nothing", {[] { AltKey('F'); }, [] { Key('P'); }}, {}},
        {"Right from the last pop-up wraps to the system menu",
         {[] { AltKey('V'); }, [] { Key(VK_RIGHT); }, [] { Key(VK_DOWN); }, [] { Key(VK_RETURN); }},
         {kMove}},
        {"Left from File goes into the system menu; Up wraps to Close",
         {[] { AltKey('F'); }, [] { Key(VK_LEFT); }, [] { Key(VK_UP); }, [] { Key(VK_RETURN); }},
         {kClose}},
        {"Alt+Space opens the system menu", {[] { AltKey(VK_SPACE); }, [] { Key('C'); }}, {kClose}},
        {"Esc closes the pop-up, leaving the bar selected; Right, Enter, Enter",
         {[] { AltKey('F'); }, [] { Key(VK_ESCAPE); }, [] { Key(VK_RIGHT); }, [] { Key(VK_RETURN); },
          [] { Key(VK_RETURN); }},
         {"command 1"}},
        {"Esc twice leaves the menu",
         {[] { AltKey('F'); }, [] { Key(VK_ESCAPE); }, [] { Key(VK_ESCAPE); }},
         {}},
        {"Alt again leaves the menu",
         {[] { Key(VK_MENU); }, [] { Key(VK_MENU); }, [] { Key(VK_RETURN); }},
         {}},
        {"Right opens a cascade at its first item",
         {[] { AltKey('V'); }, [] { Key(VK_UP); }, [] { Key(VK_RIGHT); }, [] { Key(VK_RETURN); }},
         {"command 7"}},
        {"Left closes only the cascade",
         {[] { AltKey('V'); }, [] { Key(VK_UP); }, [] { Key(VK_RIGHT); }, [] { Key(VK_LEFT); },
          [] { Key(VK_UP); }, [] { Key(VK_RETURN); }},
         {"command 5"}},
        {"a mnemonic opens a cascade, and one inside it chooses",
         {[] { AltKey('V'); }, [] { Key('M'); }, [] { Key('E'); }},
         {"command 77"}},
        {"a letter on the selected bar opens by mnemonic",
         {[] { Key(VK_F10); }, [] { Key('E'); }, [] { Key('B'); }},
         {"command 10"}},
    };
    for (const KeyCase& c : cases) {
        g_log.clear();
        Play(c.steps);
        EXPECT_EQ(Commands(), c.commands) << c.what;
        EXPECT_FALSE(orv::menu::IsMenuActive()) << c.what;
    }
}

// Used only in the failure text; it knows the four messages that RecordingProc keeps in g_heard.
const char* Name(UINT message) {
    switch (message) {
    case WM_INITMENU: return "WM_INITMENU";
    case WM_INITMENUPOPUP: return "WM_INITMENUPOPUP";
    case WM_MENUSELECT: return "WM_MENUSELECT";
    case WM_COMMAND: return "WM_COMMAND";
    default: return "?";
    }
}

// One menu message as expected: its wParam, and the low and high words of lParam where they matter
// (kAnyWord: whatever they are).
constexpr int kAnyWord = -1;
// A field set to kAnyWord is skipped in the comparison; the others must match exactly.
struct ExpectedMessage {
    UINT message;
    int wparam; // kAnyWord for a handle the table cannot know
    int low;
    int high;
};

TEST_F(MenuSession, AKeyboardChoiceHearsTheNotificationsInWindowsOrder) {
    const HMENU bar = GetMenu(window);
    const HMENU file = GetSubMenu(bar, 0);
    g_heard.clear();
    g_menu_idles = 0;
    // The empty step leaves the menu with nothing to do for a moment.
    Play({[] { AltKey('F'); }, [] {}, [] { Key(VK_DOWN); }, [] { Key(VK_RETURN); }});
    EXPECT_GT(g_menu_idles, 0) << "WM_ENTERIDLE while the menu waited";
    // For a title that opens a pop-up, WM_MENUSELECT carries the pop-up's handle; for a command,
    // its id. The low word of lParam holds the item's flags and the high word the menu it belongs
    // to. Flags of 0xFFFF with menu 0 tell that the menu has closed, and WM_COMMAND has to come
    // after that.
    const ExpectedMessage expected[] = {
        {WM_INITMENU, bar, kAnyWord, kAnyWord},
        {WM_MENUSELECT, file, MF_POPUP, bar}, // the File title
        {WM_INITMENUPOPUP, file, 0, 0},       // position 0, not the system menu
        {WM_MENUSELECT, 110, MF_STRING, file},
        {WM_MENUSELECT, 101, MF_STRING, file},
        {WM_MENUSELECT, 0, 0xFFFF, 0}, // the menu has closed
        {WM_COMMAND, 101, 0, 0},       // posted after it closed
    };
    // Built before the checks, so that any failure can show the whole sequence and not just one
    // entry.
    std::string log;
    for (const Heard& h : g_heard)
        log += std::string(Name(h.message)) + " " + std::to_string(h.wparam) + " " +
               std::to_string(LOWORD(h.lparam)) + "," + std::to_string(HIWORD(h.lparam)) + "\n";
    // Fatal, because the loop below uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(g_heard.size(), std::size(expected)) << log;
    for (std::size_t i = 0; i < g_heard.size(); ++i) {
        const ExpectedMessage& e = expected[i];
        const Heard& h = g_heard[i];
        EXPECT_EQ(h.message, e.message) << i << "\n" << log;
        if (e.wparam != kAnyWord) {
            EXPECT_EQ(h.wparam, e.wparam) << i << "\n" << log;
        }
        if (e.low != kAnyWord) {
            EXPECT_EQ(LOWORD(h.lparam), e.low) << i << "\n" << log;
        }
        if (e.high != kAnyWord) {
            EXPECT_EQ(HIWORD(h.lparam), e.high) << i << "\n" << log;
        }
    }
}

TEST_F(MenuSession, TheMenuLetsGoWhenItsWindowIsDestroyedUnderIt) {
    Play({[] { AltKey('F'); },
          [&] {
              // This runs from the menu's own loop, so the window goes while that loop is still on
              // the stack.
              DestroyWindow(window);
              window = 0;
          },
          [] { EXPECT_FALSE(orv::menu::IsMenuActive()); }});
    EXPECT_EQ(FindWindow("#32768", nullptr), 0) << "no pop-up left on the screen";
    // A menu holds the mouse capture while it is open; it must be given back even when its owner
    // has gone.
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MenuSession, ADoubleClickOnTheSystemMenuBoxClosesTheWindowAndTwoClicksDoNot) {
    const POINT at = Centre(orv::menu::SystemBoxRect(window));
    // Both presses come in one step. RecordingProc swallows the SC_CLOSE that results, so the same
    // window serves for the second half.
    Play({[&] { DoubleClick(at); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{kClose});
    g_log.clear();
    // Two clicks of their own (the clock stands still between them): open, then close the menu.
    Play({[&] { Click(at); }, [] { EXPECT_TRUE(orv::menu::IsMenuActive()); }, [&] { Click(at); },
          [] { EXPECT_FALSE(orv::menu::IsMenuActive()); }});
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuSession, ANarrowWindowsBarWrapsAndItsClientAreaShrinks) {
    RECT wide_client, wide_bar;
    GetClientRect(window, &wide_client);
    // Copied before the window is resized, to compare the bar's height afterwards.
    wide_bar = orv::menu::WindowBar(window)->screen;
    MoveWindow(window, 40, 40, 110, 300, TRUE);
    RECT narrow_client;
    GetClientRect(window, &narrow_client);
    const auto narrow = orv::menu::WindowBar(window);
    ASSERT_TRUE(narrow.has_value());
    EXPECT_GT(narrow->layout.rows, 1);
    // The window stays 300 pixels high, so every pixel the bar gains is lost to the client area:
    // if the bar grew by 18, the client height must drop by exactly 18.
    const int grown = (narrow->screen.bottom - narrow->screen.top) - (wide_bar.bottom - wide_bar.top);
    EXPECT_GT(grown, 0);
    EXPECT_EQ(wide_client.bottom - narrow_client.bottom, grown) << "the frame gives the bar its rows";
    // A click on the wrapped item still opens its pop-up.
    Play({[&] { Click(Centre(Bar("View"))); }, [] { Click(Centre(Item("Notes"))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 5"});
}

TEST_F(MenuSession, AnUnknownMnemonicBeepsAndOpensNothing) {
    // The count runs on across tests, so only the difference from here means anything.
    const int beeps = orv::user::BeepCount();
    Play({[] { AltKey('Q'); }});
    // On the bar an unknown letter beeps once, unlike Q inside an open pop-up, which the owner
    // answers by closing the menu without a beep.
    EXPECT_EQ(orv::user::BeepCount(), beeps + 1);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "popup 0"), 0);
}

TEST_F(MenuSession, ALetterSeveralItemsShareMovesBetweenThemWithoutChoosing) {
    // Entry gets a second "D" item: D then moves between "&Delete" and "&Dial", Enter chooses.
    const HMENU entry = GetSubMenu(GetMenu(window), 1);
    AppendMenu(entry, MF_STRING, 3, "&Delete");
    AppendMenu(entry, MF_STRING, 7, "&Dial");
    // Entry opens on Add; the first D goes to Delete (3) and the second to Dial (7), which Enter
    // chooses. Deep has the id 7 too, but it sits in the cascade of View, which is not open here.
    Play({[] { AltKey('E'); }, [] { Key('D'); }, [] { Key('D'); }, [] { Key(VK_RETURN); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 7"});
    g_log.clear();
    // A third D goes from Dial back to Delete, so Enter now gives 3.
    Play({[] { AltKey('E'); }, [] { Key('D'); }, [] { Key('D'); }, [] { Key('D'); }, [] { Key(VK_RETURN); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 3"}) << "wraps around to the first";
}

TEST_F(MenuSession, TheOwnerMayAnswerALetterThatIsNoMnemonic) {
    const int beeps = orv::user::BeepCount();
    Play({[] { AltKey('F'); }, [] { Key('Z'); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 101"}) << "WM_MENUCHAR named the second item";
    Play({[] { AltKey('F'); }, [] { Key('Q'); }, [] { EXPECT_FALSE(orv::menu::IsMenuActive()); }});
    // Covers both sessions above: a letter the owner answers makes no beep, whether it chooses an
    // item or closes the menu.
    EXPECT_EQ(orv::user::BeepCount(), beeps);
    Play({[] { AltKey('F'); }, [] { Key('W'); }});
    EXPECT_EQ(orv::user::BeepCount(), beeps + 1);
    // The log was not cleared in between, so the single command is still the one from Z; Q and W
    // added none.
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(MenuSession, InitMenuPopupComesBeforeThePopupShowsAndMayChangeIt) {
    // The owner grays Open just before File opens: the item then refuses.
    g_on_init_popup = [](HMENU popup) { EnableMenuItem(popup, 101, MF_BYCOMMAND | MF_GRAYED); };
    // O is refused and leaves File open, so the first Esc closes the pop-up and the second leaves
    // the bar.
    Play({[] { AltKey('F'); }, [] { Key('O'); }, [] { Key(VK_ESCAPE); }, [] { Key(VK_ESCAPE); }});
    EXPECT_FALSE(g_popup_shown_at_init);
    EXPECT_TRUE(Commands().empty());
    // Fatal, because the two lines below index the log.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[0], "init");
    EXPECT_EQ(g_log[1], "popup 0");
}

TEST_F(MenuSession, EachPopupIsAnnouncedWithItsPosition) {
    // Each Right moves to the neighbouring pop-up: File, Entry, View, then round to the system
    // menu. The whole log is compared, so "init" must come just once for the session and no
    // command may appear.
    Play({[] { AltKey('F'); }, [] { Key(VK_RIGHT); }, [] { Key(VK_RIGHT); }, [] { Key(VK_RIGHT); },
          [] { Key(VK_ESCAPE); }, [] { Key(VK_ESCAPE); }});
    const std::vector<std::string> expected{"init", "popup 0", "popup 1", "popup 2", "popup sys"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(MenuSession, ClickOnTheBarThenOnAnItemChoosesIt) {
    Play({[&] { Click(Centre(Bar("File"))); }, [] { Click(Centre(Item("Open..."))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 101"});
}

TEST_F(MenuSession, HoveringOverACascadeItemOpensItsPopup) {
    // The pointer only moves over More, with no click. Deeper can be found in the third step only
    // if that opened the cascade.
    Play({[&] { Click(Centre(Bar("View"))); }, [] { orv::user::InjectMouseMove(Centre(Item("More"))); },
          [] { Click(Centre(Item("Deeper"))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 77"});
    // View is the third bar item and More the third item of View.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "popup 2"), 2);
}

TEST_F(MenuSession, DragFromTheBarAcrossToAnotherPopupAndReleaseOnAnItem) {
    // The button goes down in the first step and comes up in the last; the moves between are made
    // with it held. The item's rectangle is asked for once Entry's pop-up has replaced File's.
    Play({[&] { Press(Centre(Bar("File"))); }, [&] { orv::user::InjectMouseMove(Centre(Bar("Entry"))); },
          [] { orv::user::InjectMouseMove(Centre(Item("Edit..."))); },
          [] { Release(Centre(Item("Edit..."))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 2"});
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "popup 1"), g_log.end());
}

TEST_F(MenuSession, AGrayedItemRefusesAClickAndAClickOutsideCancels) {
    Play({[&] { Click(Centre(Bar("File"))); }, [] { Click(Centre(Item("Print All"))); },
          [] { EXPECT_TRUE(orv::menu::IsMenuActive()) << "still open after the refused click"; },
          [] {
              // The window covers 40 to 440 across and 40 to 340 down, so this point is well
              // outside it.
              Click(POINT{700, 600});
          },
          [] { EXPECT_FALSE(orv::menu::IsMenuActive()); }});
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuSession, TheSystemMenuBoxOpensTheSystemMenu) {
    RECT frame;
    GetWindowRect(window, &frame);
    // The system-menu box is the square at the left of the caption.
    const POINT box{frame.left + GetSystemMetrics(SM_CXFRAME) + 4,
                    frame.top + GetSystemMetrics(SM_CYFRAME) + 4};
    // The point is past the sizing frame and four pixels into the box, so the press lands on the
    // box and not on the border.
    Play({[&] { Click(box); }, [] { Click(Centre(Item("Close"))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{kClose});
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "popup sys"), g_log.end());
}

TEST_F(MenuSession, AClickOnAnIconOpensItsSystemMenuWithRestoreEnabled) {
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window));
    g_log.clear();
    RECT icon;
    // Taken after minimising, so this is the icon's rectangle and not that of the open window.
    GetWindowRect(window, &icon);
    Play({[&] { Click(Centre(icon)); },
          [] {
              EXPECT_TRUE(orv::menu::IsMenuActive());
              EXPECT_FALSE(orv::menu::BarItemRect(GetActiveWindow(), "File").has_value())
                  << "no bar on an icon";
          },
          [] { Click(Centre(Item("Restore"))); }});
    // The command is only recorded, so the window is still an icon when the test ends.
    EXPECT_EQ(Commands(), std::vector<std::string>{"syscommand " + std::to_string(SC_RESTORE)});
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "popup sys"), g_log.end());
}

TEST_F(MenuSession, ADoubleClickOnAnIconRestoresTheWindow) {
    ShowWindow(window, SW_MINIMIZE);
    g_log.clear();
    RECT icon;
    GetWindowRect(window, &icon);
    Play({[&] { DoubleClick(Centre(icon)); }});
    // The list must hold this one command, so the first click of the pair may not leave a command
    // of its own.
    EXPECT_EQ(Commands(), std::vector<std::string>{"syscommand " + std::to_string(SC_RESTORE)});
}

TEST_F(MenuSession, AltOnAWindowWithoutABarSelectsItsShortSystemMenu) {
    // The menu argument is 0, so there is no bar, and the style has neither a sizing frame nor
    // minimise and maximise boxes. The class is the same, so the box writes to the same log.
    const HWND box = CreateWindow("MenuSessionTest", "Box", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 200,
                                  120, window, 0, 0, nullptr);
    ShowWindow(box, SW_SHOWNORMAL);
    SetActiveWindow(box);
    SetFocus(box);
    // Alt selects the system menu, Down opens it at its first item and Enter chooses that.
    Play({[] { Key(VK_MENU); }, [] { Key(VK_DOWN); }, [] { Key(VK_RETURN); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{kMove}) << "Move is the short menu's first item";
    const HMENU system = GetSystemMenu(box, FALSE);
    EXPECT_EQ(GetMenuItemCount(system), 3) << "Move, a separator, Close";
    // The fixture destroys only its own window, so the box is destroyed here; the handle kept in
    // system then shows whether its menu went too.
    DestroyWindow(box);
    EXPECT_FALSE(IsMenu(system)) << "the window's copy goes with it";
}

TEST_F(MenuSession, SetMenuAndDrawMenuBarLayTheFrameOutAgain) {
    RECT with_bar, without_bar, wrapped;
    GetClientRect(window, &with_bar);
    const HMENU bar = GetMenu(window);
    EXPECT_FALSE(SetMenu(window, 0x7FF)) << "not a menu";
    // Taking the bar off the window does not destroy it, so the handle can be set again below.
    ASSERT_TRUE(SetMenu(window, 0));
    EXPECT_EQ(GetMenu(window), 0);
    GetClientRect(window, &without_bar);
    EXPECT_GT(without_bar.bottom, with_bar.bottom);
    ASSERT_TRUE(SetMenu(window, bar));
    // Items enough to wrap the bar of a 400-pixel window onto a second row.
    for (const char* text : {"&Settings", "&Help", "&Another", "&Yet Another", "&More Still"})
        AppendMenu(bar, MF_STRING, 900, text);
    // Adding items does not lay the frame out again by itself; this call does, and the client area
    // is measured only after it.
    DrawMenuBar(window);
    GetClientRect(window, &wrapped);
    EXPECT_LT(wrapped.bottom, with_bar.bottom);
    EXPECT_GT(orv::menu::WindowBar(window)->layout.rows, 1);
    // A command item on the bar is chosen from the bar itself.
    Play({[&] { Click(Centre(Bar("More Still"))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 900"});
}

TEST_F(MenuSession, TheSystemMenuFollowsTheWindowAsItIsMaximisedAndRestored) {
    // Asking with FALSE gives the window a system menu of its own. The handle is kept to show that
    // later changes of state are made in this same menu.
    const HMENU system = GetSystemMenu(window, FALSE);
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND), MF_ENABLED);
    ShowWindow(window, SW_SHOWMAXIMIZED);
    EXPECT_EQ(GetSystemMenu(window, FALSE), system) << "the window keeps its copy";
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(system, SC_MOVE, MF_BYCOMMAND), MF_GRAYED);
    // Chosen from the keyboard: Alt+Space, then R.
    Play({[] { AltKey(VK_SPACE); }, [] { Key('R'); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"syscommand " + std::to_string(SC_RESTORE)});
    // TRUE throws the window's own menu away and goes back to the standard one, so the old handle
    // must no longer name a menu.
    EXPECT_EQ(GetSystemMenu(window, TRUE), 0) << "reverting answers no menu";
    EXPECT_FALSE(IsMenu(system)) << "the changed copy is freed";
}

TEST_F(MenuSession, TheProgramsGrayedCloseStaysGrayed) {
    EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    // Opening the menu must not enable Close again, so C is refused and the menu stays open for
    // Esc.
    Play({[] { AltKey(VK_SPACE); }, [] { Key('C'); }, [] { Key(VK_ESCAPE); }});
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(GetMenuState(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND), MF_GRAYED);
}

// The same order as Click, with the right button: forget the last click, move, press, release.
void RightClick(POINT p) {
    orv::user::ForgetLastClick();
    orv::user::InjectMouseMove(p);
    orv::user::InjectMouseButton(orv::user::kRightButton, true, p);
    orv::user::InjectMouseButton(orv::user::kRightButton, false, p);
}

TEST_F(MenuSession, TrackPopupMenuTakesTheRightButtonOnlyWhenAsked) {
    // Kept in the global because RecordingProc opens the menu from there when WM_USER arrives.
    g_track_popup = CreatePopupMenu();
    AppendMenu(g_track_popup, MF_STRING, 41, "&One");
    AppendMenu(g_track_popup, MF_STRING, 42, "&Two");
    // Makes a step that opens the menu. The flags are captured by value, since the step runs after
    // this call has returned. The message is posted, not sent, so the step ends before
    // TrackPopupMenu starts its loop and the next steps run from inside it.
    const auto open = [this](UINT flags) {
        return [this, flags] {
            g_track_flags = flags;
            PostMessage(window, WM_USER, 0, 0);
        };
    };
    Play({open(TPM_RIGHTBUTTON), [] { RightClick(Centre(Item("Two"))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 42"});
    g_log.clear();
    // Without TPM_RIGHTBUTTON the right click on Two is ignored and the menu stays open, so the
    // left click on One gives the only command.
    Play({open(TPM_LEFTBUTTON), [] { RightClick(Centre(Item("Two"))); },
          [] { EXPECT_TRUE(orv::menu::IsMenuActive()); }, [] { Click(Centre(Item("One"))); }});
    EXPECT_EQ(Commands(), std::vector<std::string>{"command 41"});
    // This pop-up belongs to no window, so the test destroys it itself and clears the global,
    // which would otherwise keep a dead handle.
    DestroyMenu(g_track_popup);
    g_track_popup = 0;
}

} // namespace
