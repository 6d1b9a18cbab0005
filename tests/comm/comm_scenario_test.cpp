// The serial driver in a whole program under the automation driver, with the scripted modem as its
// peer in this process: notifications reach the program inside a modal loop; a missing device is
// refused; a fresh Windows directory gets the default port mapping.
#include "comm/port_map.h"
#include "modem_simulator.h"
#include "run_program.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using orv::test::ModemReply;
using orv::test::ModemSimulator;
using orv::test::TempDir;

void MapCom2(const std::filesystem::path& config, const std::string& device) {
    std::ofstream(config / "WIN.INI") << "[ports]\nCOM2=" << device << "\n";
}

const nlohmann::json* Child(const nlohmann::json& window, int id) {
    for (const auto& c : window["children"])
        if (c["id"] == id) return &c;
    return nullptr;
}

const nlohmann::json* TopLevel(const nlohmann::json& dump, const std::string& text) {
    for (const auto& w : dump["windows"])
        if (w["text"] == text) return &w;
    return nullptr;
}

TEST(CommScenario, AnswersArriveWhileAMessageBoxIsUp) {
    ModemSimulator modem;
    // The answer comes only once the message box is up: the script clicks first, then waits.
    ModemReply reply = ModemReply::Split({"\r\nTEST MODEM 1.0\r\n", "\r\nOK\r\n"}, 50);
    reply.pieces.front().pause_ms = 300;
    modem.Answer("ATI", reply);
    TempDir dir;
    MapCom2(dir.path(), modem.device());
    const auto run = orv::test::RunScriptIn(dir.path(), "commapp", R"(
click "Comm Test"/"&Ask"
wait "Comm Test"/"TEST MODEM 1.0 OK"
dump
key Enter
)");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(modem.Received(), "ATI\r");
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const nlohmann::json* box = TopLevel(dumps[0], "Waiting");
    ASSERT_NE(box, nullptr) << "the message box's loop is the one that served the port";
    EXPECT_EQ(dumps[0]["windows"][0]["text"], "Waiting");
    const nlohmann::json* main = TopLevel(dumps[0], "Comm Test");
    ASSERT_NE(main, nullptr);
    const nlohmann::json* status = Child(*main, 10);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ((*status)["text"], "TEST MODEM 1.0 OK");
}

TEST(CommScenario, AMissingDeviceIsRefused) {
    TempDir dir;
    MapCom2(dir.path(), "/dev/ttyNoSuchModem");
    const auto run = orv::test::RunScriptIn(dir.path(), "commapp", "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const nlohmann::json* main = TopLevel(dumps[0], "Comm Test");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ((*Child(*main, 10))["text"], "OpenComm " + std::to_string(IE_BADID));
}

TEST(CommScenario, AFreshWindowsDirectoryShowsThePortMapping) {
    TempDir dir;
    const auto run = orv::test::RunScriptIn(dir.path(), "commapp", "echo started\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string ini = (dir.path() / "WIN.INI").string();
    const auto expected = orv::comm::DefaultPortDevices("/dev");
    for (int n = 1; n <= 4; ++n) {
        char key[8], value[256];
        std::snprintf(key, sizeof key, "COM%d", n);
        GetPrivateProfileString("ports", key, "", value, sizeof value, ini.c_str());
        EXPECT_EQ(value, expected[static_cast<std::size_t>(n - 1)]) << key;
    }
}

} // namespace
