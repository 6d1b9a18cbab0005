// The dial dialog inside the test, with the program's main window, for what a scenario cannot bring
// about: a write to the modem that fails while the modem still answers (a real pseudo-terminal that
// fails a write has thrown away what it held), and a number text no card can hold (only the notes
// window's selection can be that long).
#include "host_window.h"
#include "inprocess_program.h"

#include "cardlist/card_list.h"
#include "comm/write_faults.h"
#include "dialing/modem_dial.h"
#include "editing/notes_window.h"
#include "modem_simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using orv::test::ModemReply;
using orv::test::ModemSimulator;

constexpr char kDialError[] = "An error occurred during dial operation.\n\nTo make sure dial settings are "
                              "correct,\nchoose 'Settings/Dial Settings' menu.";

using inprocess::RunScript;
using inprocess::WindowsDirectory;

// A window that dials the text it is sent, as the notes window does, and keeps the result.
int g_result = -2;
LRESULT CALLBACK CALLERPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_USER) {
        g_result = DialNumber(hwnd, reinterpret_cast<LPCSTR>(lparam));
        return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        inprocess::RegisterProgram();
        inprocess::RegisterStandInClass("Caller", CALLERPROC);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

// The program on a book of one card, "Ann" with the phone# 555-1234 (and the notes a test gives),
// selected; COM2 is the modem.
class DialInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        WriteProfileString("ports", "COM2", modem_.device().c_str());
        std::ofstream(book_, std::ios::binary) << book_text_;
        std::ofstream(WindowsDirectory() / "orvcards.ini", std::ios::binary)
            << "[Start-up]\nfile=" << book_.string() << "\n";
        ASSERT_TRUE(StartMainWindow(nullptr, SW_SHOW));
        test::Pump();
        SendMessage(g_windows.card_list, UM_SELECTCARD, 0, 0);
    }
    void TearDown() override {
        orv::comm::ClearWriteFailures();
        if (IsWindow(g_windows.main)) DestroyWindow(g_windows.main);
        test::Pump();
        fs::remove(WindowsDirectory() / "orvcards.ini");
        fs::remove(book_);
    }

    // The text of the message box on top, "" when there is none.
    static std::string MessageBoxText(const json& dump) {
        const json& top = dump.at("windows").at(0);
        if (top.at("class") != "#32770" || top.at("children").size() < 2) return "";
        return top.at("children").at(1).at("text");
    }

    std::string book_text_ = "Ann\n555-1234\nhome\n\n";
    ModemSimulator modem_;
    fs::path book_ = WindowsDirectory() / "book.ocf";
};

struct WriteFailure {
    const char* name;
    long writes_before; // the writes that go out before the one that fails
    bool answers;       // the modem answers the init command
    const char* input;  // what the script does until the dial is over, with a dump of its end
    const char* message;
    const char* received;
};

class FailedWrite : public DialInProcess, public ::testing::WithParamInterface<WriteFailure> {};

// The main window reports a dial that could not tell the modem anything, or not the number; a stop
// command that cannot be written ends the dial with nothing to report.
TEST_P(FailedWrite, EndsTheDialAsItShould) {
    const WriteFailure& c = GetParam();
    SCOPED_TRACE(c.name);
    modem_.Answer("ATD*", ModemReply::Silence());
    if (c.answers) modem_.Answer("AT*", ModemReply::Result("OK"));
    orv::comm::FailWriteAfter(c.writes_before);
    PostMessage(g_windows.main, WM_COMMAND, kCmdDial, 0);
    const std::vector<json> dumps = RunScript(std::string(c.input) + "wait active/6\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(MessageBoxText(dumps[0]), c.message);
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(modem_.WaitForReceived(c.received));
    EXPECT_EQ(modem_.Received(), c.received);
    EXPECT_EQ(OpenComm("COM2", 0, 0), IE_MEMORY) << "the port is closed";
}

INSTANTIATE_TEST_SUITE_P(
    Dial, FailedWrite,
    ::testing::Values(WriteFailure{"the init command", 0, true, "dump\nkey Enter\n", kDialError, ""},
                      WriteFailure{"the dial command", 1, true,
                                   "wait \"Orvane Contalo\"/\"OK\"\ndump\nkey Enter\n", kDialError,
                                   "ATQ0V1E0X4S0=0\r"},
                      WriteFailure{"the stop command", 1, false, "key Esc\ndump\n", "", "ATQ0V1E0X4S0=0\r"}));

// The modem pulled out while the dial waits for its answer: the dial ends as a failed dial with the
// port closed. The modem goes from a timer of the test, which the script's clock fires mid-dial.
ModemSimulator* g_pulled_out = nullptr;
void CALLBACK PULLOUTPROC(HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    g_pulled_out->WaitForReceived("atdt5551234\r");
    g_pulled_out->PullOut();
}

TEST_F(DialInProcess, AModemPulledOutEndsTheDialWithThePortClosed) {
    modem_.Answer("ATD*", ModemReply::Silence());
    modem_.Answer("AT*", ModemReply::Result("OK"));
    g_pulled_out = &modem_;
    ASSERT_NE(SetTimer(0, 0, 10, PULLOUTPROC), 0u);
    PostMessage(g_windows.main, WM_COMMAND, kCmdDial, 0);
    const std::vector<json> dumps = RunScript(R"(wait "Orvane Contalo"/"Dialing  555-1234..."
advance 10
wait "Orvane Contalo"/"OK"
dump
key Enter
wait active/6
)");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(MessageBoxText(dumps[0]), kDialError);
    EXPECT_EQ(OpenComm("COM2", 0, 0), IE_MEMORY) << "the port is closed";
    EXPECT_EQ(modem_.Received(), "ATQ0V1E0X4S0=0\ratdt5551234\r");
}

// The notes window's Dial, on the real window: the selected text is dialed once asked, and a dial
// that could not tell the modem its number is reported by the notes window, over itself.
struct NotesDial {
    const char* name;
    long writes_before;  // -1: no write fails
    const char* input;   // after Yes to the question, until the dial is over
    const char* message; // what the notes window then says, nullptr for nothing
    const char* received;
};

class NotesWindowDial : public DialInProcess, public ::testing::WithParamInterface<NotesDial> {
protected:
    NotesWindowDial() { book_text_ = "Ann\n555-1234\nhome\n[Call 555-0199 after six]\n\n"; }
};

TEST_P(NotesWindowDial, DialsTheSelectionAndReportsAFailure) {
    const NotesDial& c = GetParam();
    SCOPED_TRACE(c.name);
    modem_.Answer("ATD*", ModemReply::Silence());
    modem_.Answer("AT*", ModemReply::Result("OK"));
    modem_.Answer("", ModemReply::Result("OK"));
    const HWND notes = OpenNotesWindow(g_windows.main, 0);
    ASSERT_NE(notes, 0);
    SendDlgItemMessage(notes, kNotesTextId, EM_SETSEL, 0, MAKELPARAM(5, 13));
    if (c.writes_before >= 0) orv::comm::FailWriteAfter(c.writes_before);
    PostMessage(notes, WM_COMMAND, 7, 0);
    const std::vector<json> dumps =
        RunScript("dump\nkey Y\n" + std::string(c.input) + "wait active/15\ndump\n");
    ASSERT_EQ(dumps.size(), c.message ? 3u : 2u);
    EXPECT_EQ(MessageBoxText(dumps[0]), "Dial 555-0199?");
    if (c.message) {
        EXPECT_EQ(MessageBoxText(dumps[1]), c.message);
        EXPECT_EQ(dumps[1].at("windows").at(0).at("owner"), notes) << "over the notes window";
    }
    EXPECT_EQ(dumps.back().at("windows").at(0).at("hwnd"), notes) << "no message over the notes window";
    EXPECT_TRUE(modem_.WaitForReceived(c.received));
    EXPECT_EQ(modem_.Received(), c.received);
    EXPECT_EQ(g_windows.notes, notes) << "the notes window stays open";
}

INSTANTIATE_TEST_SUITE_P(
    Dial, NotesWindowDial,
    ::testing::Values(NotesDial{"picked up", -1,
                                "wait \"Orvane Contalo\"/\"Dialing  555-0199...\"\nadvance 8000\n"
                                "wait \"Orvane Contalo\"/\"Pick up the receiver and press OK.\"\nkey Enter\n",
                                nullptr, "ATQ0V1E0X4S0=0\ratdt5550199\r\r"},
                      NotesDial{"the dial command fails", 1,
                                "wait \"Orvane Contalo\"/\"OK\"\ndump\nkey Enter\n", kDialError,
                                "ATQ0V1E0X4S0=0\r"}));

// A text longer than a card's phone# is refused before anything is opened; one of 29 is dialed whole.
TEST_F(DialInProcess, ANumberTextOfMoreThan29IsRefused) {
    modem_.Answer("ATD*", ModemReply::Silence());
    modem_.Answer("AT*", ModemReply::Result("OK"));
    const HWND caller = CreateWindow("Caller", "Notes", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 200, 500,
                                     150, 100, 0, 0, g_instance, nullptr);
    const std::string longest(29, '5'), longer = longest + "5";

    PostMessage(caller, WM_USER, 0, reinterpret_cast<LPARAM>(longer.c_str()));
    const std::string shot = std::string(ORV_TEST_BINARY_DIR) + "/dial-number-too-long.png";
    std::vector<json> dumps = RunScript("dump\nscreenshot " + shot + "\nkey Enter\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(MessageBoxText(dumps[0]), "Select at most 29 characters to use as a phone#.");
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Orvane Contalo");
    EXPECT_EQ(g_result, 1);
    EXPECT_EQ(modem_.Received(), "");

    PostMessage(caller, WM_USER, 0, reinterpret_cast<LPARAM>(longest.c_str()));
    dumps = RunScript("wait \"Orvane Contalo\"/\"Dialing  " + longest + "...\"\nkey Esc\nkey Enter\n");
    EXPECT_EQ(g_result, 1);
    const std::string dialed = "ATQ0V1E0X4S0=0\ratdt" + longest + "\r\r";
    EXPECT_TRUE(modem_.WaitForReceived(dialed));
    EXPECT_EQ(modem_.Received(), dialed);
    DestroyWindow(caller);
}

} // namespace
