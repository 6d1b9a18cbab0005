// The dialog keyboard and mouse as a user drives them: the small dialog program run headless under
// scripts of the automation driver, its answer checked in what it printed and in the driver's dumps.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using orv::test::RunScript;

const json& Child(const json& dump, int id) {
    for (const json& w : dump.at("windows"))
        for (const json& c : w.at("children"))
            if (c.at("id") == id) return c;
    throw std::runtime_error("no control " + std::to_string(id));
}

struct Case {
    const char* name;
    const char* script;
    const char* printed; // the program's first line
};

class DialogScenario : public testing::TestWithParam<Case> {};

TEST_P(DialogScenario, TheDialogAnswersWhatTheUserDid) {
    const auto run = RunScript("dialogapp", GetParam().script);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.Lines().empty()) << run.err;
    EXPECT_EQ(run.Lines().front(), GetParam().printed) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogScenario,
    testing::Values(
        // The focus starts in the first field; Enter is OK.
        Case{"type_and_enter", "type \"9\"\nkey Enter\n", "prefix=9 redial=0 type=tone"},
        // Tab to the check box, Space checks it; Down within the radio group picks Pulse.
        Case{"tab_space_arrows", "key Tab\nkey Space\nkey Tab\nkey Down\nkey Enter\n",
             "prefix= redial=1 type=pulse"},
        // Alt+R checks through the mnemonic even from the field; a letter there is text.
        Case{"mnemonics", "type \"r\"\nkey Alt+R\nkey Alt+T\nkey Right\nkey Alt+O\n",
             "prefix=r redial=1 type=pulse"},
        // Shift+Tab from the field goes round to Cancel, whose Enter cancels; so do Esc and Close.
        Case{"shift_tab_cancel", "key Shift+Tab\nkey Enter\n", "cancelled"},
        Case{"escape", "key Esc\n", "cancelled"}, Case{"close", "key Alt+F4\n", "cancelled"},
        // Mouse: a click on the check box and on OK.
        Case{"clicks", "click \"Dial Test\"/403 5 5\nclick \"Dial Test\"/1\n", "prefix= redial=1 type=tone"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(DialogScenarioDump, TheDefaultLookFollowsTheFocus) {
    const auto run =
        RunScript("dialogapp", "dump\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ndump\nkey Esc\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    // At first OK is the default; with the focus on Cancel, Cancel looks like it.
    EXPECT_EQ(Child(dumps[0], 1).at("default"), true);
    EXPECT_EQ(Child(dumps[0], 2).at("default"), false);
    EXPECT_EQ(Child(dumps[1], 2).at("default"), true);
    EXPECT_EQ(Child(dumps[1], 1).at("default"), false);
    EXPECT_EQ(dumps[1].at("focus"), Child(dumps[1], 2).at("hwnd"));
    EXPECT_EQ(Child(dumps[0], 404).at("checked"), 1);
}

} // namespace
