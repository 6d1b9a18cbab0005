// The alphabet box and the find window driven through the program: the first card of a letter or of
// what is typed, the keyboard handed to the Dial button, the ways the find window closes, and where
// both open when the main window stands at the bottom of the screen.
#include "search_run.h"

#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

// The Dial button carries action 7; the focus lies on its own push button.
bool FocusOnDialButton(const json& dump) {
    return HasFocus(dump, ChildById(MainWindow(dump), 7));
}

RunResult RunOnBook(const std::vector<TestCard>& cards, const std::string& script,
                    const std::string& ini = "") {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", BookText(cards));
    ws.WriteIni(std::string(kNotFirstRun) + ini);
    return RunOrvcards(ws, script, {.args = {book.string()}});
}

constexpr char kWithAlphabetBox[] = "alphabet_box=1\n";

TEST(AlphabetBox, ALetterSelectsItsFirstCardAndHandsTheKeyboardToDial) {
    // Mary and mike both begin with M: the first in list order is taken. Q has no card: its button
    // changes nothing, not even the keyboard's place.
    const RunResult run = RunOnBook({{"Ann", "1"}, {"Mary", "2"}, {"mike", "3"}},
                                    "dump\nclick \"Alphabet\"/\"&M\"\ndump\nclick @MainWndClass/6/10 60 9\n"
                                    "click \"Alphabet\"/\"&Q\"\ndump\nkey Esc\ndump\n",
                                    kWithAlphabetBox);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << run.out;
    EXPECT_TRUE(ViewItemChecked(dumps[0], "&Alphabet Box"));

    EXPECT_EQ(ListSelection(dumps[1]), 1);
    EXPECT_TRUE(FocusOnDialButton(dumps[1]));

    const json* box = TopLevel(dumps[2], "Alphabet");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ListSelection(dumps[2]), 0);
    EXPECT_TRUE(HasFocus(dumps[2], *box));
    EXPECT_EQ(MessageBarText(dumps[2]), "Select letter and press <Spacebar> to search for entry");
    EXPECT_EQ(MessageBoxText(dumps[2]), "");

    // Esc closes the box while it has the keyboard.
    EXPECT_EQ(TopLevel(dumps[3], "Alphabet"), nullptr);
    EXPECT_FALSE(ViewItemChecked(dumps[3], "&Alphabet Box"));
}

struct BoxKeyCase {
    const char* what;
    const char* keys; // with the keyboard on the Q button, which finds no card
    int selected;
};

class AlphabetBoxKeys : public ::testing::TestWithParam<BoxKeyCase> {};

TEST_P(AlphabetBoxKeys, PressALetterButton) {
    const BoxKeyCase& c = GetParam();
    const RunResult run =
        RunOnBook({{"Ann", "1"}, {"Rob", "2"}, {"Sue", "3"}, {"Ted", "4"}},
                  std::string("click \"Alphabet\"/\"&Q\"\n") + c.keys + "\ndump\n", kWithAlphabetBox);
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(ListSelection(dump), c.selected) << c.what;
    EXPECT_TRUE(FocusOnDialButton(dump)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(AlphabetBox, AlphabetBoxKeys,
                         ::testing::Values(BoxKeyCase{"a letter key", "key T", 3},
                                           BoxKeyCase{"Space on the next button", "key Tab\nkey Space", 1},
                                           BoxKeyCase{"Enter two buttons on", "key Tab Tab\nkey Enter", 2}));

TEST(AlphabetBox, OpensAndClosesFromTheViewMenu) {
    const RunResult run =
        RunOnBook({{"Ann", "1"}}, "menu \"View\" \"Alphabet Box\"\ndump\nclick @MainWndClass/33\n"
                                  "menu \"View\" \"Alphabet Box\"\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_NE(TopLevel(dumps[0], "Alphabet"), nullptr);
    EXPECT_EQ(TopLevel(dumps[1], "Alphabet"), nullptr);
    EXPECT_FALSE(ViewItemChecked(dumps[1], "&Alphabet Box"));
}

const std::vector<TestCard> kS = {{"Ann", "1"}, {"Sam", "2"}, {"Smith", "3"}, {"Smythe", "4"}, {"Zed", "5"}};

const json* FindWindowOf(const json& dump) {
    return FindWindow(dump.at("windows"), "class", "FindWndClass");
}

TEST(FindWindow, SearchesAsTheUserTypesAndKeepsTheLastMatch) {
    const RunResult run =
        RunOnBook(kS, "click @MainWndClass/6/10 60 9\nkey S\ndump\ntype \"m\"\ndump\n"
                      "type \"yx\"\ndump\nkey Backspace Backspace\ndump\nkey Backspace\ndump\n"
                      "key Enter\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 6u) << run.out;

    const json* find = FindWindowOf(dumps[0]);
    ASSERT_NE(find, nullptr);
    const json& edit = ChildById(*find, 10);
    EXPECT_EQ(edit.at("text"), "S");
    EXPECT_EQ(edit.at("sel"), json::array({1, 1})); // the caret after the S
    EXPECT_TRUE(HasFocus(dumps[0], *find));
    EXPECT_EQ(ListSelection(dumps[0]), 1);
    EXPECT_EQ(MessageBarText(dumps[0]), "Search continues as you type");

    EXPECT_EQ(ListSelection(dumps[1]), 2); // Sm: Smith
    EXPECT_EQ(ListSelection(dumps[2]), 3); // Smyx matches nothing: Smythe of Smy stays
    EXPECT_EQ(ListSelection(dumps[3]), 2); // back to Sm
    EXPECT_EQ(ListSelection(dumps[4]), 1); // back to S

    // Enter closes the window on the card found; the keyboard goes to Dial, which it does not press.
    EXPECT_EQ(FindWindowOf(dumps[5]), nullptr);
    EXPECT_EQ(ListSelection(dumps[5]), 1);
    EXPECT_TRUE(FocusOnDialButton(dumps[5]));
    EXPECT_EQ(MessageBoxText(dumps[5]), "");
}

struct CloseCase {
    const char* what;
    const char* input; // after S has found Sam on line 1
    int selected;
    const char* then; // the class of a top-level window the key brings up, nullptr for none
};

class FindWindowCloses : public ::testing::TestWithParam<CloseCase> {};

TEST_P(FindWindowCloses, AndTheSelectionGoesOnFromTheMatch) {
    const CloseCase& c = GetParam();
    const RunResult run =
        RunOnBook(kS, std::string("click @MainWndClass/6/10 60 9\nkey S\n") + c.input + "\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(FindWindowOf(dump), nullptr) << c.what;
    EXPECT_EQ(ListSelection(dump), c.selected) << c.what;
    EXPECT_EQ(MessageBoxText(dump), "") << c.what;
    if (c.then) {
        EXPECT_NE(FindWindow(dump.at("windows"), "class", c.then), nullptr) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(FindWindow, FindWindowCloses,
                         ::testing::Values(CloseCase{"Down moves on", "key Down", 2, nullptr},
                                           CloseCase{"Up moves back", "key Up", 0, nullptr},
                                           CloseCase{"Esc", "key Esc", 1, nullptr},
                                           CloseCase{"a click outside", "click @MainWndClass/33", 1, nullptr},
                                           // The main window takes these keys on.
                                           CloseCase{"F1 for help", "key F1", 1, "HelpViewer"},
                                           CloseCase{"Alt for the menu", "key Alt+E", 1, "#32768"}));

// The main window's bottom edge lies near the screen's: the box goes on the screen's bottom edge
// rather than below it, and so does the find window under the card list.
TEST(SearchWindows, StayOnTheScreenWhenTheMainWindowIsAtTheBottom) {
    const RunResult run =
        RunOnBook(kS, "click @MainWndClass/6/10 60 9\nkey S\ndump\n",
                  std::string(kWithAlphabetBox) + "[Location]\nx=100\ny=500\nwidth=360\nheight=340\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    const int screen_height = dump.at("screen").at(1);
    const json* box = TopLevel(dump, "Alphabet");
    const json* find = FindWindowOf(dump);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(box->at("rect").at(0), 130);
    EXPECT_EQ(box->at("rect").at(3), screen_height);
    const json& list = ChildById(MainWindow(dump), 6);
    EXPECT_EQ(find->at("rect").at(0), list.at("rect").at(0).get<int>() + 30);
    EXPECT_EQ(find->at("rect").at(3), screen_height);
}

// All three open at once, as a user arranges them: the box below the main window, the find window
// below the card list, 30 pixels in from each. The picture is written beside the tests to be looked at.
TEST(SearchWindows, OpenBelowWhatTheyBelongTo) {
    std::vector<TestCard> cards = kS;
    cards[1].quick = cards[3].quick = true;
    const fs::path shot = fs::path(ORV_TEST_BINARY_DIR) / "search-windows.png";
    const RunResult run = RunOnBook(
        cards, "click @MainWndClass/6/10 60 9\nkey S\ntype \"m\"\nscreenshot " + shot.string() + "\ndump\n",
        "alphabet_box=1\nquick_list_box=1\n[Location]\nx=10\ny=10\nwidth=380\nheight=330\n"
        "quick_list_x=400\nquick_list_y=10\nquick_list_width=246\nquick_list_height=200\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    const json& main = MainWindow(dump);
    const json& list = ChildById(main, 6);
    const json* box = TopLevel(dump, "Alphabet");
    const json* find = FindWindowOf(dump);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(box->at("rect").at(0), 40);
    EXPECT_EQ(box->at("rect").at(1), 341);
    EXPECT_EQ(find->at("rect").at(0), list.at("rect").at(0).get<int>() + 30);
    EXPECT_EQ(find->at("rect").at(1), list.at("rect").at(3).get<int>() + 1);
    EXPECT_EQ(find->at("rect").at(2).get<int>() - find->at("rect").at(0).get<int>(), 150);
    EXPECT_EQ(SelectedLine(dump), "Smith,   3,   ");
    EXPECT_TRUE(fs::exists(shot));
}

} // namespace
} // namespace orvcards_test
