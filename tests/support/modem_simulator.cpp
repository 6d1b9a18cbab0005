/*
 * Plays a scripted modem on the master side of a pseudo-terminal from a thread of its own. Run
 * loops over poll: arriving bytes go to OnBytes, which cuts them at CR into command lines; OnLine
 * picks a rule, Queue appends its pieces to pending_, and WriteDue writes them in order as their
 * pauses and drain conditions allow. mutex_ guards the rules, the records and the queue between
 * that thread and the test, and changed_ tells waiting tests of new bytes and finished pieces.
 * Send and Stop write to the wake_ pipe to end a poll early.
 */
#include "modem_simulator.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <strings.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace orv::test {

namespace {

long NowMs() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Bytes written to the master reach the slave's input a moment later, so "the program has read
// everything" is only believed this long after the last write.
constexpr long kSettleMs = 5;
// A piece that waits for the program to read gives up waiting after this long.
constexpr long kDrainLimitMs = 2000;
constexpr std::size_t kLongestLine = 1024;

// A trailing '*' compares only what stands before it: "ATD*" takes any line beginning with ATD in
// either case, and "*" alone takes every line. The empty pattern equals only the empty line.
bool Matches(const std::string& pattern, const std::string& line) {
    if (!pattern.empty() && pattern.back() == '*') {
        const std::size_t n = pattern.size() - 1;
        return line.size() >= n && ::strncasecmp(line.c_str(), pattern.c_str(), n) == 0;
    }
    return ::strcasecmp(line.c_str(), pattern.c_str()) == 0;
}

} // namespace

ModemReply ModemReply::Result(std::string_view text) {
    return ModemReply{{Piece{"\r\n" + std::string(text) + "\r\n"}}};
}

ModemReply ModemReply::Split(std::initializer_list<std::string_view> pieces, int pause_ms) {
    ModemReply reply;
    for (std::string_view p : pieces)
        reply.pieces.push_back(
            Piece{std::string(p), reply.pieces.empty() ? 0 : pause_ms, !reply.pieces.empty()});
    return reply;
}

ModemReply ModemReply::Burst(std::size_t count) {
    std::string bytes;
    // The alphabet repeats: 28 bytes are A to Z, then A and B.
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>('A' + i % 26);
    return ModemReply{{Piece{bytes}}};
}

ModemSimulator::ModemSimulator() {
    // Raw mode keeps the terminal layer from echoing, translating CR or holding input back until a
    // line end, so the bytes pass as written.
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B9600);
    char name[256];
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) throw std::runtime_error("openpty failed");
    device_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // A program the test starts gets neither side: holding the master, it would keep the line up
    // after PullOut.
    for (int fd : {master_, slave_})
        ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe failed");
    thread_ = std::thread([this] { Run(); });
}

ModemSimulator::~ModemSimulator() {
    Stop();
    for (int fd : {master_, slave_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
}

void ModemSimulator::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // Ends a poll that could otherwise sleep up to 100 ms before Run sees stop_.
    Wake();
    if (thread_.joinable()) thread_.join();
}

void ModemSimulator::PullOut() {
    // The thread must be gone before master_ is closed, since it polls and reads that descriptor
    // without the lock.
    Stop();
    // The master side gone is the line gone: the program's side of the pair hangs up.
    ::close(master_);
    master_ = -1;
}

void ModemSimulator::SetEcho(Echo echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void ModemSimulator::Answer(std::string pattern, ModemReply reply, int uses) {
    std::lock_guard lock(mutex_);
    rules_.push_back(Rule{std::move(pattern), std::move(reply), uses});
}

void ModemSimulator::Send(std::string_view bytes) {
    {
        std::lock_guard lock(mutex_);
        Queue(ModemReply{{ModemReply::Piece{std::string(bytes)}}}, {});
    }
    Wake();
}

int ModemSimulator::LineSpeed() const {
    termios t{};
    if (::tcgetattr(slave_, &t) != 0) return 0;
    static constexpr std::pair<speed_t, int> kSpeeds[] = {
        {B300, 300},     {B1200, 1200},   {B2400, 2400},   {B4800, 4800},    {B9600, 9600},
        {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
    for (const auto& [code, baud] : kSpeeds)
        if (::cfgetospeed(&t) == code) return baud;
    return 0;
}

std::string ModemSimulator::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> ModemSimulator::Commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

bool ModemSimulator::WaitForReceived(std::string_view text, int timeout_ms) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                             [&] { return received_.find(text) != std::string::npos; });
}

bool ModemSimulator::WaitUntilSent(int timeout_ms) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return pending_.empty(); });
}

bool ModemSimulator::WaitUntilRead(int timeout_ms) const {
    const long until = NowMs() + timeout_ms;
    std::unique_lock lock(mutex_);
    // Nothing signals changed_ when the program reads, so its input queue is looked at again at
    // least every 5 ms.
    while (!(pending_.empty() && NowMs() - last_write_ms_ >= kSettleMs && SlaveDrained())) {
        if (NowMs() >= until) return false;
        changed_.wait_for(lock, std::chrono::milliseconds(5));
    }
    return true;
}

bool ModemSimulator::SlaveDrained() const {
    // FIONREAD counts the unread bytes in the slave's input without taking them; a failing call
    // counts as not drained.
    int waiting = 0;
    return ::ioctl(slave_, FIONREAD, &waiting) == 0 && waiting == 0;
}

void ModemSimulator::Wake() {
    // When the pipe is full this byte is lost without harm, since the bytes already in it wake
    // poll just as well.
    const char c = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(wake_[1], &c, 1);
}

// Callers hold mutex_. The echo is put in front of the first piece so that both go out together;
// with a silent reply it gets a piece of its own.
void ModemSimulator::Queue(ModemReply reply, std::string echo_first) {
    if (!echo_first.empty()) {
        if (reply.pieces.empty()) reply.pieces.push_back(ModemReply::Piece{});
        reply.pieces.front().bytes.insert(0, echo_first);
    }
    for (ModemReply::Piece& p : reply.pieces)
        pending_.push_back(Pending{std::move(p)});
}

void ModemSimulator::OnLine(const std::string& line) {
    commands_.push_back(line);
    const std::string echo = echo_ == Echo::WithAnswer ? line + "\r" : std::string();
    for (Rule& rule : rules_) {
        // A rule with 0 uses left is spent and passed over, so a later one can match; -1 is not
        // counted down.
        if (rule.uses == 0 || !Matches(rule.pattern, line)) continue;
        if (rule.uses > 0) --rule.uses;
        Queue(rule.reply, echo);
        return;
    }
    Queue({}, echo);
}

void ModemSimulator::OnBytes(const char* bytes, std::size_t count) {
    received_.append(bytes, count);
    if (echo_ == Echo::Immediate) {
        // A modem echoes as the bytes come, ahead of any answer still on its way.
        for (std::size_t done = 0; done < count;) {
            const ssize_t n = ::write(master_, bytes + done, count - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const char c = bytes[i];
        // CR ends a line and LF is skipped, so "AT\r\n" gives "AT" and the next line starts clean.
        // Bytes past kLongestLine are dropped from the line but stay in received_.
        if (c == '\r') {
            OnLine(line_);
            line_.clear();
        } else if (c != '\n' && line_.size() < kLongestLine) {
            line_ += c;
        }
    }
    changed_.notify_all();
}

// Writes what is due; `timeout_ms` becomes how soon to look again.
void ModemSimulator::WriteDue(int& timeout_ms) {
    while (!pending_.empty()) {
        Pending& front = pending_.front();
        const long now = NowMs();
        if (front_since_ms_ < 0) {
            const bool drained = now - last_write_ms_ >= kSettleMs && SlaveDrained();
            if (front.piece.after_drain && !drained && now - became_front_ms_ < kDrainLimitMs) {
                timeout_ms = 2;
                return;
            }
            front_since_ms_ = now;
        }
        // The pause counts from the end of the drain wait, not from queueing: a pause of 30 begun
        // at 1000 leaves 18 ms to wait at 1012.
        if (now < front_since_ms_ + front.piece.pause_ms) {
            timeout_ms = static_cast<int>(front_since_ms_ + front.piece.pause_ms - now);
            return;
        }
        while (front.written < front.piece.bytes.size()) {
            const ssize_t n = ::write(master_, front.piece.bytes.data() + front.written,
                                      front.piece.bytes.size() - front.written);
            // The master does not block, so a full terminal queue ends the loop here; `written`
            // keeps the place and the next call goes on from there.
            if (n <= 0) break;
            front.written += static_cast<std::size_t>(n);
        }
        last_write_ms_ = now;
        if (front.written < front.piece.bytes.size()) {
            timeout_ms = 2; // the program has not read enough yet to make room
            return;
        }
        // `front` refers into pending_ and must not be used past this erase. The next piece starts
        // with its pause not yet begun.
        pending_.erase(pending_.begin());
        front_since_ms_ = -1;
        became_front_ms_ = now;
        changed_.notify_all();
    }
}

void ModemSimulator::Run() {
    for (;;) {
        int timeout_ms = 100;
        {
            // The lock is let go before poll, so the test's calls do not wait while this thread
            // sleeps.
            std::lock_guard lock(mutex_);
            if (stop_) return;
            WriteDue(timeout_ms);
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, timeout_ms) < 0 && errno != EINTR) return;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            // The pipe does not block, so this empties it and stops; a byte left behind would make
            // the next poll return at once.
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            char chunk[512];
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n > 0) {
                std::lock_guard lock(mutex_);
                OnBytes(chunk, static_cast<std::size_t>(n));
            }
        }
    }
}

} // namespace orv::test
