// The open book: commands that need a selected card, deleting, saving and loading with every message,
// and each answer to the save question.
#include "orvcards_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace orvcards_test {
namespace {

// Runs each command right after the start, when no card is selected, and dumps while its warning
// is up. Enter closes the box before the next command, so the dumps line up with the commands, and
// one more shows the state at the end.
TEST(Book, CommandsOnACardWithoutASelectedOneOnlyWarn) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni(kNotFirstRun);
    // Each raw string holds the two quoted arguments of a `menu` line, the menu and its item.
    const char* const commands[] = {R"("Entry" "Edit...")", R"("Entry" "Delete")",
                                    R"("Entry" "Print")",   R"("View" "Notes")",
                                    R"("Entry" "Dial")",    R"("Entry" "Add to Quick List")"};
    std::string script;
    for (const char* command : commands)
        script += std::string("menu ") + command + "\ndump\nkey Enter\n";
    const RunResult run = RunOrvcards(ws, script + "dump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), std::size(commands) + 1) << run.out;
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        EXPECT_EQ(MessageBoxText(dumps[i]), "You should first select the list entry.") << commands[i];
        // The box is expected first among the windows, so this text is its title.
        EXPECT_EQ(dumps[i].at("windows").at(0).at("text"), "Orvane Contalo") << commands[i];
    }
    EXPECT_EQ(MessageBoxText(dumps.back()), "");
    EXPECT_EQ(ListTexts(dumps.back()).size(), 3u);
    // Byte for byte the text written at the start: none of the commands may have touched the file.
    EXPECT_EQ(FileText(book), kThreeCards);
}

TEST(Book, ABookThatDidNotChangeIsNotSaved) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    // Also an unnamed book, which would otherwise ask for a name.
    const RunResult run = RunOrvcards(ws, "menu \"File\" \"Save\"\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(MessageBoxText(run.Dumps().at(0)), "File did not change.");
}

// Deletes a card from the middle, so that the marks behind it have to move with their cards, then
// saves twice: the first save writes the file and clears the changed state, the second finds
// nothing to save.
TEST(Book, DeletingACardMovesTheQuickListMarksAndTheBinFillsUntilTheSave) {
    Workspace ws;
    // Cards 0, 2 and 5 are in the quick list; card 2 goes.
    const fs::path book =
        ws.WriteBook("book.ocf", "!A\n1\nhome\n\nB\n2\nhome\n\n!C\n3\nhome\n\nD\n4\nhome\n\n"
                                 "E\n5\nhome\n\n!F\n6\nhome\n[F's notes]\n\n");
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, R"(click @MainWndClass/6/10 60 45
key Delete
dump
key Y
dump
menu "File" "Save"
dump
menu "File" "Save"
dump
)",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "Are you sure you want to delete entry with C?");
    EXPECT_EQ(ListTexts(dumps[1]),
              (std::vector<std::string>{"A,   1,   home", "B,   2,   home", "D,   4,   home",
                                        "E,   5,   home", "F,   6,   home"}));
    // No line takes over the selection of the deleted one.
    EXPECT_EQ(ListSelection(dumps[1]), -1);
    // Control 3 is the Delete button, whose text is the name of the picture it shows.
    EXPECT_EQ(ChildById(MainWindow(dumps[1]), 3).at("text"), "DELETE2_BITMAP");
    EXPECT_EQ(MessageBarText(dumps[2]), "File saved");
    EXPECT_EQ(ChildById(MainWindow(dumps[2]), 3).at("text"), "DELETE1_BITMAP");
    EXPECT_EQ(MessageBoxText(dumps[3]), "File did not change.");
    // F keeps its mark although its index fell from 5 to 4, and D, now at index 2, has not
    // inherited C's. The save writes CRLF line ends, and a card without notes gets an empty line
    // in their place before the blank line that ends it.
    EXPECT_EQ(FileText(book),
              "!A\r\n1\r\nhome\r\n\r\n\r\nB\r\n2\r\nhome\r\n\r\n\r\nD\r\n4\r\nhome\r\n\r\n\r\n"
              "E\r\n5\r\nhome\r\n\r\n\r\n!F\r\n6\r\nhome\r\n[F's notes]\r\n\r\n");
}

// ---- Saving that fails ----

struct SaveFailure {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    // Called once the book and the settings are written; makes the coming save fail and returns
    // the options to run with.
    std::function<Options(const Workspace&, const fs::path& book)> prepare;
};

class SaveFailures : public ::testing::TestWithParam<SaveFailure> {};

// Deleting a card first makes the book changed, as an unchanged one would not be written at all.
// After the failure the program must still hold the two remaining cards while the file keeps all
// three.
TEST_P(SaveFailures, ReportTheProblemAndLeaveTheFileAsItWas) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni(kNotFirstRun);
    const Options options = GetParam().prepare(ws, book);
    // The deletion script makes no dump of its own: the two dumps are the error box and the window
    // after Enter.
    const RunResult run = RunOrvcards(ws, std::string(kDeleteFirstCard) + R"(menu "File" "Save"
dump
key Enter
dump
)",
                                      options);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "A problem occurred while saving file \"" + book.string() +
                                            "\".\nThe file could not be created for writing.");
    EXPECT_EQ(MessageBarText(dumps[1]), "Problem occurred while saving file");
    EXPECT_EQ(ListTexts(dumps[1]).size(), 2u);
    EXPECT_EQ(FileText(book), kThreeCards);
    // No temporary file is left beside the book.
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(book.parent_path()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"book.ocf"});
}

// Hands the workspace to an unprivileged user and runs the program as that user, because
// permission bits do not hold root back. Changing owners needs the test itself to run as root.
Options AsNobody(const Workspace& ws, const fs::path& book) {
    ws.GiveTo(kNobody);
    return Options{.args = {book.string()}, .user = kNobody};
}

INSTANTIATE_TEST_SUITE_P(
    Book, SaveFailures,
    ::testing::Values(SaveFailure{"ReadOnlyFolder",
                                  [](const Workspace& ws, const fs::path& book) {
                                      // The workspace is given away first and the folder taken
                                      // back after, or the folder would not end up with root.
                                      // chown changes the folder alone, not the book in it; if it
                                      // fails, the exception fails the test instead of letting it
                                      // run with a writable folder.
                                      Options o = AsNobody(ws, book);
                                      // The folder goes back to root; the user may read it, not write it.
                                      if (::chown(ws.books().c_str(), 0, 0) != 0)
                                          throw std::runtime_error("chown");
                                      return o;
                                  }},
                      SaveFailure{"ReadOnlyFile",
                                  [](const Workspace& ws, const fs::path& book) {
                                      Options o = AsNobody(ws, book);
                                      // This replaces the whole mode, leaving 0404. Renaming a new
                                      // file over the book would need write permission only on the
                                      // folder, so the case checks that the book's own mode counts
                                      // too.
                                      fs::permissions(book, fs::perms::owner_read | fs::perms::others_read);
                                      return o;
                                  }},
                      SaveFailure{"FullDisk",
                                  [](const Workspace&, const fs::path& book) {
                                      // No permission changes here: a limit on the file size
                                      // stands in for the full disk, and the same message is
                                      // expected as in the other cases.
                                      return Options{.args = {book.string()}, .file_size_limit = 16};
                                  }}),
    [](const ::testing::TestParamInfo<SaveFailure>& param) { return std::string(param.param.name); });

// ---- Loading that fails ----

struct LoadFailure {
    const char* fixture; // nullptr: a file that is not there
    // The last line of the message, after the part that is the same for every failure.
    const char* reason;
};

class LoadFailures : public ::testing::TestWithParam<LoadFailure> {};

// The book is given on the command line, so loading fails during the start and the first dump
// already shows the box. Enter closes it, and the program must go on with no cards and no file
// name in its caption.
TEST_P(LoadFailures, ReportTheProblemAndLeaveAnEmptyUnnamedBook) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const fs::path book =
        GetParam().fixture ? ws.CopyFixture(GetParam().fixture) : ws.books() / "missing.ocf";
    const RunResult run = RunOrvcards(ws, "dump\nkey Enter\ndump\n", {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "An problem occurred while loading file \"" + book.string() +
                                            "\".\nLoad operation was aborted.\n" + GetParam().reason);
    EXPECT_EQ(MessageBarText(dumps[0]), "File was not loaded");
    EXPECT_EQ(Caption(dumps[1]), "Orvane Contalo");
    EXPECT_TRUE(ListTexts(dumps[1]).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Book, LoadFailures,
    ::testing::Values(LoadFailure{nullptr, "The file was not found or is used by someone else."},
                      LoadFailure{"ends_after_name.ocf",
                                  "The file has incorrect structure or there is not enough memory."}));

// ---- The open dialog ----

// File › Open asks with the open dialog, whose choice is loaded and names the caption in upper case;
// Cancel there keeps the book. A name outside the code page is typed with its escape.
TEST(Book, OpenLoadsTheBookChosenInTheDialog) {
    const struct {
        // Typed without the extension, which the file on disk has, so opening has to supply it.
        const char* typed;
        const char* file;
        const char* caption;
    } books[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9.ocf", "CAF\xC3\x89.OCF"}, // é in upper case
        {"{U+2192}", "\xE2\x86\x92.ocf", "{U+2192}.OCF"},      // →, whose escape upper case leaves whole
    };
    for (const auto& [typed, file, caption] : books) {
        Workspace ws;
        const fs::path first = ws.WriteBook("first.ocf", "Zed\n1\nhome\n\n");
        ws.WriteBook(file, kThreeCards);
        ws.WriteIni(kNotFirstRun);
        // The full path is typed, so the test does not depend on the folder the dialog starts in.
        const std::string path = ws.books().string() + "/" + typed;
        // The dumps show the dialog, the window after Esc, and the window after the second
        // dialog's choice is loaded.
        const RunResult run = RunOrvcards(ws,
                                          "menu \"File\" \"Open...\"\ndump\nkey Esc\ndump\n"
                                          "menu \"File\" \"Open...\"\ntype \"" +
                                              path + "\"\nkey Enter\ndump\n",
                                          {.args = {first.string()}});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto dumps = run.Dumps();
        ASSERT_EQ(dumps.size(), 3u) << run.out;
        EXPECT_NE(FindWindow(dumps[0].at("windows"), "text", "Open Contalo File"), nullptr);
        EXPECT_EQ(MessageBarText(dumps[0]), "Specify name of the file to open");
        EXPECT_EQ(Caption(dumps[1]), "Orvane Contalo - FIRST.OCF");
        EXPECT_EQ(ListTexts(dumps[1]).size(), 1u);
        EXPECT_EQ(Caption(dumps[2]), std::string("Orvane Contalo - ") + caption);
        EXPECT_EQ(ListTexts(dumps[2]).size(), 3u);
    }
}

// ---- The save question ----

struct Answer {
    const char* name;
    const char* command; // the menu item that asks
    const char* key;     // the answer
    bool save_fails;     // the book is read-only for the user
    bool saved;          // the book on disk lost its first card
    bool kept;           // the changed book is still open afterwards
};

class SaveQuestion : public ::testing::TestWithParam<Answer> {};

// Deletes the first card, gives a command that would discard the change, and answers the question.
// The expected flags then decide what the file, the list and the caption must show, and how many
// dumps there are.
TEST_P(SaveQuestion, IsAnsweredAndTheFlowGoesOnOnlyWhenNothingIsLost) {
    const Answer& a = GetParam();
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni(kNotFirstRun);
    Options options{.args = {book.string()}};
    if (a.save_fails) {
        options = AsNobody(ws, book);
        fs::permissions(book, fs::perms::owner_read | fs::perms::others_read);
    }
    // A failing save puts an error box between the question and the last dump; it needs its own
    // dump and an Enter to close it.
    const std::string after_error = a.save_fails ? "dump\nkey Enter\n" : "";
    const RunResult run = RunOrvcards(ws,
                                      std::string(kDeleteFirstCard) + "menu \"File\" \"" + a.command +
                                          "\"\ndump\nkey " + a.key + "\n" + after_error + "dump\n",
                                      options);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    EXPECT_EQ(MessageBoxText(dumps.at(0)), "File \"" + book.string() + "\" has changed.\nSave it?");
    if (a.save_fails) {
        EXPECT_NE(MessageBoxText(dumps.at(1)).find("could not be created"), std::string::npos);
    }
    EXPECT_EQ(FileText(book),
              a.saved ? "Bob\r\n555-0102\r\nwork\r\n\r\n\r\nCy\r\n555-0103\r\ncar\r\n\r\n\r\n" : kThreeCards);
    // An Exit that goes through ends the program before the script's last dump. So ExitYes leaves
    // one dump, NewYes two, and both failing cases three: question, error and the window that
    // stayed.
    const bool ended = std::string(a.command) == "Exit" && !a.kept;
    ASSERT_EQ(dumps.size(), ended ? 1u : a.save_fails ? 3u : 2u) << run.out;
    if (ended) return;
    // A kept book still lacks the deleted card, whether or not the file does; New leaves an empty,
    // unnamed one.
    EXPECT_EQ(ListTexts(dumps.back()).size(), a.kept ? 2u : 0u);
    EXPECT_EQ(Caption(dumps.back()), a.kept ? "Orvane Contalo - BOOK.OCF" : "Orvane Contalo");
}

// After the command and the key come save_fails, saved and kept. NewNo has all three false: the
// change is dropped, the file stays as it was and an empty book takes its place.
INSTANTIATE_TEST_SUITE_P(Book, SaveQuestion,
                         ::testing::Values(Answer{"NewYes", "New", "Y", false, true, false},
                                           Answer{"NewNo", "New", "N", false, false, false},
                                           Answer{"NewCancel", "New", "Esc", false, false, true},
                                           // The save fails: New stops, and the changed book stays.
                                           Answer{"NewYesFailing", "New", "Y", true, false, true},
                                           Answer{"ExitYes", "Exit", "Y", false, true, false},
                                           Answer{"ExitYesFailing", "Exit", "Y", true, false, true}),
                         [](const ::testing::TestParamInfo<Answer>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace orvcards_test
