// The dial settings record: what OK makes of the dialog's controls, and the keys in the settings file.
#include "dialing/dial_settings.h"
#include "kernel/windows_directory.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A fresh starting point, of which each test changes the fields it is about. The values go in by
// position and the flags are all plain bools, so reordering the fields of DialSetupChoice would
// still compile but change what they mean.
DialSetupChoice Choice() {
    return DialSetupChoice{"", "ATQ0V1E0X4S0=0", false, true, true, false, true, false};
}

TEST(DialSettings, OkTakesTheInitStringAsTypedUnlessTooShort) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Fewer than three characters end up as "AT". At the other end 34 characters are kept: the
    // last text has 37, "ATZ" and 34 digits, and loses its final three.
    const Case cases[] = {
        {"", "AT"},
        {"A", "AT"},
        {"AT", "AT"},
        {"ATZ", "ATZ"},
        {"AT&F1E0V1X4S7=60&D2L1M1S11=55", "AT&F1E0V1X4S7=60&D2L1M1S11=55"},
        {"ATZ0123456789012345678901234567890123", "ATZ0123456789012345678901234567890"}, // 34
    };
    for (const Case& c : cases) {
        DialSetupChoice choice = Choice();
        choice.modem_init = c.typed;
        EXPECT_STREQ(SettingsFromChoice(choice).modem_init, c.stored) << c.typed;
    }
}

TEST(DialSettings, OkTakesThePortFromTheButtonsIds) {
    struct Case {
        bool com1, com2, com3;
        BYTE com;
    };
    // (the dialog lists the buttons COM1, COM3, COM2, COM4: their order says nothing)
    const Case cases[] = {{true, false, false, 1},
                          {false, true, false, 2},
                          {false, false, true, 3},
                          {false, false, false, 4},
                          {false, true, true, 2}};
    // The choice is tested for three ports only: with none of them set the result is 4, and with
    // both 2 and 3 set the lower one wins.
    for (const Case& c : cases) {
        DialSetupChoice choice = Choice();
        choice.com1 = c.com1;
        choice.com2 = c.com2;
        choice.com3 = c.com3;
        EXPECT_EQ(SettingsFromChoice(choice).com, c.com);
    }
}

TEST(DialSettings, OkTakesTheOtherControls) {
    DialSetupChoice choice = Choice();
    choice.prefix = "9";
    choice.tone = false;
    choice.redial_if_busy = true;
    choice.smart_dial = false;
    const DialSettings s = SettingsFromChoice(choice);
    EXPECT_STREQ(s.prefix, "9");
    EXPECT_EQ(s.dial_type, 'p');
    EXPECT_EQ(s.redial_if_busy, 1);
    EXPECT_EQ(s.smart_dial, 0);
    choice.prefix = "";
    choice.tone = true;
    EXPECT_STREQ(SettingsFromChoice(choice).prefix, "");
    EXPECT_EQ(SettingsFromChoice(choice).dial_type, 't');
}

// Makes a temporary directory the Windows directory, where the settings file is then read and
// written. Each test gets a new fixture object and so starts with no file, which the test of the
// defaults relies on.
class DialSettingsFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(orv::kernel::SetWindowsDirectory(dir_.path().string())); }
    // Gives an empty string when there is no file.
    std::string File() const {
        std::ifstream in(dir_.path() / kSettingsFile);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file. The unnamed stream closes at the end of the statement, so the text
    // is in the file before the next read.
    void Write(const std::string& text) const { std::ofstream(dir_.path() / kSettingsFile) << text; }
    orv::test::TempDir dir_;
};

TEST_F(DialSettingsFile, WritesTheSixKeysInOrder) {
    DialSettings s;
    s.com = 3;
    std::snprintf(s.prefix, sizeof s.prefix, "9");
    std::snprintf(s.modem_init, sizeof s.modem_init, "ATZ");
    s.redial_if_busy = 1;
    s.smart_dial = 0;
    s.dial_type = 'p';
    WriteDialSettings(s);
    // The dial type is stored as the character's number: 'p' is 112 and 't' is 116.
    EXPECT_EQ(File(),
              "[Dialing]\ncom=3\nprefix=9\nmodem_init=ATZ\nredial_if_busy=1\nsmart_dial=0\ndial_type=112\n");

    const DialSettings back = ReadDialSettings();
    EXPECT_EQ(back.com, 3);
    EXPECT_STREQ(back.prefix, "9");
    EXPECT_STREQ(back.modem_init, "ATZ");
    EXPECT_EQ(back.redial_if_busy, 1);
    EXPECT_EQ(back.smart_dial, 0);
    EXPECT_EQ(back.dial_type, 'p');

    // An empty prefix keeps its key with nothing after the sign, and the second write replaces the
    // values without repeating keys.
    s.prefix[0] = '\0';
    s.dial_type = 't';
    WriteDialSettings(s);
    EXPECT_EQ(File(),
              "[Dialing]\ncom=3\nprefix=\nmodem_init=ATZ\nredial_if_busy=1\nsmart_dial=0\ndial_type=116\n");
    EXPECT_STREQ(ReadDialSettings().prefix, "");
}

TEST_F(DialSettingsFile, ReadsDefaultsAndClampsWhatItCannotUse) {
    DialSettings s = ReadDialSettings(); // no file
    EXPECT_EQ(s.com, 2);
    EXPECT_STREQ(s.prefix, "");
    EXPECT_STREQ(s.modem_init, "ATQ0V1E0X4S0=0");
    EXPECT_EQ(s.redial_if_busy, 0);
    EXPECT_EQ(s.smart_dial, 1);
    EXPECT_EQ(s.dial_type, 't');
    EXPECT_EQ(ReadBaudRate(), 9600);

    // Unusable values fall back to the default, not to the nearest limit: com=7 gives 2 and not 4,
    // and type 65 gives 't'. The prefix is cut to its first character instead.
    Write("[Dialing]\ncom=7\ndial_type=65\nprefix=987\nbaud_rate=2400\n");
    s = ReadDialSettings();
    EXPECT_EQ(s.com, 2);
    EXPECT_EQ(s.dial_type, 't');
    EXPECT_STREQ(s.prefix, "9");
    EXPECT_EQ(ReadBaudRate(), 2400);
    Write("[Dialing]\ncom=4\ndial_type=112\n");
    s = ReadDialSettings();
    EXPECT_EQ(s.com, 4);
    EXPECT_EQ(s.dial_type, 'p');
}

} // namespace
