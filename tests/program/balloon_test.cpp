// Balloons of the main window, its frame, the card list and the buttons: a right click anywhere on
// them explains what lies there.
#include "orvcards_run.h"

#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

struct Click {
    const char* where; // the rclick's selector and client point
    const char* text;  // the balloon's text (it ends every sentence with a full stop), nullptr for none
};

// The balloon on top after each right click, nullptr when there is none.
void ExpectBalloons(const RunResult& run, const std::vector<Click>& clicks) {
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), clicks.size()) << run.out;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const json* balloon = FindWindow(dumps[i].at("windows"), "class", "BaloonHelpClass");
        if (!clicks[i].text) {
            EXPECT_EQ(balloon, nullptr) << clicks[i].where;
            continue;
        }
        ASSERT_NE(balloon, nullptr) << clicks[i].where;
        EXPECT_EQ(balloon->at("text"), clicks[i].text) << clicks[i].where;
    }
}

std::string ScriptOf(const std::vector<Click>& clicks, const std::string& before = "") {
    std::string script = before;
    for (const Click& c : clicks)
        script += std::string("rclick ") + c.where + "\ndump\nkey Esc\n";
    return script;
}

TEST(Balloons, ExplainTheCardListLineByLine) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", "Ann\n1\n\n\nBob\n2\n\n\n");
    ws.WriteIni(kNotFirstRun);
    // Lines are 18 pixels high; Ann's line is selected.
    const std::vector<Click> clicks = {
        {"@MainWndClass/6/10 15 27", " Notes icon tells if there are any notes attached to the correspondent "
                                     "list entry.\r\nRed cross over the "
                                     "icon means: no notes."},
        {"@MainWndClass/6/10 60 9",
         "This is a selected entry. You can drag 'n' drop it onto the buttons at the "
         "bottom of the window to perform an operation."},
        {"@MainWndClass/6/10 60 27",
         "This is phone book entry with Bob. Select it, then use buttons below to do something with it."},
        {"@MainWndClass/6/10 60 100", "List of phone book entries."},
        {"@MainWndClass/7/1", "Use this button to dial entry's phone#."},
    };
    ExpectBalloons(
        RunOrvcards(ws, ScriptOf(clicks, "click @MainWndClass/6/10 60 9\n"), {.args = {book.string()}}),
        clicks);
}

TEST(Balloons, ExplainAnEmptyList) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    // Even on the notes icon's place: there are no notes icons.
    const std::vector<Click> clicks = {
        {"@MainWndClass/6/10 5 9",
         "List of phone book entries is located here. Currently it is empty. Click Add "
         "button to add new entry, or 'File/Open' to open existent phone book file."}};
    ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
}

// The main window of a first start is 360 x 360 at the screen's corner: its client area begins at (4, 43)
// under the caption (4 to 22) and the menu bar (23 to 42); the caption's buttons end at its right edge.
TEST(Balloons, ExplainTheMainWindowAndItsFrame) {
    Workspace ws;
    ws.WriteIni(std::string(kNotFirstRun) + "[Location]\nx=0\ny=0\n");
    const std::vector<Click> clicks = {
        {"@MainWndClass 2 100", "Orvane Contalo for Windows 3.1."},
        {"@MainWndClass 100 -30", "Window caption. Click on it and drag it to move the window."},
        {"@MainWndClass 5 -30", "System menu. All system and window specific commands are here."},
        {"@MainWndClass 300 -10", "Menu bar. All program commands are here."},
        {"@MainWndClass 322 -30", "Minimize button. Click on this button  to reduce the window to an icon."},
        {"@MainWndClass 342 -30",
         "Maximize button. Click on this button to resize the window to full screen."},
        {"@MainWndClass -2 100", "Drag the border to resize the window."},
        {"@MainWndClass 100 315", "Drag the border to resize the window."},
    };
    ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
}

TEST(Balloons, AMaximizedWindowsCaptionButtonsHaveNone) {
    Workspace ws;
    ws.WriteIni(std::string(kNotFirstRun) + "[Location]\nstate=3\n");
    // Maximized on the 1024-pixel screen, the client area begins at (0, 39).
    const std::vector<Click> clicks = {
        {"@MainWndClass 995 -30", nullptr},
        {"@MainWndClass 1015 -30", nullptr},
        {"@MainWndClass 500 -30", "Window caption. Click on it and drag it to move the window."}};
    ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
}

} // namespace
} // namespace orvcards_test
