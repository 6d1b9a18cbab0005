// A second copy learns of the first and reaches its main window: a first copy runs in a child process.
#include "message_log.h"
#include "user/second_copy.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace test;

namespace {

TEST(SecondCopy, FindsTheFirstCopysWindowAndRestoresIt) {
    char tmpl[] = "/tmp/orv-second-copy-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string runtime = tmpl;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string windows_dir = runtime + "/windows";
    RegisterRecorder();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The first copy: its main window minimized, its loop serving the later copy.
        if (!orv::user::ClaimFirstCopy("copytest", windows_dir)) _exit(2);
        const HWND main = CreateWindow("Recorder", "First Copy", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                       300, 200, 0, 0, 0, nullptr);
        ShowWindow(main, SW_SHOWMINNOACTIVE);
        if (write(ready[1], "!", 1) != 1) _exit(3);
        MSG m;
        while (GetMessage(&m, 0, 0, 0))
            DispatchMessage(&m);
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    EXPECT_FALSE(orv::user::ClaimFirstCopy("copytest", windows_dir));
    const HWND stand_in = FindWindow("recorder", "First Copy"); // class names ignore letter case
    ASSERT_TRUE(stand_in);
    char text[32];
    EXPECT_EQ(GetWindowText(stand_in, text, sizeof text), 10);
    EXPECT_STREQ(text, "First Copy");
    EXPECT_TRUE(IsIconic(stand_in));
    EXPECT_TRUE(ShowWindow(stand_in, SW_RESTORE));
    const HWND again = FindWindow("Recorder", "First Copy");
    ASSERT_TRUE(again);
    EXPECT_FALSE(IsIconic(again)); // the first copy restored it
    EXPECT_EQ(FindWindow("Recorder", "No Such Caption"), 0);

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    orv::user::ReleaseCopyClaim();
    EXPECT_TRUE(orv::user::ClaimFirstCopy("copytest", windows_dir)); // the lock died with its holder
    orv::user::ReleaseCopyClaim();
    close(ready[0]);
    close(ready[1]);
    std::system(("rm -rf " + runtime).c_str());
}

} // namespace
