// Ending orvcards: the host ending the session (SIGTERM), which may still be refused with the save
// question or during a modal phase, the Start-up keys of a close, and a second copy of the program.
#include "orvcards_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <optional>

namespace orvcards_test {
namespace {

// The script echoes "changed" only after the deletion, so waiting for that word before the signal
// makes sure the book has unsaved changes when the session ends. The first dump catches the
// question, Esc cancels it, and the second dump shows what is left.
TEST(Shutdown, TheSessionsEndAsksToSaveAndCancelKeepsTheProgramRunning) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni("[Start-up]\nfile=\n");
    Running run(ws, std::string(kDeleteFirstCard) + R"(echo changed
wait "Orvane Contalo" 30
dump
key Esc
dump
echo still running
)",
                {.args = {book.string()}});
    ASSERT_TRUE(run.WaitForOutput("changed"));
    run.Signal(SIGTERM);
    const RunResult result = run.Wait();
    ASSERT_EQ(result.status, 0) << result.err;
    const auto dumps = result.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "File \"" + book.string() + "\" has changed.\nSave it?");
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_EQ(ListTexts(dumps[1]).size(), 2u) << "the book and its change stay";
    EXPECT_NE(result.out.find("still running"), std::string::npos);
    // The cancel must not save either: the file still holds all three cards while the list shows
    // two.
    EXPECT_EQ(FileText(book), kThreeCards);
}

TEST(Shutdown, TheSessionsEndWithoutChangesClosesTheProgram) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni("[Start-up]\nfile=\n");
    // The long sleep keeps the script from running out by itself, so "not ended" is printed if the
    // signal fails to close the program.
    Running run(ws, "click @MainWndClass/6/10 60 27\necho ready\nsleep 20000\necho not ended\n",
                {.args = {book.string()}});
    ASSERT_TRUE(run.WaitForOutput("ready"));
    run.Signal(SIGTERM);
    const RunResult result = run.Wait();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.find("not ended"), std::string::npos);
    EXPECT_EQ(ws.Ini("Start-up", "file"), book.string());
    // Items count from 0 and -1 means no selection, so "1" is the second card, the one clicked.
    EXPECT_EQ(ws.Ini("Start-up", "item"), "1");
}

TEST(Shutdown, TheSessionsEndDuringAModalDialogWaitsForIt) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni("[Start-up]\nfile=\n");
    // The signal has to arrive during the sleep. The dump after it then shows the box still up
    // with the request already made, and Enter closes the box before the second dump.
    Running run(ws, std::string(kDeleteFirstCard) + R"(menu "Help" "About Orvane Contalo..."
echo about
sleep 1500
dump
key Enter
dump
)",
                {.args = {book.string()}});
    ASSERT_TRUE(run.WaitForOutput("about"));
    run.Signal(SIGTERM);
    const RunResult result = run.Wait();
    ASSERT_EQ(result.status, 0) << result.err;
    const auto dumps = result.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    // Neither the save question nor a close came while the box was up; afterwards all is as it was.
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "About Orvane Contalo");
    EXPECT_FALSE(MainWindow(dumps[0]).at("enabled"));
    EXPECT_TRUE(MainWindow(dumps[1]).at("enabled"));
    EXPECT_EQ(ListTexts(dumps[1]).size(), 2u);
    // The settings were written with the file key alone, so an item key could come only from a
    // close.
    EXPECT_FALSE(ws.Ini("Start-up", "item")) << "no close was begun";
}

TEST(Shutdown, ACancelledExitKeepsTheStartupKeysOfTheAttempt) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kThreeCards);
    ws.WriteIni("[Start-up]\nfile=\n");
    const RunResult result = RunOrvcards(ws, std::string(kDeleteFirstCard) + R"(click @MainWndClass/6/10 60 27
menu "File" "Exit"
dump
key Esc
dump
)",
                                         {.args = {book.string()}});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto dumps = result.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "File \"" + book.string() + "\" has changed.\nSave it?");
    EXPECT_EQ(ListSelection(dumps[1]), 1);
    // The file key started out empty, so finding the book's path here shows that the keys were
    // written before the question was cancelled.
    EXPECT_EQ(ws.Ini("Start-up", "file"), book.string());
    EXPECT_EQ(ws.Ini("Start-up", "item"), "1");
    EXPECT_FALSE(ws.Ini("Location", "state")) << "the main window was not destroyed";
}

// Two copies on one Windows directory: the first runs minimized, dumping its window now and then; the
// second asks whether to run too.
class SecondCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // State 2 starts the window minimized, so a later dump showing it otherwise means that
        // something restored it.
        ws_.WriteIni("[Start-up]\nfile=\n[Location]\nstate=2\n");
        runtime_ = ws_.books() / "runtime";
        fs::create_directory(runtime_);
        std::string script = "echo ready\n";
        // Sixty rounds keep the first copy alive and sampled while the second runs and its effect
        // is polled for.
        for (int i = 0; i < 60; ++i)
            script += "sleep 250\ndump\n";
        first_.emplace(ws_, script, Options{.runtime_dir = runtime_.string()});
        // Waiting for "ready" would be too early: the closing brace ends a whole dump, without
        // which at(0) below would throw.
        ASSERT_TRUE(first_->WaitForOutput("}\n"));
        ASSERT_TRUE(MainWindow(FirstDumps().at(0)).at("minimized")) << "the first copy starts as an icon";
    }

    // The dumps of the first copy so far, leaving out a line it is still writing.
    std::vector<json> FirstDumps() const {
        const std::string out = first_->Output();
        // Keeps everything up to the last newline. With no newline yet, npos + 1 wraps to 0 and
        // the result is empty.
        return RunResult{0, out.substr(0, out.rfind('\n') + 1), ""}.Dumps();
    }

    RunResult Second(const std::string& script) {
        return RunOrvcards(ws_, script, {.runtime_dir = runtime_.string()});
    }

    // Whether a dump of the first copy shows its main window restored.
    bool FirstRestored() {
        // Looks for up to about ten seconds, 100 tries 0.1 s apart. Each try reads the dumps from
        // the start, so one restored sample is enough.
        for (int tries = 0; tries < 100; ++tries) {
            for (const json& dump : FirstDumps())
                if (!MainWindow(dump).at("minimized")) return true;
            usleep(100 * 1000);
        }
        return false;
    }

    Workspace ws_;
    fs::path runtime_;
    // Optional because the copy can start only once SetUp has written the settings. Declared last,
    // it is destroyed before the workspace it runs in.
    std::optional<Running> first_;
};

TEST_F(SecondCopy, NoBringsTheFirstCopyBack) {
    const RunResult second = Second("dump\nkey N\necho not reached\n");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out.find("not reached"), std::string::npos) << "the second copy ended at the answer";
    const json dump = second.Dumps().at(0);
    EXPECT_EQ(dump.at("windows").at(0).at("text"), "Orvane Contalo");
    EXPECT_EQ(MessageBoxText(dump), "The program is already running.\nLoad another copy of the program?");
    EXPECT_TRUE(FirstRestored());
}

TEST_F(SecondCopy, YesWarnsAndRuns) {
    // Y answers the question, so the first dump shows the warning; Enter dismisses that, and the
    // second shows the main window.
    const RunResult second = Second("key Y\ndump\nkey Enter\ndump\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const auto dumps = second.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << second.out;
    EXPECT_EQ(MessageBoxText(dumps[0]),
              "Be careful if you decide to modify files you will use, because someone "
              "else may be modifying them too.  Make sure you do not overwrite each "
              "other's data.");
    EXPECT_EQ(MainWindow(dumps[1]).at("text"), "Orvane Contalo");
}

} // namespace
} // namespace orvcards_test
