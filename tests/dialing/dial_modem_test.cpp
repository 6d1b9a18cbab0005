// The dial logic on a real port: the serial driver, a window that gets its notifications as the dial
// dialog will, and the scripted modem at the other end. What the modem got is checked byte for byte.
#include "dialing/dial_session.h"
#include "dialing/dial_texts.h"
#include "dialing/modem_port.h"
#include "kernel/windows_directory.h"
#include "message_pump.h"
#include "modem_simulator.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::test::ModemReply;
using orv::test::ModemSimulator;

// A dial dialog's link with the port for real and the window's part written down.
class PortLink : public DialLink {
public:
    PortLink(DialSession& session, const DialSettings& settings) : session_(session), settings_(settings) {}

    int port = -1;
    int result = -2; // the dialog's result once ended
    std::vector<std::string> told;
    std::string status;

    int ReadModem(char* buffer, int size) override { return ReadModemPort(port, buffer, size); }
    bool WriteModem(std::string_view command) override { return WriteModemPort(port, command); }
    void SetStatus(const char* text) override { status = text; }
    void SetButton(const char*) override {}
    void ShowPickUp() override {}
    bool StartPickUpTimer() override { return true; }
    void KillPickUpTimer() override {}
    void SendDialNow() override { OnDialNow(session_, settings_, *this); }
    void SendEndDial(WPARAM end) override { result = OnEndDial(session_, *this, end); }
    void Tell(const char* message) override { told.push_back(message); }
    void ClosePort() override { CloseModemPort(port); }

private:
    DialSession& session_;
    const DialSettings& settings_;
};

// The window the port notifies, standing in for the dial dialog.
PortLink* g_link;
DialSession* g_session;
const DialSettings* g_settings;

LRESULT DialStandInProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMNOTIFY && (LOWORD(lparam) & CN_RECEIVE)) {
        OnModemReceive(*g_session, *g_settings, *g_link);
        return 0;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

class DialOnAModem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(windows_.path().string()));
        WriteProfileString("ports", "COM2", modem_.device().c_str());
        WNDCLASS wc{};
        wc.lpfnWndProc = DialStandInProc;
        wc.lpszClassName = "DialStandIn";
        RegisterClass(&wc);
        window_ = CreateWindow("DialStandIn", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    }
    void TearDown() override { DestroyWindow(window_); }

    // The dial dialog's start: the port opened, the init command sent, notifications on. 1, or 0 when
    // the init command could not be written (the port closed again), or the open's negative result.
    int Start(DialSession& session, PortLink& link, const char* number) {
        g_link = &link;
        g_session = &session;
        g_settings = &settings_;
        BeginDial(session, number);
        link.port = OpenModemPort(settings_.com, ReadBaudRate());
        if (link.port < 0) return link.port;
        if (!SendInit(session, settings_, link)) {
            CloseModemPort(link.port);
            return 0;
        }
        EnableCommNotification(link.port, window_, 1, -1);
        return 1;
    }

    // One dial of the number, as the dial dialog runs it, until it ends (or the time is over).
    int Dial(const char* number, int timeout_ms = 3000) {
        DialSession session;
        PortLink link(session, settings_);
        if (const int r = Start(session, link, number); r <= 0) return r;
        orv::test::PumpUntil([&] { return session.ended; }, timeout_ms);
        if (!session.ended) OnEndDial(session, link, kEndDial);
        told_ = link.told;
        return link.result;
    }

    orv::test::TempDir windows_;
    ModemSimulator modem_;
    DialSettings settings_;
    HWND window_ = 0;
    std::vector<std::string> told_;
};

TEST_F(DialOnAModem, EchoingModemsAreDialed) {
    for (const auto echo : {ModemSimulator::Echo::Immediate, ModemSimulator::Echo::WithAnswer}) {
        ModemSimulator modem;
        WriteProfileString("ports", "COM2", modem.device().c_str());
        modem.SetEcho(echo);
        modem.Answer("AT*", ModemReply::Result("OK"), 1);
        modem.Answer("ATD*", ModemReply::Result("NO CARRIER"));
        EXPECT_EQ(Dial("(555) 123-4567"), 1);
        EXPECT_EQ(modem.Received(), "ATQ0V1E0X4S0=0\ratdt15551234567\r");
        EXPECT_EQ(told_, std::vector<std::string>{dial_text::kNoCarrier});
    }
}

TEST_F(DialOnAModem, BusySplitOverNotificationsIsRedialedUntilAnotherAnswer) {
    settings_.redial_if_busy = 1;
    modem_.Answer("ATQ*", ModemReply::Result("OK"));
    modem_.Answer("ATD*", ModemReply::Split({"\r\nBU", "SY", "\r\n"}), 2);
    modem_.Answer("ATD*", ModemReply::Result("NO DIALTONE"));
    int result = 3;
    int dials = 0;
    while (result == 3 && dials < 5) { // the main window's loop
        result = Dial("555-1234");
        ++dials;
    }
    EXPECT_EQ(dials, 3);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(told_, std::vector<std::string>{dial_text::kNoDialtone});
    const std::string once = "ATQ0V1E0X4S0=0\ratdt5551234\r";
    EXPECT_EQ(modem_.Received(), once + once + once);
}

TEST_F(DialOnAModem, ALongBurstDoesNotStopTheDial) {
    modem_.Answer("ATQ*", ModemReply::Burst(1000));
    // The burst overruns the port's queue; BUSY comes once it is read, or it could be lost with it.
    modem_.Answer("ATD*", ModemReply{{ModemReply::Piece{"\r\nBUSY\r\n", 200, true}}});
    EXPECT_EQ(Dial("555-1234"), 1);
    EXPECT_EQ(modem_.Received(), "ATQ0V1E0X4S0=0\ratdt5551234\r");
    EXPECT_EQ(told_, std::vector<std::string>{dial_text::kBusy});
}

TEST_F(DialOnAModem, ASilentModemIsStoppedThenKilled) {
    modem_.Answer("*", ModemReply::Silence());
    DialSession session;
    PortLink link(session, settings_);
    ASSERT_EQ(Start(session, link, "555-1234"), 1);
    ASSERT_TRUE(modem_.WaitForReceived("ATQ0V1E0X4S0=0\r"));
    orv::test::PumpFor(100);
    EXPECT_EQ(session.state, InitSent);
    OnDialButton(session, link); // Cancel: the stop command
    ASSERT_TRUE(modem_.WaitForReceived("ATQ0V1E0X4S0=0\r\r"));
    orv::test::PumpFor(100);
    EXPECT_FALSE(session.ended);
    OnDialButton(session, link); // Kill
    EXPECT_TRUE(session.ended);
    EXPECT_EQ(link.result, 1);
    EXPECT_EQ(OpenComm("COM2", 0, 0), IE_MEMORY) << "the port is closed";
    EXPECT_EQ(modem_.Received(), "ATQ0V1E0X4S0=0\r\r");
}

TEST_F(DialOnAModem, APortThatCannotBeOpened) {
    WriteProfileString("ports", "COM2", "/dev/ttyNoSuchModem");
    EXPECT_LT(Dial("555-1234"), 0);
    EXPECT_EQ(modem_.Received(), "");
}

} // namespace
