// BuildCommDCB reads the MODE command's text.
#include "windows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds BuildCommDCB a table of texts it has to accept, comparing the filled block field by field,
// and a list of texts it has to refuse, where it must answer -1 and leave the block alone. In both
// tests the block holds known contents before the call, so a field left unwritten, or written when
// it should not be, shows up.
struct Good {
    const char* text;
    BYTE id;
    UINT baud;
    BYTE parity;
    BYTE size;
    BYTE stop;
    bool xon;
    bool hardware;
};

// The id is the port's number less one, so COM9 gives 8. Fields left out or empty keep defaults:
// "COM2:1200,s,,2" still gets 7 data bits although its stop bits are given.
constexpr Good kGood[] = {
    {"COM2:9600,n,8,1", 1, 9600, NOPARITY, 8, ONESTOPBIT, false, false},
    {"com1:96", 0, 9600, EVENPARITY, 7, ONESTOPBIT, false, false}, // MODE's defaults and short speed
    {"COM3:110", 2, 110, EVENPARITY, 7, TWOSTOPBITS, false, false},
    {"COM4: 19200 , E , 7 , 2 , x", 3, 19200, EVENPARITY, 7, TWOSTOPBITS, true, false},
    {"COM1:2400,o,5,1.5,p", 0, 2400, ODDPARITY, 5, ONE5STOPBITS, false, true},
    {"COM9:57600,m,8", 8, 57600, MARKPARITY, 8, ONESTOPBIT, false, false},
    {"COM2:1200,s,,2", 1, 1200, SPACEPARITY, 7, TWOSTOPBITS, false, false},
};

TEST(BuildCommDCB, ReadsModeText) {
    for (const Good& g : kGood) {
        DCB dcb;
        std::memset(&dcb, 0xAB, sizeof dcb); // whatever the caller's block held before
        // A refused text ends the test here, since the checks below would only be reading the fill
        // pattern.
        ASSERT_EQ(BuildCommDCB(g.text, &dcb), 0) << g.text;
        EXPECT_EQ(dcb.Id, g.id) << g.text;
        EXPECT_EQ(dcb.BaudRate, g.baud) << g.text;
        EXPECT_EQ(dcb.Parity, g.parity) << g.text;
        EXPECT_EQ(dcb.ByteSize, g.size) << g.text;
        EXPECT_EQ(dcb.StopBits, g.stop) << g.text;
        EXPECT_EQ(dcb.fOutX && dcb.fInX, g.xon) << g.text;
        EXPECT_EQ(dcb.fOutxCtsFlow && dcb.fRtsflow, g.hardware) << g.text;
        EXPECT_EQ(dcb.fDtrDisable, 0) << g.text << ": DTR is raised unless asked otherwise";
        EXPECT_EQ(dcb.fRtsDisable, 0) << g.text;
        EXPECT_EQ(dcb.fBinary, 1) << g.text;
    }
}

TEST(BuildCommDCB, RefusesWhatItCannotRead) {
    for (const char* text : {"", "COM2", "COM2 9600", "COM0:9600", "LPT1:9600", "COM2:", "COM2:abc",
                             "COM2:70000", "COM2:0", "COM2:9600,q", "COM2:9600,n,9", "COM2:9600,n,4",
                             "COM2:9600,n,8,3", "COM2:9600,n,8,1,z", "COM2:9600,n,8,1,x,1"}) {
        DCB dcb{};
        // A rate that none of the texts contains, so that a partial write is noticed.
        dcb.BaudRate = 4321;
        EXPECT_EQ(BuildCommDCB(text, &dcb), -1) << text;
        EXPECT_EQ(dcb.BaudRate, 4321) << text << ": the block stays as it was";
    }
    EXPECT_EQ(BuildCommDCB(nullptr, nullptr), -1);
}

} // namespace
