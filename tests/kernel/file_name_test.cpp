// File names between the program's code page and the file system: the conversion with its escape,
// and the kernel's file functions that take a program's name.
#include "kernel/windows_directory.h"
#include "winkernel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// (file system bytes, the program's name)
const std::pair<std::string_view, std::string_view> kNames[] = {
    {"/home/ann/book.ocf", "/home/ann/book.ocf"},
    {"caf\xC3\xA9.ocf", "caf\xE9.ocf"},             // é is in the code page
    {"\xE2\x82\xAC and \xC5\x93", "\x80 and \x9C"}, // so are € and œ, high in it
    {"\xE2\x86\x92.ocf", "{U+2192}.ocf"},           // → is not
    {"\xF0\x9F\x98\x80", "{U+1F600}"},              // nor anything beyond the first plane
    {"caf\xE9.ocf", "caf{U+DCE9}.ocf"},             // a Latin-1 name: a byte that is not UTF-8
    {"\xC0\xAF", "{U+DCC0}{U+DCAF}"},               // an overlong "/" stays two stray bytes
    {"{U+2192}", "{U+007B}U+2192}"},                // a name that looks like an escape
    {"{U+2192", "{U+2192"},                         // an unfinished one is plain text
    {"{U+0041}", "{U+0041}"},                       // "A" needs no escape, so this is text
    {"\xEF\xBF\xBD", "{U+FFFD}"},                   // a real replacement character
};

TEST(FileNames, ConvertBothWaysWithTheEscape) {
    for (const auto& [host, program] : kNames) {
        EXPECT_EQ(orv::ProgramFileName(host), program) << host;
        EXPECT_EQ(orv::HostFileName(program), host) << program;
    }
}

TEST(FileNames, UnderstandTypedEscapes) {
    EXPECT_EQ(orv::HostFileName("{u+2192}"), "{u+2192}"); // the U is upper case
    EXPECT_EQ(orv::HostFileName("{U+21a2}"), "\xE2\x86\xA2");
    EXPECT_EQ(orv::HostFileName("{U+00E9}"), "{U+00E9}");     // é is typed as itself
    EXPECT_EQ(orv::HostFileName("{U+002F}"), "{U+002F}");     // never a hidden "/"
    EXPECT_EQ(orv::HostFileName("{U+110000}"), "{U+110000}"); // beyond Unicode
    EXPECT_EQ(orv::HostFileName("{U+D800}"), "{U+D800}");     // a surrogate half that is no byte
}

// What the program does with a name, which the escape must survive: upper-casing it for the caption,
// the ".ocf" rule (a name with no "." anywhere gets the extension) and its name part after the "/".
TEST(FileNames, EscapeSurvivesTheProgramsRules) {
    const std::string name = orv::ProgramFileName("/home/ann/\xE2\x86\x92notes");
    EXPECT_EQ(name.find('.'), std::string::npos);
    EXPECT_EQ(name.substr(name.rfind('/') + 1), "{U+2192}notes");
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(upper.find("{U+2192}NOTES"), std::string::npos);
    EXPECT_EQ(orv::HostFileName(name + ".ocf"), "/home/ann/\xE2\x86\x92notes.ocf");
}

class FileFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orv-names-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory((dir_ / "win").string()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Program(const std::string& host_leaf) const {
        return orv::ProgramFileName((dir_ / host_leaf).string());
    }

    fs::path dir_;
};

TEST_F(FileFunctions, OpenAndReplaceTheFileTheProgramNames) {
    for (const char* leaf : {"caf\xC3\xA9.ocf", "\xE2\x86\x92.ocf", "plain.ocf"}) {
        const std::string name = Program(leaf);
        ASSERT_EQ(
            orv::WriteFileAtomically(name.c_str(), [](std::FILE* out) { return std::fputs("x", out) >= 0; }),
            1);
        EXPECT_TRUE(fs::exists(dir_ / leaf)) << leaf;
        std::FILE* in = orv::OpenFileForReading(name.c_str());
        ASSERT_NE(in, nullptr) << leaf;
        EXPECT_EQ(std::fgetc(in), 'x');
        std::fclose(in);
    }
    EXPECT_EQ(orv::OpenFileForReading(Program("missing.ocf").c_str()), nullptr);
}

// A profile named by the program, and a Start-up key holding such a name, as the program writes it.
TEST_F(FileFunctions, ProfilesTakeTheProgramsNamesAndKeepThemAsValues) {
    const std::string ini = Program("\xE2\x86\x92 settings.ini");
    const std::string book = Program("\xE2\x86\x92 book");
    ASSERT_TRUE(WritePrivateProfileString("Start-up", "file", book.c_str(), ini.c_str()));
    EXPECT_TRUE(fs::exists(dir_ / "\xE2\x86\x92 settings.ini"));
    char value[256] = {};
    GetPrivateProfileString("Start-up", "file", "", value, sizeof value, ini.c_str());
    EXPECT_EQ(value, book);
}

TEST_F(FileFunctions, WindowsDirectoryComesInTheCodePage) {
    ASSERT_TRUE(orv::kernel::SetWindowsDirectory((dir_ / "\xC3\xA9t\xC3\xA9").string()));
    char buffer[1024] = {};
    ASSERT_GT(GetWindowsDirectory(buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), Program("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(orv::HostFileName(buffer), (dir_ / "\xC3\xA9t\xC3\xA9").string());
}

} // namespace
