// The dial dialog's logic, driven without a window: the commands it composes, and what it does for
// each sequence of modem answers, presses of its button and the pick-up timer.
#include "dialing/dial_session.h"
#include "dialing/dial_texts.h"
#include "recording_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// snprintf cuts the prefix to the record's field and ends it with a zero; fields not set here keep
// the defaults of DialSettings.
DialSettings Settings(const char* prefix, bool smart, char type = 't') {
    DialSettings s;
    std::snprintf(s.prefix, sizeof s.prefix, "%s", prefix);
    s.smart_dial = smart;
    s.dial_type = type;
    return s;
}

TEST(ComposeDial, AppliesSmartDialingToThePrefix) {
    struct Case {
        DialSettings settings;
        const char* number;
        const char* command;
        const char* status;
    };
    // With smart dialing on, ten digits and no prefix get a 1, so "(555) 123-4567" is dialed as
    // 15551234567. A prefix of 1 is dropped for seven digits, and for eleven that already start
    // with 1, but kept before 25551234567; a prefix of 9 stays and no 1 is added. With smart
    // dialing off the prefix goes in front as it is. Two blanks after "Dialing" mean that nothing
    // was put in front.
    const Case cases[] = {
        {Settings("", true), "(555) 123-4567", "atdt15551234567\r", "Dialing 1 (555) 123-4567..."},
        {Settings("1", true), "555-1234", "atdt5551234\r", "Dialing  555-1234..."},
        {Settings("1", true), "1-555-123-4567", "atdt15551234567\r", "Dialing  1-555-123-4567..."},
        {Settings("1", true), "555 123 4567", "atdt15551234567\r", "Dialing 1 555 123 4567..."},
        {Settings("1", true), "25551234567", "atdt125551234567\r", "Dialing 1 25551234567..."},
        {Settings("9", true), "(555) 123-4567", "atdt95551234567\r", "Dialing 9 (555) 123-4567..."},
        {Settings("", false), "(555) 123-4567", "atdt5551234567\r", "Dialing  (555) 123-4567..."},
        {Settings("1", false), "555-1234", "atdt15551234\r", "Dialing 1 555-1234..."},
        {Settings("", true, 'p'), "555-1234", "atdp5551234\r", "Dialing  555-1234..."},
        {Settings("", true), "1-555-ABC-DEFG", "atdt15552223334\r", "Dialing  1-555-ABC-DEFG..."},
    };
    for (const Case& c : cases) {
        const DialCommand d = ComposeDial(c.settings, c.number);
        EXPECT_EQ(d.text, c.command) << c.number << " prefix '" << c.settings.prefix << "'";
        EXPECT_EQ(d.status, c.status) << c.number;
    }
}

TEST(ComposeDial, TheOtherCommands) {
    DialSettings s;
    EXPECT_EQ(InitCommand(s), "ATQ0V1E0X4S0=0\r");
    std::snprintf(s.modem_init, sizeof s.modem_init, "AT");
    EXPECT_EQ(InitCommand(s), "AT\r");
    EXPECT_EQ(PortName(2), "COM2");
    EXPECT_FALSE(NumberTooLong("12345678901234567890123456789")); // 29
    EXPECT_TRUE(NumberTooLong("123456789012345678901234567890"));
    // BeginDial keeps the first 29 of these 33 digits, the longest number that NumberTooLong lets
    // pass.
    DialSession session;
    BeginDial(session, "123456789012345678901234567890123");
    EXPECT_STREQ(session.number, "12345678901234567890123456789");
    // The first entry names std::pair because the list's type is deduced from it; the bare braces
    // after it convert to that type. The results are the numbers in the "end" lines of the
    // scenarios.
    for (const auto& [end, result] : {std::pair{kEndDial, 1}, {kEndBusyRedial, 3}, {kEndDialFailed, 0}})
        EXPECT_EQ(DialResultOf(end), result);
}

struct Event {
    enum Kind { Receive, Press, Timer, PullOut } kind;
    std::string bytes; // what a Receive or a PullOut finds at the port
};
Event R(std::string bytes) {
    return Event{Event::Receive, std::move(bytes)};
}
const Event P{Event::Press, {}};
const Event T{Event::Timer, {}};
// With no argument the port is found empty, so the logic reads the loss of the modem at once;
// bytes given here are read first.
Event Gone(std::string bytes = "") {
    return Event{Event::PullOut, std::move(bytes)};
}

// The table below fills this by position, so the order of the fields matters, and an entry that
// sets a late one spells out the defaults of those before it.
struct Scenario {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> transcript; // after the init command's write
    int result = -2;                     // -2: the dialog is still up
    bool redial = false;
    const char* modem_init = "ATQ0V1E0X4S0=0";
    const char* prefix = "";
    const char* failing_write = nullptr; // the command whose write fails
    bool timer_available = true;
};

const std::string kDialing = "status Dialing 1 (555) 123-4567...";
// The backslash is doubled because the transcript holds the escaped form, a backslash and an r,
// not the carriage return itself.
const std::string kDial = "write atdt15551234567\\r";
const std::string kStop = "write \\r";
const std::string kPickUp[] = {"pick up icon", "button OK", std::string("status ") + dial_text::kPickUp};
const std::string kInitError = std::string("status ") + dial_text::kInitError;

// Puts the lists end to end in the order given, so a scenario can be the shared runs below plus
// its own last lines.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<std::string> kDialed = {kDialing, kDial, "timer"};
const std::vector<std::string> kKilled = {kStop, "button &Kill"};

// This table copies the strings and lists above at start-up, and objects in one file are
// initialised in the order of their definitions, so it must stay below them. The port closes
// before the end, and a message is told after it: BUSY cut into "BU", "SY" and a line end is one
// answer, which gives close and "end 3" with redial on, or close, "end 1" and the busy text with
// it off. An unknown answer to the init shows the error, yet the dial goes on.
const Scenario kScenarios[] = {
    {"the echo, then OK in a later notification", {R("ATQ0V1E0X4S0=0\r"), R("\r\nOK\r\n")}, kDialed},
    {"the echo and OK in one notification", {R("ATQ0V1E0X4S0=0\r\r\nOK\r\n")}, kDialed},
    {"an echo on a line of its own", {R("ATQ0V1E0X4S0=0\r\n")}, {}},
    {"BUSY over three notifications, redial on",
     {R("\r\nOK\r\n"), R("\r\nBU"), R("SY"), R("\r\n")},
     Join({kDialed, {"close", "end 3"}}),
     3,
     true},
    {"BUSY, redial off",
     {R("\r\nOK\r\n"), R("\r\nBUSY\r\n")},
     Join({kDialed, {"close", "end 1", std::string("tell ") + dial_text::kBusy}}),
     1},
    {"NO CARRIER after the pick-up step",
     {R("\r\nOK\r\n"), T, R("\r\nNO CARRIER\r\n")},
     Join({kDialed,
           {kPickUp[0], kPickUp[1], kPickUp[2], "close", "end 1",
            std::string("tell ") + dial_text::kNoCarrier}}),
     1},
    {"NO DIALTONE in the notification of the OK",
     {R("\r\nOK\r\n\r\nNO DIALTONE\r\n")},
     Join({kDialed, {"close", "end 1", std::string("tell ") + dial_text::kNoDialtone}}),
     1},
    {"an answer to init that is neither OK nor the echo",
     {R("\r\nERROR\r\n")},
     Join({{kInitError}, kDialed})},
    {"an empty notification waits", {R("")}, {}},
    {"CONNECT and RING are no answers", {R("\r\nOK\r\n"), R("\r\nCONNECT 9600\r\n\r\nRING\r\n")}, kDialed},
    {"a burst with no line end", {R(std::string(300, 'A'))}, Join({{kInitError}, kDialed})},
    {"Cancel before any answer, then Kill", {P, P}, Join({kKilled, {"close", "end 1"}}), 1},
    {"any answer after the stop command ends", {P, R("\r\nOK\r\n")}, Join({kKilled, {"close", "end 1"}}), 1},
    {"an empty read after the stop command ends", {P, R("")}, Join({kKilled, {"close", "end 1"}}), 1},
    {"Cancel after dialing stops the pick-up timer", {R("\r\nOK\r\n"), P}, Join({kDialed, kKilled})},
    {"Cancel after dialing, then the timer and a slow answer",
     {R("\r\nOK\r\n"), P, T, R("\r\nNO CARRIER\r\n")},
     Join({kDialed, kKilled, {"close", "end 1"}}),
     1},
    {"OK after the pick-up step",
     {R("\r\nOK\r\n"), T, P},
     Join({kDialed, {kPickUp[0], kPickUp[1], kPickUp[2]}, kKilled})},
    {"the dial command cannot be written",
     {R("\r\nOK\r\n")},
     {kDialing, "write failed atdt15551234567\\r", "close", "end 0"},
     0,
     false,
     "ATQ0V1E0X4S0=0",
     "",
     "atd"},
    {"the stop command cannot be written",
     {P},
     {"write failed \\r", "close", "end 1"},
     1,
     false,
     "ATQ0V1E0X4S0=0",
     "",
     "\r"},
    {"no timer to be had: the pick-up step at once",
     {R("\r\nOK\r\n")},
     {kDialing, kDial, "no timer", kPickUp[0], kPickUp[1], kPickUp[2]},
     -2,
     false,
     "ATQ0V1E0X4S0=0",
     "",
     nullptr,
     false},
    {"the modem pulled out while the init waits", {Gone()}, {"close", "end 0"}, 0},
    {"the modem pulled out after the dial command",
     {R("\r\nOK\r\n"), Gone()},
     Join({kDialed, {"close", "end 0"}}),
     0},
    {"an answer that came before the modem was pulled out still counts",
     {R("\r\nOK\r\n"), Gone("\r\nBUSY\r\n")},
     Join({kDialed, {"close", "end 1", std::string("tell ") + dial_text::kBusy}}),
     1},
    {"the modem pulled out after the stop command", {P, Gone()}, Join({kKilled, {"close", "end 0"}}), 0},
    {"the modem pulled out after the pick-up step",
     {R("\r\nOK\r\n"), T, Gone(), P, T},
     Join({kDialed, {kPickUp[0], kPickUp[1], kPickUp[2], "close", "end 0"}}),
     0},
    {"nothing after the end",
     {R("\r\nOK\r\n\r\nBUSY\r\n"), P, T, R("\r\nOK\r\n")},
     Join({kDialed, {"close", "end 1", std::string("tell ") + dial_text::kBusy}}),
     1},
    {"an init string with a sign is never its own echo",
     {R("AT&F\r\r\nOK\r\n")},
     {kInitError, "status Dialing 9 (555) 123-4567...", "write atdt95551234567\\r", "timer"},
     -2,
     false,
     "AT&F",
     "9"},
};

class DialScenario : public ::testing::TestWithParam<Scenario> {};

// Feeds the events to the link in order, then compares the whole transcript, so an extra, missing
// or misplaced call fails the test as well as a wrong one.
TEST_P(DialScenario, DoesWhatTheAnswersSay) {
    const Scenario& sc = GetParam();
    // The suite's test names carry just an index; this puts the scenario's name into each failure.
    SCOPED_TRACE(sc.name);
    DialSettings settings;
    settings.redial_if_busy = sc.redial;
    std::snprintf(settings.modem_init, sizeof settings.modem_init, "%s", sc.modem_init);
    std::snprintf(settings.prefix, sizeof settings.prefix, "%s", sc.prefix);
    DialSession session;
    RecordingLink link(session, settings);
    if (sc.failing_write) {
        // Matched against the start of a command: "atd" fails the dial command and "\r" the stop
        // command, while the init command, which begins with "AT", still gets through. The lambda
        // holds its own copy.
        const std::string failing = sc.failing_write;
        link.write_succeeds = [failing](std::string_view c) {
            return c.substr(0, failing.size()) != failing;
        };
    }
    link.timer_available = sc.timer_available;

    // Stores the number that the dial command is composed from later, so it must come before an
    // event can answer the init.
    BeginDial(session, "(555) 123-4567");
    ASSERT_TRUE(SendInit(session, settings, link));
    const std::string init = "write " + RecordingLink::Escaped(InitCommand(settings));
    for (const Event& e : sc.events) {
        switch (e.kind) {
        case Event::Receive: link.Notify(e.bytes); break;
        case Event::Press: link.Press(); break;
        case Event::Timer: link.TimerFires(); break;
        case Event::PullOut: link.PullOut(e.bytes); break;
        }
    }
    std::vector<std::string> expected = {init};
    expected.insert(expected.end(), sc.transcript.begin(), sc.transcript.end());
    EXPECT_EQ(link.transcript, expected);
    EXPECT_EQ(link.result, sc.result);
    // Some scenarios go on pressing, timing out or receiving after the end; a second UM_ENDDIAL
    // would show here.
    EXPECT_LE(link.ends, 1);
    // Killing the timer writes no line in the transcript and only clears timer_on, so this check
    // and the next are what catch a timer left running.
    EXPECT_FALSE(session.ended && link.timer_on) << "the timer outlived the dial";
    EXPECT_FALSE(session.hang_up_sent && link.timer_on) << "a stopped dial would still ask to pick up";
}

INSTANTIATE_TEST_SUITE_P(Dial, DialScenario, ::testing::ValuesIn(kScenarios));

TEST(DialSession, AnInitThatCannotBeWrittenEndsAtOnce) {
    DialSettings settings;
    DialSession session;
    RecordingLink link(session, settings);
    // The init command's write fails too, and SendInit tells its caller through the return value,
    // which the scenarios above need to be true.
    link.write_succeeds = [](std::string_view) { return false; };
    BeginDial(session, "555-1234");
    EXPECT_FALSE(SendInit(session, settings, link));
}

} // namespace
