// WM_WININICHANGE: another program's change of WIN.INI reaches every top-level window, this
// process's own does not, and the printer list's check runs once a minute of the clock and when asked,
// telling the windows when it changed the list.
#include "kernel/windows_directory.h"
#include "message_log.h"
#include "user/host/inspection.h"
#include "user/winini_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace test;
namespace fs = std::filesystem;

namespace {

class WinIniChange : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/orv-winini-XXXXXX";
        ASSERT_TRUE(::mkdtemp(folder));
        folder_ = folder;
        ASSERT_TRUE(orv::kernel::SetWindowsDirectory(folder_.string()));
        RegisterRecorder();
        SetNextWho(kMain);
        main_ = CreateWindow("Recorder", "Main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
        SetNextWho(kPopup); // a hidden top-level window is told too
        popup_ = CreateWindow("Recorder", "Popup", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, nullptr);
        ASSERT_TRUE(orv::user::WatchWinIni());
        Pump();
        ClearLog();
    }
    void TearDown() override {
        orv::user::StopWatchingWinIni();
        orv::user::SetPrinterListCheck(nullptr);
        DestroyWindow(popup_);
        DestroyWindow(main_);
        Pump();
        ClearLog();
        fs::remove_all(folder_);
    }

    // The WM_WININICHANGE each window heard since the last look, as "who:section" texts in the order
    // of the tags (the broadcast goes in z-order).
    static std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& h : Log())
            if (h.msg == WM_WININICHANGE)
                heard.push_back(std::to_string(h.who) + ":" +
                                (h.lparam ? reinterpret_cast<const char*>(h.lparam) : "(all)"));
        ClearLog();
        std::sort(heard.begin(), heard.end());
        return heard;
    }

    fs::path folder_;
    HWND main_ = 0, popup_ = 0;
};

TEST_F(WinIniChange, AnotherProgramsChangeReachesEveryTopLevelWindowAndOursDoesNot) {
    WriteProfileString("windows", "device", "PDF,PDF,PDF:");
    Pump();
    EXPECT_TRUE(Heard().empty()) << "our own write";

    std::ofstream(folder_ / "WIN.INI") << "[windows]\ndevice=Office,HPPCL,LPT1:\n"; // an editor, in place
    Pump();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1:(all)", "3:(all)"}));

    { // another copy of the platform: a new file renamed over the old one
        std::ofstream(folder_ / "WIN.INI.new") << "[windows]\ndevice=\n";
    }
    fs::rename(folder_ / "WIN.INI.new", folder_ / "WIN.INI");
    std::ofstream(folder_ / "other.ini") << "[x]\n"; // not WIN.INI
    Pump();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1:(all)", "3:(all)"}));

    fs::remove(folder_ / "WIN.INI");
    Pump();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1:(all)", "3:(all)"}));

    WriteProfileString("windows", "device", "PDF,PDF,PDF:");
    Pump();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(WinIniChange, ThePrinterListIsCheckedEveryMinuteAndWhenAsked) {
    EXPECT_FALSE(RefreshPrinterList()) << "nothing to check yet";
    int checks = 0;
    bool changes = false;
    orv::user::SetPrinterListCheck([&] {
        ++checks;
        return changes;
    });
    orv::user::AdvanceClock(orv::user::kPrinterCheckInterval - 1);
    Pump();
    EXPECT_EQ(checks, 0);
    orv::user::AdvanceClock(1);
    Pump();
    Pump();
    EXPECT_EQ(checks, 1) << "once when due, then not before the next minute";
    EXPECT_TRUE(Heard().empty()) << "the list did not change";

    changes = true;
    EXPECT_TRUE(RefreshPrinterList()); // a printer dialog opening
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1:devices", "3:devices"}));

    orv::user::AdvanceClock(orv::user::kPrinterCheckInterval);
    Pump();
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1:devices", "3:devices"}));
}

} // namespace
