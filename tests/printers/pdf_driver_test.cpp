// The PDF printer through GDI's API: its page and font, a job's file with its text where it was
// drawn, new names for later jobs, the same bytes for the same job, the abort procedure, and nothing
// left behind by a job that fails or is cancelled.
#include "pdf_tools.h"
#include "printers/job_file.h"
#include "printers/printers.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orv::test::FilesIn;

class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        orv::printers::RegisterPrinterDrivers();
        ::setenv("PAPERSIZE", "a4", 1);
        out_ = dir_.path() / "out";
        fs::create_directories(out_);
    }

    HDC Open() const { return CreateDC("PDF", "PDF", out_.c_str(), nullptr); }

    // Starts a document, prints each page's lines one line height apart from the top, and ends
    // each page; the result of the last call that failed, else of the last NEWFRAME.
    static int PrintPages(HDC dc, const std::vector<std::vector<std::string>>& pages,
                          const char* title = "Cards") {
        DOCINFO info{sizeof(DOCINFO), title, nullptr};
        if (const int started = StartDoc(dc, &info); started <= 0) return started;
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        int result = 1;
        for (const auto& lines : pages) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                TextOut(dc, 0, static_cast<int>(i) * tm.tmHeight, lines[i].c_str(),
                        static_cast<int>(lines[i].size()));
            result = Escape(dc, NEWFRAME, 0, nullptr, nullptr);
            if (result <= 0) return result;
        }
        return result;
    }

    orv::test::TempDir dir_;
    fs::path out_;
};

struct PaperCase {
    const char* papersize; // what libpaper is told
    int horzres, vertres;  // the sheet at 300 dpi less half an inch on every side
    int horzsize, vertsize;
    const char* page_size; // what pdfinfo reads
};

class PdfPaper : public PdfPrinter, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PdfPaper, TheDeviceIsThePrintableAreaOfTheSystemPaper) {
    const PaperCase& c = GetParam();
    ::setenv("PAPERSIZE", c.papersize, 1);
    HDC dc = Open();
    ASSERT_NE(dc, 0);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horzres);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vertres);
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), c.horzsize);
    EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), c.vertsize);
    ASSERT_EQ(PrintPages(dc, {{"x"}}), 1);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(orv::test::PdfInfo(out_ / "Cards.pdf", "Page size").rfind(c.page_size, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfPaper,
                         ::testing::Values(PaperCase{"a4", 2180, 3208, 185, 272, "595.2 x 841.92 pts"},
                                           PaperCase{"letter", 2250, 3000, 191, 254, "612 x 792 pts"},
                                           PaperCase{"no-such-paper", 2180, 3208, 185, 272,
                                                     "595.2 x 841.92 pts"}));

TEST_F(PdfPrinter, ItsFontIsCourierTwelvePointAtTenCharactersAnInch) {
    HDC dc = Open();
    ASSERT_NE(dc, 0);
    char face[LF_FACESIZE] = {};
    GetTextFace(dc, sizeof face, face);
    EXPECT_STREQ(face, "Courier New");
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 50); // 12 points at 300 dpi
    EXPECT_EQ(tm.tmAveCharWidth, 30);
    EXPECT_EQ(LOWORD(GetTextExtent(dc, "0123456789", 10)), 300);
    DeleteDC(dc);
}

TEST_F(PdfPrinter, AJobIsAPdfWithItsTextWhereItWasDrawn) {
    HDC dc = Open();
    ASSERT_NE(dc, 0);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const std::string accents = "Caf\xE9 \x80 5"; // Windows-1252: e acute, the euro sign
    ASSERT_EQ(PrintPages(dc, {{"Anna Berg   555-0100   home", accents}, {"Second page"}}, "Orvane Contalo"),
              1);
    // A rule under the second line of page 2 (drawn after the last page was ended: EndDoc prints it).
    TextOut(dc, 0, 0, "Third", 5);
    MoveTo(dc, 0, 2 * tm.tmHeight);
    LineTo(dc, GetDeviceCaps(dc, HORZRES), 2 * tm.tmHeight);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    ASSERT_EQ(FilesIn(out_), std::vector<std::string>{"Orvane Contalo.pdf"});
    const fs::path pdf = out_ / "Orvane Contalo.pdf";
    EXPECT_EQ(orv::test::PdfInfo(pdf, "Pages"), "3");
    EXPECT_EQ(orv::test::PdfInfo(pdf, "Title"), "Orvane Contalo");
    const std::string text = orv::test::PdfText(pdf);
    EXPECT_NE(text.find("Anna Berg   555-0100   home"), std::string::npos) << text;
    EXPECT_NE(text.find("Caf\u00e9 \u20ac 5"), std::string::npos) << text;
    EXPECT_NE(text.find("Second page"), std::string::npos) << text;

    // Half an inch is 36 points; a line is 57 dots (13.68 points) below the one before.
    const auto words = orv::test::PdfWords(pdf);
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ(words[0].text, "Anna");
    EXPECT_NEAR(words[0].x_min, 36.0, 0.5);
    const auto cafe = std::find_if(words.begin(), words.end(),
                                   [](const auto& w) { return w.page == 1 && w.text.rfind("Caf", 0) == 0; });
    ASSERT_NE(cafe, words.end());
    EXPECT_NEAR(cafe->x_min, 36.0, 0.5);
    EXPECT_NEAR(cafe->y_min - words[0].y_min, tm.tmHeight * 72.0 / 300, 0.1);

    // The rule is one dot high, 150 + 2 x 57 dots from the sheet's top, across the printable width.
    const auto rows = orv::test::PdfPixels(pdf, 3, 140, 150 + 2 * tm.tmHeight - 2, 2200, 5);
    ASSERT_EQ(rows.size(), 5u);
    const std::string rule = std::string(10, '.') + std::string(2180, '#') + std::string(10, '.');
    EXPECT_EQ(rows[2], rule);
    EXPECT_EQ(rows[1].find('#'), std::string::npos);
    EXPECT_EQ(rows[3].find('#'), std::string::npos);
}

TEST_F(PdfPrinter, AnotherJobGetsANewFileWithTheSameBytes) {
    for (int job = 0; job < 3; ++job) {
        HDC dc = Open();
        ASSERT_EQ(PrintPages(dc, {{"The same", "job"}}, "Book"), 1);
        ASSERT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
    }
    ASSERT_EQ(FilesIn(out_), (std::vector<std::string>{"Book (2).pdf", "Book (3).pdf", "Book.pdf"}));
    const std::string first = orv::test::ReadFile(out_ / "Book.pdf");
    EXPECT_EQ(orv::test::ReadFile(out_ / "Book (2).pdf"), first);
    EXPECT_EQ(orv::test::ReadFile(out_ / "Book (3).pdf"), first);
}

TEST_F(PdfPrinter, ADocumentWithoutPagesWritesNothing) {
    HDC dc = Open();
    DOCINFO info{sizeof(DOCINFO), "Empty", nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0);
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_TRUE(FilesIn(out_).empty());
}

// The abort procedure's calls: the DC it was given, and the answer it gives on its n-th call.
struct AbortLog {
    static inline HDC dc = 0;
    static inline int calls = 0;
    static inline int refuse_at = 0; // 0: never
    static inline bool delete_dc = false;
    static BOOL Proc(HDC hdc, int error) {
        EXPECT_EQ(hdc, dc);
        EXPECT_EQ(error, 0);
        ++calls;
        if (calls != refuse_at) return TRUE;
        if (delete_dc) DeleteDC(hdc); // a careless program: GDI must outlive it
        return FALSE;
    }
};

TEST_F(PdfPrinter, TheAbortProcedureRunsForEachPageAndFalseAbandonsTheJob) {
    for (const bool delete_dc : {false, true}) {
        HDC dc = Open();
        AbortLog::dc = dc;
        AbortLog::calls = 0;
        AbortLog::refuse_at = 2;
        AbortLog::delete_dc = delete_dc;
        ASSERT_GT(SetAbortProc(dc, AbortLog::Proc), 0);
        EXPECT_EQ(PrintPages(dc, {{"one"}, {"two"}, {"three"}}), SP_APPABORT);
        EXPECT_EQ(AbortLog::calls, 2);
        if (delete_dc) {
            EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 0) << "the DC is gone once the escape returned";
        } else {
            EXPECT_EQ(EndDoc(dc), SP_ERROR); // nothing is open any more
            DeleteDC(dc);
        }
        EXPECT_TRUE(FilesIn(out_).empty()) << "no PDF, and no temporary file either";
    }

    HDC dc = Open(); // and a job it lets run prints every page
    AbortLog::dc = dc;
    AbortLog::calls = 0;
    AbortLog::refuse_at = 0;
    Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(AbortLog::Proc), nullptr);
    EXPECT_EQ(PrintPages(dc, {{"one"}, {"two"}, {"three"}}), 1);
    EXPECT_EQ(AbortLog::calls, 3);
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(orv::test::PdfInfo(out_ / "Cards.pdf", "Pages"), "3");
}

TEST_F(PdfPrinter, AJobLeftOpenOrAbortedLeavesNothing) {
    HDC dc = Open();
    ASSERT_EQ(PrintPages(dc, {{"half"}, {"a job"}}), 1);
    DeleteDC(dc); // without EndDoc, as a program whose job failed does
    dc = Open();
    ASSERT_EQ(PrintPages(dc, {{"aborted"}}), 1);
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    DeleteDC(dc);
    EXPECT_TRUE(FilesIn(out_).empty());
}

TEST_F(PdfPrinter, AFolderThatCannotBeWrittenFailsTheStart) {
    // No such folder, a file where the folder should be.
    std::ofstream(dir_.path() / "file") << "x";
    for (const fs::path& folder : {dir_.path() / "missing", dir_.path() / "file"}) {
        HDC dc = CreateDC("PDF", "PDF", folder.c_str(), nullptr);
        ASSERT_NE(dc, 0) << "the printer exists; its job cannot start";
        DOCINFO info{sizeof(DOCINFO), "Cards", nullptr};
        EXPECT_EQ(StartDoc(dc, &info), SP_ERROR) << folder;
        EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_ERROR);
        DeleteDC(dc);
    }
    // A folder the user may not write to. Root may write anywhere, so the job runs as nobody then.
    const fs::path locked = dir_.path() / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0555);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        HDC dc = CreateDC("PDF", "PDF", locked.c_str(), nullptr);
        DOCINFO info{sizeof(DOCINFO), "Cards", nullptr};
        ::_exit(StartDoc(dc, &info) == SP_ERROR ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(FilesIn(locked).empty());
}

TEST_F(PdfPrinter, ADocumentForANamedFileReplacesIt) {
    const fs::path file = dir_.path() / "named.pdf";
    std::ofstream(file) << "old";
    HDC dc = Open();
    DOCINFO info{sizeof(DOCINFO), "Cards", file.c_str()};
    ASSERT_GT(StartDoc(dc, &info), 0);
    TextOut(dc, 0, 0, "To the file", 11);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_NE(orv::test::PdfText(file).find("To the file"), std::string::npos);
    EXPECT_TRUE(FilesIn(out_).empty());
}

TEST_F(PdfPrinter, EscapesAndOtherDevices) {
    HDC dc = Open();
    ASSERT_GT(Escape(dc, STARTDOC, 6, "Named\0", nullptr), 0);
    TextOut(dc, 0, 0, "x", 1);
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    for (int escape : {NEWFRAME, SETABORTPROC, STARTDOC, ENDDOC, ABORTDOC}) {
        const int asked = escape;
        EXPECT_EQ(Escape(dc, QUERYESCSUPPORT, sizeof asked, reinterpret_cast<LPCSTR>(&asked), nullptr), 1);
    }
    const int unknown = 4711;
    EXPECT_EQ(Escape(dc, QUERYESCSUPPORT, sizeof unknown, reinterpret_cast<LPCSTR>(&unknown), nullptr), 0);
    DeleteDC(dc);
    EXPECT_EQ(FilesIn(out_), std::vector<std::string>{"Named.pdf"});

    HDC memory = CreateCompatibleDC(0); // a DC without documents
    DOCINFO info{sizeof(DOCINFO), "Cards", nullptr};
    EXPECT_EQ(StartDoc(memory, &info), SP_ERROR);
    EXPECT_EQ(Escape(memory, NEWFRAME, 0, nullptr, nullptr), SP_ERROR);
    DeleteDC(memory);
    EXPECT_EQ(StartDoc(0, &info), SP_ERROR);
}

struct TitleCase {
    std::string title, file;
};

class TitleFiles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFiles, TheTitleMakesASafeFileName) {
    EXPECT_EQ(orv::printers::FileNameOfTitle(GetParam().title), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleFiles,
    ::testing::Values(TitleCase{"Orvane Contalo", "Orvane Contalo"}, TitleCase{"a/b\\c", "a_b\\c"},
                      TitleCase{"../../etc/passwd", "_.._etc_passwd"}, TitleCase{"...", "Document"},
                      TitleCase{"", "Document"}, TitleCase{" tab\there ", "tab_here"},
                      TitleCase{std::string(199, 'x') + "\xC3\xA9" + "yy", std::string(199, 'x')},
                      TitleCase{std::string(300, 'z'), std::string(200, 'z')}));

// Where "PDF:" prints: a documents folder named by the environment, by the user-dirs file, else
// ~/Documents when there is one, else home.
TEST_F(PdfPrinter, ThePdfPortIsTheDocumentsFolder) {
    const fs::path home = dir_.path() / "home";
    fs::create_directories(home / "config");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(orv::printers::FolderOfPort("PDF:"), home.string());
    fs::create_directories(home / "Documents");
    EXPECT_EQ(orv::printers::FolderOfPort("pdf:"), (home / "Documents").string());
    std::ofstream(home / "config" / "user-dirs.dirs") << "# made by xdg-user-dirs-update\n"
                                                      << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                      << "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n";
    EXPECT_EQ(orv::printers::FolderOfPort("PDF:"), (home / "Papiere").string());
    ::setenv("XDG_DOCUMENTS_DIR", "/srv/docs", 1);
    EXPECT_EQ(orv::printers::FolderOfPort("PDF:"), "/srv/docs");
    ::unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(orv::printers::FolderOfPort("~/out/"), (home / "out").string());
    EXPECT_EQ(orv::printers::FolderOfPort("/tmp/x"), "/tmp/x");

    // And a job on "PDF:" lands there.
    fs::create_directories(home / "Papiere");
    HDC dc = CreateDC("PDF", "PDF", "PDF:", nullptr);
    ASSERT_EQ(PrintPages(dc, {{"home"}}), 1);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(FilesIn(home / "Papiere"), std::vector<std::string>{"Cards.pdf"});
}

} // namespace
