// Balloons of the main window, its frame, the card list, the buttons and the message bar: a right
// click anywhere on them explains what lies there, in a balloon whose corner is at the click.
#include "balloon_check.h"
#include "orvcards_run.h"

#include "cardlist/button_bar.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvcards_test {
namespace {

struct Click {
    std::string window;                         // the rclick's selector
    Point at;                                   // and its client point
    std::string text;                           // the balloon's text, "" for none
    int width;                                  // the width the balloon is opened with
    std::optional<Point> corner = std::nullopt; // where the balloon's corner is, when not at the click
};

// The balloon on top after each right click, owned by the main window.
void ExpectBalloons(const RunResult& run, const std::vector<Click>& clicks) {
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), clicks.size() + 1) << run.out;
    const json& before = dumps[0];
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Click& c = clicks[i];
        const std::string what = c.window + " " + std::to_string(c.at.x) + " " + std::to_string(c.at.y);
        if (c.text.empty())
            ExpectNoBalloon(dumps[i + 1], what);
        else
            ExpectBalloon(dumps[i + 1], Select(before, c.window), c.corner.value_or(c.at), {c.text, c.width},
                          MainWindow(before), what);
    }
}

std::string ScriptOf(const std::vector<Click>& clicks, const std::string& before = "") {
    std::string script = before + "dump\n";
    for (const Click& c : clicks)
        script += "rclick " + c.window + " " + std::to_string(c.at.x) + " " + std::to_string(c.at.y) +
                  "\ndump\nkey Esc\n";
    return script;
}

constexpr char kList[] = "@MainWndClass/6/10";

TEST(Balloons, ExplainTheCardListLineByLine) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", "Ann\n1\n\n\nBob\n2\n\n\n");
    ws.WriteIni(kNotFirstRun);
    // Lines are 18 pixels high; Ann's line is selected.
    const std::vector<Click> clicks = {
        {kList,
         {15, 27},
         " Notes icon tells if there are any notes attached to the correspondent list entry.\r\nRed cross "
         "over the "
         "icon means: no notes.",
         230},
        {kList,
         {60, 9},
         "This is a selected entry. You can drag 'n' drop it onto the buttons at the bottom of the window to "
         "perform "
         "an operation.",
         210},
        {kList,
         {60, 27},
         "This is phone book entry with Bob. Select it, then use buttons below to do something with it.",
         200},
        {kList, {60, 100}, "List of phone book entries", 120},
    };
    ExpectBalloons(
        RunOrvcards(ws, ScriptOf(clicks, "click @MainWndClass/6/10 60 9\n"), {.args = {book.string()}}),
        clicks);
}

TEST(Balloons, ExplainAnEmptyList) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    // Even on the notes icon's place: there are no notes icons.
    const std::vector<Click> clicks = {{kList,
                                        {5, 9},
                                        "List of phone book entries is located here. Currently it is empty. "
                                        "Click Add button to add new entry, or "
                                        "'File/Open' to open existent phone book file.",
                                        300}};
    ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
}

// Each button says what it does in its balloon: two bars of six between them carry every action.
TEST(Balloons, ExplainEveryButtonAndTheMessageBar) {
    const std::vector<std::vector<WORD>> bars = {{1, 2, 3, 5, 7, 100}, {10, 9, 12, 4, 0, 0}};
    for (const std::vector<WORD>& bar : bars) {
        Workspace ws;
        std::string ini = std::string(kNotFirstRun) + "[Buttons]\n";
        std::vector<Click> clicks;
        for (std::size_t slot = 0; slot < bar.size(); ++slot) {
            ini += "Button" + std::to_string(slot + 1) + "=" + std::to_string(bar[slot]) + "\n";
            if (bar[slot] == 0) continue;
            clicks.push_back({"@MainWndClass/" + std::to_string(bar[slot]) + "/1",
                              {20, 30},
                              std::string("Use this button to ") + FindButtonAction(bar[slot])->balloon_verb,
                              150});
        }
        // The bar's balloon is at the click's x, at the bar's top edge.
        clicks.push_back({"@MainWndClass/33",
                          {90, 12},
                          "Message bar displays messages and status information",
                          200,
                          Point{90, 0}});
        ws.WriteIni(ini);
        ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
    }
}

// The main window of a first start is 360 x 360 at the screen's corner: its client area begins at (4, 43)
// under the caption (4 to 22) and the menu bar (23 to 42); the caption's buttons end at its right edge.
TEST(Balloons, ExplainTheMainWindowAndItsFrame) {
    Workspace ws;
    ws.WriteIni(std::string(kNotFirstRun) + "[Location]\nx=0\ny=0\n");
    const char* const border = "Drag the border to resize the window.";
    const std::vector<Click> clicks = {
        {"@MainWndClass", {2, 100}, "Orvane Contalo for Windows 3.1", 150},
        {"@MainWndClass", {100, -30}, "Window caption. Click on it and drag it to move the window.", 210},
        {"@MainWndClass", {5, -30}, "System menu. All system and window specific commands are here.", 210},
        {"@MainWndClass", {300, -10}, "Menu bar. All program commands are here.", 210},
        {"@MainWndClass",
         {322, -30},
         "Minimize button. Click on this button  to reduce the window to an icon.",
         210},
        {"@MainWndClass",
         {342, -30},
         "Maximize button. Click on this button to resize the window to full screen.",
         210},
        {"@MainWndClass", {-2, 100}, border, 210},
        {"@MainWndClass", {100, 315}, border, 210},
    };
    ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
}

TEST(Balloons, AMaximizedWindowsCaptionButtonsHaveNone) {
    Workspace ws;
    ws.WriteIni(std::string(kNotFirstRun) + "[Location]\nstate=3\n");
    // Maximized on the 1024-pixel screen, the client area begins at (0, 39).
    const std::vector<Click> clicks = {
        {"@MainWndClass", {995, -30}, "", 0},
        {"@MainWndClass", {1015, -30}, "", 0},
        {"@MainWndClass", {500, -30}, "Window caption. Click on it and drag it to move the window.", 210}};
    ExpectBalloons(RunOrvcards(ws, ScriptOf(clicks)), clicks);
}

} // namespace
} // namespace orvcards_test
