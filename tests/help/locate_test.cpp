// Where a help file that a program names is looked for.
#include "help/help_locate.h"

#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using orv::help::HelpFolders;
using orv::help::LocateHelpFile;

// Builds a small installed tree in a temporary folder, with the program's folder and the data
// folder side by side.
class Locate : public testing::Test {
protected:
    // Both folders have to exist before Touch, since opening a file for writing creates no
    // folders.
    void SetUp() override {
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "share" / "orvcards");
    }
    void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    // The program file itself is not created: the folders are derived from its path alone.
    std::vector<std::string> Folders() const { return HelpFolders((root_ / "bin" / "orvcards").string()); }

    orv::test::TempDir dir_;
    // Initialized from dir_, so it must stay declared after it.
    fs::path root_ = dir_.path();
};

TEST_F(Locate, TheFoldersAreTheProgramsAndTheInstalledDataFolder) {
    const auto folders = Folders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(fs::path(folders[0]), root_ / "bin");
    // Paths compare by their text, so the folder must come back without a ".." in it.
    EXPECT_EQ(fs::path(folders[1]), root_ / "share" / "orvcards");
}

TEST_F(Locate, ABareNameIsFoundBesideTheProgramFirstThenInTheDataFolder) {
    Touch(root_ / "share" / "orvcards" / "orvcards.hlp");
    EXPECT_EQ(fs::path(*LocateHelpFile("orvcards.hlp", Folders())).filename(), "orvcards.hlp");
    EXPECT_NE(LocateHelpFile("orvcards.hlp", Folders())->find("share"), std::string::npos);
    // The copy in the data folder is still there, so this result shows the order of the search.
    Touch(root_ / "bin" / "orvcards.hlp");
    EXPECT_EQ(fs::path(*LocateHelpFile("orvcards.hlp", Folders())), root_ / "bin" / "orvcards.hlp");
}

TEST_F(Locate, TheLetterCaseOfTheNameIsFree) {
    Touch(root_ / "bin" / "orvcards.hlp");
    // The path returned carries the name as it is on disk, not as it was asked for.
    EXPECT_EQ(fs::path(*LocateHelpFile("ORVCARDS.HLP", Folders())), root_ / "bin" / "orvcards.hlp");
}

TEST_F(Locate, ANameWithAFolderIsTakenAsItStands) {
    Touch(root_ / "elsewhere.hlp");
    EXPECT_EQ(fs::path(*LocateHelpFile((root_ / "elsewhere.hlp").string(), Folders())),
              root_ / "elsewhere.hlp");
    // A full path that leads nowhere gives an empty result.
    EXPECT_FALSE(LocateHelpFile((root_ / "missing.hlp").string(), Folders()));
    EXPECT_FALSE(LocateHelpFile((root_ / "bin").string(), Folders())) << "a folder is no help file";
}

TEST_F(Locate, TheCurrentFolderIsNotLookedIn) {
    Touch(root_ / "planted.hlp");
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the checks.
    fs::current_path(root_);
    const auto found = LocateHelpFile("planted.hlp", Folders());
    fs::current_path(before);
    EXPECT_FALSE(found);
    EXPECT_FALSE(LocateHelpFile("", Folders()));
}

} // namespace
