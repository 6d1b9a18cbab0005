// The quick list driven through the program: adding by command and by drop, the full list and the
// names already listed, Remove, the card a click selects and Dial dials, the marks saved with the
// book and the changed flag, the refill after a delete, and the window's stored place.
#include "modem_simulator.h"
#include "search_run.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvcards_test {
namespace {

constexpr char kWithQuickList[] = "[Start-up]\nfile=\nquick_list_box=1\n";
constexpr char kAdd[] = "menu \"Entry\" \"Add to Quick List\"\n";
constexpr char kSave[] = "menu \"File\" \"Save\"\n";

// Lines are 18 pixels high: the middle of line n.
std::string ClickLine(int n) {
    return "click @MainWndClass/6/10 60 " + std::to_string(9 + 18 * n) + "\n";
}

const json& QuickList(const json& dump) {
    const json* window = TopLevel(dump, "Quick List");
    if (!window) throw std::runtime_error("no quick list in " + dump.dump());
    return *window;
}

// The lines of a book file that mark a card for the quick list, in file order.
std::vector<std::string> MarkedNames(const std::string& file) {
    std::vector<std::string> marked;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line[0] == '!') marked.push_back(line);
        at = end == std::string::npos ? file.size() : end + 2;
    }
    return marked;
}

std::vector<std::string> QuickNames(const json& dump) {
    return Items(ChildById(QuickList(dump), 10));
}

TEST(QuickList, AddsInNameOrderAndSavesTheMarksWithTheBook) {
    Workspace ws;
    const fs::path book =
        ws.WriteBook("book.ocf", BookText({{"Cy", "3"}, {"Ann", "1"}, {"Bob", "2"}, {"Dee", "4"}}));
    ws.WriteIni(kWithQuickList);
    // Lines: Ann, Bob, Cy, Dee. Cy, Ann and Bob go in, in that order.
    const RunResult run = RunOrvcards(ws,
                                      "dump\n" + ClickLine(2) + kAdd + ClickLine(0) + kAdd + ClickLine(1) +
                                          kAdd + "dump\n" + kSave + "dump\n",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_TRUE(ViewItemChecked(dumps[0], "&Quick List"));
    EXPECT_EQ(QuickNames(dumps[0]), std::vector<std::string>{});
    EXPECT_EQ(QuickNames(dumps[1]), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(MessageBarText(dumps[2]), "File saved");
    EXPECT_EQ(MarkedNames(FileText(book)), (std::vector<std::string>{"!Cy", "!Ann", "!Bob"}));

    // Loaded again, the marks come back as the quick list.
    const RunResult again = RunOrvcards(ws, "dump\n", {.args = {book.string()}});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(QuickNames(again.Dumps().at(0)), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
}

TEST(QuickList, RefusesAnEleventhCardAndANameAlreadyListed) {
    Workspace ws;
    // Ten cards are marked as the file is read; Card 11's mark finds no room.
    const fs::path book = ws.CopyFixture("eleven_marks.ocf");
    ws.WriteIni(kWithQuickList);
    const RunResult run =
        RunOrvcards(ws,
                    ClickLine(10) + kAdd + "dump\nkey Enter\n" +
                        "click \"Quick List\"/10 30 5\nclick \"Quick List\"/\"&Remove\"\n" + ClickLine(3) +
                        kAdd + "dump\nkey Enter\n" + ClickLine(10) + kAdd + "dump\n",
                    {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "The quick list is already full.");
    EXPECT_EQ(MessageBoxText(dumps[1]), "Card 04 is already in the quick list.");
    // After Card 01's Remove there is room, but Card 04 is listed already; Card 11 takes the place.
    const std::vector<std::string> names = QuickNames(dumps[2]);
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "Card 02");
    EXPECT_EQ(names.back(), "Card 11");
    EXPECT_EQ(MessageBoxText(dumps[2]), "");
}

TEST(QuickList, RefusesAnotherCardOfTheSameNameInAnotherCase) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText({{"Ann", "1"}, {"ANN", "2"}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run =
        RunOrvcards(ws, ClickLine(0) + kAdd + ClickLine(1) + kAdd + "dump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(QuickNames(dump).size(), 1u);
    EXPECT_EQ(MessageBoxText(dump), SelectedLine(dump).substr(0, 3) + " is already in the quick list.");
}

TEST(QuickList, AClickedNameSelectsThatVeryCardAndDialDialsIt) {
    Workspace ws;
    // "Ann Bell" sorts before "Ann" in the card list and begins with the same text; Ann has no phone#,
    // so that Dial names the card it took, where Ann Bell's number would have been dialed.
    const fs::path book =
        ws.WriteBook("book.ocf", BookText({{"Ann Bell", "555-0101"}, {"Ann", "", "", true}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run =
        RunOrvcards(ws,
                    "click \"Quick List\"/10 30 5\ndump\nclick \"Quick List\"/\"&Dial\"\ndump\n"
                    "key Enter\ndblclick \"Quick List\"/10 30 5\ndump\n"
                    "key Enter\nclick \"Quick List\"/10 30 5\nkey Enter\ndump\n",
                    {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << run.out;
    EXPECT_EQ(ListTexts(dumps[0]).at(0), "Ann Bell,   555-0101,   ");
    EXPECT_EQ(ListSelection(dumps[0]), 1);
    EXPECT_EQ(MessageBoxText(dumps[1]), "Ann's phone number is unknown.");
    EXPECT_EQ(MessageBoxText(dumps[2]), "Ann's phone number is unknown.");
    // Enter in the list is the default button's: Dial.
    EXPECT_EQ(MessageBoxText(dumps[3]), "Ann's phone number is unknown.");
}

// The same with a modem on COM2: the number it gets is the clicked card's.
TEST(QuickList, DialDialsTheClickedCardsNumber) {
    orv::test::ModemSimulator modem;
    modem.Answer("ATD*", orv::test::ModemReply::Silence());
    modem.Answer("AT*", orv::test::ModemReply::Result("OK"));
    Workspace ws;
    std::ofstream(ws.config() / "WIN.INI") << "[ports]\nCOM2=" << modem.device() << "\n";
    const fs::path book =
        ws.WriteBook("book.ocf", BookText({{"Ann Bell", "555-0101"}, {"Ann", "555-0199", "", true}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run = RunOrvcards(ws,
                                      "click \"Quick List\"/10 30 5\nclick \"Quick List\"/\"&Dial\"\n"
                                      "wait \"Orvane Contalo\"/\"Dialing  555-0199...\"\n",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(modem.WaitForReceived("atdt5550199\r")) << modem.Received();
    EXPECT_EQ(modem.Received(), "ATQ0V1E0X4S0=0\ratdt5550199\r");
}

struct FlagCase {
    const char* what;
    const char* input; // on the book of Ann (in the quick list) and Bob, the quick list open
    const char* after_save;
};

class ChangedFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ChangedFlag, IsSetByChangesToTheListOnly) {
    const FlagCase& c = GetParam();
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText({{"Ann", "1", "", true}, {"Bob", "2"}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run =
        RunOrvcards(ws, std::string(c.input) + "\n" + kSave + "dump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(MessageBoxText(dump), c.after_save) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    QuickList, ChangedFlag,
    ::testing::Values(
        FlagCase{"add", "click @MainWndClass/6/10 60 27\nmenu \"Entry\" \"Add to Quick List\"", ""},
        FlagCase{"drop", "drag @MainWndClass/6/10 60 27 \"Quick List\"/10 30 40", ""},
        FlagCase{"remove",
                 "click \"Quick List\"/10 30 5\nclick \"Quick List\"/\"&Remove\"\nclick @MainWndClass/33",
                 ""},
        FlagCase{
            "close and open",
            "click \"Quick List\"/10 30 5\nkey Esc\nmenu \"View\" \"Quick List\"\nclick @MainWndClass/33",
            "File did not change."},
        FlagCase{"remove with nothing selected",
                 "click \"Quick List\"/\"&Remove\"\nkey Enter\nclick @MainWndClass/33",
                 "File did not change."}));

TEST(QuickList, RemoveWithoutASelectionSaysSo) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText({{"Ann", "1", "", true}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run =
        RunOrvcards(ws, "click \"Quick List\"/\"&Remove\"\ndump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(MessageBoxText(dump), "Select the entry you want to delete, first.");
    EXPECT_EQ(QuickNames(dump), std::vector<std::string>{"Ann"});
}

TEST(QuickList, ADeletedCardOrAClosedBookLeavesIt) {
    Workspace ws;
    const fs::path book =
        ws.WriteBook("book.ocf", BookText({{"Ann", "1", "", true}, {"Bob", "2", "", true}, {"Cy", "3"}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run =
        RunOrvcards(ws, ClickLine(0) + "key Delete\nkey Y\ndump\nmenu \"File\" \"New\"\nkey N\ndump\n",
                    {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(QuickNames(dumps[0]), std::vector<std::string>{"Bob"});
    EXPECT_EQ(QuickNames(dumps[1]), std::vector<std::string>{});
}

TEST(QuickList, ARenamedCardMovesToItsPlaceInNameOrder) {
    Workspace ws;
    const fs::path book =
        ws.WriteBook("book.ocf", BookText({{"Ann", "1", "", true}, {"Bob", "2", "", true}, {"Cy", "3"}}));
    ws.WriteIni(kWithQuickList);
    const RunResult run = RunOrvcards(
        ws,
        ClickLine(0) + "menu \"Entry\" \"Edit...\"\nclick active/10\nkey End Backspace Backspace Backspace\n"
                       "type \"Zoe\"\nkey Enter\ndump\n",
        {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QuickNames(run.Dumps().at(0)), (std::vector<std::string>{"Bob", "Zoe"}));
}

TEST(QuickList, AddingNeedsTheWindowOpen) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText({{"Ann", "1"}}));
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, ClickLine(0) + kAdd + "dump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(MessageBoxText(run.Dumps().at(0)),
              "You have to open quick list window before adding entries to the quick list.");
}

int Left(const json& w) {
    return w.at("rect").at(0);
}
int Top(const json& w) {
    return w.at("rect").at(1);
}
int Right(const json& w) {
    return w.at("rect").at(2);
}
int Bottom(const json& w) {
    return w.at("rect").at(3);
}

TEST(QuickList, ComesBackWhereTheUserLeftIt) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText({{"Ann", "1"}}));
    const auto open_and_close = [&](const std::string& location) {
        ws.WriteIni(std::string(kWithQuickList) + "[Location]\n" + location);
        const RunResult run =
            RunOrvcards(ws, "dump\nclick \"Quick List\"/\"&Close\"\ndump\n", {.args = {book.string()}});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto dumps = run.Dumps();
        EXPECT_EQ(TopLevel(dumps.at(1), "Quick List"), nullptr);
        EXPECT_FALSE(ViewItemChecked(dumps.at(1), "&Quick List"));
        return dumps.at(0);
    };
    // No stored place, or the mark of none: the template's place and size.
    const json first = open_and_close("");
    const json& at_template = QuickList(first);
    EXPECT_EQ(ws.Ini("Location", "quick_list_x"), std::to_string(Left(at_template)));
    EXPECT_EQ(ws.Ini("Location", "quick_list_height"),
              std::to_string(Bottom(at_template) - Top(at_template)));
    EXPECT_EQ(QuickList(open_and_close("quick_list_x=-1000\n")).at("rect"), at_template.at("rect"));

    const json second =
        open_and_close("quick_list_x=500\nquick_list_y=300\nquick_list_width=320\nquick_list_height=360\n");
    const json& stored = QuickList(second);
    EXPECT_EQ(stored.at("rect"), json::array({500, 300, 820, 660}));
    // The list keeps equal margins and grows; the buttons keep their distance from the bottom.
    const json& list = ChildById(stored, 10);
    EXPECT_EQ(Left(list) - Left(stored), Right(stored) - Right(list));
    EXPECT_GT(Bottom(list) - Top(list), Bottom(ChildById(at_template, 10)) - Top(ChildById(at_template, 10)));
    for (int button : {1, 2, 3})
        EXPECT_EQ(Bottom(stored) - Top(ChildById(stored, button)),
                  Bottom(at_template) - Top(ChildById(at_template, button)));
    EXPECT_EQ(ws.Ini("Location", "quick_list_width"), "320");
}

} // namespace
} // namespace orvcards_test
