// A second copy learns of the first and reaches its main window: a first copy runs in a child process.
// Nobody else gets in: the channel's folder is the user's alone, another user's requests are refused,
// and what is not a request changes nothing.
#include "child_process.h"
#include "message_log.h"
#include "user/second_copy.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace test;

namespace {

namespace fs = std::filesystem;

using orv::test::BecomeUser;
using orv::test::kOtherUser;

// The first copy's process, killed and reaped however the test ends, so that it never outlives it.
struct ChildProcess {
    pid_t pid = -1;
    ~ChildProcess() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

class SecondCopy : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orv-second-copy-XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        runtime_ = tmpl;
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        windows_dir_ = runtime_ / "windows";
        RegisterRecorder();
    }
    void TearDown() override {
        orv::user::ReleaseCopyClaim();
        fs::remove_all(runtime_);
    }

    // Starts a first copy whose main window, "First Copy", is minimized; as `uid` when one is given.
    void StartFirstCopy(ChildProcess& first, uid_t uid = static_cast<uid_t>(-1)) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        first.pid = fork();
        ASSERT_GE(first.pid, 0);
        if (first.pid == 0) {
            close(ready[0]);
            if (uid != static_cast<uid_t>(-1) && !BecomeUser(uid)) _exit(4);
            if (!orv::user::ClaimFirstCopy("copytest", windows_dir_.string())) _exit(2);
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
    }

    fs::path Channel() const { return runtime_ / "orvane"; }

    // The first copy's socket in the channel's folder.
    std::string SocketPath() const {
        for (const auto& entry : fs::directory_iterator(Channel()))
            if (entry.path().extension() == ".sock") return entry.path().string();
        return {};
    }

    // The locks and sockets anywhere in the runtime folder.
    int ChannelFiles() const {
        int n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(runtime_))
            if (entry.path().extension() == ".sock" || entry.path().extension() == ".lock") ++n;
        return n;
    }

    fs::path runtime_;
    fs::path windows_dir_;
};

// Sends bytes to the socket as a copy would and gives back the whole answer.
std::string Request(const std::string& socket_path, const std::string& bytes) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket_path.c_str());
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        // The first copy may stop reading and close part way: that must not end the test.
        if (send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0) shutdown(fd, SHUT_WR);
        char buf[256];
        pollfd p{fd, POLLIN, 0};
        ssize_t n;
        while (poll(&p, 1, 3000) > 0 && (n = read(fd, buf, sizeof buf)) > 0)
            answer.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return answer;
}

// The first copy's list of windows, as a copy run by `uid` gets it (this process's user when none).
std::string List(const std::string& socket_path, uid_t uid = static_cast<uid_t>(-1)) {
    if (uid == static_cast<uid_t>(-1)) return Request(socket_path, "LIST\n");
    int answer[2];
    if (pipe(answer) != 0) return {};
    const pid_t client = fork();
    if (client == 0) {
        close(answer[0]);
        if (!BecomeUser(uid)) _exit(1);
        const std::string list = Request(socket_path, "LIST\n");
        _exit(write(answer[1], list.data(), list.size()) == static_cast<ssize_t>(list.size()) ? 0 : 1);
    }
    close(answer[1]);
    std::string list;
    char buf[256];
    ssize_t n;
    while ((n = read(answer[0], buf, sizeof buf)) > 0)
        list.append(buf, static_cast<std::size_t>(n));
    close(answer[0]);
    waitpid(client, nullptr, 0);
    return list;
}

TEST_F(SecondCopy, FindsTheFirstCopysWindowAndRestoresIt) {
    ChildProcess first;
    StartFirstCopy(first);

    EXPECT_FALSE(orv::user::ClaimFirstCopy("copytest", windows_dir_.string()));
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
    EXPECT_TRUE(
        orv::user::ClaimFirstCopy("copytest", windows_dir_.string())); // the lock died with its holder
}

TEST_F(SecondCopy, TheChannelLivesInAFolderOnlyTheUserMayEnter) {
    std::string problem;
    ASSERT_TRUE(orv::user::ClaimFirstCopy("copytest", windows_dir_.string(), &problem));
    EXPECT_EQ(problem, "");
    struct stat st {};
    ASSERT_EQ(lstat(Channel().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_NE(SocketPath(), "");
    orv::user::ReleaseCopyClaim();
    fs::remove_all(Channel());

    // A folder that is not private is refused: the copy runs without the channel, as the only one,
    // and makes nothing in it.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* problem;
        bool needs_root;
    } cases[] = {
        {"open to others",
         [](const fs::path& p) {
             fs::create_directory(p);
             chmod(p.c_str(), 0755);
         },
         " is open to other users (mode 0755)", false},
        {"a link to a private folder",
         [&](const fs::path& p) {
             fs::create_directory(runtime_ / "elsewhere");
             chmod((runtime_ / "elsewhere").c_str(), 0700);
             fs::create_directory_symlink(runtime_ / "elsewhere", p);
         },
         " is not a folder", false},
        {"a file", [](const fs::path& p) { std::fclose(std::fopen(p.c_str(), "w")); }, " is not a folder",
         false},
        {"another user's",
         [](const fs::path& p) {
             fs::create_directory(p);
             chmod(p.c_str(), 0700);
             EXPECT_EQ(chown(p.c_str(), kOtherUser, kOtherUser), 0);
         },
         " belongs to another user", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_root && !orv::test::IsRoot()) continue; // only root can give a folder away
        c.make(Channel());
        problem.clear();
        EXPECT_TRUE(orv::user::ClaimFirstCopy("copytest", windows_dir_.string(), &problem));
        EXPECT_EQ(problem, Channel().string() + c.problem);
        orv::user::ReleaseCopyClaim();
        EXPECT_EQ(ChannelFiles(), 0);
        fs::remove_all(Channel());
        fs::remove_all(runtime_ / "elsewhere");
    }
}

// The first copy runs as another user; root, whom the folder does not stop, asks it for its windows
// and gets nothing, where a copy of that user's gets the list.
TEST_F(SecondCopy, ARequestFromAnotherUserIsRefused) {
    if (!orv::test::IsRoot()) GTEST_SKIP() << "only root can run the first copy as another user";
    ASSERT_EQ(chown(runtime_.c_str(), kOtherUser, kOtherUser), 0);
    ChildProcess first;
    StartFirstCopy(first, kOtherUser);
    const std::string socket_path = SocketPath();
    ASSERT_NE(socket_path, "");

    EXPECT_EQ(Request(socket_path, "LIST\n"), "");
    EXPECT_EQ(Request(socket_path, "SHOW 1 9\n"), "");
    const std::string list = List(socket_path, kOtherUser);
    EXPECT_NE(list.find("\t1\tRecorder\tFirst Copy\n"), std::string::npos) << list; // still minimized
}

// Whatever a copy of the same user sends that is not a request of the protocol is dropped without
// an answer and without effect; the well-formed request at the end shows what one does.
TEST_F(SecondCopy, WhatIsNotARequestChangesNothing) {
    ChildProcess first;
    StartFirstCopy(first);
    const std::string socket_path = SocketPath();
    const std::string list = List(socket_path);
    const auto tab = list.find('\t');
    ASSERT_NE(tab, std::string::npos) << list;
    const std::string hwnd = list.substr(0, tab);
    ASSERT_NE(list.find("\t1\tRecorder\tFirst Copy\n"), std::string::npos) << list;

    const std::string restore = "SHOW " + hwnd + " 9";
    std::string binary;
    for (int i = 0; i < 300; ++i)
        binary += static_cast<char>(i * 37);
    const std::string garbage[] = {
        "",
        "\n",
        restore,                                 // no line end
        restore + "\n\n",                        // a second line
        restore + "\nSHOW " + hwnd + " 9\n",     // two requests
        restore + " 1\n",                        // a word too many
        "SHOW  " + hwnd + " 9\n",                // two blanks
        "SHOW " + hwnd + " 10\n",                // no show command
        "SHOW -" + hwnd + " 9\n",                // a sign
        "SHOW 0x" + hwnd + " 9\n",               // not decimal
        "SHOW " + hwnd + "9 9\n",                // no such window
        "SHOW 4294967296 9\n",                   // too big for a handle
        "show " + hwnd + " 9\n",                 // the verb in other letters
        restore + "\n" + std::string(100, 'x'),  // more behind it
        restore + std::string(5000, ' ') + "\n", // oversized
        std::string(1 << 20, 'S'),               // a megabyte
        binary,
        "ACTIVATE " + hwnd + std::string("\0\n", 2),
    };
    for (const std::string& bytes : garbage) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 40)));
        EXPECT_EQ(Request(socket_path, bytes), "");
    }
    EXPECT_EQ(List(socket_path), list); // still there, still minimized
    EXPECT_EQ(Request(socket_path, restore + "\n"), "OK\n");
    EXPECT_NE(List(socket_path).find("\t0\tRecorder\tFirst Copy\n"), std::string::npos);
}

} // namespace
