// Work done in a child process: as another user (CI runs as root, which passes every file
// permission), or a program of the build on pipes, started with limits and killed at a chosen moment.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace orv::test {

// The user id the permission tests run as ("nobody").
inline constexpr uid_t kOtherUser = 65534;

// Whether this process can run children as another user: only root can.
inline bool IsRoot() {
    return ::geteuid() == 0;
}

// Turns this (child) process into the user uid, groups and all.
inline bool BecomeUser(uid_t uid) {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0;
}

// Exit status of a waited child: its code, or -1 when a signal ended it.
inline int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs fn in a child process, as kOtherUser when this process is root, so that file permissions
// count; answers fn's result (0 to 255), or -1 when the child could not switch or died of a signal.
inline int RunUnprivileged(const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (IsRoot() && !BecomeUser(kOtherUser)) ::_exit(255);
        ::_exit(fn());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return ExitCode(status);
}

// A program of the build running with its standard input and output on pipes; killed and reaped
// however the test ends, so that it never outlives it.
class Child {
public:
    // Starts argv[0] with argv; `in_child` runs in the child just before the program starts (limits,
    // a change of user).
    Child(const std::vector<std::string>& argv, const std::function<void()>& in_child = {}) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // A program that has ended makes a write to its input fail, rather than end the test.
        ::signal(SIGPIPE, SIG_IGN);
        int to[2], from[2];
        if (::pipe2(to, O_CLOEXEC) != 0) return;
        if (::pipe2(from, O_CLOEXEC) != 0) {
            ::close(to[0]);
            ::close(to[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(to[0], 0);
            ::dup2(from[1], 1);
            if (in_child) in_child();
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(to[0]);
        ::close(from[1]);
        in_ = to[1];
        out_ = from[0];
    }
    ~Child() {
        Kill();
        Wait();
        CloseInput();
        if (out_ >= 0) ::close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }

    // The next line the program prints, without its line end; empty at the end of its output.
    std::string ReadLine() {
        std::string line;
        char c;
        while (out_ >= 0 && ::read(out_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    bool Write(const std::string& bytes) {
        return in_ >= 0 && ::write(in_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void CloseInput() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    void Kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
    }
    // Waits for the end: the exit code, or -1 when a signal ended it.
    int Wait() {
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) status_ = ExitCode(status);
        pid_ = -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int status_ = -1;
};

} // namespace orv::test
