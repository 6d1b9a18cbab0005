// Orvane Contalo's own use of help: F1 and Help > Contents open orvcards.hlp at its contents, the
// introduction's Help Tour does too, and the program ends cleanly with help open (it quits help).
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const json* Viewer(const json& dump) {
    for (const json& w : dump.at("windows"))
        if (w.at("class") == "HelpViewer") return &w;
    return nullptr;
}

std::string Title(const json& viewer) {
    for (const json& c : viewer.at("children"))
        if (c.at("class") == "HelpTitle") return c.at("text");
    return {};
}

TEST(ProgramsHelp, F1AndHelpContentsOpenTheContentsAndTheProgramEndsWithHelpOpen) {
    orv::test::TempDir config;
    // A program that ran before: no introduction.
    std::ofstream(config.path() / "orvcards.ini") << "[Start-up]\nfile=\n";
    const auto run = orv::test::RunScriptIn(config.path(), "orvcards", R"(key F1
dump
key Tab Enter
click "Orvane Contalo"
menu "Help" "Contents"
dump
click "Orvane Contalo"
menu "File" "Exit"
echo not reached
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out << run.err;
    for (const json& dump : dumps) {
        const json* viewer = Viewer(dump);
        ASSERT_NE(viewer, nullptr) << dump.dump();
        EXPECT_EQ(viewer->at("text"), "Orvane Contalo Help");
        EXPECT_EQ(Title(*viewer), "Orvane Contalo Help Contents") << "the contents again, after a link";
        EXPECT_EQ(dump.at("active"), viewer->at("hwnd"));
    }
    EXPECT_EQ(run.out.find("not reached"), std::string::npos);
}

TEST(ProgramsHelp, TheIntroductionsHelpTourOpensTheContents) {
    const auto run = orv::test::RunScript("orvcards", R"(click "Introduction"/"Help Tour"
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out << run.err;
    const json* viewer = Viewer(dumps[0]);
    ASSERT_NE(viewer, nullptr) << dumps[0].dump();
    EXPECT_EQ(Title(*viewer), "Orvane Contalo Help Contents");
    EXPECT_EQ(dumps[0].at("active"), viewer->at("hwnd"));
}

} // namespace
