// A book dropped from the file manager onto the main window opens as File › Open opens it: the save
// question first, the same messages for a file that does not load.
#include "orvcards_run.h"

#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

struct DropCase {
    const char* name;
    const char* target;  // where the files land
    const char* file;    // the file dropped, in books/
    const char* also;    // a second file of the same drop, or nullptr
    const char* caption; // the main window's afterwards
    std::size_t cards;   // in the list afterwards
    const char* problem; // the message box's text after "... loading file \"PATH\".\n", or nullptr
};

constexpr char kMain[] = "@MainWndClass";
constexpr char kCardList[] = "@MainWndClass/6/10"; // a child: the main window takes the drop for it

constexpr DropCase kCases[] = {
    {"OnTheMainWindow", kMain, "three.ocf", nullptr, "Orvane Contalo - THREE.OCF", 3, nullptr},
    {"OnTheCardList", kCardList, "three.ocf", nullptr, "Orvane Contalo - THREE.OCF", 3, nullptr},
    // A name outside the code page comes to the program with its escape, which leads back to it.
    {"NameOutsideTheCodePage", kMain, "\xE2\x86\x92.ocf", nullptr, "Orvane Contalo - {U+2192}.OCF", 3,
     nullptr},
    {"TheFirstOfSeveral", kMain, "three.ocf", "first.ocf", "Orvane Contalo - THREE.OCF", 3, nullptr},
    {"AFileThatIsNotThere", kMain, "missing.ocf", nullptr, "Orvane Contalo", 0,
     "Load operation was aborted.\nThe file was not found or is used by someone else."},
    {"ABrokenBook", kMain, "broken.ocf", nullptr, "Orvane Contalo", 0,
     "Load operation was aborted.\nThe file has incorrect structure or there is not enough memory."},
};

class Drop : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drop, OpensTheBookAsTheOpenCommandDoes) {
    const DropCase& c = GetParam();
    Workspace ws;
    const fs::path first = ws.WriteBook("first.ocf", "Zed\n1\nhome\n\n");
    ws.WriteBook("three.ocf", kThreeCards);
    ws.WriteBook("\xE2\x86\x92.ocf", kThreeCards);
    ws.CopyFixture("ends_after_name.ocf", "broken.ocf");
    ws.WriteIni(kNotFirstRun);
    const std::string dropped = (ws.books() / c.file).string();
    std::string command = "drop " + std::string(c.target) + " \"" + dropped + "\"";
    if (c.also) command += " \"" + (ws.books() / c.also).string() + "\"";
    // The message box, when there is one, is closed before the last look.
    const RunResult run = RunOrvcards(ws, command + "\ndump\n" + (c.problem ? "key Enter\n" : "") + "dump\n",
                                      {.args = {first.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    if (c.problem) {
        EXPECT_EQ(MessageBoxText(dumps[0]),
                  "An problem occurred while loading file \"" + dropped + "\".\n" + c.problem);
        EXPECT_EQ(MessageBarText(dumps[0]), "File was not loaded");
    } else {
        EXPECT_EQ(MessageBoxText(dumps[0]), "");
    }
    EXPECT_EQ(Caption(dumps[1]), c.caption);
    EXPECT_EQ(ListTexts(dumps[1]).size(), c.cards);
}

INSTANTIATE_TEST_SUITE_P(Book, Drop, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DropCase>& param) {
                             return std::string(param.param.name);
                         });

// A changed book is asked about first: No opens the dropped book, Cancel keeps the changed one.
TEST(DropBook, AsksToSaveAChangedBookFirst) {
    for (const auto& [answer, caption, cards] :
         {std::tuple{"N", "Orvane Contalo - FIRST.OCF", std::size_t{1}},
          std::tuple{"Esc", "Orvane Contalo - BOOK.OCF", std::size_t{2}}}) {
        Workspace ws;
        const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
        const fs::path first = ws.WriteBook("first.ocf", "Zed\n1\nhome\n\n");
        ws.WriteIni(kNotFirstRun);
        const RunResult run = RunOrvcards(ws,
                                          std::string(kDeleteFirstCard) + "drop @MainWndClass \"" +
                                              first.string() + "\"\ndump\nkey " + answer + "\ndump\n",
                                          {.args = {book.string()}});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto dumps = run.Dumps();
        ASSERT_EQ(dumps.size(), 2u) << run.out;
        EXPECT_EQ(MessageBoxText(dumps[0]), "File \"" + book.string() + "\" has changed.\nSave it?")
            << answer;
        EXPECT_EQ(Caption(dumps[1]), caption) << answer;
        EXPECT_EQ(ListTexts(dumps[1]).size(), cards) << answer;
        EXPECT_EQ(FileText(book), kThreeCards) << "nothing was saved";
    }
}

// A window that does not take files is no place to drop them: the script says so.
TEST(DropBook, OnAWindowThatTakesNoFilesIsAScriptError) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    const RunResult run =
        RunOrvcards(ws, "menu \"Help\" \"About Orvane Contalo...\"\ndrop active \"" + book.string() + "\"\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("no window there takes dropped files"), std::string::npos) << run.err;
}

} // namespace
} // namespace orvcards_test
