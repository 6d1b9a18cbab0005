// orvcards printing on a CUPS printer: a CUPS server of the test's own with a cups-pdf queue, which
// the program lists as a printer, prints a card on, hears refuse a job, and loses in the middle of one.
#include "cups_server.h"
#include "orvcards_run.h"
#include "pdf_tools.h"
#include "piped_dumps.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace orvcards_test {
namespace {

class CupsPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.unavailable().empty()) GTEST_SKIP() << "no CUPS test server: " << server_.unavailable();
        ASSERT_TRUE(server_.failure().empty()) << server_.failure();
        ASSERT_TRUE(server_.AddPdfQueue("OrvTest")) << server_.error_log();
        PrintSettings("");
        // The platform adds the queue to [devices] as the program starts.
        std::ofstream(ws_.config() / "WIN.INI") << "[windows]\ndevice=OrvTest,CUPS,CUPS:\n";
        // A card of this run's own, found again in the queue's output.
        phone_ = "555-" + std::to_string(::getpid() % 100000);
        book_ = ws_.WriteBook("book.ocf", "Ann Berg\n" + phone_ + "\nhome\n\n");
    }

    RunResult Run(const std::string& script) const {
        return RunOrvcards(ws_, "click @MainWndClass/6/10 60 9\n" + script, {.args = {book_.string()}});
    }

    void PrintSettings(const std::string& print) const { ws_.WriteIni(std::string(kNotFirstRun) + print); }

    orv::test::CupsServer server_;
    Workspace ws_;
    std::string phone_;
    fs::path book_;
};

TEST_F(CupsPrinting, TheQueueIsAPrinterAndACardPrintsOnIt) {
    const RunResult run = Run(R"(menu "File" "Printer Setup..."
dump
key Esc
menu "Entry" "Print"
wait active/6 60
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const json* setup = FindWindow(dumps[0].at("windows"), "text", "Printer Setup");
    ASSERT_NE(setup, nullptr) << dumps[0].dump();
    const json& list = ChildById(*setup, 797);
    const json* queue = FindWindow(list.at("items"), "text", "OrvTest on CUPS:");
    ASSERT_NE(queue, nullptr) << list.dump();
    EXPECT_EQ(list.at("items").at(list.at("cursel").get<int>()).at("text"), "OrvTest on CUPS:");
    EXPECT_EQ(MessageBoxText(dumps[1]), "");

    const fs::path pdf = server_.WaitForOutput("Orvane");
    ASSERT_FALSE(pdf.empty()) << server_.error_log();
    EXPECT_EQ(orv::test::PdfInfo(pdf, "Pages"), "1");
    const std::string text = orv::test::PdfText(pdf);
    EXPECT_NE(text.find("Ann Berg"), std::string::npos) << text;
    EXPECT_NE(text.find(phone_), std::string::npos) << text;
}

TEST_F(CupsPrinting, AQueueThatRefusesTheJobGivesThePrintingProblem) {
    ASSERT_TRUE(server_.Admin("cupsreject OrvTest"));
    const RunResult run = Run("menu \"Entry\" \"Print\"\ndump\nkey Enter\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "A problem occurred during printing.\nPrinting aborted.");
}

struct ServerGoneCase {
    const char* name;
    void (orv::test::CupsServer::*leave)();
};

class CupsServerGone : public CupsPrinting, public ::testing::WithParamInterface<ServerGoneCase> {};

// The server leaves while the Printing... box is up, long before the document is sent at its end:
// the user holds the job at a page by opening the box's system menu, which runs its own loop inside
// the abort procedure, and lets it go on once the server is gone.
TEST_P(CupsServerGone, MidJobGivesThePrintingProblemAndTheProgramGoesOn) {
    std::string cards;
    for (int i = 0; i < 100; ++i)
        cards += "Card " + std::to_string(i) + "\n555-0100\nhome\n\n";
    book_ = ws_.WriteBook("book.ocf", cards);
    PrintSettings("[Print]\ncontinuous=0\n");
    orv::test::HostProgram program(ws_.config().parent_path(), "orvcards", {"--headless"}, {},
                                   {book_.string()});
    PipedDumps dumps(program);
    const json held = dumps.After("menu \"File\" \"Print All\"\nkey Alt+Space\n");
    EXPECT_EQ(ChildById(TopLevelWithText(held, "Orvane Contalo"), 2).at("text"), "Cancel")
        << "the Printing... box is up";
    EXPECT_EQ(TopLevelOfClass(held, "#32768").at("owner"),
              TopLevelWithText(held, "Orvane Contalo").at("hwnd"))
        << "its system menu open";
    EXPECT_FALSE(MainWindow(held).at("enabled"));

    (server_.*GetParam().leave)();
    // The menu closed, the job goes on to its end, where every wait on the server is bounded: the
    // message comes within the script's wait.
    const json told = dumps.After("key Esc\nkey Esc\nwait active/\"OK\" 30\n");
    EXPECT_EQ(MessageBoxText(told), "A problem occurred during printing.\nPrinting aborted.");
    const json after = dumps.After("key Enter\nwait active/6 10\n");
    EXPECT_EQ(after.at("windows").size(), 1u) << after.dump();
    EXPECT_TRUE(MainWindow(after).at("enabled"));
    program.Send("menu \"File\" \"Exit\"\n");
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
}

INSTANTIATE_TEST_SUITE_P(Ways, CupsServerGone,
                         ::testing::Values(ServerGoneCase{"killed", &orv::test::CupsServer::Kill},
                                           ServerGoneCase{"frozen", &orv::test::CupsServer::Freeze}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace orvcards_test
