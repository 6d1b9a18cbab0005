// Which device each COM port stands for, and the defaults of a fresh WIN.INI.
#include "comm/port_map.h"
#include "kernel/windows_directory.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>

namespace {

using orv::comm::DefaultPortDevices;

// Checks how a port's name becomes a number, which device each of the first four ports gets by
// default, and when those defaults are written to WIN.INI. The device folder and the Windows
// directory are temporary folders filled by the tests, so the results do not depend on the
// machine's own ports or settings.
TEST(PortMap, PortNumbers) {
    struct Case {
        const char* name;
        int number;
    };
    // Case does not matter, and one colon may follow the single digit from 1 to 9. Everything else
    // gives 0, which means no port.
    const Case cases[] = {{"COM1", 1},   {"com2", 2}, {"Com9:", 9}, {"COM4:", 4}, {"COM0", 0}, {"COM10", 0},
                          {"COM1::", 0}, {"COM", 0},  {"LPT1", 0},  {"COMA", 0},  {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(orv::comm::PortNumber(c.name), c.number) << c.name;
    EXPECT_EQ(orv::comm::PortNumber(nullptr), 0);
}

// Fills a stand-in for /dev with the given device names, for the defaults to look at.
void AddDevices(const orv::test::TempDir& dev, std::initializer_list<const char*> names) {
    // Empty plain files are enough here, as the expected results depend on the names alone.
    for (const char* name : names)
        std::ofstream(dev.path() / name) << "";
}

TEST(PortMap, DefaultsPutTheFirstUsbModemOnCom2) {
    struct Case {
        std::initializer_list<const char*> devices;
        std::array<const char*, 4> ports;
    };
    // COM1 is ttyS0 even when no such device exists. Modems follow from COM2, and the serial ports
    // from ttyS1 fill what is left. Numbers compare as numbers, so ttyACM10 comes after ttyACM2;
    // in that row ttyUSB0 finds no port left. Names without a number, such as ttyACMx, are passed
    // over.
    const Case cases[] = {
        {{"ttyS0", "null"}, {"ttyS0", "ttyS1", "ttyS2", "ttyS3"}},
        {{"ttyS0", "ttyACM0"}, {"ttyS0", "ttyACM0", "ttyS1", "ttyS2"}},
        {{"ttyUSB3"}, {"ttyS0", "ttyUSB3", "ttyS1", "ttyS2"}},
        // Modems in the order of their numbers, ACM before USB.
        {{"ttyUSB0", "ttyACM10", "ttyACM2", "ttyACM1"}, {"ttyS0", "ttyACM1", "ttyACM2", "ttyACM10"}},
        {{"ttyUSB1", "ttyACM0", "ttyACMx", "ttyACM"}, {"ttyS0", "ttyACM0", "ttyUSB1", "ttyS1"}},
    };
    for (const Case& c : cases) {
        const orv::test::TempDir dev;
        AddDevices(dev, c.devices);
        const std::string root = dev.path().string();
        const auto ports = DefaultPortDevices(root);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(ports[i], root + "/" + c.ports[i]) << "COM" << i + 1 << " with " << *c.devices.begin();
    }
}

TEST(PortMap, DefaultsAreWrittenOnlyIntoAnEmptySection) {
    orv::test::TempDir windows;
    // This must come before the first write, so that WIN.INI lands in the temporary folder.
    ASSERT_TRUE(orv::kernel::SetWindowsDirectory(windows.path().string()));
    const orv::test::TempDir dev;
    AddDevices(dev, {"ttyACM0"});
    const std::string root = dev.path().string();

    orv::comm::WriteDefaultPorts(root);
    EXPECT_EQ(orv::comm::PortDevice(1), root + "/ttyS0");
    EXPECT_EQ(orv::comm::PortDevice(2), root + "/ttyACM0");
    EXPECT_EQ(orv::comm::PortDevice(3), root + "/ttyS1");
    EXPECT_EQ(orv::comm::PortDevice(4), root + "/ttyS2");
    EXPECT_EQ(orv::comm::PortDevice(5), "");

    // The user's own mapping stays, even with a single entry.
    WritePrivateProfileSection("ports", "COM2=/dev/ttyUSB7\0", orv::kernel::WinIniPath().c_str());
    // The section now holds one entry, so this call adds nothing, and COM1, mapped a moment ago,
    // has no device.
    orv::comm::WriteDefaultPorts(root);
    EXPECT_EQ(orv::comm::PortDevice(2), "/dev/ttyUSB7");
    EXPECT_EQ(orv::comm::PortDevice(1), "");
}

} // namespace
