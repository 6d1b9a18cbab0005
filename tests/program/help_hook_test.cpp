// Right-button help over the program's dialogs: each dialog is brought up as a user brings it up, and
// its background, its buttons and every control its row of the hook's tables names are right-clicked
// in turn. The balloons' texts and widths come from the tables themselves; each dialog names the rows
// it meets, and every row of both tables is met by some dialog.
#include "balloon_check.h"
#include "orvcards_run.h"

#include "help/help_tables.h"
#include "modem_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>

namespace orvcards_test {
namespace {

// A right click on a child of the dialog (a selector step: its id, with [n] when it shares the id)
// that the first table explains by the child's own text, or that goes on (row nullptr); `before`
// is what the user does first.
struct ButtonClick {
    std::string child;
    const char* own_row;
    std::string before = "";
};

struct DialogCase {
    const char* name;
    std::string open;     // the script lines that bring the dialog up, as the active window
    const char* close;    // the line that takes it down again
    const char* own_row;  // the first table's row its background meets, by the row's text; nullptr: none
    const char* controls; // the second table's row its controls meet, by the row's text; nullptr: none
    std::vector<ButtonClick> buttons = {};
    std::vector<std::string> every_control = {}; // the controls to try where the row speaks of every control
    std::vector<std::string> hidden = {};        // controls of the row this use of the dialog hides
    const char* book = "";                       // the phone book the program opens
};

constexpr char kBook[] = "Ann\n555-0101\nhome\n[Ann's notes]\n\nBob\n555-0102\nwork\n\n";
constexpr char kSelectAnn[] = "click @MainWndClass/6/10 60 9\n";
constexpr char kOk[] = "OK";
constexpr char kCancel[] = "Cancel";

// Fills the field, replacing what it held.
std::string Fill(const std::string& child, const std::string& text) {
    return "click active/" + child + " 3 3\nkey Home\nkey Shift+End\ntype \"" + text + "\"\n";
}

const std::vector<ButtonClick> kOkCancel = {{"1", kOk}, {"2", kCancel}};

const DialogCase kDialogs[] = {
    {.name = "TheAboutBox",
     .open = "menu \"Help\" \"About Orvane Contalo...\"",
     .close = "key Enter",
     .own_row = nullptr,
     .controls = nullptr,
     .buttons = {{"1", kOk}}},
    {.name = "AWarning",
     .open = "menu \"Entry\" \"Edit...\"",
     .close = "key Enter",
     .own_row = nullptr,
     .controls = nullptr,
     .buttons = {{"1", kOk}}},
    {.name = "TheSaveQuestion",
     .open = std::string(kSelectAnn) + "key Delete\nkey Y\nmenu \"File\" \"New\"",
     .close = "key Esc",
     .own_row = nullptr,
     .controls = nullptr,
     .buttons = {{"6", nullptr}, {"7", nullptr}, {"2", kCancel}},
     .book = kBook},
    {.name = "TheOpenDialog",
     .open = "menu \"File\" \"Open...\"",
     .close = "key Esc",
     .own_row = "Open",
     .controls = nullptr,
     .buttons = {{"1", kOk},
                 {"2", kCancel},
                 {"1120", nullptr},
                 {"1136", nullptr},
                 {"1152", kOk, Fill("1152", "ok")}}},
    {.name = "TheFontDialog",
     .open = "menu \"Settings\" \"Font...\"",
     .close = "key Esc",
     .own_row = "Font",
     .controls = nullptr,
     .buttons = kOkCancel},
    {.name = "TheDialSettings",
     .open = "menu \"Settings\" \"Dial Settings...\"",
     .close = "key Esc",
     .own_row = "Dial Settings",
     .controls = "Dial Settings",
     .buttons = {{"1", kOk}, {"2", kCancel}, {"406", kOk, Fill("406", "OK")}}},
    {.name = "TheDisplaySettings",
     .open = "menu \"Settings\" \"Display Settings...\"",
     .close = "key Esc",
     .own_row = "Display Settings",
     .controls = "Display Settings",
     .buttons = kOkCancel},
    {.name = "ThePrintSettings",
     .open = "menu \"Settings\" \"Print Settings...\"",
     .close = "key Esc",
     .own_row = "Print Settings",
     .controls = "Print Settings",
     .buttons = kOkCancel},
    {.name = "ThePrinterSetup",
     .open = "menu \"File\" \"Printer Setup...\"",
     .close = "key Esc",
     .own_row = "Printer Setup",
     .controls = "Printer Setup",
     .buttons = kOkCancel},
    {.name = "TheButtonConfiguration",
     .open = "menu \"Settings\" \"Button Configuration...\"",
     .close = "key Esc",
     .own_row = "Config",
     .controls = "Config",
     .buttons = kOkCancel},
    {.name = "AddingAnEntry",
     .open = "menu \"Entry\" \"Add...\"",
     .close = "key Esc",
     .own_row = "Adding",
     .controls = "Adding",
     .buttons = {{"1", kOk}, {"2", kCancel}, {"15", "Adding", Fill("15", "Adding a friend")}}},
    {.name = "EditingAnEntry",
     .open = std::string(kSelectAnn) + "menu \"Entry\" \"Edit...\"",
     .close = "key Esc",
     .own_row = "Editing",
     .controls = "Editing",
     .buttons = kOkCancel,
     .hidden = {"101"},
     .book = kBook},
    {.name = "TheNotesWindow",
     .open = std::string(kSelectAnn) + "menu \"View\" \"Notes\"",
     .close = "click active/2",
     .own_row = "Notes for",
     .controls = "Notes",
     .buttons = {{"2", "Close"}},
     .book = kBook},
    {.name = "TheQuickList",
     .open = "menu \"View\" \"Quick List\"",
     .close = "click active/2",
     .own_row = "Quick List",
     .controls = "Quick List",
     .buttons = {{"2", "Close"}}},
    {.name = "TheAlphabetBox",
     .open = "menu \"View\" \"Alphabet Box\"",
     .close = "key Alt+F4",
     .own_row = "Alphabet",
     .controls = "Alphabet",
     .every_control = {"101", "101[12]", "101[25]"}},
    {.name = "FindingByName",
     .open = "menu \"Entry\" \"Find by Name...\"",
     .close = "key Esc",
     .own_row = "Find by Name",
     .controls = "Find",
     .buttons = kOkCancel,
     .book = kBook},
    {.name = "FindingByPhone",
     .open = "menu \"Entry\" \"Find by Phone#...\"",
     .close = "key Esc",
     .own_row = "Find by Phone#",
     .controls = "Find",
     .buttons = kOkCancel,
     .book = kBook},
    {.name = "FindingByNotes",
     .open = "menu \"Entry\" \"Find by Notes...\"",
     .close = "key Esc",
     .own_row = "Find by Notes",
     .controls = "Find",
     .buttons = kOkCancel,
     .book = kBook},
};

// ---- The tables' rows, by their texts ----

const help::OwnTextHelp& OwnRow(std::string_view text) {
    for (const help::OwnTextHelp& row : help::kOwnTextHelp)
        if (row.test.text == text) return row;
    throw std::runtime_error("no row of the first table is " + std::string(text));
}

const help::DialogHelp& DialogRow(std::string_view text) {
    for (const help::DialogHelp& row : help::kDialogHelp)
        for (const help::TextTest& test : row.tests)
            if (test.text && test.text == text) return row;
    throw std::runtime_error("no row of the second table is " + std::string(text));
}

std::string ControlText(const help::DialogHelp& row, int id) {
    std::array<char, 250> text{}; // the size of the program's text buffer
    return help::ControlHelpText(row, id, text) ? text.data() : "";
}

// ---- One dialog's clicks ----

constexpr Point kAt{3, 3}; // where in a window the clicks go

struct Click {
    std::string child;     // "" for the dialog's own background
    std::string before;    // script lines first
    ExpectedBalloon shows; // an empty text: none, the click goes on
};

// Every control a row names, and what it shows.
void AddRowClicks(const DialogCase& c, std::vector<Click>& clicks) {
    const help::DialogHelp& row = DialogRow(c.controls);
    for (const help::ControlHelp& control : row.controls) {
        if (control.first_id == INT_MIN) {
            for (const std::string& child : c.every_control)
                clicks.push_back({child, "", {control.help, row.width}});
            continue;
        }
        for (int id = control.first_id; id <= control.last_id; ++id) {
            const std::string child = std::to_string(id);
            if (std::find(c.hidden.begin(), c.hidden.end(), child) == c.hidden.end())
                clicks.push_back({child, "", {ControlText(row, id), row.width}});
        }
    }
}

std::vector<Click> ClicksOf(const DialogCase& c) {
    std::vector<Click> clicks;
    clicks.push_back({"", "",
                      c.own_row ? ExpectedBalloon{OwnRow(c.own_row).help, OwnRow(c.own_row).width}
                                : ExpectedBalloon{"", 0}});
    if (c.controls) AddRowClicks(c, clicks);
    for (const ButtonClick& b : c.buttons)
        clicks.push_back({b.child, b.before,
                          b.own_row ? ExpectedBalloon{OwnRow(b.own_row).help, OwnRow(b.own_row).width}
                                    : ExpectedBalloon{"", 0}});
    return clicks;
}

// The first balloon is also kept as a picture beside the tests, for a reviewer to look at.
std::string ScriptOf(const DialogCase& c, const std::vector<Click>& clicks) {
    std::string script = c.open + "\ndump\n";
    bool pictured = false;
    for (const Click& click : clicks) {
        script += click.before;
        script += "rclick active" + (click.child.empty() ? "" : "/" + click.child) + " 3 3\ndump\n";
        if (click.shows.text.empty()) continue;
        if (!pictured) {
            const fs::path picture = fs::path(ORV_TEST_BINARY_DIR) / ("help-" + std::string(c.name) + ".png");
            script += "screenshot " + picture.string() + "\n";
            pictured = true;
        }
        // Esc closes the balloon and goes no further: the dialog stays.
        script += "key Esc\n";
    }
    return script + c.close + "\n";
}

void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogHelpTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogHelpTest, EveryPartOfTheDialogExplainsItself) {
    const DialogCase& c = GetParam();
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    Options options;
    if (*c.book) options.args = {ws.WriteBook("book.ocf", c.book).string()};
    const std::vector<Click> clicks = ClicksOf(c);
    const RunResult run = RunOrvcards(ws, ScriptOf(c, clicks), options);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), clicks.size() + 1) << run.out;

    const json& opened = dumps[0];
    const json& dialog = Select(opened, "active");
    for (const std::string& child : c.hidden)
        EXPECT_FALSE(Select(opened, "active/" + child).at("visible")) << child << " is hidden";
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Click& click = clicks[i];
        const std::string what =
            std::string(c.name) + ": " + (click.child.empty() ? "background" : click.child);
        const json& after = dumps[i + 1];
        if (click.shows.text.empty()) {
            ExpectNoBalloon(after, what);
            continue;
        }
        const json& clicked = click.child.empty() ? dialog : Select(opened, "active/" + click.child);
        ExpectBalloon(after, clicked, kAt, click.shows, dialog, what);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogHelpTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DialogHelp, EveryRowOfBothTablesHasADialog) {
    for (const help::OwnTextHelp& row : help::kOwnTextHelp) {
        const bool met = std::any_of(std::begin(kDialogs), std::end(kDialogs), [&](const DialogCase& c) {
            const auto by_button = [&](const ButtonClick& b) {
                return b.own_row && b.own_row == std::string_view(row.test.text);
            };
            return (c.own_row && c.own_row == std::string_view(row.test.text)) ||
                   std::any_of(c.buttons.begin(), c.buttons.end(), by_button);
        });
        EXPECT_TRUE(met) << row.test.text;
    }
    for (const help::DialogHelp& row : help::kDialogHelp) {
        const bool met = std::any_of(std::begin(kDialogs), std::end(kDialogs), [&](const DialogCase& c) {
            return c.controls && &DialogRow(c.controls) == &row;
        });
        EXPECT_TRUE(met) << row.tests[0].text;
    }
}

// The Open dialog's balloon begins with "Open", as the dialog's caption does: a right click on it
// closes it, as any click on a balloon does, rather than explaining it again.
TEST(DialogHelp, ARightClickOnABalloonClosesIt) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const auto run = RunOrvcards(
        ws, "menu \"File\" \"Open...\"\nrclick active 3 3\ndump\nrclick @BaloonHelpClass 40 10\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    ASSERT_NE(FindWindow(dumps[0].at("windows"), "class", "BaloonHelpClass"), nullptr);
    ExpectNoBalloon(dumps[1], "a right click on the balloon");
    EXPECT_EQ(Select(dumps[1], "active").at("text"), "Open Contalo File") << "the dialog is active again";
}

// The dial dialog's one button is explained by its label: Cancel while the modem is dialed, OK once
// the user is to pick up; while it reads "&Kill" nothing explains it (the dialog's caption is the
// product title, which no row names) and the click goes on.
TEST(DialogHelp, TheDialButtonUnderItsThreeLabels) {
    orv::test::ModemSimulator modem;
    modem.Answer("ATD*", orv::test::ModemReply::Silence());
    modem.Answer("AT*", orv::test::ModemReply::Result("OK"));
    modem.Answer("", orv::test::ModemReply::Silence()); // it never lets go: the button turns into "&Kill"
    Workspace ws;
    std::ofstream(ws.config() / "WIN.INI") << "[ports]\nCOM2=" << modem.device() << "\n";
    ws.WriteIni(kNotFirstRun);
    const std::string book = ws.WriteBook("book.ocf", "Ann\n555-1234\nhome\n\n").string();
    const std::string click = "rclick active/2 3 3\ndump\n";
    const RunResult run = RunOrvcards(
        ws,
        std::string(kSelectAnn) + "menu \"Entry\" \"Dial\"\n" + "wait active/\"Dialing  555-1234...\"\n" +
            click + "key Esc\n" + "advance 8000\n" + click + "key Esc\nkey Enter\n" + click + "key Enter\n",
        {.args = {book}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    const char* labels[] = {"&Cancel", "OK", "&Kill"};
    const char* rows[] = {kCancel, kOk, nullptr};
    for (int i = 0; i < 3; ++i) {
        const json* dialog = FindWindow(dumps[i].at("windows"), "text", "Orvane Contalo");
        ASSERT_NE(dialog, nullptr) << labels[i];
        const json& button = Select(dumps[i], "\"Orvane Contalo\"/2");
        EXPECT_EQ(button.at("text"), labels[i]);
        if (rows[i])
            ExpectBalloon(dumps[i], button, kAt, {OwnRow(rows[i]).help, OwnRow(rows[i]).width}, *dialog,
                          labels[i]);
        else
            ExpectNoBalloon(dumps[i], labels[i]);
    }
}

// A warning a dialog raises is a pop-up owned by it: its background, no control of the dialog's row,
// gets the row's "no help" text at the row's width, and its button the OK text.
TEST(DialogHelp, AWarningOverADialogIsExplainedByItsOwnersRow) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, "menu \"Entry\" \"Add...\"\nkey Enter\ndump\n"
                                          "rclick active 3 3\ndump\nkey Esc\n"
                                          "rclick active/1 3 3\ndump\nkey Esc\nkey Enter\nkey Esc\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    const json& warning = Select(dumps[0], "active");
    ASSERT_EQ(warning.at("owner"), Select(dumps[0], "\"Adding Entry\"").at("hwnd"));
    ExpectBalloon(dumps[1], warning, kAt, {help::kNoHelp, DialogRow("Adding").width}, warning,
                  "the warning's background");
    ExpectBalloon(dumps[2], Select(dumps[0], "active/1"), kAt, {OwnRow(kOk).help, OwnRow(kOk).width}, warning,
                  "the warning's button");
}

// The find window's caption is the key that opened it and its owner the main window: no row of either
// table is met, and the click goes on, unless what the user typed is itself a row's text. That click
// is explained: its balloon takes the activation, as every balloon does, and the find window, which
// owns it, stays open under it; a click elsewhere then closes both.
TEST(DialogHelp, TheFindWindowShowsOnlyWhatItsTextMeets) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const fs::path book = ws.WriteBook("book.ocf", "Ann\n1\n\n\nOkra Farm\n2\n\n\nOpal\n3\n\n\n");
    const std::string click = "rclick @FindWndClass/10 3 3\ndump\n";
    const RunResult run = RunOrvcards(ws,
                                      std::string(kSelectAnn) + "key O\ndump\n" + click +
                                          "rclick @FindWndClass 0 0\ndump\ntype \"k\"\n" + click +
                                          "click @MainWndClass/6/10 60 9\nadvance 200\ndump\n",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    EXPECT_EQ(Select(dumps[0], "@FindWndClass/10").at("text"), "O");
    ExpectNoBalloon(dumps[1], "the field holding O");
    ExpectNoBalloon(dumps[2], "the find window's frame");
    EXPECT_EQ(Select(dumps[2], "@FindWndClass/10").at("text"), "O") << "the find window stays";

    ASSERT_NE(FindWindow(dumps[3].at("windows"), "class", "FindWndClass"), nullptr) << "the field holding Ok";
    EXPECT_EQ(Select(dumps[3], "@FindWndClass/10").at("text"), "Ok");
    ExpectBalloon(dumps[3], Select(dumps[3], "@FindWndClass/10"), kAt, {OwnRow(kOk).help, OwnRow(kOk).width},
                  Select(dumps[3], "@FindWndClass"), "the field holding Ok");

    EXPECT_EQ(FindWindow(dumps[4].at("windows"), "class", "FindWndClass"), nullptr) << "a click on the list";
    ExpectNoBalloon(dumps[4], "a click on the list");
}

} // namespace
} // namespace orvcards_test
