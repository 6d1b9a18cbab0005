// The serial driver on a pseudo-terminal: opening, the exclusive use, writing and reading, the input
// queue's limit, the notifications and the device's settings.
#include "comm_fixture.h"

#include "comm/write_faults.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <string>

using namespace comm_test;
using orv::test::ModemReply;

namespace {

// Drains the input queue by reading until ReadComm gives 0. ReadComm returns a negated count while
// an error is pending, so -128 still means 128 bytes in the buffer, and the sign is dropped here.
// The error itself stays for GetCommError. An empty queue ends the loop at once, so a test has to
// wait for the modem's bytes before it calls this.
std::string ReadAll(int id) {
    std::string got;
    char buffer[256];
    for (;;) {
        const int n = ReadComm(id, buffer, sizeof buffer);
        const int count = n < 0 ? -n : n;
        if (count == 0) return got;
        got.append(buffer, static_cast<std::size_t>(count));
    }
}

TEST_F(CommTest, TalksToTheDeviceThatPortsNames) {
    modem_.Answer("ATZ", ModemReply::Result("OK"));
    const int id = OpenComm("COM2", 128, 128);
    ASSERT_EQ(id, 1); // COM1 is 0
    EXPECT_EQ(WriteComm(id, "ATZ\r", 4), 4);
    ASSERT_TRUE(modem_.WaitForReceived("ATZ\r"));

    const HWND sink = MakeNoticeSink();
    ASSERT_TRUE(EnableCommNotification(id, sink, 1, -1));
    // The sink's window procedure does the recording, so the messages have to be pumped before
    // Notices() can fill.
    ASSERT_TRUE(PumpUntil([] { return !Notices().empty(); }));
    EXPECT_EQ(Notices()[0].id, 1);
    EXPECT_EQ(Notices()[0].events, CN_RECEIVE);
    // A count of 1 can be met by the first byte of the answer. Without this wait ReadAll could
    // find the queue empty halfway and return only a part.
    ASSERT_TRUE(modem_.WaitUntilSent());
    EXPECT_EQ(ReadAll(id), "\r\nOK\r\n");
    COMSTAT stat{};
    EXPECT_EQ(GetCommError(id, &stat), 0);
    EXPECT_EQ(stat.cbInQue, 0);
    EXPECT_EQ(CloseComm(id), 0);
    // Closing twice is an error code and no more, which TearDown relies on when it closes ids 0 to
    // 8 whatever the test left open.
    EXPECT_EQ(CloseComm(id), IE_NOPEN);
    DestroyWindow(sink);
}

TEST_F(CommTest, AnOpenPortIsOpenOnce) {
    EXPECT_EQ(OpenComm("COM2", 0, 0), IE_MEMORY); // the query: not open
    // The port name is taken in lower case and with a trailing colon.
    const int id = OpenComm("com2:", 128, 128);
    ASSERT_EQ(id, 1);
    EXPECT_EQ(OpenComm("COM2", 128, 128), IE_OPEN);
    EXPECT_EQ(OpenComm("COM2", 0, 0), IE_OPEN);
    EXPECT_EQ(CloseComm(id), 0);
    EXPECT_EQ(OpenComm("COM2", 128, 128), 1);
}

TEST_F(CommTest, RefusesWhatIsNoSerialDevice) {
    const std::string file = (windows_.path() / "plain.txt").string();
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before OpenComm sees it.
    std::ofstream(file) << "not a device";
    mkfifo((windows_.path() / "fifo").c_str(), 0600);
    struct Case {
        const char* name;
        std::string device; // for COM3; empty: no key
        int result;
    };
    const Case cases[] = {
        {"a missing device", "/dev/ttyNoSuchDevice7", IE_BADID},
        {"a relative path", "ttyS0", IE_BADID},
        {"a plain file", file, IE_BADID},
        {"a pipe", (windows_.path() / "fifo").string(), IE_BADID},
        {"a device of another kind", "/dev/null", IE_BADID},
        {"a port [ports] does not name", "", IE_BADID},
    };
    for (const Case& c : cases) {
        // A null value deletes the key. The last case needs that, because the cases before it left
        // a COM3 entry behind.
        WriteProfileString("ports", "COM3", c.device.empty() ? nullptr : c.device.c_str());
        EXPECT_EQ(OpenComm("COM3", 128, 128), c.result) << c.name;
    }
    // One digit from 1 to 9 is the limit, so COM10 is refused just as COM0 is, and so is anything
    // after the digit other than the colon.
    for (const char* name : {"LPT1", "COM", "COM0", "COM10", "COM2x", "AUX", ""})
        EXPECT_EQ(OpenComm(name, 128, 128), IE_BADID) << name;
    EXPECT_EQ(OpenComm(nullptr, 128, 128), IE_BADID);
    // Only two zero sizes make the query; here a zero input queue alone is enough for the refusal.
    EXPECT_EQ(OpenComm("COM2", 0, 128), IE_MEMORY);
}

TEST_F(CommTest, ADeviceHeldByAnotherProgramIsRefused) {
    // Another program that took the device as we do: its own open and its advisory lock.
    const int other = open(modem_.device().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    // An flock lock belongs to the open file description, not to the process. A second open() in
    // this same process therefore conflicts with the driver's lock, and the test can play both
    // programs.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(OpenComm("COM2", 128, 128), IE_HARDWARE);
    // This was the only descriptor of that open, so closing it also gives up the lock.
    close(other);
    const int id = OpenComm("COM2", 128, 128);
    EXPECT_EQ(id, 1);

    // And while we hold it, the other program cannot take it.
    const int again = open(modem_.device().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(again, 0); // root passes the exclusive open; the lock still stops a program that asks
    EXPECT_NE(flock(again, LOCK_EX | LOCK_NB), 0);
    close(again);
}

// 200 bytes meet a queue of 128: the first 128 places are filled and 72 bytes are lost. ReadComm
// hands over the 128 as a negative count until GetCommError has fetched, and so cleared,
// CE_RXOVER. After that a read of two bytes gives a plain 2.
TEST_F(CommTest, BytesBeyondTheInputQueueAreLostAndReported) {
    const int id = OpenComm("COM2", 128, 128);
    ASSERT_EQ(id, 1);
    modem_.Send(std::string(200, 'x'));
    ASSERT_TRUE(modem_.WaitUntilSent());

    char buffer[256];
    EXPECT_EQ(ReadComm(id, buffer, sizeof buffer), -128); // the error is pending
    COMSTAT stat{};
    EXPECT_EQ(GetCommError(id, &stat), CE_RXOVER);
    EXPECT_EQ(stat.cbInQue, 0);
    EXPECT_EQ(GetCommError(id, nullptr), 0); // reported once

    modem_.Send("ok");
    ASSERT_TRUE(modem_.WaitUntilSent());
    EXPECT_EQ(ReadComm(id, buffer, sizeof buffer), 2);
}

// Follows one count of 5 through the queue: 3 bytes give no notice, 5 give the first, 8 give no
// second. Reading 2 leaves 6, still at the count, so a second notice comes; reading 4 more leaves
// 2 and nothing follows.
TEST_F(CommTest, NotifiesWhenTheQueueHoldsTheCount) {
    const int id = OpenComm("COM2", 128, 128);
    ASSERT_EQ(id, 1);
    const HWND sink = MakeNoticeSink();
    ASSERT_TRUE(EnableCommNotification(id, sink, 5, -1));

    modem_.Send("abc");
    ASSERT_TRUE(modem_.WaitUntilSent());
    // That no notice comes can only be shown by pumping for a while, so that a wrong one would
    // have time to arrive.
    PumpFor(100);
    EXPECT_TRUE(Notices().empty()) << "3 of 5 bytes";
    COMSTAT stat{};
    GetCommError(id, &stat);
    EXPECT_EQ(stat.cbInQue, 3);

    modem_.Send("de");
    ASSERT_TRUE(PumpUntil([] { return !Notices().empty(); }));
    modem_.Send("fgh");
    ASSERT_TRUE(modem_.WaitUntilSent());
    PumpFor(100);
    EXPECT_EQ(Notices().size(), 1u) << "one notification until the program reads";

    char buffer[4];
    EXPECT_EQ(ReadComm(id, buffer, 2), 2); // 6 bytes stay: the count is still there
    ASSERT_TRUE(PumpUntil([] { return Notices().size() == 2; }));
    EXPECT_EQ(ReadComm(id, buffer, 4), 4); // 2 stay: fewer than the count
    PumpFor(100);
    EXPECT_EQ(Notices().size(), 2u);

    ASSERT_TRUE(EnableCommNotification(id, 0, 5, -1)); // no window: no more notifications
    // With the 2 bytes left over this makes 10, well past the count, so only the missing window
    // keeps the notice away.
    modem_.Send("12345678");
    ASSERT_TRUE(modem_.WaitUntilSent());
    PumpFor(100);
    EXPECT_EQ(Notices().size(), 2u);
    EXPECT_FALSE(EnableCommNotification(3, sink, 1, -1)); // COM4 is not open
    DestroyWindow(sink);
}

TEST_F(CommTest, FlushingEmptiesTheInputQueue) {
    const int id = OpenComm("COM2", 128, 128);
    ASSERT_EQ(id, 1);
    modem_.Send("stale");
    ASSERT_TRUE(modem_.WaitUntilSent());
    COMSTAT stat{};
    GetCommError(id, &stat);
    EXPECT_EQ(stat.cbInQue, 5);
    EXPECT_EQ(FlushComm(id, 1), 0);
    GetCommError(id, &stat);
    EXPECT_EQ(stat.cbInQue, 0);
    // Queue 0 is output and 1 is input; there is no queue 2. The next line fails for its id
    // instead, as no port 5 is open.
    EXPECT_LT(FlushComm(id, 2), 0);
    EXPECT_LT(FlushComm(5, 1), 0);
}

TEST_F(CommTest, AnIdThatIsNoOpenPort) {
    char buffer[4];
    // Starts with nonzero fields, so that a 0 afterwards shows that GetCommError filled the
    // structure even for a bad id.
    COMSTAT stat{1, 2, 3};
    EXPECT_EQ(GetCommError(4, &stat), CE_MODE);
    EXPECT_EQ(stat.cbInQue, 0);
    EXPECT_EQ(ReadComm(4, buffer, 4), 0);
    EXPECT_EQ(WriteComm(4, "x", 1), 0);
    EXPECT_EQ(CloseComm(-1), IE_NOPEN);
    DCB dcb{};
    dcb.Id = 4;
    EXPECT_EQ(SetCommState(&dcb), IE_NOPEN);
    EXPECT_EQ(GetCommState(4, &dcb), IE_NOPEN);
}

TEST_F(CommTest, SetCommStateSetsTheLineUp) {
    const int id = OpenComm("COM2", 128, 128);
    ASSERT_EQ(id, 1);
    // Line settings belong to the terminal and not to a descriptor, so this second open sees what
    // the driver has set through its own.
    const int probe = open(modem_.device().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(probe, 0);
    termios t{};
    ASSERT_EQ(tcgetattr(probe, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), B9600) << "the state OpenComm gives";
    EXPECT_EQ(t.c_cflag & CSIZE, CS8);
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));

    DCB dcb{};
    // SetCommState finds its port by the DCB's Id, so the name in this string has to be that of
    // the port opened above.
    ASSERT_EQ(BuildCommDCB("COM2:2400,o,7,2", &dcb), 0);
    ASSERT_EQ(SetCommState(&dcb), 0);
    ASSERT_EQ(tcgetattr(probe, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), B2400);
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
    // (A pseudo-terminal always carries 8 bits without parity, so size and parity show only here.)
    DCB got{};
    ASSERT_EQ(GetCommState(id, &got), 0);
    EXPECT_EQ(got.BaudRate, 2400);
    EXPECT_EQ(got.ByteSize, 7);

    DCB bad = dcb;
    bad.BaudRate = 12345;
    EXPECT_EQ(SetCommState(&bad), IE_BAUDRATE);
    // Starts again from the good state, so that the byte size is the only thing wrong.
    bad = dcb;
    bad.ByteSize = 9;
    EXPECT_EQ(SetCommState(&bad), IE_BYTESIZE);
    ASSERT_EQ(tcgetattr(probe, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), B2400) << "a refused state changes nothing";
    dcb.BaudRate = CBR_19200;
    EXPECT_EQ(SetCommState(&dcb), 0);
    ASSERT_EQ(tcgetattr(probe, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), B19200);
    close(probe);
}

// A peer that never reads, on a pseudo-terminal of the test's own.
struct DeafPeer {
    int master = -1;
    int slave = -1;
    // Stays empty when openpty fails; the tests check it before they use the peer.
    std::string device;
    DeafPeer() {
        termios raw{};
        cfmakeraw(&raw);
        char name[256];
        if (openpty(&master, &slave, name, &raw, nullptr) == 0) device = name;
    }
    // Closing the master hangs up the line for whoever has the device open, which is how a test
    // makes the device go away.
    ~DeafPeer() {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
};

TEST_F(CommTest, WritesBeyondTheOutputQueueAreRefused) {
    DeafPeer peer;
    ASSERT_FALSE(peer.device.empty());
    WriteProfileString("ports", "COM3", peer.device.c_str());
    const int id = OpenComm("COM3", 128, 128);
    ASSERT_EQ(id, 2);
    const std::string block(1024, 'w');
    int result = 0;
    // Stops at the first refusal. The limit of 1024 blocks, 1 MiB in all, keeps the test finite
    // should the device go on taking bytes.
    for (int i = 0; i < 1024 && result >= 0; ++i)
        result = WriteComm(id, block.data(), static_cast<int>(block.size()));
    ASSERT_LT(result, 0) << "the device's buffer never filled";
    COMSTAT stat{};
    EXPECT_EQ(GetCommError(id, &stat), CE_TXFULL);
    // Full at the refused write; by now the device may have taken some of it (a pseudo-terminal
    // frees room in its own time), never more queued than the port was opened with.
    EXPECT_LE(stat.cbOutQue, 128u);
    EXPECT_EQ(FlushComm(id, 0), 0);
    GetCommError(id, &stat);
    EXPECT_EQ(stat.cbOutQue, 0);
}

TEST_F(CommTest, ADeviceThatGoesAwayIsAnError) {
    auto peer = std::make_unique<DeafPeer>();
    ASSERT_FALSE(peer->device.empty());
    WriteProfileString("ports", "COM3", peer->device.c_str());
    const int id = OpenComm("COM3", 128, 128);
    ASSERT_EQ(id, 2);
    const HWND sink = MakeNoticeSink();
    ASSERT_TRUE(EnableCommNotification(id, sink, 1, -1));
    // Destroys the peer while the port is open; the pump after it lets the driver notice the
    // hangup and the notice reach the sink.
    peer.reset(); // the other end hangs up
    PumpFor(50);
    // A write to a lost device gives 0 and not a negative count; the reason is in GetCommError.
    EXPECT_EQ(WriteComm(id, "AT\r", 3), 0);
    EXPECT_EQ(GetCommError(id, nullptr) & CE_IOE, CE_IOE);
    // The window that waits for the port hears of it once, and of nothing after.
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0].id, static_cast<WPARAM>(id));
    EXPECT_EQ(Notices()[0].events, CN_EVENT);
    PumpFor(50);
    EXPECT_EQ(Notices().size(), 1u);
    EXPECT_EQ(CloseComm(id), 0);
    DestroyWindow(sink);
}

TEST_F(CommTest, AFailedWriteIsTheDeviceGoingAway) {
    modem_.Answer("AT", ModemReply::Result("OK"));
    const int id = OpenComm("COM2", 128, 128);
    ASSERT_EQ(id, 1);
    // Lets one write through and fails the one after it: "AT\r" gives 3, "ATD\r" gives 0.
    orv::comm::FailWriteAfter(1);
    EXPECT_EQ(WriteComm(id, "AT\r", 3), 3);
    ASSERT_TRUE(modem_.WaitForReceived("AT\r"));
    ASSERT_TRUE(modem_.WaitUntilSent());
    // The answer has to be in before the failing write, since the test goes on to read it after
    // the failure.
    PumpFor(20);
    EXPECT_EQ(WriteComm(id, "ATD\r", 4), 0);
    COMSTAT stat{};
    EXPECT_EQ(GetCommError(id, &stat) & CE_IOE, CE_IOE);
    EXPECT_EQ(ReadAll(id), "\r\nOK\r\n") << "what came before the failure is still read";
    EXPECT_EQ(WriteComm(id, "AT\r", 3), 0) << "the device stays gone";
    // Neither the failed write nor the one after it reached the modem.
    EXPECT_EQ(modem_.Received(), "AT\r");
    EXPECT_EQ(CloseComm(id), 0);

    // One failure per call: the next port writes again.
    ASSERT_EQ(OpenComm("COM2", 128, 128), 1);
    EXPECT_EQ(WriteComm(1, "AT\r", 3), 3);
    orv::comm::FailWriteAfter(0);
    // Takes back the failure set just above before a write meets it, so the next one gives its
    // full 3.
    orv::comm::ClearWriteFailures();
    EXPECT_EQ(WriteComm(1, "AT\r", 3), 3);
}

} // namespace
