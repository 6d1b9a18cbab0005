// The platform's entry point: its options, the Windows directory it prepares, the command line and
// exit status WinMain sees and gives.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// status stays -1 when the command could not be run or did not exit normally, so no expected exit
// code matches it by accident.
struct Ran {
    int status;
    std::string out;
};

// Runs the probe through a shell. env goes straight in front of the program's path, so a non-empty
// value must end with a space; it can be variable assignments or a whole env command. Standard
// error is merged into standard output, so out holds both.
Ran Probe(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + std::string(ORV_TEST_BINARY_DIR) + "/bin/entry_probe " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    Ran r{-1, {}};
    if (!p) return r;
    std::array<char, 256> buf;
    // Each fgets takes at most 255 characters, so a long line arrives in several pieces that join
    // up again in out. Reading to the end before pclose also keeps the probe from blocking on a
    // full pipe.
    while (fgets(buf.data(), buf.size(), p))
        r.out += buf.data();
    const int st = pclose(p);
    // A probe killed by a signal has no exit status of its own and is reported as -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class Entry : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests in one process
        // share the path, so it is cleared both before and after each test. The directory is not
        // created here, which lets a test see a first start.
        dir_ = std::filesystem::temp_directory_path() / ("orv-entry-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(Entry, WinMainGetsTheRestOfTheCommandLineAndItsStatusIsTheExitStatus) {
    // The shell splits the unquoted file name into two arguments, and the expected line has them
    // joined again by one space, without the options before them.
    const Ran r = Probe("--headless --config " + dir_.string() + " --screen 800x600 my book.ocf");
    EXPECT_EQ(r.status, 7) << r.out;
    // The default title colour 0 0 128 has its blue part in the high byte of a COLORREF, hence
    // 800000.
    EXPECT_EQ(r.out, "instance=1 previous=0 show=1 screen=800x600 line=[my book.ocf] title=800000\n");
    // The Windows directory was made, and the first start wrote the colours into its WIN.INI.
    std::ifstream ini(dir_ / "WIN.INI");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[colors]"), std::string::npos) << text;
    EXPECT_NE(text.find("ActiveTitle=0 0 128"), std::string::npos) << text;
}

TEST_F(Entry, AFirstStartWithoutCupsListsThePdfPrinterAsTheDefault) {
    // Nothing has created dir_ yet, so the CUPS socket named here cannot exist, whatever print
    // server the machine runs.
    const Ran r = Probe("--headless --config " + dir_.string(), "CUPS_SERVER=" + dir_.string() + "/no.sock ");
    EXPECT_EQ(r.status, 7) << r.out;
    std::ifstream ini(dir_ / "WIN.INI");
    const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    // The section header is part of the searched text, so the entry must be the first one directly
    // below it.
    EXPECT_NE(text.find("[devices]\nPDF=PDF,PDF:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[windows]\ndevice=PDF,PDF,PDF:\n"), std::string::npos) << text;
}

TEST_F(Entry, SystemColoursComeFromWinIni) {
    std::filesystem::create_directories(dir_);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // probe starts. The second entry is no valid colour, and the one before it must still take
    // effect.
    std::ofstream(dir_ / "WIN.INI") << "[colors]\nActiveTitle=255 0 0\nWindow=not a colour\n";
    const Ran r = Probe("--headless --config " + dir_.string());
    EXPECT_NE(r.out.find("title=0000ff"), std::string::npos) << r.out; // COLORREF: 0x00BBGGRR
}

TEST_F(Entry, OptionsAreCheckedAndExplained) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // Help and version end with 0 and a bad option with 2. The text has only to occur somewhere in
    // the output, so one option may have several rows, as --help does for two parts of its text.
    const Case cases[] = {
        {"--help", 0, "usage:"},
        {"--version", 0, "platform 3.10"},
        {"--headless --bogus", 2, "unknown option --bogus"},
        {"--headless --screen 12", 2, "--screen wants"},
        {"--headless --scale 0", 2, "--scale wants"},
        {"--headless --config", 2, "--config needs a value"},
        {"--headless --desktop", 2, "--headless and --desktop do not go together"},
        {"--help", 0, "--desktop       show the whole screen in one window of the desktop"},
    };
    for (const Case& c : cases) {
        const Ran r = Probe(std::string(c.args));
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST_F(Entry, WithoutADisplayItPointsToHeadless) {
    // Both modes need a display. The failure ends with 1, unlike the 2 of a wrong option.
    for (const char* mode : {"", "--desktop "}) {
        const Ran r =
            Probe(mode + std::string("--config ") + dir_.string(), "env -u DISPLAY -u WAYLAND_DISPLAY ");
        EXPECT_EQ(r.status, 1) << mode << r.out;
        EXPECT_NE(r.out.find("--headless"), std::string::npos) << mode << r.out;
    }
}

// A channel folder that others may enter is not used: the program says so and runs as the only copy.
TEST_F(Entry, AChannelFolderOpenToOthersIsRefusedWithAMessage) {
    std::filesystem::create_directories(dir_ / "runtime/orvane");
    // The mode is set explicitly because the umask would otherwise take bits away from a newly
    // made folder.
    std::filesystem::permissions(dir_ / "runtime/orvane", std::filesystem::perms(0777));
    const Ran r = Probe("--headless --config " + (dir_ / "windows").string(),
                        "XDG_RUNTIME_DIR=" + (dir_ / "runtime").string() + " ");
    // Refusing the folder is not fatal: WinMain still runs and gives its usual 7.
    EXPECT_EQ(r.status, 7) << r.out;
    EXPECT_NE(
        r.out.find("entry_probe: " + (dir_ / "runtime/orvane").string() +
                   " is open to other users (mode 0777), so copies of the program cannot find each other\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("previous=0"), std::string::npos) << r.out;
}

} // namespace
