// The card list: its line texts and order, the count on the message bar, a double click and Enter
// running the double-click action (or the notes on the notes icon), letters opening the find window,
// and a card dragged onto the buttons.
#include "orvcards_run.h"

#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

// Two cards with one name whose order turns with the phone type shown or not; "n/a" in any case and an
// empty phone# mean no phone; an empty phone type stays in the line.
constexpr char kFormats[] = "Ann\n555-01\nwork\n\nAnn\n555-01 2\nhome\n\nBob\nn/a\nwork\n\nCy\nN/A\nhome\n\n"
                            "Dee\n\n\n\nEve\n555-0105\n\n\n";

struct FormatCase {
    int show_phone_type;
    std::vector<std::string> lines;
    std::vector<int> cards; // the item data: each line's card index
};

class LineFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LineFormats, ComposeAndSortTheLines) {
    const FormatCase& c = GetParam();
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kFormats);
    ws.WriteIni(std::string(kNotFirstRun) +
                "[Display]\nshow_phone_type=" + std::to_string(c.show_phone_type) + "\n");
    const RunResult run = RunOrvcards(ws, "dump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(ListTexts(dump), c.lines);
    EXPECT_EQ(ListData(dump), c.cards);
    EXPECT_EQ(MessageBarText(dump), "6 entries");
}

INSTANTIATE_TEST_SUITE_P(
    CardList, LineFormats,
    ::testing::Values(FormatCase{1,
                                 {"Ann,   555-01 2,   home", "Ann,   555-01,   work", "Bob,   no phone",
                                  "Cy,   no phone", "Dee,   no phone", "Eve,   555-0105,   "},
                                 {1, 0, 2, 3, 4, 5}},
                      FormatCase{0,
                                 {"Ann,   555-01", "Ann,   555-01 2", "Bob,   no phone", "Cy,   no phone",
                                  "Dee,   no phone", "Eve,   555-0105"},
                                 {0, 1, 2, 3, 4, 5}}));

TEST(CardList, TheMessageBarCountsTheCards) {
    for (const auto& [book, text] : std::vector<std::pair<std::string, std::string>>{
             {"", "Empty file"}, {"Ann\n1\n\n\n", "1 entry"}, {"Ann\n1\n\n\nBob\n2\n\n\n", "2 entries"}}) {
        Workspace ws;
        const fs::path file = ws.WriteBook("book.ocf", book);
        ws.WriteIni(kNotFirstRun);
        const RunResult run = RunOrvcards(ws, "dump\n", {.args = {file.string()}});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(MessageBarText(run.Dumps().at(0)), text);
    }
}

struct DoubleClickCase {
    const char* settings; // orvcards.ini beside the Start-up key
    const char* input;    // what the user does on Ito's line
    const char* message;  // the message box that follows, "" for none
};

class DoubleClick : public ::testing::TestWithParam<DoubleClickCase> {};

// Ito has no phone#, so that the Dial that a double click runs by default shows itself in a message.
TEST_P(DoubleClick, RunsTheDoubleClickActionOrTheNotesOnTheIcon) {
    const DoubleClickCase& c = GetParam();
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", "Ito, Kenji\n\n\n[Call after six]\n\n");
    ws.WriteIni(std::string(kNotFirstRun) + c.settings);
    const RunResult run = RunOrvcards(ws, std::string(c.input) + "\ndump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(MessageBoxText(dump), c.message);
    EXPECT_EQ(ListSelection(dump), 0);
}

constexpr char kUnknown[] = "Ito, Kenji's phone number is unknown.";

INSTANTIATE_TEST_SUITE_P(
    CardList, DoubleClick,
    ::testing::Values(
        // Left of x 15 lies the notes icon: the notes, not the dial.
        DoubleClickCase{"", "dblclick @MainWndClass/6/10 14 9", ""},
        DoubleClickCase{"", "dblclick @MainWndClass/6/10 15 9", kUnknown},
        DoubleClickCase{"[Display]\nshow_notes_icon=0\n", "dblclick @MainWndClass/6/10 5 9", kUnknown},
        DoubleClickCase{"", "click @MainWndClass/6/10 60 9\nkey Enter", kUnknown},
        DoubleClickCase{"[Buttons]\nDouble click=3\n", "dblclick @MainWndClass/6/10 60 9",
                        "Are you sure you want to delete entry with Ito, Kenji?"}));

struct LetterCase {
    const char* book;
    const char* key;
    const char* find_window; // its text, nullptr when none opens
    int selected;            // the line selected after the key
};

class LetterKeys : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterKeys, OpenTheFindWindowOnlyOverMoreThanOneCard) {
    const LetterCase& c = GetParam();
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", c.book);
    ws.WriteIni(kNotFirstRun);
    const RunResult run =
        RunOrvcards(ws, std::string("click @MainWndClass/6/10 60 9\nkey ") + c.key + "\ndump\n",
                    {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    const json* find = FindWindow(dump.at("windows"), "class", "FindWndClass");
    if (c.find_window) {
        ASSERT_NE(find, nullptr) << dump.dump();
        EXPECT_EQ(find->at("text"), c.find_window);
        EXPECT_EQ(find->at("owner"), MainWindow(dump).at("hwnd"));
    } else {
        EXPECT_EQ(find, nullptr);
    }
    // Only the find window selects: the list's own jump to a letter never happens.
    EXPECT_EQ(ListSelection(dump), c.selected);
}

constexpr char kTwoCards[] = "Ann\n1\n\n\nBob\n2\n\n\n";

INSTANTIATE_TEST_SUITE_P(CardList, LetterKeys,
                         ::testing::Values(LetterCase{"Ann\n1\n\n\n", "B", nullptr, 0},
                                           LetterCase{kTwoCards, "B", "B", 1},
                                           LetterCase{kTwoCards, "7", "7", 0},
                                           LetterCase{kTwoCards, "Ctrl+B", nullptr, 0}));

TEST(CardList, ACardDroppedOnAButtonRunsItsActionOnThatCard) {
    Workspace ws;
    // Ito, the second line, is dragged; the first line's Ann has a phone# that would dial. The press that
    // begins a drag selects the line under it; no double-click action runs, so that what happens comes
    // from the drops alone.
    const fs::path book = ws.WriteBook("book.ocf", "Ann\n555-0101\n\n\nIto, Kenji\n\n\n\n");
    ws.WriteIni(std::string(kNotFirstRun) + "[Buttons]\nDouble click=0\n");
    const RunResult run = RunOrvcards(ws, R"(drag @MainWndClass/6/10 60 27 @MainWndClass/7 25 25
dump
key Enter
drag @MainWndClass/6/10 60 27 @MainWndClass/100 25 25
dump
drag @MainWndClass/6/10 60 27 @MainWndClass/3 25 25
dump
)",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "Ito, Kenji's phone number is unknown.");
    // Exit takes no card: the drop does nothing, and the program runs on.
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_EQ(ListSelection(dumps[1]), 1);
    EXPECT_EQ(dumps[1].at("cursor"), "IDC_ARROW");
    EXPECT_EQ(MessageBoxText(dumps[2]), "Are you sure you want to delete entry with Ito, Kenji?");
}

// Edit takes the dropped card, not the one the list had selected before the drag: the card entry
// dialog comes up on Ito, and OK keeps what it shows.
TEST(CardList, ACardDroppedOnEditOpensTheCardEntryDialogOnIt) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", "Ann\n555-0101\nhome\n\nIto, Kenji\n555-0199\nwork\n\n");
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, R"(click @MainWndClass/6/10 60 9
drag @MainWndClass/6/10 60 27 @MainWndClass/2 25 25
dump
key Enter
dump
)",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const json& dialog = TopLevelWithText(dumps[0], "Editing Entry");
    EXPECT_EQ(ChildById(dialog, 10).at("text"), "Ito, Kenji");
    EXPECT_EQ(ChildById(dialog, 11).at("text"), "555-0199");
    EXPECT_EQ(FindWindow(dumps[1].at("windows"), "text", "Editing Entry"), nullptr);
    EXPECT_EQ(ListTexts(dumps[1]), ListTexts(dumps[0]));
    EXPECT_EQ(ListSelection(dumps[1]), 1);
}

} // namespace
} // namespace orvcards_test
