// The button bar under the card list: its places, a gap for an empty slot, the focus ring that Tab
// walks over the buttons and the list, and Enter clicking a focused button.
#include "orvcards_run.h"

#include "cardlist/button_bar.h"

#include <gtest/gtest.h>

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

// The child of a button that holds the focus.
int Focused(const json& dump) {
    const json& main = MainWindow(dump);
    for (const json& child : main.at("children"))
        for (const json& inner : child.at("children"))
            if (inner.at("hwnd") == dump.at("focus")) return child.at("id");
    return 0;
}

TEST(ButtonBar, AnEmptySlotLeavesAGapAndTheRingSkipsIt) {
    Workspace ws;
    ws.WriteIni(std::string(kNotFirstRun) + "[Location]\nx=0\ny=0\n[Buttons]\nButton3=0\n");
    const RunResult run =
        RunOrvcards(ws, "dump\nkey Tab\ndump\nkey Tab\ndump\nkey Shift+Tab\ndump\nkey Enter\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    std::vector<int> ids;
    for (const json& child : MainWindow(dumps[0]).at("children"))
        if (child.at("class") == "GPBClass") ids.push_back(child.at("id"));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 7, 100}));
    // Notes keeps the fourth place: the client area begins at (4, 43) on the screen.
    EXPECT_EQ(ChildById(MainWindow(dumps[0]), 5).at("rect"),
              json::array({4 + 178, 43 + 231, 4 + 228, 43 + 286}));
    EXPECT_EQ(Focused(dumps[0]), 1);
    EXPECT_EQ(Focused(dumps[1]), 2);
    EXPECT_EQ(Focused(dumps[2]), 5);
    EXPECT_EQ(Focused(dumps[3]), 2);
    EXPECT_EQ(MessageBarText(dumps[3]), "Press <Enter> to change entry");
    // Enter clicks the focused Edit button, which wants a selected card.
    EXPECT_EQ(MessageBoxText(dumps[4]), "You should first select the list entry.");
}

} // namespace
} // namespace orvcards_test
