// The find dialogs driven through the program: what each search finds from where, the texts it
// remembers, its captions and messages, and the notes window that a notes find opens.
#include "search_run.h"

#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

// Each test scripts the program as a user would, by menu, typed text and keys, and checks the JSON
// dumps taken at chosen moments of the script. The menu lines below, Search and RunOnBook build
// and run these scripts, each run on a workspace and book of its own. The searches continue from
// the selected line, so a test with several of them in one script depends on their order. Dumps
// come back in script order and are read by index. Two parameterized suites cover the matching
// rules and the dialogs' texts, and single tests cover repeated finds, remembered texts, an empty
// book and the notes window.
constexpr char kByName[] = "menu \"Entry\" \"Find by Name...\"\n";
constexpr char kByPhone[] = "menu \"Entry\" \"Find by Phone#...\"\n";
constexpr char kByNotes[] = "menu \"Entry\" \"Find by Notes...\"\n";

// Every call makes a new Workspace and writes the book and the ini before the program starts with
// the book as its argument. Two finds that should affect each other must therefore share one
// script, since a second call begins again with nothing selected.
RunResult RunOnBook(const std::vector<TestCard>& cards, const std::string& script) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText(cards));
    ws.WriteIni(kNotFirstRun);
    return RunOrvcards(ws, script, {.args = {book.string()}});
}

// The find must be one of the menu lines above, newline included, as the next command follows
// directly. The text goes between the quotes unescaped. The dump comes after Enter, so it shows
// the result of the search or the message box it raised.
std::string Search(const char* find, const std::string& text) {
    return std::string(find) + "type \"" + text + "\"\nkey Enter\ndump\n";
}

struct MatchCase {
    const char* what;
    std::vector<TestCard> cards;
    const char* find;
    // UTF-8, as the dump's texts are, while the cards hold one byte a letter: e acute is \xe9 in a
    // card but \xc3\xa9 here and in selected.
    const char* text;
    const char* selected; // the line selected after the search; "" when nothing was found
    const char* message;  // the message box up after it, "" for none
};

class Matching : public ::testing::TestWithParam<MatchCase> {};

// No line is selected at first, so each walk starts at line 1 and looks at line 0 last.
TEST_P(Matching, SelectsTheFirstCardInWalkOrderThatMatches) {
    const MatchCase& c = GetParam();
    const RunResult run = RunOnBook(c.cards, Search(c.find, c.text));
    // Stops the test here, since a failed run may have no dump to read; the program's error output
    // goes into the message.
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    // Both are checked in every case: a find must leave no message box up, and a failed search
    // must leave no line selected.
    EXPECT_EQ(SelectedLine(dump), c.selected) << c.what;
    EXPECT_EQ(MessageBoxText(dump), c.message) << c.what;
}

INSTANTIATE_TEST_SUITE_P(FindDialogs, Matching,
                         ::testing::Values(MatchCase{"the search's digits begin the card's",
                                                     {{"Ann", "(555) 123-45"}, {"Bob", "777"}},
                                                     kByPhone,
                                                     "555",
                                                     "Ann,   (555) 123-45,   ",
                                                     ""},
                                           MatchCase{"the card's digits begin the search's",
                                                     {{"Ann", "555"}, {"Bob", "777"}},
                                                     kByPhone,
                                                     "555 12",
                                                     "Ann,   555,   ",
                                                     ""},
                                           MatchCase{"letters found by their digits",
                                                     {{"Ann", "1-555-ABCDEFG"}, {"Bob", "777"}},
                                                     kByPhone,
                                                     "1-555-2223334",
                                                     "Ann,   1-555-ABCDEFG,   ",
                                                     ""},
                                           MatchCase{"digits found by letters",
                                                     {{"Ann", "1-555-2223334"}, {"Bob", "777"}},
                                                     kByPhone,
                                                     "1-555-ABCDEFG",
                                                     "Ann,   1-555-2223334,   ",
                                                     ""},
                                           MatchCase{
                                               "punctuation alone finds the first card with digits",
                                               {{"Ann", "555"}, {"Bob", "--"}, {"Cy", ""}, {"Dee", "444"}},
                                               kByPhone,
                                               "-",
                                               "Dee,   444,   ",
                                               ""},
                                           MatchCase{"a phone# without digits is never found, nor n/a",
                                                     {{"Ann", "--"}, {"Bob", "n/a"}},
                                                     kByPhone,
                                                     "62",
                                                     "",
                                                     "Phone# was not found."},
                                           MatchCase{"a part of the name in any case of a to z",
                                                     {{"ANN", "1"}, {"Bob", "2"}, {"Joanna", "3"}},
                                                     kByName,
                                                     "ann",
                                                     "Joanna,   3,   ",
                                                     ""},
                                           MatchCase{"other letters match exactly",
                                                     {{"\xc9mile", "1"}, {"Eve", "2"}},
                                                     kByName,
                                                     "\xc3\xa9",
                                                     "",
                                                     "No names contained \"\xc3\xa9\"."},
                                           MatchCase{"the same letter exactly",
                                                     {{"\xe9mile", "1"}, {"Eve", "2"}},
                                                     kByName,
                                                     "\xc3\xa9",
                                                     "\xc3\xa9mile,   1,   ",
                                                     ""},
                                           MatchCase{"any part of the notes",
                                                     {{"Ann", "1", "Call after six"}, {"Bob", "2"}},
                                                     kByNotes,
                                                     "AFTER",
                                                     "Ann,   1,   ",
                                                     ""},
                                           MatchCase{"the first in the list's order, not the book's",
                                                     {{"Zoe Ann", "1"}, {"Bob", "2"}, {"Ann", "3"}},
                                                     kByName,
                                                     "ann",
                                                     "Zoe Ann,   1,   ",
                                                     ""},
                                           MatchCase{"a notes search finds no names",
                                                     {{"Ann", "1"}, {"Bob", "2", "Has a dog"}},
                                                     kByNotes,
                                                     "ann",
                                                     "",
                                                     "No notes contained \"ann\"."}));

TEST(FindDialogs, RunAgainFindTheNextMatchAndWrapRound) {
    // Ann and Joanna on lines 0 and 3; nothing selected, so the walk begins at line 1.
    const std::string again = std::string(kByName) + "key Enter\ndump\n";
    // The repeats type nothing: they open the dialog and press Enter, so they search for the "ann"
    // it offers from the find before.
    const RunResult run = RunOnBook({{"Ann", "1"}, {"Bob", "2"}, {"Cy", "3"}, {"Joanna", "4"}, {"Zed", "5"}},
                                    Search(kByName, "ann") + again + again);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_EQ(ListSelection(dumps[0]), 3);
    EXPECT_EQ(ListSelection(dumps[1]), 0);
    EXPECT_EQ(ListSelection(dumps[2]), 3);
    EXPECT_EQ(MessageBarText(dumps[2]), "Name found");
}

TEST(FindDialogs, ASearchThatMatchesManyCardsFindsTheNextLineEachTime) {
    // Twenty matches, more than the find looks up one by one, in the book out of the list's order.
    std::vector<TestCard> cards;
    for (int i = 20; i >= 1; --i)
        cards.push_back({"Card " + std::string(i < 10 ? "0" : "") + std::to_string(i), "555"});
    const std::string again = std::string(kByName) + "key Enter\ndump\n";
    const RunResult run = RunOnBook(cards, Search(kByName, "CARD") + again);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(SelectedLine(dumps[0]), "Card 02,   555,   ");
    EXPECT_EQ(SelectedLine(dumps[1]), "Card 03,   555,   ");
}

TEST(FindDialogs, TheSelectedCardIsFoundAgainWhenItIsTheOnlyMatch) {
    const RunResult run = RunOnBook({{"Ann", "555-1"}, {"Bob", "777"}},
                                    "click @MainWndClass/6/10 60 9\n" + Search(kByPhone, "555"));
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(ListSelection(dump), 0);
    EXPECT_EQ(MessageBoxText(dump), "");
    // The selection does not move, so this text is what tells the find from a search that did
    // nothing.
    EXPECT_EQ(MessageBarText(dump), "Phone# found");
}

struct DialogCase {
    const char* find;
    // Also the key by which the dialog is looked up among the top-level windows.
    const char* caption;
    const char* label;
    // Shown in the main window's message bar while the dialog is open, not in the dialog itself.
    const char* hint;
    const char* empty; // the message for an empty search text
};

class Dialogs : public ::testing::TestWithParam<DialogCase> {};

// The first dump is taken with the dialog just opened, the second after Enter with nothing typed.
// The text is empty because no search has yet succeeded in this run.
TEST_P(Dialogs, ShowTheirCaptionLabelAndHintAndRefuseAnEmptyText) {
    const DialogCase& c = GetParam();
    const RunResult run =
        RunOnBook({{"Ann", "1"}, {"Bob", "2"}}, std::string(c.find) + "dump\nkey Enter\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const json* dialog = TopLevel(dumps[0], c.caption);
    ASSERT_NE(dialog, nullptr) << dumps[0].dump();
    // The label is the child with id -1; the text field has id 11.
    EXPECT_EQ(ChildById(*dialog, -1).at("text"), c.label);
    EXPECT_EQ(MessageBarText(dumps[0]), c.hint);
    EXPECT_EQ(MessageBoxText(dumps[1]), c.empty);
}

// The phone search has its own message for an empty text; the name and notes searches share one.
INSTANTIATE_TEST_SUITE_P(FindDialogs, Dialogs,
                         ::testing::Values(DialogCase{kByPhone, "Find by Phone#", "Enter start of phone#:",
                                                      "Search for entry by beginning part of phone#",
                                                      "You should enter the phone# to search for."},
                                           DialogCase{kByName, "Find by Name", "Enter part of name:",
                                                      "Search for entry by part of name",
                                                      "You should enter the string to search for."},
                                           DialogCase{kByNotes, "Find by Notes", "Enter part of notes:",
                                                      "Search for entry by text from notes",
                                                      "You should enter the string to search for."}));

// Four dumps: after "bo" finds Bob, with the message for "zz" up, with the name dialog opened
// again, and with the phone dialog open. Before the third, Enter answers the message and Esc
// cancels the dialog still open behind it.
TEST(FindDialogs, OfferTheLastTextThatFoundACard) {
    // A search that fails, then Cancel, leaves the text that found Bob; the other searches keep their own.
    const RunResult run =
        RunOnBook({{"Ann", "555"}, {"Bob", "777"}}, Search(kByName, "bo") + std::string(kByName) +
                                                        "type \"zz\"\nkey Enter\ndump\nkey Enter\nkey Esc\n" +
                                                        kByName + "dump\nkey Esc\n" + kByPhone + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << run.out;
    EXPECT_EQ(ListSelection(dumps[0]), 1);
    // The message names "zz" alone, so the typed text replaced the offered "bo" instead of being
    // added to it.
    EXPECT_EQ(MessageBoxText(dumps[1]), "No names contained \"zz\".");
    // A failed search leaves the selection on Bob, where the earlier find put it.
    EXPECT_EQ(ListSelection(dumps[1]), 1);
    const json* name = TopLevel(dumps[2], "Find by Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(ChildById(*name, 11).at("text"), "bo");
    const json* phone = TopLevel(dumps[3], "Find by Phone#");
    ASSERT_NE(phone, nullptr);
    // Nothing was searched by phone in this run, so the name search's "bo" must not appear here.
    EXPECT_EQ(ChildById(*phone, 11).at("text"), "");
}

// The message comes straight from the menu command, before any text is asked for, so the first
// dump follows the menu line directly. Enter then closes it.
TEST(FindDialogs, WithNoCardsSayThereIsNothingToSearch) {
    for (const char* find : {kByName, kByPhone, kByNotes}) {
        const RunResult run = RunOnBook({}, std::string(find) + "dump\nkey Enter\ndump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto dumps = run.Dumps();
        ASSERT_EQ(dumps.size(), 2u) << run.out;
        EXPECT_EQ(MessageBoxText(dumps[0]), "There are no entries to search.");
        // Only the main window is left.
        EXPECT_EQ(dumps[1].at("windows").size(), 1u) << dumps[1].dump();
    }
}

TEST(FindDialogs, ANotesFindShowsTheCardsNotesWithTheFindHighlighted) {
    // Bob's find opens the notes window; Ann's then switches it to Ann. Cy has no notes to search.
    const RunResult run =
        RunOnBook({{"Ann", "1", "Call after six"}, {"Bob", "2", "Has a dog\nCalls on Sunday"}, {"Cy", "3"}},
                  Search(kByNotes, "calls") + "click @MainWndClass/33\n" + Search(kByNotes, "CALL"));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    struct Shown {
        const char* caption;
        const char* notes;
        // Offsets into the notes as shown, with end just past the last highlighted character.
        int start, end;
    };
    // The book's single newline is shown as \r\n and both characters count: "Has a dog" is 9 long,
    // so "Calls" starts at 11 and ends at 16.
    const Shown shown[] = {{"Notes for Bob", "Has a dog\r\nCalls on Sunday", 11, 16},
                           {"Notes for Ann", "Call after six", 0, 4}};
    // Dump i belongs to find i. Looking the window up by its caption also proves that it names the
    // card just found.
    for (int i = 0; i < 2; ++i) {
        const json* notes = TopLevel(dumps[i], shown[i].caption);
        ASSERT_NE(notes, nullptr) << dumps[i].dump();
        const json& field = ChildById(*notes, 15);
        EXPECT_EQ(field.at("text"), shown[i].notes);
        EXPECT_EQ(field.at("sel"), json::array({shown[i].start, shown[i].end}));
        EXPECT_EQ(MessageBarText(dumps[i]), "Notes found");
    }
}

} // namespace
} // namespace orvcards_test
