// The print job and the printer setup run inside the test, where it reaches what a script cannot: the
// host's end of the session at a chosen moment of a job, notes that no book file can hold, and WIN.INI
// changed under the open dialog without the platform noticing.
#include "program_fixture.h"

#include "pdf_tools.h"
#include "printers/printers.h"
#include "printing/print_job.h"
#include "run_program.h"
#include "store/card_store.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using inprocess::WindowsDirectory;
using nlohmann::json;

// Runs the steps one at a time, each when the program next waits for input (inside the modal loop
// or the abort procedure that is running then); the last step ends what the steps opened.
class Steps {
public:
    explicit Steps(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
        orv::user::SetIdleHook([this] {
            if (next_ == steps_.size()) return -1;
            steps_[next_++]();
            return 0;
        });
    }
    ~Steps() { orv::user::SetIdleHook(nullptr); }
    std::size_t done() const { return next_; }

private:
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

class InProcessPrinting : public inprocess::ProgramTest {
protected:
    void SetUp() override {
        orv::printers::RegisterPrinterDrivers();
        ::setenv("PAPERSIZE", "a4", 1);
        ::setenv("CUPS_SERVER", (printed_.path() / "no-cups").c_str(), 1); // no printer of the machine
        std::ofstream(WindowsDirectory() / "WIN.INI")
            << "[windows]\ndevice=Out,PDF," << printed_.path().string() << "\n[devices]\nOut=PDF,"
            << printed_.path().string() << "\nDraft=EPSON9,LPT1:\n";
    }
    void TearDown() override {
        inprocess::ProgramTest::TearDown();
        fs::remove(WindowsDirectory() / "WIN.INI");
    }

    fs::path Document() const { return printed_.path() / "Orvane Contalo.pdf"; }

    orv::test::TempDir printed_;
};

std::string Cards(int count) {
    std::string book;
    for (int i = 1; i <= count; ++i)
        book += "Card " + std::to_string(i) + "\n555-0100\nhome\n\n";
    return book;
}

TEST_F(InProcessPrinting, TheSessionsEndAndACloseWaitForTheJobWhichThenClosesTheProgram) {
    Start(Cards(20), "[Print]\ncontinuous=0\n");
    bool agreed = true;
    LRESULT closed = 0;
    {
        const Steps steps({[&] {
            agreed = orv::user::HostCloseRequested();
            closed = SendMessage(g_windows.main, WM_CLOSE, 0, 0);
        }});
        EXPECT_EQ(PrintCards(g_windows.main, -1), 0);
        EXPECT_EQ(steps.done(), 1u) << "the job let the messages through";
    }
    EXPECT_FALSE(agreed);
    EXPECT_EQ(closed, -1);
    ASSERT_TRUE(IsWindow(g_windows.main)) << "nothing closed under the job";
    EXPECT_EQ(orv::test::PdfInfo(Document(), "Pages"), "20");
    test::Pump();
    EXPECT_FALSE(IsWindow(g_windows.main)) << "the session's end came once the job was over";
}

TEST_F(InProcessPrinting, AQuitTakenByTheAbortProcedureIsPostedAgain) {
    Start(Cards(3), "[Print]\ncontinuous=0\n");
    {
        const Steps steps({[] { PostQuitMessage(7); }});
        EXPECT_EQ(PrintCards(g_windows.main, -1), 0);
    }
    EXPECT_EQ(orv::test::PdfInfo(Document(), "Pages"), "3");
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_TRUE(IsWindow(g_windows.main));
}

TEST_F(InProcessPrinting, NotesEndingInALoneCarriageReturnPrintNothingBeyondThem) {
    // Text pasted into the notes can end in a CR of its own, which no book file keeps.
    Start("Ann\n555-0101\nhome\n[first]\n\n", "[Print]\nprint_notes=1\n");
    Card card{};
    ASSERT_TRUE(GetCard(0, &card));
    ASSERT_TRUE(ReleaseNotes(card.notes_offset, card.notes_length));
    ASSERT_TRUE(StoreNotes("pasted\r", &card.notes_offset));
    card.notes_length = 7;
    ASSERT_TRUE(PutCard(0, &card));
    EXPECT_EQ(PrintCards(g_windows.main, 0), 0);
    std::vector<orv::test::PdfWord> printed = orv::test::PdfWords(Document());
    std::sort(printed.begin(), printed.end(), [](const auto& a, const auto& b) {
        return std::tie(a.y_min, a.x_min) < std::tie(b.y_min, b.x_min);
    });
    std::vector<std::string> words;
    for (const orv::test::PdfWord& word : printed)
        words.push_back(word.text);
    EXPECT_EQ(words, (std::vector<std::string>{"Ann", "555-0101", "home", "pasted"}));
}

TEST_F(InProcessPrinting, ALineWhosePrinterIsGoneIsNoChoice) {
    Start("");
    HWND dialog = 0;
    json box;
    bool stayed = false;
    {
        const Steps steps({
            [&] {
                dialog = GetActiveWindow();
                SendMessage(GetDlgItem(dialog, 797), LB_SETCURSEL, 0, 0); // "Draft on LPT1:"
                WriteProfileString("devices", "Draft", nullptr);
                PostMessage(dialog, WM_COMMAND, IDOK, 0);
            },
            [&] {
                box = orv::automation::Dump().at("windows").at(0);
                PostMessage(GetActiveWindow(), WM_COMMAND, IDOK, 0);
            },
            [&] {
                stayed = IsWindow(dialog) && GetActiveWindow() == dialog;
                PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
            },
        });
        SendMessage(g_windows.main, WM_COMMAND, kCmdPrinterSetup, 0);
        EXPECT_EQ(steps.done(), 3u);
    }
    EXPECT_EQ(box.at("text"), "Printer Setup");
    EXPECT_NE(box.dump().find("You should select the printer."), std::string::npos) << box.dump();
    EXPECT_TRUE(stayed);
    char device[256] = {};
    GetProfileString("windows", "device", "", device, sizeof device);
    EXPECT_EQ(std::string(device), "Out,PDF," + printed_.path().string()) << "the default printer stays";
}

} // namespace
