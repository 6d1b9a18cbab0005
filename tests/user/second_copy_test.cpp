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

// The first copy's process, killed and reaped however the test ends, so that it never outlives it.
struct ChildProcess {
    pid_t pid = -1;
    ~ChildProcess() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

TEST(SecondCopy, FindsTheFirstCopysWindowAndRestoresIt) {
    char tmpl[] = "/tmp/orv-second-copy-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string runtime = tmpl;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string windows_dir = runtime + "/windows";
    RegisterRecorder();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    ChildProcess first;
    first.pid = fork();
    ASSERT_GE(first.pid, 0);
    if (first.pid == 0) {
        // The first copy: its main window minimized, its loop serving the later copy.
        close(ready[0]);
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
    // Only the child writes: a child that dies before it is ready ends the read instead of blocking it.
    close(ready[1]);
    char c;
    const ssize_t got = read(ready[0], &c, 1);
    close(ready[0]);
    ASSERT_EQ(got, 1) << "the first copy did not start";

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

    kill(first.pid, SIGKILL);
    waitpid(first.pid, nullptr, 0);
    first.pid = -1;
    orv::user::ReleaseCopyClaim();
    EXPECT_TRUE(orv::user::ClaimFirstCopy("copytest", windows_dir)); // the lock died with its holder
    orv::user::ReleaseCopyClaim();
    std::system(("rm -rf " + runtime).c_str());
}

} // namespace
