// Dialing through the whole program, with the scripted modem on COM2: the user selects a card and
// chooses Entry > Dial; the test checks the bytes the modem got, the dial dialog's status line, icon
// and button, the message boxes, and what the result made the main window do.
#include "dial_scenario.h"

#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

using orv::test::ModemReply;
using orv::test::ModemSimulator;

// ---- The dial command ----

struct CommandCase {
    const char* name;
    const char* dialing; // keys of [Dialing]
    const char* phone;
    const char* init;    // the init command the modem gets
    const char* command; // the dial command
    const char* status;
    int speed = 9600; // of the line
};

class DialCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(DialCommand, IsComposedFromTheSettings) {
    const CommandCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ModemSimulator modem;
    modem.Answer("ATD*", ModemReply::Silence());
    modem.Answer("AT*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, c.phone, c.dialing);
    const RunResult run =
        dial.Run(std::string(kStartDial) + "wait \"Orvane Contalo\"/\"" + c.status + "\"\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(modem.WaitForReceived(c.command));
    EXPECT_EQ(modem.Received(), std::string(c.init) + c.command);
    EXPECT_EQ(modem.LineSpeed(), c.speed);

    const json dump = run.Dumps().at(0);
    const json& dialog = DialDialog(dump);
    EXPECT_EQ(dialog.at("text"), "Orvane Contalo");
    EXPECT_EQ(ChildById(dialog, kStatus).at("text"), c.status);
    EXPECT_EQ(ChildById(dialog, kButton).at("text"), "&Cancel");
    EXPECT_EQ(ChildById(dialog, kIcon).at("text"), "PHONE_DOWN_ICON");
    EXPECT_EQ(MessageBarText(dump), "Dial phone#");
    EXPECT_FALSE(MainWindow(dump).at("enabled"));
}

INSTANTIATE_TEST_SUITE_P(
    Dial, DialCommand,
    ::testing::Values(
        CommandCase{"smart dialing gives ten digits their 1", "", "(555) 123-4567", kInit,
                    "atdt15551234567\r", "Dialing 1 (555) 123-4567..."},
        CommandCase{"prefix 1: a local number drops it", "prefix=1\n", "555-1234", kInit, "atdt5551234\r",
                    "Dialing  555-1234..."},
        CommandCase{"prefix 1: a number with its own 1 gets no second", "prefix=1\n", "1 555 123 4567", kInit,
                    "atdt15551234567\r", "Dialing  1 555 123 4567..."},
        CommandCase{"prefix 1: ten digits keep it", "prefix=1\n", "(555) 123-4567", kInit,
                    "atdt15551234567\r", "Dialing 1 (555) 123-4567..."},
        CommandCase{"prefix 9: ten digits get no 1", "prefix=9\n", "(555) 123-4567", kInit,
                    "atdt95551234567\r", "Dialing 9 (555) 123-4567..."},
        CommandCase{"smart dialing off keeps the prefix", "prefix=1\nsmart_dial=0\n", "555-1234", kInit,
                    "atdt15551234\r", "Dialing 1 555-1234..."},
        CommandCase{"smart dialing off adds nothing", "smart_dial=0\n", "(555) 123-4567", kInit,
                    "atdt5551234567\r", "Dialing  (555) 123-4567..."},
        CommandCase{"pulse", "dial_type=112\n", "555-1234", kInit, "atdp5551234\r", "Dialing  555-1234..."},
        CommandCase{"letters are their keys", "", "1-555-ABC-DEFG", kInit, "atdt15552223334\r",
                    "Dialing  1-555-ABC-DEFG..."},
        CommandCase{"the init string and speed of the settings", "modem_init=ATZ\nbaud_rate=2400\n",
                    "555-1234", "ATZ\r", "atdt5551234\r", "Dialing  555-1234...", 2400}));

// ---- What the modem answers ----

// Bytes sent only once the program has read all before them, and a while after.
ModemReply Later(const char* bytes, int pause_ms = 30) {
    return ModemReply{{ModemReply::Piece{bytes, pause_ms, true}}};
}

// A modem that echoes the init command and answers OK, in one notification or two: either way the
// echo is passed over and the number is dialed.
TEST(DialAnswers, AnEchoedInitIsPassedOver) {
    for (const auto echo : {ModemSimulator::Echo::Immediate, ModemSimulator::Echo::WithAnswer}) {
        ModemSimulator modem;
        modem.SetEcho(echo);
        modem.Answer("ATD*", ModemReply::Silence());
        // Immediate: the echo goes back byte by byte, and OK only once the program has read it.
        modem.Answer("AT*", echo == ModemSimulator::Echo::Immediate ? Later("\r\nOK\r\n")
                                                                    : ModemReply::Result("OK"));
        DialWorkspace dial(modem, "(555) 123-4567");
        const RunResult run =
            dial.Run(std::string(kStartDial) + "wait \"Orvane Contalo\"/\"Dialing 1 (555) 123-4567...\"\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(modem.WaitForReceived("atdt15551234567\r"));
        EXPECT_EQ(modem.Received(), std::string(kInit) + "atdt15551234567\r");
    }
}

struct EndCase {
    const char* name;
    bool redial;
    std::vector<std::pair<const char*, ModemReply>> rules; // before "AT*" answered OK
    const char* message;
    int dials; // the dial commands the modem got
};

class DialEnd : public ::testing::TestWithParam<EndCase> {};

// The dial ends on the modem's answer and then says why; the main window adds nothing (result 1), or
// dials again while the line is busy and redial is on (result 3).
TEST_P(DialEnd, ReportsTheAnswer) {
    const EndCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ModemSimulator modem;
    for (const auto& [pattern, reply] : c.rules)
        modem.Answer(pattern, reply, pattern == std::string("ATD*") ? 1 : -1);
    modem.Answer("AT*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "555-1234", c.redial ? "redial_if_busy=1\n" : "");
    // The message box's OK (the dial dialog's button says "&Cancel" all along).
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string shot = Shot("dial-end-" + test.substr(test.find('/') + 1) + ".png");
    const RunResult run =
        dial.Run(std::string(kStartDial) + "wait \"Orvane Contalo\"/\"OK\"\ndump\nscreenshot " + shot +
                 "\nkey Enter\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), c.message);
    EXPECT_EQ(FindDialDialog(dumps[0]), nullptr) << "the dial ends before it says why";
    EXPECT_EQ(MessageBoxText(dumps[1]), "") << "one message only";
    EXPECT_TRUE(MainWindow(dumps[1]).at("enabled"));
    std::string once = std::string(kInit) + "atdt5551234\r", all;
    for (int i = 0; i < c.dials; ++i)
        all += once;
    EXPECT_EQ(modem.Received(), all);
}

const char kBusy[] = "The remote telephone is busy.";
const char kNoDialtone[] =
    "Dial tone was not detected.\nSomeone may be talking on your telephone line.\n"
    "Otherwise, make sure you specified the right COM port in 'Dial Settings' dialog box.";

INSTANTIATE_TEST_SUITE_P(
    Dial, DialEnd,
    ::testing::Values(
        EndCase{"busy, redial off", false, {{"ATD*", ModemReply::Result("BUSY")}}, kBusy, 1},
        EndCase{"no carrier",
                false,
                {{"ATD*", ModemReply::Result("NO CARRIER")}},
                "Remote carrier was not detected.",
                1},
        EndCase{"no dial tone", false, {{"ATD*", ModemReply::Result("NO DIALTONE")}}, kNoDialtone, 1},
        // Two busy lines, each over three notifications, then another answer.
        EndCase{"busy with redial on dials again until another answer",
                true,
                {{"ATD*", ModemReply::Split({"\r\nBU", "SY", "\r\n"})},
                 {"ATD*", ModemReply::Split({"\r\nBU", "SY", "\r\n"})},
                 {"ATD*", ModemReply::Result("NO DIALTONE")}},
                kNoDialtone,
                3},
        // 1000 bytes with no line end answer the init: they overrun the port's queue, and what is read
        // of them is cut into lines, none of them OK or the echo. BUSY comes once they are read.
        EndCase{"a long burst for the init goes on dialing",
                false,
                {{"ATD*", Later("\r\nBUSY\r\n", 200)}, {"ATQ*", ModemReply::Burst(1000)}},
                kBusy,
                1}));

// ---- The user's part: picking up, cancelling ----

// Eight seconds after the dial command the user is told to pick up; a modem that finds no carrier
// afterwards still says so.
TEST(DialUser, PicksUpAndHearsOfNoCarrier) {
    ModemSimulator modem;
    modem.Answer("ATD*", ModemReply::Silence());
    modem.Answer("AT*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "(555) 123-4567");
    Running running(dial.ws,
                    std::string(kStartDial) + R"(wait "Orvane Contalo"/"Dialing 1 (555) 123-4567..."
advance 7999
dump
advance 1
dump
screenshot )" + Shot("dial-pick-up.png") +
                        R"(
echo picked up
wait "Orvane Contalo"/"Remote carrier was not detected."
dump
key Enter
dump
)",
                    dial.options);
    ASSERT_TRUE(running.WaitForOutput("picked up"));
    modem.Send("\r\nNO CARRIER\r\n");
    const RunResult run = running.Wait();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << run.out;

    const json& before = DialDialog(dumps[0]);
    EXPECT_EQ(ChildById(before, kStatus).at("text"), "Dialing 1 (555) 123-4567...");
    EXPECT_EQ(ChildById(before, kIcon).at("text"), "PHONE_DOWN_ICON");
    const json& after = DialDialog(dumps[1]);
    EXPECT_EQ(ChildById(after, kStatus).at("text"), "Pick up the receiver and press OK.");
    EXPECT_EQ(ChildById(after, kButton).at("text"), "OK");
    const json& icon = ChildById(after, kIcon);
    EXPECT_EQ(icon.at("text"), "PHONE_UP_ICON");
    EXPECT_EQ(icon.at("rect"), ChildById(before, kIcon).at("rect")) << "on the spot of the one it replaces";

    EXPECT_EQ(MessageBoxText(dumps[2]), "Remote carrier was not detected.");
    EXPECT_EQ(FindDialDialog(dumps[3]), nullptr);
    EXPECT_TRUE(MainWindow(dumps[3]).at("enabled"));
    EXPECT_TRUE(modem.WaitForReceived("atdt15551234567\r"));
    EXPECT_EQ(modem.Received(), std::string(kInit) + "atdt15551234567\r");
}

// The user picks up and presses OK: the modem is told to let go, and its answer ends the dialog.
TEST(DialUser, PicksUpAndPressesOk) {
    ModemSimulator modem;
    modem.Answer("ATD*", ModemReply::Silence());
    modem.Answer("AT*", ModemReply::Result("OK"));
    modem.Answer("", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "555-1234");
    const RunResult run = dial.Run(std::string(kStartDial) + R"(wait "Orvane Contalo"/"Dialing  555-1234..."
advance 8000
key Enter
wait active/6
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(FindDialDialog(dump), nullptr);
    EXPECT_EQ(MessageBoxText(dump), "");
    EXPECT_EQ(modem.Received(), std::string(kInit) + "atdt5551234\r\r");
}

// A modem that never answers: Cancel tells it to stop and turns into "&Kill", which ends at once.
TEST(DialUser, CancelsASilentModemThenKills) {
    ModemSimulator modem;
    modem.Answer("*", ModemReply::Silence());
    DialWorkspace dial(modem, "555-1234");
    const RunResult run = dial.Run(std::string(kStartDial) + R"(wait "Orvane Contalo"/"Initializing modem..."
key Esc
dump
screenshot )" + Shot("dial-kill.png") +
                                   R"(
key Enter
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const json& dialog = DialDialog(dumps[0]);
    EXPECT_EQ(ChildById(dialog, kButton).at("text"), "&Kill");
    EXPECT_EQ(ChildById(dialog, kStatus).at("text"), "Initializing modem...");
    EXPECT_EQ(FindDialDialog(dumps[1]), nullptr);
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(MainWindow(dumps[1]).at("enabled"));
    EXPECT_TRUE(modem.WaitForReceived(std::string(kInit) + "\r"));
    EXPECT_EQ(modem.Received(), std::string(kInit) + "\r");
}

// Cancel after the dial command: the pick-up time passes without a prompt, and the modem's answer to
// the stop command, however slow, ends the dialog without a message.
TEST(DialUser, CancelsBeforePickUpAndIsNeverAskedToPickUp) {
    ModemSimulator modem;
    modem.Answer("ATD*", ModemReply::Silence());
    modem.Answer("AT*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "555-1234");
    Running running(dial.ws, std::string(kStartDial) + R"(wait "Orvane Contalo"/"Dialing  555-1234..."
key Esc
advance 10000
dump
echo stopped
wait active/6
dump
)",
                    dial.options);
    ASSERT_TRUE(running.WaitForOutput("stopped"));
    modem.Send("\r\nNO CARRIER\r\n");
    const RunResult run = running.Wait();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    const json& dialog = DialDialog(dumps[0]);
    EXPECT_EQ(ChildById(dialog, kStatus).at("text"), "Dialing  555-1234...");
    EXPECT_EQ(ChildById(dialog, kButton).at("text"), "&Kill");
    EXPECT_EQ(ChildById(dialog, kIcon).at("text"), "PHONE_DOWN_ICON");
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(modem.WaitForReceived(std::string(kInit) + "atdt5551234\r\r"));
    EXPECT_EQ(modem.Received(), std::string(kInit) + "atdt5551234\r\r");
}

// ---- The modem pulled out ----

// The modem goes away while the dial waits for its answer (its side of the line closed): the dial
// dialog ends as a failed dial at once, without the user's help or the pick-up time, the main window
// says so, and the program goes on and closes cleanly.
TEST(DialModem, PulledOutMidDialEndsAsAFailedDial) {
    ModemSimulator modem;
    modem.Answer("ATD*", ModemReply::Silence());
    modem.Answer("AT*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "555-1234");
    Running running(dial.ws,
                    std::string(kStartDial) + R"(wait "Orvane Contalo"/"Dialing  555-1234..."
echo dialing
wait "Orvane Contalo"/"OK"
dump
screenshot )" + Shot("dial-modem-pulled-out.png") +
                        R"(
key Enter
dump
key Alt+F4
)",
                    dial.options);
    ASSERT_TRUE(running.WaitForOutput("dialing"));
    ASSERT_TRUE(modem.WaitForReceived("atdt5551234\r"));
    modem.PullOut();
    const RunResult run = running.Wait();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(FindDialDialog(dumps[0]), nullptr);
    EXPECT_EQ(MessageBoxText(dumps[0]), "An error occurred during dial operation.\n\nTo make sure dial "
                                        "settings are correct,\nchoose 'Settings/Dial Settings' menu.");
    EXPECT_EQ(dumps[0].at("clock"), 0) << "no timer ended the dial";
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(MainWindow(dumps[1]).at("enabled"));
    EXPECT_EQ(modem.Received(), std::string(kInit) + "atdt5551234\r");
}

} // namespace
} // namespace orvcards_test
