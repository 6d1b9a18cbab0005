// The printer list in WIN.INI: what [devices] needs for the queues found (a table), and the profile
// as a start leaves it when no CUPS server answers.
#include "kernel/windows_directory.h"
#include "printers/printer_profile.h"
#include "printers/printers.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using orv::printers::DevicesPlan;
using orv::printers::ProfileEntry;
using Queues = std::optional<std::vector<std::string>>;

// Additions come first, then removals, each in plan order and followed by a blank, so expected
// texts end in a blank. A plan that changes nothing gives an empty text.
std::string Describe(const DevicesPlan& plan) {
    std::string text;
    for (const ProfileEntry& e : plan.add)
        text += "+" + e.key + "=" + e.value + " ";
    for (const std::string& key : plan.remove)
        text += "-" + key + " ";
    return text;
}

// Queues without a value mean the server could not be asked; an empty list means it answered and
// has none. Only the second lets an old queue line be removed.
struct PlanCase {
    const char* what;
    std::vector<ProfileEntry> current;
    Queues queues;
    std::string plan;
};

class DevicesPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DevicesPlans, WhatTheListNeeds) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(Describe(orv::printers::PlanDevices(c.current, c.queues)), c.plan) << c.what;
}

// Keys match whatever their case, and a blank after the comma does not matter, so "pdf" and
// "OFFICE" count as present. In the last case the UTF-8 bytes C3 A9 become the single byte E9,
// while the snowman has no such byte and its queue is left out. "Office" already belongs to
// another driver and keeps its line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicesPlans,
    ::testing::Values(
        PlanCase{"a first start without CUPS", {}, std::nullopt, "+PDF=PDF,PDF: "},
        PlanCase{"a first start with two queues",
                 {},
                 Queues{{"Office", "Laser"}},
                 "+PDF=PDF,PDF: +Office=CUPS,CUPS: +Laser=CUPS,CUPS: "},
        PlanCase{"nothing new", {{"pdf", "PDF,PDF:"}, {"OFFICE", "CUPS, CUPS:"}}, Queues{{"Office"}}, ""},
        PlanCase{
            "a queue gone: only the platform's own line goes",
            {{"PDF", "PDF,PDF:"}, {"Old", "CUPS,CUPS:"}, {"Mine", "CUPS,/dev/lp0"}, {"HP", "HPPCL,LPT1:"}},
            Queues{std::vector<std::string>{}},
            "-Old "},
        PlanCase{"the server cannot be asked: queue lines stay",
                 {{"PDF", "PDF,PDF:"}, {"Old", "CUPS,CUPS:"}},
                 std::nullopt,
                 ""},
        PlanCase{"names WIN.INI cannot hold, and a name taken",
                 {{"PDF", "PDF,PDF:"}, {"Office", "HPPCL,LPT1:"}},
                 Queues{{"a=b", "a,b", "[x]", ";x", "Caf\xC3\xA9", "\xE2\x98\x83", "Office", "PDF"}},
                 "+Caf\xE9=CUPS,CUPS: "}));

class Profile : public ::testing::Test {
protected:
    // The server name points at a socket that does not exist in the new folder, so queues on the
    // machine running the tests cannot change the results.
    void SetUp() override {
        ::setenv("CUPS_SERVER", (windows_.path() / "no-cups-here.sock").c_str(), 1);
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(windows_.path().string()));
    }
    // The fallback text tells a missing key from one present with an empty value, which the test
    // of the user's default depends on. Values over 255 characters would be cut.
    static std::string Get(const char* section, const char* key) {
        char value[256] = {};
        GetProfileString(section, key, "(absent)", value, sizeof value);
        return value;
    }
    orv::test::TempDir windows_;
};

// The second call returns false because the first has already written what was needed: a start
// with nothing to change reports no change.
TEST_F(Profile, AFirstStartWithoutCupsListsThePdfPrinterAsTheDefault) {
    EXPECT_TRUE(orv::printers::SyncPrinterProfile(true));
    EXPECT_EQ(Get("devices", "PDF"), "PDF,PDF:");
    EXPECT_EQ(Get("windows", "device"), "PDF,PDF,PDF:");
    EXPECT_FALSE(orv::printers::SyncPrinterProfile(true));
}

// Each round replaces WIN.INI. The unnamed stream closes at the end of its statement, so the file
// is complete before the profile is synchronized.
TEST_F(Profile, TheUsersDefaultStaysEvenWhenEmpty) {
    for (const char* device : {"", "Office,HPPCL,LPT1:"}) {
        std::ofstream(windows_.path() / "WIN.INI") << "[windows]\ndevice=" << device << "\n";
        orv::printers::SyncPrinterProfile(true);
        EXPECT_EQ(Get("windows", "device"), device);
    }
}

} // namespace
