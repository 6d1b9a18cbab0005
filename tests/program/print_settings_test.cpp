// The print settings dialog and the printer setup dialog of orvcards: what they show, what OK writes
// (the settings file, WIN.INI's default printer), Cancel, and the printer list following WIN.INI.
#include "orvcards_run.h"
#include "piped_dumps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

namespace orvcards_test {
namespace {

const json& Dialog(const json& dump, const std::string& caption) {
    const json* dialog = FindWindow(dump.at("windows"), "text", caption);
    if (!dialog) throw std::runtime_error("no dialog " + caption + " in " + dump.dump());
    return *dialog;
}

int Checked(const json& dump, int id) {
    return ChildById(Dialog(dump, "Print Settings"), id).at("checked");
}

TEST(PrintSettings, OpenWithTheFlagsAndOkWritesThemCancelKeepsThem) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, R"(menu "Settings" "Print Settings..."
dump
key Enter
menu "Settings" "Print Settings..."
key Space
click "Print Settings"/103
key Enter
menu "Settings" "Print Settings..."
dump
key Space
click "Print Settings"/104
key Esc
menu "Settings" "Print Settings..."
dump
key Esc
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    // The defaults: notes off, continuous.
    EXPECT_EQ(MessageBarText(dumps[0]), "Set printing options");
    EXPECT_EQ(Checked(dumps[0], 101), 0);
    EXPECT_EQ(Checked(dumps[0], 103), 0);
    EXPECT_EQ(Checked(dumps[0], 104), 1);
    // After OK with notes on and one entry a page; a change cancelled after it leaves them so.
    for (const json& dump : {dumps[1], dumps[2]}) {
        EXPECT_EQ(Checked(dump, 101), 1);
        EXPECT_EQ(Checked(dump, 103), 1);
        EXPECT_EQ(Checked(dump, 104), 0);
    }
    EXPECT_EQ(ws.Ini("Print", "print_notes"), "1");
    EXPECT_EQ(ws.Ini("Print", "continuous"), "0");
}

TEST(PrintSettings, OkWithoutChangesWritesTheDefaults) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, "menu \"Settings\" \"Print Settings...\"\nkey Enter\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ws.Ini("Print", "print_notes"), "0");
    EXPECT_EQ(ws.Ini("Print", "continuous"), "1");
}

// Printers of several drivers and ports, some that cannot be listed: a driver without a port, a
// value without a driver, and a name too long for the list's line.
const std::string kLongName(300, 'N');
const std::string kPrinters = "[devices]\nPDF=PDF,PDF:\nOffice Laser=PCL,LPT2:,LPT1:\nDraft=EPSON9,LPT1:\n"
                              "No Port=PCL\nNo Driver=\n" +
                              kLongName + "=PDF,PDF:\n";
const std::vector<std::string> kListed = {"Draft on LPT1:", "Office Laser on LPT2:", "PDF on PDF:"};

std::string WinIniDevice(const Workspace& ws) {
    char device[512] = {};
    GetPrivateProfileString("windows", "device", "(absent)", device, sizeof device,
                            (ws.config() / "WIN.INI").string().c_str());
    return device;
}

std::vector<std::string> PrinterLines(const json& dump) {
    std::vector<std::string> lines;
    for (const json& item : ChildById(Dialog(dump, "Printer Setup"), 797).at("items"))
        lines.push_back(item.at("text"));
    return lines;
}

int PrinterSelection(const json& dump) {
    return ChildById(Dialog(dump, "Printer Setup"), 797).at("cursel");
}

TEST(PrinterSetup, ListsThePrintersWithTheDefaultSelectedAndOkMakesTheChoiceTheDefault) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    std::ofstream(ws.config() / "WIN.INI") << "[windows]\ndevice=office laser,PCL,LPT2:\n" << kPrinters;
    // Choose the first line with the keyboard and OK; then a double click on the last line; then a
    // choice cancelled.
    const RunResult run = RunOrvcards(ws, R"(menu "File" "Printer Setup..."
dump
key Home
key Enter
menu "File" "Printer Setup..."
dump
dblclick "Printer Setup"/797 20 30
echo double-clicked
menu "File" "Printer Setup..."
key Home
key Esc
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBarText(dumps[0]), "Set default printer");
    EXPECT_EQ(PrinterLines(dumps[0]), kListed);
    EXPECT_EQ(PrinterSelection(dumps[0]), 1) << "the default printer's line, its name in any letter case";
    EXPECT_EQ(PrinterSelection(dumps[1]), 0) << "the printer chosen before";
    EXPECT_NE(run.out.find("double-clicked"), std::string::npos);
    EXPECT_EQ(WinIniDevice(ws), "PDF,PDF,PDF:");
}

TEST(PrinterSetup, AChoiceOfTheFirstPortAndNoChoiceAtAll) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    // No default printer: no line is selected, and OK asks for one.
    std::ofstream(ws.config() / "WIN.INI") << "[windows]\ndevice=\n" << kPrinters;
    const RunResult run = RunOrvcards(ws, R"(menu "File" "Printer Setup..."
key Enter
dump
key Enter
dump
key Home
key Down
key Enter
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(MessageBoxText(dumps[0]), "You should select the printer.");
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Printer Setup");
    EXPECT_EQ(PrinterSelection(dumps[1]), -1) << "the dialog stays";
    // A printer on several ports becomes the default on its first.
    EXPECT_EQ(WinIniDevice(ws), "Office Laser,PCL,LPT2:");
}

TEST(PrinterSetup, AChangeOfWinIniWhileTheDialogIsOpenRebuildsTheList) {
    orv::test::TempDir dir;
    const fs::path config = dir.path() / "config";
    fs::create_directories(config);
    std::ofstream(config / "orvcards.ini") << kNotFirstRun;
    const fs::path win_ini = config / "WIN.INI";
    std::ofstream(win_ini)
        << "[windows]\ndevice=Draft,EPSON9,LPT1:\n[devices]\nPDF=PDF,PDF:\nDraft=EPSON9,LPT1:\n";
    orv::test::HostProgram program(dir.path(), "orvcards", {"--headless"},
                                   {{"CUPS_SERVER", (dir.path() / "no-cups").string()}});
    PipedDumps dumps(program);
    const json opened = dumps.After("menu \"File\" \"Printer Setup...\"\nkey Home\n");
    EXPECT_EQ(PrinterLines(opened), (std::vector<std::string>{"Draft on LPT1:", "PDF on PDF:"}));
    EXPECT_EQ(PrinterSelection(opened), 0);

    // Another program installs a printer.
    std::ofstream(win_ini) << "[windows]\ndevice=Draft,EPSON9,LPT1:\n[devices]\nPDF=PDF,PDF:\n"
                              "Draft=EPSON9,LPT1:\nAtlas Plotter=HPGL,COM1:\n";
    json rebuilt = dumps.After("");
    for (int i = 0; i < 100 && PrinterLines(rebuilt).size() == 2; ++i)
        rebuilt = dumps.After("sleep 100\n");
    EXPECT_EQ(PrinterLines(rebuilt),
              (std::vector<std::string>{"Atlas Plotter on COM1:", "Draft on LPT1:", "PDF on PDF:"}));
    EXPECT_EQ(PrinterSelection(rebuilt), 1) << "the chosen line stays chosen where the list moved it";

    program.Send("key Esc\n");
    EXPECT_EQ(program.Finish(), 0) << program.Errors();
}

} // namespace
} // namespace orvcards_test
