// The file system as the file dialogs see it: listings in the program's code page, the current
// folder, and the places list.
#include "commdlg/folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace orv::commdlg {
namespace {

namespace fs = std::filesystem;

// Gives a test its own temporary folder, root_, made before the test and removed after it with
// whatever the test put there.
class Folders : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a
        // modifiable string, and root_ is taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "orv-folders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // mkdtemp makes the folder for its owner alone. Others need to pass through it, because a
        // child process that has given up root looks at root_/locked; without this, it would be
        // stopped here and not at the locked folder.
        fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        std::error_code ignored;
        // A folder without permissions would stop remove_all for a user who is not root. Tests
        // that make no "locked" folder cause an error here, which is taken into the variable and
        // not thrown.
        fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(root_);
    }
    void Make(const std::string& name) const { std::ofstream(root_ / name) << "x"; }

    fs::path root_;
};

TEST_F(Folders, ListsNamesInTheCodePageWithoutDotFiles) {
    for (const char* name :
         {"beta.ocf", "Alpha.OCF", "caf\xC3\xA9.ocf", "\xE2\x86\x92.ocf", ".hidden.ocf", "notes.txt"})
        Make(name);
    fs::create_directory(root_ / "zeta");
    fs::create_directory(root_ / "Beta");
    fs::create_directory(root_ / ".git");
    fs::create_symlink(root_ / "gone.ocf", root_ / "dangling.ocf");
    const FolderContents contents = ListFolder(root_.string(), "*.ocf");
    // The order disregards letter case, and "{" comes after the letters, so the arrow, which the
    // code page lacks, is last. The link counts as a file though its target does not exist.
    EXPECT_EQ(contents.files, (std::vector<std::string>{"Alpha.OCF", "beta.ocf", "caf\xE9.ocf",
                                                        "dangling.ocf", "{U+2192}.ocf"}));
    // The pattern is for files: neither folder matches "*.ocf", yet both are listed.
    EXPECT_EQ(contents.folders, (std::vector<std::string>{"Beta", "zeta"}));
    EXPECT_TRUE(IsFile((root_ / "caf").string() + "\xE9.ocf"));
    EXPECT_TRUE(IsFile(root_.string() + "/{U+2192}.ocf"));
    EXPECT_FALSE(IsFile((root_ / "zeta").string()));
    EXPECT_TRUE(IsFolder((root_ / "zeta").string()));
}

// A folder that cannot be read lists nothing. Root reads every folder, so the listing is made by a
// child process that gives up root first.
TEST_F(Folders, AFolderThatCannotBeReadIsEmpty) {
    fs::create_directory(root_ / "locked");
    Make("locked/book.ocf");
    fs::permissions(root_ / "locked", fs::perms::none);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to go first, since a process that has given up root may no longer change
        // it. Exit code 2 tells this failure from a listing that was not empty, which is 1.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const FolderContents contents = ListFolder((root_ / "locked").string(), "*.*");
        // _exit ends the child at once; returning would let it carry on with the test run
        // alongside its parent.
        _exit(contents.files.empty() && contents.folders.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ListFolder((root_ / "missing").string(), "*.*").files.empty());
}

TEST_F(Folders, TheCurrentFolderByItsCodePageName) {
    fs::create_directory(root_ / "\xC3\xA9t\xC3\xA9");
    // The current folder belongs to the whole process, so it is put back before TearDown removes
    // the folder the test moved into.
    const fs::path before = fs::current_path();
    const std::string name = root_.string() + "/\xE9t\xE9";
    ASSERT_TRUE(ChangeFolder(name));
    EXPECT_EQ(CurrentFolder(), name);
    EXPECT_EQ(fs::current_path(), root_ / "\xC3\xA9t\xC3\xA9");
    EXPECT_FALSE(ChangeFolder(root_.string() + "/missing"));
    fs::current_path(before);
}

TEST(Places, HomeTheFolderOpenedInAndTheRoot) {
    const auto labels = [](const std::vector<Place>& places) {
        std::vector<std::string> out;
        for (const Place& p : places)
            out.push_back(p.label);
        return out;
    };
    EXPECT_EQ(labels(Places("/home/ann", "/work/x", {})),
              (std::vector<std::string>{"/home/ann (home)", "/work/x", "/ (root)"}));
    EXPECT_EQ(labels(Places("/home/ann", "/home/ann", {})),
              (std::vector<std::string>{"/home/ann (home)", "/ (root)"}));
    EXPECT_EQ(labels(Places("/home/ann", "/", {})),
              (std::vector<std::string>{"/home/ann (home)", "/ (root)"}));
}

// Folders under a mount root that nothing is mounted on are not media.
TEST_F(Folders, OnlyMountedFoldersAreMedia) {
    // The two places left are the home folder and the root.
    fs::create_directories(root_ / "media/ann/USB");
    fs::create_directories(root_ / "mnt/data");
    EXPECT_EQ(Places("/home/ann", "/home/ann", {(root_ / "media").string(), (root_ / "mnt").string()}).size(),
              2u);
}

TEST(Places, AFolderLiesInThePlaceThatBeginsItMost) {
    const std::vector<Place> places = Places("/home/ann", "/home/ann/books", {});
    // The places are 0 for /home/ann, 1 for /home/ann/books and 2 for "/". This folder lies in all
    // three, and the longest wins.
    EXPECT_EQ(PlaceOf(places, "/home/ann/books/old"), 1);
    EXPECT_EQ(PlaceOf(places, "/home/ann/music"), 0);
    EXPECT_EQ(PlaceOf(places, "/home/annie"), 2); // not inside /home/ann
    EXPECT_EQ(PlaceOf(places, "/"), 2);
}

} // namespace
} // namespace orv::commdlg
