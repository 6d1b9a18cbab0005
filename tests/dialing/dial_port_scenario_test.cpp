// A modem's port that cannot be opened: a device that is not there, one another program holds, one
// this user may not use, a port that WIN.INI does not map. The dial says so and ends; the main window
// adds nothing, and the modem hears nothing.
#include "dial_scenario.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace orvcards_test {
namespace {

using orv::test::ModemReply;
using orv::test::ModemSimulator;

enum class Fault { Missing, Held, NotPermitted, Unmapped };

struct PortCase {
    const char* name;
    Fault fault;
    const char* message;
};

class DialPort : public ::testing::TestWithParam<PortCase> {};

TEST_P(DialPort, ThatCannotBeOpenedIsReported) {
    const PortCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ModemSimulator modem;
    modem.Answer("*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "555-1234", c.fault == Fault::Unmapped ? "com=3\n" : "");
    int held = -1;
    switch (c.fault) {
    case Fault::Missing:
        std::ofstream(dial.ws.config() / "WIN.INI") << "[ports]\nCOM2=/dev/ttyNoSuchModem\n";
        break;
    case Fault::Held:
        // Another program has the modem, as the serial driver takes one: with an exclusive lock.
        held = ::open(modem.device().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        break;
    case Fault::NotPermitted:
        // Root may use any device: the program runs as a user who is not in the device's group.
        if (::geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
        ASSERT_EQ(::chmod(modem.device().c_str(), 0660), 0);
        dial.ws.GiveTo(kNobody);
        dial.options.user = kNobody;
        break;
    case Fault::Unmapped: break;
    }
    const RunResult run = dial.Run(std::string(kStartDial) + "dump\nkey Enter\ndump\n");
    if (held >= 0) ::close(held);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), c.message);
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Orvane Contalo");
    EXPECT_EQ(FindDialDialog(dumps[0]), nullptr) << "the dial dialog never shows";
    EXPECT_EQ(MessageBoxText(dumps[1]), "") << "no dial error follows";
    EXPECT_TRUE(MainWindow(dumps[1]).at("enabled"));
    EXPECT_EQ(modem.Received(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Dial, DialPort,
    ::testing::Values(PortCase{"a missing device", Fault::Missing, "Could not open COM2."},
                      PortCase{"a device another program holds", Fault::Held, "Could not open COM2."},
                      PortCase{"a device this user may not use", Fault::NotPermitted, "Could not open COM2."},
                      PortCase{"a port WIN.INI does not map", Fault::Unmapped, "Could not open COM3."}));

} // namespace
} // namespace orvcards_test
