// What the file dialogs make of names and patterns, and what they write back into OPENFILENAME.
#include "commdlg/paths.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orv::commdlg {
namespace {

TEST(Filters, PairsUpToTheEmptyText) {
    static constexpr char kList[] = "Contalo files (*.ocf)\0*.ocf\0All files (*.*)\0*.*\0";
    const auto filters = ParseFilters(kList);
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].text, "Contalo files (*.ocf)");
    EXPECT_EQ(filters[1].patterns, "*.*");
    EXPECT_EQ(ParseFilters("Text only\0").size(), 0u); // a text without its patterns
    EXPECT_TRUE(ParseFilters(nullptr).empty());
}

TEST(Filters, MatchAsWindowsPatternsDo) {
    const struct {
        const char* name;
        const char* patterns;
        bool matches;
    } cases[] = {
        {"BOOK.OCF", "*.ocf", true},         // without regard to letter case
        {"README", "*.*", true},             // "*.*" is every name, those without a "." too
        {"notes.txt", "*.ocf;*.txt", true},  // any of several
        {"notes.txt", "*.ocf; *.txt", true}, // blanks around them
        {"a[1].ocf", "a[1].ocf", true},      // brackets are plain text
        {"ab.ocf", "?.ocf", false},
        {"book.ocf.bak", "*.ocf", false},
        {"book.ocf", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPatterns(c.name, c.patterns), c.matches) << c.name << " " << c.patterns;
}

TEST(Names, PatternsAreWildcardsInTheNamePart) {
    EXPECT_TRUE(IsPattern("*.txt"));
    EXPECT_TRUE(IsPattern("docs/book?.ocf"));
    EXPECT_FALSE(IsPattern("do*cs/book.ocf"));
    EXPECT_FALSE(IsPattern("book"));
}

TEST(Names, TypedTextBecomesAFullPath) {
    const struct {
        const char* typed;
        const char* folder;
        const char* path;
    } cases[] = {
        {"book", "/home/ann", "/home/ann/book"},
        {"../bob/book", "/home/ann", "/home/bob/book"},
        {"/a//b/./c/", "/home/ann", "/a/b/c"},
        {"..", "/", "/"},
        {"../../..", "/home", "/"},
        {"~", "/tmp", "/home/ann"},
        {"~/docs", "/tmp", "/home/ann/docs"},
        {"~bob", "/tmp", "/tmp/~bob"}, // only "~" alone or "~/" is the home folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolvePath(c.typed, c.folder, "/home/ann"), c.path) << c.typed;
}

TEST(Names, PartsOfAPath) {
    EXPECT_EQ(NamePart("/home/ann/book.ocf"), "book.ocf");
    EXPECT_EQ(FolderPart("/home/ann/book.ocf"), "/home/ann");
    EXPECT_EQ(FolderPart("/book.ocf"), "/");
    EXPECT_EQ(FolderPart("book.ocf"), "");
    EXPECT_EQ(FolderChain("/home/ann"), (std::vector<std::string>{"/", "/home", "/home/ann"}));
    EXPECT_EQ(FolderChain("/"), (std::vector<std::string>{"/"}));
}

TEST(Names, TheDefaultExtensionGoesOnANameWithoutADot) {
    EXPECT_EQ(WithDefaultExtension("/a/book", "ocf"), "/a/book.ocf");
    EXPECT_EQ(WithDefaultExtension("/a.d/book", "ocf"),
              "/a.d/book.ocf"); // a dot of the folder does not count
    EXPECT_EQ(WithDefaultExtension("/a/book.txt", "ocf"), "/a/book.txt");
    EXPECT_EQ(WithDefaultExtension("/a/{U+2192}", "ocf"), "/a/{U+2192}.ocf");
    EXPECT_EQ(WithDefaultExtension("/a/book", ""), "/a/book");
}

struct Answer {
    char file[32];
    char title[8];
    OPENFILENAME ofn{};
    Answer(DWORD max, const char* default_extension) {
        std::memset(file, 'x', sizeof file);
        std::memset(title, 'x', sizeof title);
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFile = file;
        ofn.nMaxFile = max;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
        ofn.lpstrDefExt = default_extension;
    }
};

TEST(ChosenName, OffsetsTitleAndTheExtensionFlag) {
    const struct {
        const char* path;
        UINT offset;
        UINT extension;
        const char* title;
        bool different;
    } cases[] = {
        {"/home/ann/b.ocf", 10, 12, "b.ocf", false},
        {"/home/ann/b.OCF", 10, 12, "b.OCF", false}, // the same extension in other letters
        {"/home/ann/b.txt", 10, 12, "b.txt", true},
        {"/home/ann/book", 10, 14, "book", true},           // no extension: the terminating zero
        {"/home/ann/book.", 10, 0, "book.", true},          // a "." at the end asks for none
        {"/home/ann/longer.ocf", 10, 17, "longer.", false}, // the title is cut to its buffer
    };
    for (const auto& c : cases) {
        Answer a(sizeof a.file, "ocf");
        ASSERT_TRUE(WriteChosenName(a.ofn, c.path)) << c.path;
        EXPECT_STREQ(a.file, c.path);
        EXPECT_EQ(a.ofn.nFileOffset, c.offset) << c.path;
        EXPECT_EQ(a.ofn.nFileExtension, c.extension) << c.path;
        EXPECT_STREQ(a.title, c.title);
        EXPECT_EQ((a.ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.different) << c.path;
    }
}

TEST(ChosenName, ANameThatDoesNotFitGivesTheSizeItNeeds) {
    Answer a(10, "ocf");
    EXPECT_FALSE(WriteChosenName(a.ofn, "/home/ann/b.ocf"));
    WORD needed = 0;
    std::memcpy(&needed, a.file, sizeof needed);
    EXPECT_EQ(needed, 16);
    EXPECT_EQ(a.file[2], 'x'); // nothing else written
    EXPECT_EQ(a.title[0], 'x');
    Answer one(1, "ocf"); // no room even for the size
    EXPECT_FALSE(WriteChosenName(one.ofn, "/b"));
    EXPECT_EQ(one.file[0], 'x');
    Answer exact(16, "ocf"); // the name and its zero, exactly
    EXPECT_TRUE(WriteChosenName(exact.ofn, "/home/ann/b.ocf"));
}

TEST(FileTitle, TheNamePartOrWhyNot) {
    char title[32];
    EXPECT_EQ(GetFileTitle("/home/ann/family-contacts.ocf", title, sizeof title), 0);
    EXPECT_STREQ(title, "family-contacts.ocf"); // longer than 8.3 is a name all the same
    EXPECT_EQ(GetFileTitle("caf\xE9.ocf", title, sizeof title), 0);
    EXPECT_STREQ(title, "caf\xE9.ocf");
    EXPECT_EQ(GetFileTitle("/home/ann/family-contacts.ocf", title, 10), 20); // the size it needs
    EXPECT_EQ(GetFileTitle("/home/ann/family-contacts.ocf", nullptr, 0), 20);
    for (const char* none : {"", "/home/ann/", "/", "/home/.", "/home/.."})
        EXPECT_LT(GetFileTitle(none, title, sizeof title), 0) << none;
}

} // namespace
} // namespace orv::commdlg
