// The CUPS printer against a CUPS server of the test's own with a cups-pdf queue: a job arrives with
// its title and its text, the page is the queue's paper, a queue that refuses jobs fails the start,
// the printer list of WIN.INI follows the server's queues, and a server that stops answering while a
// document is sent neither holds the program nor keeps it from cancelling.
#include "cups_server.h"
#include "kernel/windows_directory.h"
#include "pdf_tools.h"
#include "printers/printers.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

namespace fs = std::filesystem;

class CupsPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.unavailable().empty()) GTEST_SKIP() << "no CUPS test server: " << server_.unavailable();
        ASSERT_TRUE(server_.failure().empty()) << server_.failure();
        ASSERT_TRUE(server_.AddPdfQueue("OrvTest")) << server_.error_log();
        orv::printers::RegisterPrinterDrivers();
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(windows_.path().string()));
    }

    std::string Profile(const char* section, const char* key) {
        char value[256] = {};
        GetProfileString(section, key, "(absent)", value, sizeof value);
        return value;
    }

    orv::test::CupsServer server_;
    orv::test::TempDir windows_;
};

TEST_F(CupsPrinter, AJobReachesTheQueueWithItsTitleAndText) {
    HDC dc = CreateDC("CUPS", "OrvTest", "CUPS:", nullptr);
    ASSERT_NE(dc, 0) << server_.error_log();
    // The queue's paper: A4 as its PPD gives it, 595 x 842 points, with nothing left out at its edges.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2479);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);

    const std::string title = "orv-cups-" + std::to_string(::getpid());
    DOCINFO info{sizeof(DOCINFO), title.c_str(), nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0) << server_.error_log();
    TextOut(dc, 0, 0, "1. Anna Berg   555-0100", 23);
    MoveTo(dc, 0, 60);
    LineTo(dc, GetDeviceCaps(dc, HORZRES), 60);
    ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    ASSERT_GT(EndDoc(dc), 0) << server_.error_log();
    DeleteDC(dc);

    const fs::path pdf = server_.WaitForOutput(title);
    ASSERT_FALSE(pdf.empty()) << server_.error_log();
    EXPECT_EQ(orv::test::PdfInfo(pdf, "Pages"), "1");
    EXPECT_NE(orv::test::PdfText(pdf).find("1. Anna Berg   555-0100"), std::string::npos)
        << orv::test::PdfText(pdf);
}

TEST_F(CupsPrinter, AQueueThatRefusesJobsFailsTheStartAndAMissingOneTheDc) {
    ASSERT_TRUE(server_.Admin("cupsreject OrvTest"));
    HDC dc = CreateDC("CUPS", "OrvTest", "CUPS:", nullptr);
    ASSERT_NE(dc, 0);
    DOCINFO info{sizeof(DOCINFO), "refused", nullptr};
    EXPECT_EQ(StartDoc(dc, &info), SP_ERROR);
    DeleteDC(dc);
    EXPECT_EQ(CreateDC("CUPS", "NoSuchQueue", "CUPS:", nullptr), 0);
}

TEST_F(CupsPrinter, TheProfileListsTheQueuesAndFollowsThem) {
    ASSERT_TRUE(server_.AddPdfQueue("Second"));
    ASSERT_TRUE(server_.Admin("lpadmin -d Second"));
    EXPECT_TRUE(orv::printers::SyncPrinterProfile(true));
    EXPECT_EQ(Profile("devices", "PDF"), "PDF,PDF:");
    EXPECT_EQ(Profile("devices", "OrvTest"), "CUPS,CUPS:");
    EXPECT_EQ(Profile("devices", "Second"), "CUPS,CUPS:");
    EXPECT_EQ(Profile("windows", "device"), "Second,CUPS,CUPS:");
    EXPECT_FALSE(orv::printers::SyncPrinterProfile(false)) << "nothing changed";

    ASSERT_TRUE(server_.Admin("lpadmin -x OrvTest"));
    ASSERT_TRUE(server_.AddPdfQueue("Third"));
    EXPECT_TRUE(orv::printers::SyncPrinterProfile(false));
    EXPECT_EQ(Profile("devices", "OrvTest"), "(absent)");
    EXPECT_EQ(Profile("devices", "Third"), "CUPS,CUPS:");
    EXPECT_EQ(Profile("windows", "device"), "Second,CUPS,CUPS:");
}

// What the abort procedure of the send test answers, and how often it was asked during the send.
struct SendWatch {
    BOOL answer = TRUE;
    int asked = 0;
} g_send_watch;

BOOL CALLBACK WatchSend(HDC, int) {
    ++g_send_watch.asked;
    return g_send_watch.answer;
}

struct SilentServerCase {
    const char* name;
    BOOL answer; // of the abort procedure during the send
    int result;  // of EndDoc
};

class SilentServer : public CupsPrinter, public ::testing::WithParamInterface<SilentServerCase> {};

TEST_P(SilentServer, TheSendAsksTheAbortProcedureAndEnds) {
    HDC dc = CreateDC("CUPS", "OrvTest", "CUPS:", nullptr);
    ASSERT_NE(dc, 0) << server_.error_log();
    g_send_watch = {};
    SetAbortProc(dc, WatchSend);
    DOCINFO info{sizeof(DOCINFO), "silent", nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0) << server_.error_log();
    TextOut(dc, 0, 0, "never printed", 13);
    ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    server_.Freeze();
    g_send_watch = {GetParam().answer, 0};
    // Given up: at once when the program cancels, after some seconds of silence when it waits on.
    EXPECT_EQ(EndDoc(dc), GetParam().result);
    EXPECT_GE(g_send_watch.asked, GetParam().answer ? 10 : 1) << "the program kept its messages";
    DeleteDC(dc);
}

INSTANTIATE_TEST_SUITE_P(Answers, SilentServer,
                         ::testing::Values(SilentServerCase{"cancelled", FALSE, SP_APPABORT},
                                           SilentServerCase{"waited_for", TRUE, SP_ERROR}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
