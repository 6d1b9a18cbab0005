// Printing from orvcards on a PDF printer whose port is a folder of the test's own, the PDF read back
// as a user would: the heading lines, notes and rules, the pages of both styles, a Cancel, the
// messages of a missing printer and of a failing one, and a session's end that waits for the job.
#include "host_program.h"
#include "orvcards_run.h"
#include "pdf_tools.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>

namespace orvcards_test {
namespace {

using orv::test::FilesIn;
using orv::test::PdfInfo;

constexpr char kNoPrinter[] = "Default printer could not be found.\nPrinting not started.";
constexpr char kProblem[] = "A problem occurred during printing.\nPrinting aborted.";

// The printer's lines are 57 dots (13.68 points) apart, in a fixed-pitch font of 10 characters to
// the inch, within the PDF printer's margin of half an inch: each line of a page as text, from the
// page's first to its last line with text, each word at the column where it was printed. A line
// without text (an empty notes line, a rule's) is "".
std::vector<std::string> PrintedLines(const fs::path& pdf, int page) {
    std::vector<orv::test::PdfWord> words;
    for (const orv::test::PdfWord& word : orv::test::PdfWords(pdf))
        if (word.page == page) words.push_back(word);
    if (words.empty()) return {};
    double top = words.front().y_min;
    for (const orv::test::PdfWord& word : words)
        top = std::min(top, word.y_min);
    std::vector<std::string> lines;
    for (const orv::test::PdfWord& word : words) {
        const auto line = static_cast<std::size_t>(std::lround((word.y_min - top) / 13.68));
        const auto column = static_cast<std::size_t>(std::lround((word.x_min - 36.0) / 7.2));
        if (lines.size() <= line) lines.resize(line + 1);
        if (lines[line].size() < column) lines[line].resize(column, ' ');
        lines[line].replace(column, word.text.size(), word.text);
    }
    return lines;
}

// How many rules a page has: the dark rows of a one-dot column near the right end of the printable
// area (A4: 2181 dots wide from the margin of 150), which no line of text reaches.
int RulesOn(const fs::path& pdf, int page) {
    int rules = 0;
    for (const std::string& row : orv::test::PdfPixels(pdf, page, 150 + 2175, 150, 1, 3208))
        rules += row == "#";
    return rules;
}

std::string Cards(int count) {
    std::string book;
    for (int i = 1; i <= count; ++i) {
        char card[64];
        std::snprintf(card, sizeof card, "Card %03d\n555-%04d\nhome\n\n", i, i);
        book += card;
    }
    return book;
}

// Waits for the job to end: the main window is active again once the "Printing..." box is gone.
constexpr char kJobOver[] = "wait active/6 60\n";

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(printed());
        SetDefaultPrinter("Out,PDF," + printed().string());
    }

    fs::path printed() const { return ws_.books().parent_path() / "printed"; }

    void SetDefaultPrinter(const std::string& device) const {
        std::ofstream(ws_.config() / "WIN.INI")
            << "[windows]\ndevice=" << device << "\n[devices]\nOut=PDF," << printed().string() << "\n";
    }

    void PrintSettings(bool notes, bool continuous) const {
        ws_.WriteIni(std::string(kNotFirstRun) + "[Print]\nprint_notes=" + (notes ? "1" : "0") +
                     "\ncontinuous=" + (continuous ? "1" : "0") + "\n");
    }

    RunResult Run(const std::string& book_text, const std::string& script, Options options = {}) const {
        const fs::path book = ws_.WriteBook("book.ocf", book_text);
        options.args = {book.string()};
        options.env.push_back("PAPERSIZE=a4");
        return RunOrvcards(ws_, script, options);
    }

    // The one file the job left, which must be its whole document.
    fs::path Document() const {
        const std::vector<std::string> files = FilesIn(printed());
        EXPECT_EQ(files, std::vector<std::string>{"Orvane Contalo.pdf"});
        return printed() / "Orvane Contalo.pdf";
    }

    Workspace ws_;
};

TEST_F(Printing, OneCardWithNotesOffIsItsHeadingAndARuleOnOnePage) {
    PrintSettings(false, true);
    const RunResult run =
        Run("Ann\n555-0101\nhome\n\nBob\n\nwork\n[Call after six]\n\n",
            std::string("click @MainWndClass/6/10 60 27\nmenu \"Entry\" \"Print\"\n") + kJobOver + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path pdf = Document();
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_EQ(PdfInfo(pdf, "Title"), "Orvane Contalo");
    // The fields as stored, three blanks between them, an empty phone# too.
    EXPECT_EQ(PrintedLines(pdf, 1), std::vector<std::string>{"Bob      work"});
    EXPECT_EQ(RulesOn(pdf, 1), 1);
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "");
    EXPECT_TRUE(MainWindow(dumps[0]).at("enabled"));
}

TEST_F(Printing, PrintAllFollowsTheListWithRunningNumbersAndTheNotes) {
    PrintSettings(true, true);
    // Stored out of order; the list sorts them. Bob's notes: a line wrapped at its last blank that
    // fits (the blank begins the next line), a line cut hard where it has none, a tab, an empty line.
    const std::string wrapped = "Meet at the north entrance of the station, then walk along the river "
                                "to the old mill";
    const std::string unbroken(100, 'x');
    const RunResult run = Run("Cy\n555-0103\ncar\n\nBob\n555-0102\nwork\n[" + wrapped + "\n" + unbroken +
                                  "\nfax\t555-0199\n\n]\n\nAnn\n555-0101\nhome\n\n",
                              std::string("menu \"File\" \"Print All\"\n") + kJobOver);
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path pdf = Document();
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    // A rule's line, and an empty notes line, show no text. The notes end with a line break, so an
    // empty line follows their last.
    const std::vector<std::string> expected = {
        "1. Ann,   555-0101,   home",
        "",
        "2. Bob,   555-0102,   work",
        "Meet at the north entrance of the station, then walk along the river to",
        " the old mill",
        std::string(72, 'x'),
        std::string(28, 'x'),
        "fax   555-0199",
        "",
        "",
        "",
        "3. Cy,   555-0103,   car",
    };
    EXPECT_EQ(PrintedLines(pdf, 1), expected);
    EXPECT_EQ(RulesOn(pdf, 1), 3);
}

struct StyleCase {
    const char* name;
    bool continuous;
    int pages;
    int rules_on_first; // 56 lines a page of A4: 28 cards of a heading and a rule
};

class PrintStyles : public Printing, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(PrintStyles, ThePagesOfThePrintStyle) {
    const StyleCase& c = GetParam();
    PrintSettings(false, c.continuous);
    const RunResult run = Run(Cards(30), std::string("menu \"File\" \"Print All\"\n") + kJobOver);
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path pdf = Document();
    EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(c.pages));
    EXPECT_EQ(RulesOn(pdf, 1), c.rules_on_first);
    EXPECT_EQ(PrintedLines(pdf, 2).front(),
              c.continuous ? "29. Card 029,   555-0029,   home" : "2. Card 002,   555-0002,   home");
}

INSTANTIATE_TEST_SUITE_P(Styles, PrintStyles,
                         ::testing::Values(StyleCase{"continuous", true, 2, 28},
                                           StyleCase{"one_entry_a_page", false, 30, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Printing, PrintAllOfAnEmptyBookPrintsNothingAndSaysNothing) {
    PrintSettings(true, true);
    const RunResult run = Run("", std::string("menu \"File\" \"Print All\"\n") + kJobOver + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FilesIn(printed()).empty());
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "");
}

TEST_F(Printing, TheBoxIsUpWhileTheJobRunsAndCancelLeavesNothing) {
    PrintSettings(false, false);
    const RunResult run =
        Run(Cards(300), std::string("menu \"File\" \"Print All\"\ndump\nkey Esc\n") + kJobOver + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    // During the job: the box on top, active, and the main window disabled under it.
    const json& box = dumps[0].at("windows").at(0);
    EXPECT_EQ(box.at("text"), "Orvane Contalo");
    EXPECT_EQ(box.at("hwnd"), dumps[0].at("active"));
    EXPECT_EQ(ChildById(box, 2).at("text"), "Cancel");
    EXPECT_FALSE(MainWindow(dumps[0]).at("enabled"));
    // After the cancel: no message, no box, and no document, whole or in part.
    EXPECT_EQ(dumps[1].at("windows").size(), 1u) << dumps[1].dump();
    EXPECT_TRUE(MainWindow(dumps[1]).at("enabled"));
    EXPECT_TRUE(FilesIn(printed()).empty()) << testing::PrintToString(FilesIn(printed()));
}

struct MissingPrinterCase {
    const char* name;
    const char* device; // [windows] device
};

class MissingPrinter : public Printing, public ::testing::WithParamInterface<MissingPrinterCase> {};

TEST_P(MissingPrinter, NothingIsStartedAndTheUserHearsWhy) {
    SetDefaultPrinter(GetParam().device);
    PrintSettings(false, true);
    const RunResult run = Run(kThreeCards, "menu \"File\" \"Print All\"\ndump\nkey Enter\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), kNoPrinter);
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Orvane Contalo");
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(FilesIn(printed()).empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, MissingPrinter,
                         ::testing::Values(MissingPrinterCase{"none_chosen", ""},
                                           MissingPrinterCase{"a_name_alone", "Out"},
                                           MissingPrinterCase{"no_port", "Out,PDF"},
                                           MissingPrinterCase{"no_name", ",PDF,/tmp"},
                                           MissingPrinterCase{"a_driver_there_is_not", "Out,NOSUCH,LPT1:"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Printing, AFolderThatCannotBeWrittenGivesThePrintingProblem) {
    PrintSettings(false, true);
    ws_.GiveTo(kNobody);
    fs::permissions(printed(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    ASSERT_EQ(::chown(printed().c_str(), 0, 0), 0);
    const RunResult run =
        Run(kThreeCards, "menu \"File\" \"Print All\"\ndump\nkey Enter\n" + std::string(kJobOver) + "dump\n",
            {.user = kNobody});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), kProblem);
    EXPECT_EQ(dumps[1].at("windows").size(), 1u) << "neither the box nor the message is left";
    EXPECT_TRUE(FilesIn(printed()).empty());
}

TEST_F(Printing, ADocumentThatCannotBeWrittenWholeLeavesNothingBehind) {
    PrintSettings(true, false);
    // Room for the settings and a few pages, not for the hundred the job makes.
    const RunResult run =
        Run(Cards(100), "menu \"File\" \"Print All\"\nwait active/\"OK\" 60\ndump\nkey Enter\ndump\n",
            {.file_size_limit = 8192});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), kProblem);
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(FilesIn(printed()).empty()) << testing::PrintToString(FilesIn(printed()));
}

TEST_F(Printing, APageOfMoreThan280CharactersALinePrintsEveryCharacter) {
    PrintSettings(true, true);
    // A0 holds 321 characters a line; a notes line still breaks at 280, and goes on on the next.
    std::string notes;
    for (int i = 0; i < 35; ++i)
        notes += "0123456789";
    const fs::path book = ws_.WriteBook("book.ocf", "Ann\n555-0101\nhome\n[" + notes + "]\n\n");
    const RunResult run = RunOrvcards(ws_, std::string("menu \"File\" \"Print All\"\n") + kJobOver,
                                      {.args = {book.string()}, .env = {"PAPERSIZE=a0"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = PrintedLines(Document(), 1);
    ASSERT_EQ(lines.size(), 3u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "1. Ann,   555-0101,   home");
    EXPECT_EQ(lines[1], notes.substr(0, 280));
    EXPECT_EQ(lines[2], notes.substr(280));
}

TEST_F(Printing, TheSessionsEndDuringAJobWaitsForItsEndAndThenClosesTheProgram) {
    PrintSettings(false, false);
    const fs::path book = ws_.WriteBook("book.ocf", Cards(100));
    orv::test::HostProgram program(ws_.config().parent_path(), "orvcards", {"--headless"},
                                   {{"PAPERSIZE", "a4"}, {"CUPS_SERVER", (printed() / "no-cups").string()}},
                                   {book.string()});
    // The user holds the job at its first page with the box's system menu, whose loop runs inside
    // the abort procedure, so that the session surely ends while the job runs.
    program.Send("menu \"File\" \"Print All\"\nkey Alt+Space\necho held\n");
    ASSERT_EQ(program.Line(0), "held");
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    program.Send("sleep 200\nkey Esc\nkey Esc\n");
    // The program closes by itself, and only after the job: the document is whole.
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
    EXPECT_EQ(PdfInfo(Document(), "Pages"), "100");
    EXPECT_EQ(ws_.Ini("Start-up", "file"), book.string()) << "the program closed as it does";
}

} // namespace
} // namespace orvcards_test
