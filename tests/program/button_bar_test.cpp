// The button bar under the card list: its places (a gap for an empty slot, no margins in a narrow
// window, two places with one action), the focus ring that Tab and the arrow keys walk over the
// buttons and the list, Enter clicking a focused button, and the button configuration dialog.
#include "orvcards_run.h"

#include "cardlist/button_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace orvcards_test {
namespace {

// Margins and gaps are a fiftieth of the client width, none below 50 pixels; an empty slot keeps its
// place free.
constexpr SIZE kButton{50, 55};
static_assert(ButtonOrigin(0, 352, 313, kButton).x == 7 && ButtonOrigin(0, 352, 313, kButton).y == 231);
static_assert(ButtonOrigin(3, 352, 313, kButton).x == 178);
static_assert(ButtonOrigin(0, 49, 313, kButton).x == 0 && ButtonOrigin(1, 49, 313, kButton).x == 50);
static_assert(CardListPlacement(352, 313, 55, true).height == 313 - (18 + 55) - 20);
static_assert(CardListPlacement(352, 313, 55, false).height == 313 - 12 - 20);
// The ring skips empty slots both ways and comes round.
constexpr WORD kGap[kRingPositions] = {1, 2, 0, 5, 7, 100, 6};
static_assert(NextRingPosition(kGap, 1, 1) == 3 && NextRingPosition(kGap, 3, -1) == 1);
static_assert(NextRingPosition(kGap, 6, 1) == 0 && NextRingPosition(kGap, 0, -1) == 6);
static_assert(NextRingPosition(kGap, 2, 0) == 3);

// A main window at the top left of the screen, 360 x 360 with a client area of 352 x 313.
constexpr char kTopLeft[] = "[Start-up]\nfile=\n[Location]\nx=0\ny=0\n";
// The default bar's places in that client area: 7 pixels apart, 231 down.
constexpr int kDefaultX[] = {7, 64, 121, 178, 235, 292};
constexpr int kDefaultY = 231;

// A window's rectangle in the main window's client coordinates, which start where the message bar
// (along the bottom, the whole width) does.
std::tuple<int, int, int, int> ClientRect(const json& dump, const json& window) {
    const json& main = MainWindow(dump);
    const json& bar = ChildById(main, 33).at("rect");
    const int x0 = bar[0], y0 = bar[3].get<int>() - main.at("client")[1].get<int>();
    const json& r = window.at("rect");
    return {r[0].get<int>() - x0, r[1].get<int>() - y0, r[2].get<int>() - x0, r[3].get<int>() - y0};
}

// Each button of the bar from left to right: its action, its picture and its place.
using Button = std::tuple<int, std::string, int, int>;
std::vector<Button> Buttons(const json& dump) {
    std::vector<Button> buttons;
    for (const json& child : MainWindow(dump).at("children")) {
        if (child.at("class") != "GPBClass") continue;
        const auto [left, top, right, bottom] = ClientRect(dump, child);
        EXPECT_EQ(right - left, 50);
        EXPECT_EQ(bottom - top, 55);
        buttons.emplace_back(child.at("id"), child.at("text"), left, top);
    }
    std::sort(buttons.begin(), buttons.end(),
              [](const Button& a, const Button& b) { return std::get<2>(a) < std::get<2>(b); });
    return buttons;
}

// Where the focus is: the action and left edge of the button holding it, or 6 and the card list's left
// edge when the card list box has it; {0, 0} anywhere else.
std::pair<int, int> Focused(const json& dump) {
    for (const json& child : MainWindow(dump).at("children"))
        for (const json& inner : child.at("children"))
            if (inner.at("hwnd") == dump.at("focus"))
                return {child.at("id"), std::get<0>(ClientRect(dump, child))};
    return {0, 0};
}

TEST(ButtonBar, TheDefaultBarStandsUnderTheListFromAddToExit) {
    Workspace ws;
    ws.WriteIni(kTopLeft);
    const RunResult run = RunOrvcards(ws, "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    ASSERT_EQ(MainWindow(dump).at("client"), json::array({352, 313}));
    const char* pictures[] = {"ADD_CARD_BITMAP", "EDIT_CARD_BITMAP", "DELETE1_BITMAP",
                              "NOTES_BITMAP",    "DIAL_BITMAP",      "EXIT_BITMAP"};
    const int codes[] = {1, 2, 3, 5, 7, 100};
    std::vector<Button> expected;
    for (int i = 0; i < 6; ++i)
        expected.emplace_back(codes[i], pictures[i], kDefaultX[i], kDefaultY);
    EXPECT_EQ(Buttons(dump), expected);
    // The list above the bar: 7 in, 6 down, 313 - (18 + 55) - 20 high.
    EXPECT_EQ(ClientRect(dump, ChildById(MainWindow(dump), 6)), std::make_tuple(7, 6, 7 + 338, 6 + 220));
}

TEST(ButtonBar, AnEmptySlotLeavesAGapAndTheRingSkipsIt) {
    Workspace ws;
    ws.WriteIni(std::string(kTopLeft) + "[Buttons]\nButton3=0\n");
    // From Add: Tab, Right over the gap, Left back, Shift+Tab, Left round to the list, Right round to
    // Add again, Tab on from Exit to the list, Left back from it; then Enter on the focused Edit button.
    const char* keys[] = {
        "Tab", "Right", "Left", "Shift+Tab", "Left", "Right", "Tab Tab Tab Tab Tab", "Left Left Left Left"};
    std::string script = "dump\n";
    for (const char* k : keys)
        script += std::string("key ") + k + "\ndump\n";
    const RunResult run = RunOrvcards(ws, script + "key Enter\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 10u) << run.out;
    EXPECT_EQ(Buttons(dumps[0]), (std::vector<Button>{{1, "ADD_CARD_BITMAP", 7, kDefaultY},
                                                      {2, "EDIT_CARD_BITMAP", 64, kDefaultY},
                                                      {5, "NOTES_BITMAP", 178, kDefaultY},
                                                      {7, "DIAL_BITMAP", 235, kDefaultY},
                                                      {100, "EXIT_BITMAP", 292, kDefaultY}}));
    const std::pair<int, int> expected[] = {{1, 7}, {2, 64}, {5, 178}, {2, 64}, {1, 7},
                                            {6, 7}, {1, 7},  {6, 7},   {2, 64}};
    for (int i = 0; i < 9; ++i) {
        if (expected[i].first == 6)
            EXPECT_EQ(dumps[i].at("focus"), ChildById(ChildById(MainWindow(dumps[i]), 6), 10).at("hwnd"))
                << i;
        else
            EXPECT_EQ(Focused(dumps[i]), expected[i]) << i;
    }
    EXPECT_EQ(MessageBarText(dumps[3]), "Press <Enter> to change entry");
    // Enter clicks the focused Edit button, which wants a selected card.
    EXPECT_EQ(MessageBoxText(dumps[9]), "You should first select the list entry.");
}

TEST(ButtonBar, TwoPlacesWithOneActionAreTwoButtonsEachInItsPlace) {
    Workspace ws;
    ws.WriteIni(std::string(kTopLeft) + "[Buttons]\nButton2=7\n");
    // Maximized through the system menu: a client area of 640 x 441, so 12 pixels apart, 357 down.
    std::string script = "key Alt+Space\nkey X\ndump\n";
    for (int i = 0; i < 6; ++i)
        script += "key Tab\ndump\n";
    const RunResult run = RunOrvcards(ws, script, {.args = {"--screen", "640x480"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 7u) << run.out;
    ASSERT_EQ(MainWindow(dumps[0]).at("client"), json::array({640, 441}));
    const int x[] = {12, 74, 136, 198, 260, 322};
    EXPECT_EQ(Buttons(dumps[0]), (std::vector<Button>{{1, "ADD_CARD_BITMAP", x[0], 357},
                                                      {7, "DIAL_BITMAP", x[1], 357},
                                                      {3, "DELETE1_BITMAP", x[2], 357},
                                                      {5, "NOTES_BITMAP", x[3], 357},
                                                      {7, "DIAL_BITMAP", x[4], 357},
                                                      {100, "EXIT_BITMAP", x[5], 357}}));
    // The ring walks both Dial buttons and on to Exit and the list.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Focused(dumps[i]), std::make_pair(std::get<0>(Buttons(dumps[0])[i]), x[i])) << i;
    EXPECT_EQ(dumps[6].at("focus"), ChildById(ChildById(MainWindow(dumps[6]), 6), 10).at("hwnd"));
}

TEST(ButtonBar, ANarrowWindowHasNoMarginsAndNoGaps) {
    Workspace ws;
    ws.WriteIni(std::string(kTopLeft) + "width=56\nheight=300\n");
    const RunResult run = RunOrvcards(ws, "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    const json& client = MainWindow(dump).at("client");
    ASSERT_LT(client[0].get<int>(), 50);
    const int y = client[1].get<int>() - 55 - client[1].get<int>() / 50 - 21;
    EXPECT_EQ(Buttons(dump), (std::vector<Button>{{1, "ADD_CARD_BITMAP", 0, y},
                                                  {2, "EDIT_CARD_BITMAP", 50, y},
                                                  {3, "DELETE1_BITMAP", 100, y},
                                                  {5, "NOTES_BITMAP", 150, y},
                                                  {7, "DIAL_BITMAP", 200, y},
                                                  {100, "EXIT_BITMAP", 250, y}}));
    EXPECT_EQ(std::get<0>(ClientRect(dump, ChildById(MainWindow(dump), 6))), 0);
}

TEST(ButtonBar, WithoutButtonsTheListTakesTheBarsRoomAndKeepsTheFocus) {
    Workspace ws;
    std::string ini = std::string(kTopLeft) + "[Buttons]\n";
    for (int i = 1; i <= 6; ++i)
        ini += "Button" + std::to_string(i) + "=0\n";
    ws.WriteIni(ini);
    const RunResult run = RunOrvcards(ws, "key Tab\nkey Left\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_TRUE(Buttons(dump).empty());
    EXPECT_EQ(ClientRect(dump, ChildById(MainWindow(dump), 6)), std::make_tuple(7, 6, 7 + 338, 6 + 281));
    EXPECT_EQ(dump.at("focus"), ChildById(ChildById(MainWindow(dump), 6), 10).at("hwnd"));
}

// The lists of the configuration dialog, 100 to 106: the selected position of each.
std::vector<int> ChosenPositions(const json& dialog) {
    std::vector<int> positions;
    for (int id = 100; id <= 106; ++id)
        positions.push_back(ChildById(dialog, id).at("cursel"));
    return positions;
}

TEST(ButtonConfiguration, OkWritesTheSevenKeysAndTheBarIsBuiltAnew) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", "Ann\n555-0101\n\n\nIto, Kenji\n\n\n\n");
    // A double-click action without a place in the lists shows as "None".
    ws.WriteIni(std::string(kTopLeft) + "[Buttons]\nButton4=12\nDouble click=55\n");
    const RunResult run = RunOrvcards(ws, R"(menu "Settings" "Button Configuration..."
dump
key Tab
key Tab
key End
key Tab
key Tab
key Down
key Tab
key Tab
key Home
key Down
key Down
key Enter
dump
dblclick @MainWndClass/6/10 60 27
dump
)",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;

    const json& dialog = TopLevelWithText(dumps[0], "Configure Buttons");
    std::vector<std::string> names;
    for (const json& item : ChildById(dialog, 106).at("items"))
        names.push_back(item.at("text"));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Add", "Edit", "Delete", "Notes", "Dial", "Exit", "Find by Name",
                                        "Find by Phone", "Find by Notes", "Print", "None"}));
    EXPECT_EQ(ChosenPositions(dialog), (std::vector<int>{0, 1, 2, 8, 4, 5, 10}));
    EXPECT_EQ(MessageBarText(dumps[0]), "Assign actions to buttons");

    // Button3 None, Button5 Exit, a double click deletes.
    const std::pair<const char*, const char*> keys[] = {
        {"Button1", "1"},   {"Button2", "2"},   {"Button3", "0"},     {"Button4", "12"},
        {"Button5", "100"}, {"Button6", "100"}, {"Double click", "3"}};
    for (const auto& [key, value] : keys)
        EXPECT_EQ(ws.Ini("Buttons", key), value) << key;
    EXPECT_EQ(Buttons(dumps[1]), (std::vector<Button>{{1, "ADD_CARD_BITMAP", 7, kDefaultY},
                                                      {2, "EDIT_CARD_BITMAP", 64, kDefaultY},
                                                      {12, "FIND_BY_NOTES_BITMAP", 178, kDefaultY},
                                                      {100, "EXIT_BITMAP", 235, kDefaultY},
                                                      {100, "EXIT_BITMAP", 292, kDefaultY}}));
    // The focus is back on the bar, where the ring stood.
    EXPECT_EQ(Focused(dumps[1]), std::make_pair(1, 7));
    EXPECT_EQ(MessageBoxText(dumps[2]), "Are you sure you want to delete entry with Ito, Kenji?");
}

TEST(ButtonConfiguration, CancelKeepsTheBarAndWritesNothing) {
    Workspace ws;
    ws.WriteIni(kTopLeft);
    const RunResult run = RunOrvcards(ws, R"(menu "Settings" "Button Configuration..."
key End
key Tab
key End
key Esc
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(Buttons(dump).size(), 6u);
    EXPECT_EQ(std::get<0>(Buttons(dump)[0]), 1);
    EXPECT_EQ(ws.Ini("Buttons", "Button1"), std::nullopt);
    EXPECT_EQ(ws.Ini("Buttons", "Double click"), std::nullopt);
}

// The main window as a user makes it: Find by Name in the fourth place, Print in the sixth, the third
// left empty, and the cards in two columns. The picture is written beside the tests, to be looked at.
TEST(ButtonConfiguration, AConfiguredBarUnderCardsInColumns) {
    Workspace ws;
    const fs::path book = ws.CopyFixture("sample.ocf");
    ws.WriteIni("[Start-up]\nfile=\n[Location]\nx=10\ny=10\nwidth=470\nheight=400\n");
    const fs::path shot = fs::path(ORV_TEST_BINARY_DIR) / "configured-bar.png";
    const RunResult run = RunOrvcards(ws, R"(menu "Settings" "Button Configuration..."
key Tab Tab End
key Tab Down Down Down
key Tab Tab End Up
key Enter
menu "Settings" "Display Settings..."
key Tab Space Enter
click @MainWndClass/6/10 60 63
dump
screenshot )" + shot.string() + "\n",
                                      {.args = {"--screen", "490x420", book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    const json& client = MainWindow(dump).at("client");
    ASSERT_EQ(client, json::array({462, 353}));
    // 9 pixels apart, 353 - 55 - 7 - 21 down.
    constexpr int y = 270;
    EXPECT_EQ(Buttons(dump), (std::vector<Button>{{1, "ADD_CARD_BITMAP", 9, y},
                                                  {2, "EDIT_CARD_BITMAP", 68, y},
                                                  {10, "FIND_BY_NAME_BITMAP", 186, y},
                                                  {7, "DIAL_BITMAP", 245, y},
                                                  {4, "PRINT_CARD_BITMAP", 304, y}}));
    EXPECT_EQ(ws.Ini("Display", "columns"), "1");

    // The third place shows the main window's ground alone, as the space between two buttons does.
    const Picture picture = ReadPicture(shot);
    ASSERT_EQ(picture.width, 490);
    const json& bar = ChildById(MainWindow(dump), 33).at("rect");
    const int x0 = bar[0], y0 = bar[3].get<int>() - client[1].get<int>();
    const std::uint32_t ground = picture.At(x0 + 63, y0 + y + 20);
    int marks = 0;
    for (int row = y; row < y + 55; ++row)
        for (int x = 127; x < 177; ++x)
            if (picture.At(x0 + x, y0 + row) != ground) ++marks;
    EXPECT_EQ(marks, 0);
    EXPECT_NE(picture.At(x0 + 186 + 25, y0 + y + 20), ground);
}

} // namespace
} // namespace orvcards_test
