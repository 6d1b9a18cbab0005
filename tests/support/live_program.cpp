/*
 * Runs a program as a child process and drives it through two pipes, one into its standard input
 * for script lines and one from its standard output. Run and Dump add an echo of a numbered mark
 * after their lines, and ReadUntil collects output until that mark comes back, which shows that
 * the lines before it have run. A wait that passes its deadline sets hung_, after which Run and
 * Dump refuse to go on. Reap alone records the exit status.
 */
#include "live_program.h"

#include "file_bytes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace orv::test {

namespace {

using Clock = std::chrono::steady_clock;

// Not below 0, since poll takes a negative timeout as waiting for ever.
int MillisecondsLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

LiveProgram::LiveProgram(const std::string& program, const Options& options)
    : errors_(options.config.parent_path() / (options.config.filename().string() + ".stderr")) {
    // A program that has ended makes a write to its script fail, rather than end the test.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argv = {std::string(ORV_TEST_BINARY_DIR) + "/bin/" + program,
                                     "--headless",
                                     "--config",
                                     options.config.string(),
                                     "--script",
                                     "-"};
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    // The pointers lead into argv's strings, so argv must not change from here to execv, which
    // also needs the closing null.
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::string work_dir =
        options.work_dir.empty() ? options.config.string() : options.work_dir.string();
    const std::string no_cups = (options.config.parent_path() / "no-cups").string();

    int to[2], from[2];
    // Close-on-exec keeps the spare pipe ends out of the program: if it held the writing end of
    // its own input, closing in_ would not bring it an end of file. The dup2 copies on 0, 1 and 2
    // do not carry the flag.
    if (::pipe2(to, O_CLOEXEC) != 0 || ::pipe2(from, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        const int err = ::open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // _exit leaves without running the exit handlers or flushing the buffers copied from the
        // test. The caller sees 126 as the exit status, or 127 when execv fails.
        if (err < 0 || ::chdir(work_dir.c_str()) != 0) ::_exit(126);
        ::dup2(to[0], 0);
        ::dup2(from[1], 1);
        ::dup2(err, 2);
        // The printers the program finds are the test's alone: no server of the machine's.
        if (!std::getenv("CUPS_SERVER")) ::setenv("CUPS_SERVER", no_cups.c_str(), 1);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    ::close(to[0]);
    ::close(from[1]);
    in_ = to[1];
    out_ = from[0];
}

LiveProgram::~LiveProgram() {
    if (!status_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        Reap(0);
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
}

// With 0 this blocks until the program ends; with WNOHANG it only looks. Once status_ is set,
// waitpid is not called again, because the system may give the process id to another process.
void LiveProgram::Reap(int options) {
    int status = 0;
    if (status_ || pid_ <= 0) return;
    if (::waitpid(pid_, &status, options) == pid_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> LiveProgram::ended() {
    Reap(WNOHANG);
    return status_;
}

std::string LiveProgram::Errors() const {
    return ReadFileBytes(errors_);
}

bool LiveProgram::ReadUntil(const std::string& mark, int timeout_ms, std::vector<std::string>* lines) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Output comes in chunks that need not end at a line: from "a\nb" the line "a" is taken
        // and "b" stays in pending_ until more is read.
        for (std::size_t eol; (eol = pending_.find('\n')) != std::string::npos;) {
            std::string line = pending_.substr(0, eol);
            pending_.erase(0, eol + 1);
            if (line == mark) return true;
            if (lines)
                lines->push_back(std::move(line));
            else
                output_ += line + "\n";
        }
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, MillisecondsLeft(until));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            hung_ = true;
            return false;
        }
        char chunk[65536];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // The end of the output is taken as the end of the program: an unfinished last line is
        // kept, and the blocking Reap sets status_ before the caller looks.
        if (n <= 0) {
            output_ += pending_;
            pending_.clear();
            Reap(0);
            return false;
        }
        pending_.append(chunk, static_cast<std::size_t>(n));
    }
}

bool LiveProgram::Run(const std::string& lines, int timeout_ms) {
    if (status_ || hung_) return false;
    // A line the program prints when it has run everything before it.
    const std::string mark = "live-program-mark " + std::to_string(++marks_);
    const std::string all = lines + "echo " + mark + "\n";
    if (::write(in_, all.data(), all.size()) != static_cast<ssize_t>(all.size())) {
        ReadUntil(mark, timeout_ms, nullptr); // collects what it printed before it ended
        return false;
    }
    return ReadUntil(mark, timeout_ms, nullptr);
}

bool LiveProgram::Send(const std::string& lines) {
    return !status_ && in_ >= 0 &&
           ::write(in_, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
}

std::optional<nlohmann::json> LiveProgram::Dump(const std::string& lines, int timeout_ms) {
    if (status_ || hung_) return std::nullopt;
    const std::string mark = "live-program-mark " + std::to_string(++marks_);
    // In one write: the program reads its script only when idle, each read a wait of its own.
    const std::string all = lines + "dump\necho " + mark + "\n";
    std::vector<std::string> printed;
    if (::write(in_, all.data(), all.size()) != static_cast<ssize_t>(all.size()) ||
        !ReadUntil(mark, timeout_ms, &printed))
        return std::nullopt;
    // Searched from the end, because what `lines` printed comes before the dump.
    for (auto line = printed.rbegin(); line != printed.rend(); ++line)
        if (!line->empty() && line->front() == '{') return nlohmann::json::parse(*line);
    return std::nullopt;
}

std::optional<int> LiveProgram::Finish(int timeout_ms) {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    // No line is expected to equal this mark, so reading goes on to the end of the output, where
    // Reap fills status_; after a timeout it stays empty.
    if (!status_ && !hung_) ReadUntil("\x01", timeout_ms, nullptr); // to the end of its output
    return status_;
}

} // namespace orv::test
