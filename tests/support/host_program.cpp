/*
 * Runs a built program as a child process, with its script arriving on a pipe and its output going
 * to files in the test's folder. The constructor forks and executes it; Send then writes to the
 * pipe, while Line and Errors reread the files from the start on each call. Finish and Terminate
 * differ in how they ask for the end, and both leave the reaping to Wait. Wait sets exited_, which
 * keeps the destructor from signalling a pid that is already reaped.
 */
#include "host_program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv::test {

using namespace std::chrono_literals;

HostProgram::HostProgram(const std::filesystem::path& dir, const std::string& program,
                         const std::vector<std::string>& options,
                         const std::vector<std::pair<std::string, std::string>>& env,
                         const std::vector<std::string>& arguments)
    : out_(dir / "out"), err_(dir / "err") {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe");
    const std::string path = std::string(ORV_TEST_BINARY_DIR) + "/bin/" + program;
    const std::string config = (dir / "config").string();
    std::filesystem::create_directories(config);
    std::vector<std::string> argv{path, "--config", config};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), {"--script", "-"});
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipe_fds[0], STDIN_FILENO);
        int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // If the child kept this write end, its own standard input would never reach end of file
        // when Finish closes script_.
        close(pipe_fds[1]);
        // SDL's own libraries (its D-Bus connection) keep allocations until the process ends, which
        // a leak check at exit would blame on the program; the headless tests check our own.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0").c_str(),
               1);
        // Set last and with overwrite on, so an ASAN_OPTIONS entry in env replaces the value built
        // above.
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // _exit skips the exit handlers and stream buffers copied from the test process; Wait
        // reports a failed execv as 127.
        _exit(127);
    }
    close(pipe_fds[0]);
    script_ = pipe_fds[1];
}

HostProgram::~HostProgram() {
    if (script_ >= 0) close(script_);
    // After a failed fork pid_ is -1, which kill would take as every process it may signal.
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void HostProgram::Send(const std::string& lines) {
    if (write(script_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()))
        throw std::runtime_error("the program stopped reading its script");
}

int HostProgram::Finish() {
    close(script_);
    script_ = -1;
    return Wait();
}

int HostProgram::Terminate() {
    kill(pid_, SIGTERM);
    return Wait();
}

int HostProgram::Wait() {
    for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(100ms);
    }
    // exited_ stays false here, so Wait can be called again and the destructor still kills the
    // program.
    return -2;
}

std::string HostProgram::Line(std::size_t n) const {
    for (int i = 0; i < 300; ++i) {
        std::ifstream in(out_);
        std::vector<std::string> lines;
        // Only whole lines: the program may be half way through writing the last one.
        for (std::string l; std::getline(in, l) && !in.eof();)
            lines.push_back(l);
        // Line(2) needs three finished lines: with "a\nb\nc" in the file only two count, and the
        // loop tries again.
        if (lines.size() > n) return lines[n];
        std::this_thread::sleep_for(100ms);
    }
    throw std::runtime_error("no output line " + std::to_string(n) + "; stderr: " + Errors());
}

std::string HostProgram::Errors() const {
    std::ifstream in(err_);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace orv::test
