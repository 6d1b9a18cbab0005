// The right-button help hook with the program's main window running inside the test: over windows of
// the test's own it shows what no dialog of the program can (a control its row does not list, a pop-up
// owned by a dialog, a caption differing only in letter case), it leaves the other mouse hooks what it
// does not explain, and it goes with the main window.
#include "balloon_size.h"
#include "host_window.h"
#include "inprocess_program.h"

#include "cardlist/button_bar.h"
#include "help/help_tables.h"
#include "help/rbutton_hook.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kTestWindowClass[] = "HelpHookTestWindow";

// ---- A mouse hook beside the help hook ----

// Installed before the main window, this hook comes after the help hook in the chain: it sees what
// the help hook passes on.
struct Seen {
    int code;
    UINT message;
    HWND hwnd;
    POINT pt;
};
std::vector<Seen> g_seen;
HHOOK g_recorder = 0;

LRESULT CALLBACK RECORDINGHOOK(int code, WPARAM message, LPARAM data) {
    const auto& m = *reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
    g_seen.push_back(Seen{code, static_cast<UINT>(message), m.hwnd, m.pt});
    return CallNextHookEx(g_recorder, code, message, data);
}

bool SawRightDown(HWND hwnd) {
    return std::any_of(g_seen.begin(), g_seen.end(),
                       [hwnd](const Seen& s) { return s.message == WM_RBUTTONDOWN && s.hwnd == hwnd; });
}

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        inprocess::RegisterProgram();
        inprocess::RegisterStandInClass(kTestWindowClass, DefWindowProc);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

fs::path IniFile() {
    return inprocess::WindowsDirectory() / kIniFile;
}

class HelpHook : public ::testing::Test {
protected:
    void SetUp() override {
        g_recorder = SetWindowsHookEx(WH_MOUSE, RECORDINGHOOK, g_instance, GetCurrentTask());
        ASSERT_NE(g_recorder, 0);
        std::ofstream(IniFile(), std::ios::binary) << "[Start-up]\nfile=\n";
    }
    void TearDown() override {
        for (HWND w : windows_)
            if (IsWindow(w)) DestroyWindow(w);
        if (IsWindow(g_windows.main)) DestroyWindow(g_windows.main);
        test::Pump();
        UnhookWindowsHookEx(g_recorder);
        g_seen.clear();
        fs::remove(IniFile());
    }

    static void Start() {
        g_bar = ButtonBar{};
        ASSERT_TRUE(StartMainWindow(nullptr, SW_SHOW));
        test::Pump();
        g_seen.clear();
    }

    // A top-level window of the test, a dialog as far as the hook can tell.
    HWND Window(const char* caption, HWND owner = 0) {
        const HWND w = CreateWindow(kTestWindowClass, caption, WS_POPUP | WS_CAPTION | WS_VISIBLE, 400, 300,
                                    300, 200, owner, 0, g_instance, nullptr);
        windows_.push_back(w);
        return w;
    }
    static HWND Control(HWND parent, const char* class_name, const char* text, int id) {
        return CreateWindow(class_name, text, WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 200, 40, parent,
                            static_cast<HMENU>(id), g_instance, nullptr);
    }

    std::vector<HWND> windows_;
};

constexpr POINT kAt{7, 5}; // where in a window the tests click

void RightClick(HWND hwnd) {
    test::Click(hwnd, kAt.x, kAt.y, orv::user::kRightButton);
}

HWND Balloon() {
    return FindWindow("BaloonHelpClass", nullptr);
}

std::string TextOf(HWND hwnd) {
    char text[300];
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

// The top-level window a window belongs to.
HWND TopLevelOf(HWND hwnd) {
    while (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)
        hwnd = GetParent(hwnd);
    return hwnd;
}

// The balloon on top shows the text at the width given, its corner where the window was clicked.
void ExpectBalloon(HWND clicked, const std::string& text, int width, const std::string& what) {
    const HWND balloon = Balloon();
    ASSERT_NE(balloon, 0) << what;
    EXPECT_EQ(TextOf(balloon), text.back() == '.' ? text : text + ".") << what;
    EXPECT_EQ(GetWindow(balloon, GW_OWNER), TopLevelOf(clicked)) << what;
    RECT r;
    GetWindowRect(balloon, &r);
    POINT corner = kAt;
    ClientToScreen(clicked, &corner);
    EXPECT_EQ(r.left, corner.x) << what;
    EXPECT_EQ(r.top, corner.y) << what;
    const SIZE size = orvcards_test::BalloonSize(text, width);
    EXPECT_EQ(r.right - r.left, size.cx) << what;
    EXPECT_EQ(r.bottom - r.top, size.cy) << what;
}

enum class Shows {
    kNothing,
    kOwnTextHelp, // the first table's row for the clicked window's own text
    kNoHelp,      // "Sorry, ..." at the width of the second table's row for the caption
};

struct OwnWindowCase {
    const char* what;
    const char* caption;       // of the top-level window
    const char* control_class; // the control clicked; nullptr: a pop-up owned by the window
    const char* control_text;
    int id;
    Shows shows;
    bool goes_on; // the click reaches the window
};

TEST_F(HelpHook, WindowsOfNoDialogOfTheProgram) {
    Start();
    const OwnWindowCase cases[] = {
        {"a control the row does not list", "Print Settings", "button", "Extra", 105, Shows::kNoHelp, false},
        {"a pop-up owned by a dialog, taken as its control 0", "Quick List", nullptr, "Details", 0,
         Shows::kNoHelp, false},
        {"a Configure Buttons control outside 100 to 106", "Configure Buttons", "button", "Extra", 107,
         Shows::kNothing, false},
        {"a caption differing only in letter case", "dial settings", "edit", "", 401, Shows::kNothing, true},
        {"an edit field holding exactly OK, before its dialog's row", "Dial Settings", "edit", "OK", 401,
         Shows::kOwnTextHelp, false},
        {"a notes field beginning with Adding", "Editing Entry", "edit", "Adding more notes", 15,
         Shows::kOwnTextHelp, false},
    };
    for (const OwnWindowCase& c : cases) {
        const HWND window = Window(c.caption);
        const HWND clicked = c.control_class ? Control(window, c.control_class, c.control_text, c.id)
                                             : Window(c.control_text, window);
        g_seen.clear();
        RightClick(clicked);
        EXPECT_EQ(SawRightDown(clicked), c.goes_on) << c.what;
        switch (c.shows) {
        case Shows::kNothing: EXPECT_EQ(Balloon(), 0) << c.what; break;
        case Shows::kOwnTextHelp: {
            const help::OwnTextHelp* row = help::FindOwnTextHelp(c.control_text);
            ExpectBalloon(clicked, row->help, row->width, c.what);
            break;
        }
        case Shows::kNoHelp:
            ExpectBalloon(clicked, help::kNoHelp, help::FindDialogHelp(c.caption)->width, c.what);
            break;
        }
        if (const HWND balloon = Balloon()) DestroyWindow(balloon);
        DestroyWindow(window);
        test::Pump();
    }
}

TEST_F(HelpHook, TheOtherMouseHooksSeeWhatItLetsThrough) {
    Start();
    // The main window's own balloon: the click goes on, to the next hook with its screen point.
    test::Click(g_windows.main, 2, 100, orv::user::kRightButton);
    POINT screen{2, 100};
    ClientToScreen(g_windows.main, &screen);
    const auto down = std::find_if(g_seen.begin(), g_seen.end(), [](const Seen& s) {
        return s.message == WM_RBUTTONDOWN && s.hwnd == g_windows.main;
    });
    ASSERT_NE(down, g_seen.end());
    EXPECT_EQ(down->pt.x, screen.x);
    EXPECT_EQ(down->pt.y, screen.y);
    ASSERT_NE(Balloon(), 0);
    EXPECT_EQ(TextOf(Balloon()), "Orvane Contalo for Windows 3.1.");
    DestroyWindow(Balloon());

    // An explained click stops at the help hook; the moves and the release still pass.
    const HWND ok = Control(Window("Anything"), "button", "&ok", IDOK);
    g_seen.clear();
    RightClick(ok);
    EXPECT_FALSE(SawRightDown(ok));
    EXPECT_TRUE(
        std::any_of(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.message == WM_MOUSEMOVE; }));
    EXPECT_TRUE(
        std::any_of(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.message == WM_RBUTTONUP; }));
    const help::OwnTextHelp* row = help::FindOwnTextHelp("OK");
    ExpectBalloon(ok, row->help, row->width, "&ok");
    DestroyWindow(Balloon());
    test::Pump();

    // A call with a negative code is the chain's business alone: passed on, never explained.
    g_seen.clear();
    POINT on_ok = kAt;
    ClientToScreen(ok, &on_ok);
    MOUSEHOOKSTRUCT data{on_ok, ok, HTCLIENT, 0};
    EXPECT_EQ(RBUTTONHOOK(-1, WM_RBUTTONDOWN, reinterpret_cast<LPARAM>(&data)), 0);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].code, -1);
    EXPECT_EQ(g_seen[0].pt.x, on_ok.x) << "the hook data as they came";
    EXPECT_EQ(Balloon(), 0);
}

TEST_F(HelpHook, ItGoesWithTheMainWindow) {
    const int before = orv::user::LiveProcInstances();
    Start();
    EXPECT_NE(g_windows.mouse_hook, 0);
    DestroyWindow(g_windows.main);
    test::Pump();
    EXPECT_EQ(g_windows.mouse_hook, 0);
    EXPECT_EQ(orv::user::LiveProcInstances(), before) << "the hook's procedure instance is released";

    const HWND ok = Control(Window("Dial Settings"), "button", "OK", IDOK);
    RightClick(ok);
    EXPECT_EQ(Balloon(), 0);
    EXPECT_TRUE(SawRightDown(ok)) << "the chain goes on without the help hook";
}

} // namespace
