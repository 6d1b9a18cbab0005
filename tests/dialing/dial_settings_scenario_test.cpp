// The dial settings dialog in the whole program: the controls show the settings, OK keeps what they
// hold (in the settings file at once, and for the next dial), Cancel keeps nothing.
#include "dial_scenario.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvcards_test {
namespace {

using orv::test::ModemReply;
using orv::test::ModemSimulator;

constexpr char kOpen[] = "menu \"Settings\" \"Dial Settings...\"\n";

// The dialog's controls.
constexpr int kPrefix = 401, kRedial = 403, kTone = 404, kPulse = 405, kInitString = 406, kSmart = 407;
constexpr int kPorts[] = {410, 411, 412, 413}; // COM1 to COM4

// What the dialog's controls hold.
struct Controls {
    std::string prefix, init;
    int redial, tone, pulse;
    int com; // the port whose button is checked, 0 for none or several
    int smart;
    bool operator==(const Controls&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Controls& c) {
    return out << "prefix '" << c.prefix << "' init '" << c.init << "' redial " << c.redial << " tone "
               << c.tone << " pulse " << c.pulse << " COM" << c.com << " smart " << c.smart;
}

const json& SettingsDialog(const json& dump) {
    const json* dialog = FindWindow(dump.at("windows"), "text", "Dial Settings");
    if (!dialog) throw std::runtime_error("no dial settings dialog in " + dump.dump());
    return *dialog;
}

Controls ControlsOf(const json& dump) {
    const json& d = SettingsDialog(dump);
    const auto checked = [&](int id) { return ChildById(d, id).at("checked").get<int>(); };
    Controls c{ChildById(d, kPrefix).at("text"),
               ChildById(d, kInitString).at("text"),
               checked(kRedial),
               checked(kTone),
               checked(kPulse),
               0,
               checked(kSmart)};
    int ports = 0;
    for (int n = 1; n <= 4; ++n)
        if (checked(kPorts[n - 1])) c.com = ++ports == 1 ? n : 0;
    return c;
}

// The [Dialing] section of the settings file as it stands, key by key in the file's order.
std::string DialingSection(const Workspace& ws) {
    const std::string file = FileText(ws.config() / "orvcards.ini");
    const std::size_t at = file.find("[Dialing]\n");
    if (at == std::string::npos) return "";
    const std::size_t end = file.find("\n[", at);
    return file.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

// Replaces the text of an edit of the dialog with what is typed.
std::string Retype(int id, const std::string& text) {
    std::string keys = "click \"Dial Settings\"/" + std::to_string(id) + "\nkey Home Shift+End Delete\n";
    return text.empty() ? keys : keys + "type \"" + text + "\"\n";
}

TEST(DialSettingsDialog, ShowsTheSettings) {
    struct Case {
        const char* dialing;
        Controls shown;
    };
    const Case cases[] = {
        {"", {"", "ATQ0V1E0X4S0=0", 0, 1, 0, 2, 1}},
        {"com=3\nprefix=9\nmodem_init=ATZ\nredial_if_busy=1\nsmart_dial=0\ndial_type=112\n",
         {"9", "ATZ", 1, 0, 1, 3, 0}},
        {"com=1\n", {"", "ATQ0V1E0X4S0=0", 0, 1, 0, 1, 1}},
        {"com=4\n", {"", "ATQ0V1E0X4S0=0", 0, 1, 0, 4, 1}},
    };
    for (const Case& c : cases) {
        Workspace ws;
        ws.WriteIni(std::string(kNotFirstRun) + "[Dialing]\n" + c.dialing);
        const RunResult run = RunOrvcards(ws, std::string(kOpen) + "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const json dump = run.Dumps().at(0);
        EXPECT_EQ(ControlsOf(dump), c.shown) << c.dialing;
        EXPECT_EQ(MessageBarText(dump), "Provide info about your modem and phone");
        EXPECT_EQ(dump.at("focus"), ChildById(SettingsDialog(dump), kPrefix).at("hwnd"));
        EXPECT_FALSE(MainWindow(dump).at("enabled"));
    }
}

// Every control changed, then OK: the six keys in their order, and the next dial uses them (the port
// COM3 is the modem now).
TEST(DialSettingsDialog, OkKeepsWhatTheControlsHold) {
    ModemSimulator modem;
    modem.Answer("ATD*", ModemReply::Silence());
    modem.Answer("AT*", ModemReply::Result("OK"));
    DialWorkspace dial(modem, "(555) 123-4567");
    std::ofstream(dial.ws.config() / "WIN.INI")
        << "[ports]\nCOM2=/dev/ttyNoSuchModem\nCOM3=" << modem.device() << "\n";
    const std::string shot = Shot("dial-settings.png");
    const RunResult run =
        dial.Run(std::string(kOpen) + "type \"98\"\n" + Retype(kInitString, "ATZ") +
                 "click \"Dial Settings\"/403\nclick \"Dial Settings\"/407\n"
                 "click \"Dial Settings\"/405\nclick \"Dial Settings\"/412\ndump\nscreenshot " +
                 shot + "\nclick \"Dial Settings\"/1\ndump\n" + kStartDial +
                 "wait \"Orvane Contalo\"/\"Dialing 9 (555) 123-4567...\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(ControlsOf(dumps[0]), (Controls{"9", "ATZ", 1, 0, 1, 3, 0}))
        << "the prefix takes one character";
    EXPECT_EQ(FindWindow(dumps[1].at("windows"), "text", "Dial Settings"), nullptr);
    EXPECT_EQ(DialingSection(dial.ws),
              "[Dialing]\ncom=3\nprefix=9\nmodem_init=ATZ\nredial_if_busy=1\nsmart_dial=0\ndial_type=112\n");
    EXPECT_TRUE(modem.WaitForReceived("atdp95551234567\r"));
    EXPECT_EQ(modem.Received(), "ATZ\ratdp95551234567\r");
}

struct TypedCase {
    std::string prefix, init; // typed in place of what the edits held
    const char* stored_prefix;
    const char* stored_init;
};

class DialSettingsTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(DialSettingsTyped, OkStoresTheTexts) {
    const TypedCase& c = GetParam();
    Workspace ws;
    ws.WriteIni(std::string(kNotFirstRun) + "[Dialing]\nprefix=9\n");
    const RunResult run = RunOrvcards(ws, std::string(kOpen) + Retype(kPrefix, c.prefix) +
                                              Retype(kInitString, c.init) + "key Enter\n" + kOpen + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The dialog opened again shows the record as OK left it.
    const Controls shown = ControlsOf(run.Dumps().at(0));
    EXPECT_EQ(shown.prefix, c.stored_prefix);
    EXPECT_EQ(shown.init, c.stored_init);
    EXPECT_EQ(ws.Ini("Dialing", "prefix"), c.stored_prefix);
    EXPECT_EQ(ws.Ini("Dialing", "modem_init"), c.stored_init);
}

INSTANTIATE_TEST_SUITE_P(DialSettings, DialSettingsTyped,
                         ::testing::Values(TypedCase{"", "", "", "AT"}, TypedCase{"1", "A", "1", "AT"},
                                           TypedCase{"", "AT", "", "AT"}, TypedCase{"", "ATZ", "", "ATZ"},
                                           // Typing stops at the edit's 34 characters.
                                           TypedCase{"", "AT&F1E0V1X4S7=60&D2L1M1S11=55S0=0S10=1", "",
                                                     "AT&F1E0V1X4S7=60&D2L1M1S11=55S0=0S"}));

// Every control changed, then Cancel (or Esc): the file and the record stay as they were.
TEST(DialSettingsDialog, CancelKeepsNothing) {
    for (const char* cancel : {"click \"Dial Settings\"/2\n", "key Esc\n"}) {
        Workspace ws;
        const std::string ini = std::string(kNotFirstRun) + "[Dialing]\ncom=1\nprefix=9\nmodem_init=ATZ\n";
        ws.WriteIni(ini);
        const RunResult run = RunOrvcards(
            ws, std::string(kOpen) + Retype(kPrefix, "1") + Retype(kInitString, "ATDT") +
                    "click \"Dial Settings\"/403\nclick \"Dial Settings\"/407\nclick \"Dial Settings\"/405\n"
                    "click \"Dial Settings\"/413\n" +
                    cancel + kOpen + "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ControlsOf(run.Dumps().at(0)), (Controls{"9", "ATZ", 0, 1, 0, 1, 1})) << cancel;
        EXPECT_EQ(FileText(ws.config() / "orvcards.ini"), ini) << cancel;
    }
}

} // namespace
} // namespace orvcards_test
