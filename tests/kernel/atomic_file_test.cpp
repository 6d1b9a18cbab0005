// Replacing a file whole: what is left beside it, and the file as the user keeps it (its mode and
// owner, the symbolic links that lead to it, its other names).
#include "child_process.h"
#include "file_bytes.h"
#include "kernel/atomic_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

using orv::kernel::ReplaceFileAtomically;
using orv::test::ReadFileBytes;
using orv::test::WriteFileBytes;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orv-atomic-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::set<std::string> Names(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(AtomicFile, TheNextWriteRemovesWhatKilledWritesLeftAndNothingElse) {
    const fs::path book = dir_ / "book.ocf";
    WriteFileBytes(book, "old");
    const std::set<std::string> stale = {".book.ocf.orvtmp-Ab12Cd", ".book.ocf.orvtmp-zZ9yX8"};
    std::set<std::string> kept = {
        "book.ocf",
        ".book.ocf.orvtmp-Ab12C",   // not what a write names its file
        ".book.ocf.orvtmp-Ab12Cd~", // nor this
        ".book.ocf.orvtmp-Ab_2Cd",  // nor this
        "book.ocf.Ab12Cd",          // a name a user's own file may have
        ".other.ocf.orvtmp-Ab12Cd", // another file's
        ".book.ocf.orvtmp-Locked",  // a write in progress, by another copy of the program
        ".book.ocf.orvtmp-Link12",  // a symbolic link
        ".book.ocf.orvtmp-Hard12",  // a file with a second name
        "second-name",              //   (that name)
        ".book.ocf.orvtmp-Folder",  // a folder
    };
    for (const auto& name : stale)
        WriteFileBytes(dir_ / name, "half a book");
    for (const char* name :
         {".book.ocf.orvtmp-Ab12C", ".book.ocf.orvtmp-Ab12Cd~", ".book.ocf.orvtmp-Ab_2Cd", "book.ocf.Ab12Cd",
          ".other.ocf.orvtmp-Ab12Cd", ".book.ocf.orvtmp-Locked", "second-name"})
        WriteFileBytes(dir_ / name, "not ours to remove");
    fs::create_symlink(dir_ / "second-name", dir_ / ".book.ocf.orvtmp-Link12");
    fs::create_hard_link(dir_ / "second-name", dir_ / ".book.ocf.orvtmp-Hard12");
    fs::create_directory(dir_ / ".book.ocf.orvtmp-Folder");
    if (orv::test::IsRoot()) {
        WriteFileBytes(dir_ / ".book.ocf.orvtmp-Theirs", "another user's");
        ASSERT_EQ(
            chown((dir_ / ".book.ocf.orvtmp-Theirs").c_str(), orv::test::kOtherUser, orv::test::kOtherUser),
            0);
        kept.insert(".book.ocf.orvtmp-Theirs");
    }
    // The lock is on this open file: the write's own look at the file is another, and meets it.
    const int writer = open((dir_ / ".book.ocf.orvtmp-Locked").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    ASSERT_TRUE(ReplaceFileAtomically(book.string(), "new"));
    close(writer);
    EXPECT_EQ(Names(dir_), kept);
    EXPECT_EQ(ReadFileBytes(book), "new");
    EXPECT_EQ(ReadFileBytes(dir_ / "second-name"), "not ours to remove");
}

TEST_F(AtomicFile, TheFileKeepsItsModeOwnerAndGroup) {
    const fs::path file = dir_ / "book.ocf";
    for (const mode_t mode : {0600, 0640, 0604, 0660}) {
        WriteFileBytes(file, "old");
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFileAtomically(file.string(), "new"));
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    }
    if (!orv::test::IsRoot()) return; // only root can give a file away
    ASSERT_EQ(chown(file.c_str(), orv::test::kOtherUser, orv::test::kOtherUser), 0);
    ASSERT_TRUE(ReplaceFileAtomically(file.string(), "newer"));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, orv::test::kOtherUser);
    EXPECT_EQ(st.st_gid, orv::test::kOtherUser);
}

// A book kept in a synced folder and linked from home: the link stays a link, and the file it leads
// to gets the new content, also through a chain of links or a link whose file is not there yet.
TEST_F(AtomicFile, SymbolicLinksStayAndTheFileTheyLeadToIsReplaced) {
    fs::create_directories(dir_ / "synced");
    fs::create_directories(dir_ / "home");
    struct Case {
        const char* what;
        fs::path link;
        fs::path points_at; // as the link holds it
        fs::path file;      // where the content goes
        bool exists;
    } cases[] = {
        {"a link", dir_ / "home/a.ocf", dir_ / "synced/a.ocf", dir_ / "synced/a.ocf", true},
        {"a relative link", dir_ / "home/b.ocf", "../synced/b.ocf", dir_ / "synced/b.ocf", true},
        {"a chain of links", dir_ / "home/c.ocf", dir_ / "home/c-next.ocf", dir_ / "synced/c.ocf", true},
        {"a link to a file not made yet", dir_ / "home/d.ocf", dir_ / "synced/d.ocf", dir_ / "synced/d.ocf",
         false},
    };
    fs::create_symlink(dir_ / "synced/c.ocf", dir_ / "home/c-next.ocf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exists) WriteFileBytes(c.file, "old");
        fs::create_symlink(c.points_at, c.link);
        ASSERT_TRUE(ReplaceFileAtomically(c.link.string(), "new"));
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.points_at);
        EXPECT_EQ(ReadFileBytes(c.file), "new");
    }
    EXPECT_EQ(Names(dir_ / "synced"), (std::set<std::string>{"a.ocf", "b.ocf", "c.ocf", "d.ocf"}));

    // Links that lead round in a circle lead to no file: nothing is written, the links stay.
    fs::create_symlink(dir_ / "home/loop-b", dir_ / "home/loop-a");
    fs::create_symlink(dir_ / "home/loop-a", dir_ / "home/loop-b");
    EXPECT_FALSE(ReplaceFileAtomically((dir_ / "home/loop-a").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "home/loop-a"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "home/loop-b"));
}

// A folder, a pipe or a device is no file to write whole: renaming over it would remove it. (The
// device is one of the test's own, in case that happened.)
TEST_F(AtomicFile, WhatIsNoPlainFileIsLeftAsItIs) {
    std::set<std::string> names = {"folder", "pipe"};
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    if (orv::test::IsRoot()) {
        ASSERT_EQ(mknod((dir_ / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        fs::create_symlink(dir_ / "null", dir_ / "to-null");
        names.insert({"null", "to-null"});
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto before = fs::symlink_status(dir_ / name).type();
        EXPECT_FALSE(ReplaceFileAtomically((dir_ / name).string(), "new"));
        EXPECT_EQ(fs::symlink_status(dir_ / name).type(), before);
    }
    EXPECT_EQ(Names(dir_), names);
}

// The new file replaces the name it was written under; the file's other names keep the old
// content, whole, rather than every name risking half a file.
TEST_F(AtomicFile, AFilesOtherNamesKeepTheOldContent) {
    WriteFileBytes(dir_ / "book.ocf", "old");
    fs::create_hard_link(dir_ / "book.ocf", dir_ / "other-name.ocf");
    ASSERT_TRUE(ReplaceFileAtomically((dir_ / "book.ocf").string(), "new"));
    EXPECT_EQ(ReadFileBytes(dir_ / "book.ocf"), "new");
    EXPECT_EQ(ReadFileBytes(dir_ / "other-name.ocf"), "old");
    EXPECT_EQ(fs::hard_link_count(dir_ / "other-name.ocf"), 1u);
}

} // namespace
