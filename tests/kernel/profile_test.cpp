/*
 * Drives the profile calls against real files in a temporary folder that stands in for the Windows
 * directory, so a bare name such as test.ini lands there. Reading tests write a file first and
 * compare what the calls return; writing tests call first and compare the file byte for byte. The
 * last tests cover where that directory is by default, and the system figures. The directory must
 * be set before a profile call is made.
 */
#include "file_bytes.h"
#include "kernel/windows_directory.h"
#include "winkernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using orv::test::ReadFileBytes;
using orv::test::WriteFileBytes;

class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // path is valid only after the call.
        std::string pattern = (fs::temp_directory_path() / "orv-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(dir_.string()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Get(LPCSTR section, LPCSTR key, LPCSTR fallback = "", int size = 250) {
        // The filler is not zero, so a missing terminator cannot pass for one. The result is cut
        // by the returned count rather than at the first zero, which keeps key lists whole.
        std::string buffer(static_cast<std::size_t>(size), '\x7f');
        const int n = GetPrivateProfileString(section, key, fallback, buffer.data(), size, "test.ini");
        return buffer.substr(0, static_cast<std::size_t>(n));
    }

    fs::path dir_;
};

constexpr const char* kSample = "; settings\r\n"
                                "[Location]\r\n"
                                "X=-40\r\n"
                                "width = 360 \r\n"
                                "junk=12abc\r\n"
                                "empty=\r\n"
                                "quoted=\"  spaced  \"\r\n"
                                "\r\n"
                                "[Font]\r\n"
                                "face=Arial\r\n";

TEST_F(Profile, ReadsKeysWithWindowsRules) {
    WriteFileBytes(dir_ / "test.ini", kSample);
    struct Case {
        LPCSTR section, key, fallback, expected;
    } strings[] = {
        {"location", "x", "", "-40"},             // names match in any letter case
        {"LOCATION", "WIDTH", "", "360"},         // blanks around the value go
        {"Location", "quoted", "", "  spaced  "}, // enclosing quotes go, the blanks inside stay
        {"Location", "missing", "dflt", "dflt"},
        {"Nowhere", "x", "dflt", "dflt"},
        {"Location", "empty", "dflt", ""}, // present but empty is not missing
        {"Font", "face", nullptr, "Arial"},
        {"Font", "none", nullptr, ""}, // a null default reads as empty
    };
    for (const auto& c : strings)
        EXPECT_EQ(Get(c.section, c.key, c.fallback), c.expected) << c.key;

    // Numbers follow other rules than strings: an empty value gives the fallback, while text
    // without leading digits gives 0, so face answers 0 and not 7. Digits before other text count,
    // as in 12abc.
    struct IntCase {
        LPCSTR section, key;
        int fallback, expected;
    } ints[] = {
        {"Location", "x", 0, -40},
        {"Location", "width", 0, 360},
        {"Location", "junk", 5, 12},
        {"Location", "empty", -32768, -32768},
        {"Location", "missing", -32768, -32768},
        {"Font", "face", 7, 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.fallback, "test.ini"), c.expected) << c.key;
}

TEST_F(Profile, ValuesAreCutToTheBuffer) {
    WriteFileBytes(dir_ / "test.ini", kSample);
    // A buffer of 4 holds three characters and the terminator; a buffer of 1 has room for the
    // terminator alone.
    EXPECT_EQ(Get("Font", "face", "", 4), "Ari");
    EXPECT_EQ(Get("Font", "face", "", 1), "");
}

// The caller gets C strings: a zero byte in the file ends a value or a name, and the count says so.
TEST_F(Profile, AZeroByteEndsAValueOrAName) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the first zero, which a plain C string would lose.
    WriteFileBytes(dir_ / "test.ini", "[Font]\nface=Ari\0al\nsi\0ze=12\n"s);
    EXPECT_EQ(Get("Font", "face"), "Ari");
    EXPECT_EQ(Get("Font", nullptr), "face\0si\0"s);
}

TEST_F(Profile, ANullKeyListsTheSectionsKeys) {
    WriteFileBytes(dir_ / "test.ini", kSample);
    using namespace std::string_literals;
    // The count takes in the zero after each name, but not the extra one that closes the list.
    EXPECT_EQ(Get("location", nullptr), "X\0width\0junk\0empty\0quoted\0"s);
    // Cut lists end with two zeros within the buffer, and report size - 2.
    char buffer[8];
    // Eight bytes hold the six of "X\0widt" and the two closing zeros, so the second name is cut
    // short.
    EXPECT_EQ(GetPrivateProfileString("Location", nullptr, "", buffer, 8, "test.ini"), 6);
    EXPECT_EQ(std::string(buffer, 8), "X\0widt\0\0"s);
    // When listing keys, a missing section gives an empty list and the default is not used.
    EXPECT_EQ(GetPrivateProfileString("Nowhere", nullptr, "dflt", buffer, 8, "test.ini"), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(Get(nullptr, nullptr), "Location\0Font\0"s);
}

TEST_F(Profile, WritesCreateReplaceAndDelete) {
    // The first write makes the file and the section.
    EXPECT_TRUE(WritePrivateProfileString("Dialing", "com", "2", "test.ini"));
    // A new file gets plain newlines. Later writes add a key at the end of its section, and a new
    // section after a blank line.
    EXPECT_EQ(ReadFileBytes(dir_ / "test.ini"), "[Dialing]\ncom=2\n");
    EXPECT_TRUE(WritePrivateProfileString("dialing", "PREFIX", "9", "test.ini"));
    EXPECT_TRUE(WritePrivateProfileString("Font", "size", "-13", "test.ini"));
    EXPECT_TRUE(WritePrivateProfileString("DIALING", "Com", "3", "test.ini")); // keeps the key's spelling
    EXPECT_EQ(ReadFileBytes(dir_ / "test.ini"), "[Dialing]\ncom=3\nPREFIX=9\n\n[Font]\nsize=-13\n");
    // A null value deletes the key, and a null key further down deletes the whole section together
    // with the blank line after it.
    EXPECT_TRUE(WritePrivateProfileString("Dialing", "com", nullptr, "test.ini"));
    EXPECT_EQ(ReadFileBytes(dir_ / "test.ini"), "[Dialing]\nPREFIX=9\n\n[Font]\nsize=-13\n");
    EXPECT_TRUE(WritePrivateProfileString("dialing", nullptr, nullptr, "test.ini"));
    EXPECT_EQ(ReadFileBytes(dir_ / "test.ini"), "[Font]\nsize=-13\n");
    EXPECT_EQ(GetPrivateProfileInt("Font", "size", 0, "test.ini"), -13);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(Profile, RewritesKeepCommentsAndTheFilesLineEnds) {
    WriteFileBytes(dir_ / "test.ini", kSample);
    EXPECT_TRUE(WritePrivateProfileString("Location", "height", "200", "test.ini"));
    const std::string text = ReadFileBytes(dir_ / "test.ini");
    EXPECT_EQ(text.substr(0, 12), "; settings\r\n");
    // The new key follows the section's last key, before the blank line, and takes the CRLF ends
    // of the file.
    EXPECT_NE(text.find("quoted=\"  spaced  \"\r\nheight=200\r\n\r\n[Font]"), std::string::npos) << text;
}

TEST_F(Profile, ANameWithAFolderIsUsedAsGiven) {
    const fs::path elsewhere = dir_ / "sub";
    fs::create_directory(elsewhere);
    const std::string file = (elsewhere / "own.ini").string();
    EXPECT_TRUE(WritePrivateProfileString("A", "b", "c", file.c_str()));
    EXPECT_TRUE(fs::exists(elsewhere / "own.ini"));
    EXPECT_FALSE(fs::exists(dir_ / "own.ini"));
}

TEST_F(Profile, TheWindowsProfileIsWinIniInTheWindowsDirectory) {
    EXPECT_TRUE(WriteProfileString("windows", "device", "PDF,PDF,PDF:"));
    EXPECT_TRUE(fs::exists(dir_ / "WIN.INI"));
    char buffer[250];
    EXPECT_EQ(GetProfileString("Windows", "Device", ",,,", buffer, sizeof buffer), 12);
    EXPECT_STREQ(buffer, "PDF,PDF,PDF:");
    EXPECT_EQ(GetProfileInt("windows", "nothing", -3), -3);
    // Entries are separated by zeros and the list ends with two; the literal's own terminator is
    // the second. Reading the keys back gives 4 + 7 = 11 bytes.
    EXPECT_TRUE(WriteProfileSection("devices", "PDF=PDF,PDF:\0Office=CUPS,Office\0"));
    EXPECT_EQ(GetProfileString("devices", nullptr, "", buffer, sizeof buffer), 11);
    EXPECT_EQ(std::string(buffer, 12), std::string("PDF\0Office\0", 12));

    char folder[300];
    // A folder that fits is answered by its length without the terminator. One that does not is
    // answered by the size needed, terminator included.
    EXPECT_EQ(GetWindowsDirectory(folder, sizeof folder), dir_.string().size());
    EXPECT_EQ(folder, dir_.string());
    EXPECT_EQ(GetWindowsDirectory(folder, 3), dir_.string().size() + 1);
}

TEST(WindowsDirectory, DefaultFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards saved only tells
    // whether the variable existed.
    const std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/some/where", 1);
    EXPECT_EQ(orv::kernel::DefaultWindowsDirectory(), "/some/where/orvcards");
    // An empty variable counts as unset, so the path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(orv::kernel::DefaultWindowsDirectory(), std::string(std::getenv("HOME")) + "/.config/orvcards");
    if (saved)
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SystemFigures, ReportThisMachine) {
    EXPECT_GT(GetFreeSpace(0), 0u);
    EXPECT_EQ(GetWinFlags() & (WF_PMODE | WF_ENHANCED), WF_PMODE | WF_ENHANCED);
}

} // namespace
