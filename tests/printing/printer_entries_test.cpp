// The printers of WIN.INI as the print job and the printer setup read them: the default printer's
// entry, the values of [devices], the texts made of them and their size limit, and values read
// whole however long they are.
#include "kernel/windows_directory.h"
#include "printing/printer_entries.h"
#include "run_program.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Rows that expect no printer give only the entry and a null name; the driver and port left out
// are then null as well and are not compared.
struct DefaultCase {
    const char* entry;
    const char* name; // null: no printer
    const char* driver;
    const char* port;
};

class DefaultPrinterEntries : public ::testing::TestWithParam<DefaultCase> {};

// The text after << is evaluated only when the expectation fails, that is when a printer exists,
// so reading its name there is valid. ASSERT_TRUE likewise leaves the test before an empty result
// would be read.
TEST_P(DefaultPrinterEntries, Parse) {
    const DefaultCase& c = GetParam();
    const std::optional<PrinterEntry> printer = ParseDefaultPrinter(c.entry);
    if (!c.name) {
        EXPECT_FALSE(printer) << printer->name;
        return;
    }
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->name, c.name);
    EXPECT_EQ(printer->driver, c.driver);
    EXPECT_EQ(printer->port, c.port);
}

// In "Laser,HPPCL LPT1:,LPT2:" the name ends at the first comma, the blank ends the driver and the
// next comma ends the port, so LPT2: is ignored. "Laser,HPPCL, ," has only separators after the
// driver, hence no port and no printer. A leading comma means an empty name; it is not skipped to
// make HPPCL the name.
INSTANTIATE_TEST_SUITE_P(
    Entries, DefaultPrinterEntries,
    ::testing::Values(DefaultCase{"PDF,PDF,PDF:", "PDF", "PDF", "PDF:"},
                      // The name keeps its blanks; commas and blanks both part the driver and the port.
                      DefaultCase{"HP LaserJet III,HPPCL , LPT1:", "HP LaserJet III", "HPPCL", "LPT1:"},
                      DefaultCase{"Laser,HPPCL LPT1:,LPT2:", "Laser", "HPPCL", "LPT1:"},
                      DefaultCase{",,,", nullptr}, DefaultCase{"", nullptr}, DefaultCase{"Laser", nullptr},
                      DefaultCase{"Laser,HPPCL", nullptr}, DefaultCase{"Laser,HPPCL, ,", nullptr},
                      DefaultCase{",HPPCL,LPT1:", nullptr}));

// A [devices] value holds only driver and ports, as the printer's name is the key. The name is
// therefore passed separately and expected back unchanged.
struct DevicesCase {
    const char* value;
    const char* driver; // null: not a printer to list
    const char* port;
};

class DevicesValues : public ::testing::TestWithParam<DevicesCase> {};

TEST_P(DevicesValues, Parse) {
    const DevicesCase& c = GetParam();
    const std::optional<PrinterEntry> printer = ParseDevicesValue("Laser", c.value);
    if (!c.driver) {
        EXPECT_FALSE(printer) << printer->driver;
        return;
    }
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->name, "Laser");
    EXPECT_EQ(printer->driver, c.driver);
    EXPECT_EQ(printer->port, c.port);
}

// A blank parts two ports just as a comma does, so both forms with LPT2: first give LPT2:. A port
// may also be a folder path, which is kept whole. A value lacking either the driver or the port
// gives no printer.
INSTANTIATE_TEST_SUITE_P(Values, DevicesValues,
                         ::testing::Values(DevicesCase{"HPPCL,LPT1:", "HPPCL", "LPT1:"},
                                           // The first of several ports.
                                           DevicesCase{"HPPCL,LPT2:,LPT1:", "HPPCL", "LPT2:"},
                                           DevicesCase{"HPPCL, LPT2: LPT1:", "HPPCL", "LPT2:"},
                                           DevicesCase{"PDF,/home/ann/Printed", "PDF", "/home/ann/Printed"},
                                           DevicesCase{"HPPCL", nullptr}, DevicesCase{"HPPCL,", nullptr},
                                           DevicesCase{",LPT1:", nullptr}, DevicesCase{"", nullptr}));

// The value is valid here, so the empty name alone causes the refusal.
TEST(PrinterEntries, AnUnnamedPrinterIsNone) {
    EXPECT_FALSE(ParseDevicesValue("", "HPPCL,LPT1:"));
}

TEST(PrinterEntries, TheTextsFitTheProgramsBufferOrThereAreNone) {
    // "NAME on PORT" and "NAME,DRIVER,PORT": 249 characters and the zero fill 250 bytes.
    const auto printer = [](std::size_t name) { return PrinterEntry{std::string(name, 'N'), "PDF", "PDF:"}; };
    // 241 + 4 for " on " + 4 for "PDF:" makes 249, the most that fits; one more character gives no
    // text at all, not a cut one.
    EXPECT_EQ(PrinterLine(printer(241)).value_or(""), std::string(241, 'N') + " on PDF:");
    EXPECT_EQ(PrinterLine(printer(242)), std::nullopt);
    // This form has one more character around the name: 240 + 5 for ",PDF," + 4 for "PDF:" is 249,
    // so the longest name is one shorter.
    EXPECT_EQ(DefaultPrinterEntry(printer(240)).value_or(""), std::string(240, 'N') + ",PDF,PDF:");
    EXPECT_EQ(DefaultPrinterEntry(printer(241)), std::nullopt);
}

// A printer's name may itself contain " on ", so only the last one separates the port. A line
// without it is returned whole as the name.
TEST(PrinterEntries, TheNameOfALineIsAllBeforeItsLastOn) {
    EXPECT_EQ(PrinterNameOfLine("Laser on LPT1:"), "Laser");
    EXPECT_EQ(PrinterNameOfLine("Printer on the first floor on LPT1:"), "Printer on the first floor");
    EXPECT_EQ(PrinterNameOfLine("Laser"), "Laser");
}

// The port is 605 characters long and the 40 keys together exceed 5,500, so a reader with one
// small fixed buffer would cut the values or lose keys.
TEST(PrinterEntries, ValuesAndKeysAreReadWholeHoweverLong) {
    orv::test::TempDir windows;
    ASSERT_TRUE(orv::kernel::SetWindowsDirectory(windows.path().string()));
    const std::string port = "/tmp/" + std::string(600, 'p');
    std::string devices = "[devices]\n";
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("Printer number " + std::to_string(i) + " of the second floor " +
                        std::string(100, 'x'));
        devices += names.back() + "=PDF," + port + "\n";
    }
    // The stream is a temporary that closes at the end of the statement, so the whole file is
    // written before the first read.
    std::ofstream(windows.path() / "WIN.INI") << "[windows]\ndevice=Far,PDF," << port << "\n" << devices;

    EXPECT_EQ(ReadProfileText("windows", "device", ""), "Far,PDF," + port);
    // An absent key gives back the caller's fallback text unchanged.
    EXPECT_EQ(ReadProfileText("windows", "absent", ",,,"), ",,,");
    // The comparison is exact, so the keys must come back complete and in file order.
    EXPECT_EQ(ReadProfileKeys("devices"), names);
    EXPECT_TRUE(ReadProfileKeys("no such section").empty());
}

} // namespace
