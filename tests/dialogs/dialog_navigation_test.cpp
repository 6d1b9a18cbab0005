#include "user/dialogs/dialog_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace orv::dialog;

constexpr NavControl Tab{true, false, true, true};
constexpr NavControl TabGroup{true, true, true, true};
constexpr NavControl Plain{false, false, true, true};
constexpr NavControl Group{false, true, true, true};
constexpr NavControl Hidden{true, false, false, true};
constexpr NavControl Disabled{true, false, true, false};

// A dialog shaped like the dial settings: label, edit, check, group box, two radios, a second group of
// radios with a hidden and a disabled one, then OK and Cancel.
const std::vector<NavControl> kDialog = {
    Plain,    // 0 label
    Tab,      // 1 edit
    Tab,      // 2 check box
    Plain,    // 3 group box
    TabGroup, // 4 radio "Tone" starts a group
    Tab,      // 5 radio "Pulse"
    TabGroup, // 6 radio COM1 starts the next group
    Hidden,   // 7
    Disabled, // 8
    Tab,      // 9 radio COM4
    TabGroup, // 10 OK
    Tab,      // 11 Cancel
};

struct TabCase {
    int from;
    bool previous;
    int next;
};
class TabOrder : public testing::TestWithParam<TabCase> {};

TEST_P(TabOrder, SkipsNonStopsHiddenAndDisabledAndWraps) {
    EXPECT_EQ(NextTabItem(kDialog, GetParam().from, GetParam().previous), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabOrder,
                         testing::Values(TabCase{-1, false, 1}, TabCase{-1, true, 11}, TabCase{1, false, 2},
                                         TabCase{2, false, 4}, TabCase{6, false, 9}, TabCase{9, true, 6},
                                         TabCase{11, false, 1}, TabCase{1, true, 11}, TabCase{0, false, 1}));

TEST(TabOrder, ALoneStopStaysAndNoStopsGiveTheStart) {
    const std::vector<NavControl> one = {Plain, Tab, Plain};
    EXPECT_EQ(NextTabItem(one, 1, false), 1);
    const std::vector<NavControl> none = {Plain, Plain};
    EXPECT_EQ(NextTabItem(none, 0, false), 0);
    EXPECT_EQ(NextTabItem(none, -1, false), -1);
    EXPECT_EQ(NextTabItem(std::vector<NavControl>{}, -1, false), -1);
}

struct GroupCase {
    int from;
    bool previous;
    int next;
};
class GroupOrder : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupOrder, StaysWithinTheGroupAndWraps) {
    EXPECT_EQ(NextGroupItem(kDialog, GetParam().from, GetParam().previous), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupOrder,
                         testing::Values(GroupCase{4, false, 5}, GroupCase{5, false, 4},
                                         GroupCase{4, true, 5}, GroupCase{6, false, 9},
                                         GroupCase{9, false, 6}, GroupCase{6, true, 9},
                                         // the first group runs from the first control to the next WS_GROUP
                                         GroupCase{0, false, 1}, GroupCase{3, false, 0},
                                         GroupCase{0, true, 3}, GroupCase{10, false, 11}));

TEST(GroupOrder, BoundsOfAGroup) {
    EXPECT_EQ(GroupFirst(kDialog, 5), 4);
    EXPECT_EQ(GroupEnd(kDialog, 5), 6);
    EXPECT_EQ(GroupFirst(kDialog, 2), 0);
    EXPECT_EQ(GroupEnd(kDialog, 11), 12);
    const std::vector<NavControl> lone = {Group, Group};
    EXPECT_EQ(NextGroupItem(lone, 1, false), 1);
}

TEST(Mnemonics, TheLetterAfterASingleAmpersand) {
    EXPECT_EQ(MnemonicOf("&OK"), 'o');
    EXPECT_EQ(MnemonicOf("Pre&fix:"), 'f');
    EXPECT_EQ(MnemonicOf("Show name && phone# in columns"), 0);
    EXPECT_EQ(MnemonicOf("A && &B"), 'b');
    EXPECT_EQ(MnemonicOf("trailing&"), 0);
    EXPECT_EQ(MnemonicOf(""), 0);
}

} // namespace
