// The demo program run headless under the automation driver: the library starts with the program,
// clicks of its buttons reach the program, the bar shows them, a right click opens a balloon that Esc
// closes, and the Exit button ends the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

using nlohmann::json;

const json* Find(const json& windows, const char* field, const json& value) {
    for (const json& w : windows)
        if (w.at(field) == value) return &w;
    return nullptr;
}

TEST(DemoProgram, ClicksReachTheProgramAndTheBarShowsThem) {
    const std::string shot = std::string(ORV_TEST_BINARY_DIR) + "/orvctls_demo.png";
    const orv::test::RunResult run = orv::test::RunScript("orvctls_demo", R"(click "Orvctls Demo"/7
dblclick "Orvctls Demo"/1
key Space
dump
rclick "Orvctls Demo" 200 70
dump
screenshot )" + shot + R"(
key Esc
dump
click "Orvctls Demo"/100
echo not reached
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("not reached"), std::string::npos) << "Exit ended the program";
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;

    const json* main = Find(dumps[0].at("windows"), "text", "Orvctls Demo");
    ASSERT_NE(main, nullptr) << dumps[0].dump();
    const json* bar = Find(main->at("children"), "id", 33);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->at("class"), "MsgBarClass");
    // Space pressed the button the double click left focused.
    EXPECT_EQ(bar->at("text"), "Clicked 7 1 1 1");

    const json* balloon = Find(dumps[1].at("windows"), "class", "BaloonHelpClass");
    ASSERT_NE(balloon, nullptr) << dumps[1].dump();
    EXPECT_EQ(balloon->at("text"), "Push a button to run its command.");
    EXPECT_EQ(dumps[1].at("active"), balloon->at("hwnd"));
    EXPECT_EQ(Find(dumps[2].at("windows"), "class", "BaloonHelpClass"), nullptr) << "Esc closed it";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
