// A port whose device this user may not use, or that another program holds exclusively, is refused.
// The program runs as an unprivileged user: root would pass both.
#include "kernel/windows_directory.h"
#include "modem_simulator.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What comm_probe prints when run with `arguments` as the user nobody; empty when it could not run.
std::string ProbeAsNobody(const std::string& arguments) {
    const std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups " ORV_TEST_BINARY_DIR
                                "/bin/comm_probe " +
                                arguments;
    std::FILE* out = popen(command.c_str(), "r");
    if (!out) return {};
    char line[32] = {};
    const bool got = std::fgets(line, sizeof line, out) != nullptr;
    pclose(out);
    std::string text = got ? line : "";
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

TEST(CommPermission, RefusesADeviceThatIsNotOursOrHeldExclusively) {
    if (geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
    orv::test::TempDir windows;
    orv::test::ModemSimulator modem;
    const std::string dir = windows.path().string();
    ASSERT_TRUE(orv::kernel::SetWindowsDirectory(dir));
    WriteProfileString("ports", "COM2", modem.device().c_str());
    chmod(dir.c_str(), 0755);
    chmod(orv::kernel::WinIniPath().c_str(), 0644);

    struct Case {
        const char* name;
        mode_t mode;        // of the device
        bool held_by_us;    // this process has the port open
        const char* result; // what the other user's OpenComm gives
        int plain;          // what a plain open by the other user gives: 0 or its errno
    };
    const Case cases[] = {
        {"no permission", 0600, false, "-10", EACCES},
        {"held by us", 0666, true, "-10", EBUSY}, // the lock, and the exclusive open for the plain one
        {"free and permitted", 0666, false, "1", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(chmod(modem.device().c_str(), c.mode), 0);
        const int ours = c.held_by_us ? OpenComm("COM2", 128, 128) : -1;
        if (c.held_by_us) {
            ASSERT_EQ(ours, 1);
        }
        EXPECT_EQ(ProbeAsNobody("'" + dir + "' COM2"), c.result) << c.name;
        EXPECT_EQ(ProbeAsNobody("--plain " + modem.device()), std::to_string(c.plain)) << c.name;
        if (ours >= 0) CloseComm(ours);
    }
}

} // namespace
