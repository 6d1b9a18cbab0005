#include "comm/port.h"

#include "comm/write_faults.h"

#include "user/host/host.h"
#include "winuser.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace orv::comm {

namespace {

// What CloseComm waits at most for the output queue to go out.
constexpr int kCloseDrainMs = 1000;

DCB DefaultState(int id) {
    DCB dcb{};
    dcb.Id = static_cast<BYTE>(id);
    dcb.BaudRate = 9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = 1;
    return dcb;
}

} // namespace

Port::Port(int id, UINT in_size, UINT out_size) : id_(id), in_(in_size), out_(out_size) {}

Port::~Port() {
    // Whatever waits to be sent goes out first, as far as the device takes it within the bound.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseDrainMs);
    while (!out_.empty() && !dead_ && device_.fd() >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{device_.fd(), POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        Send();
    }
    if (watch_) host::UnwatchFd(watch_);
}

int Port::Open(const std::string& path) {
    if (const int r = device_.Open(path); r < 0) return r;
    if (Apply(DefaultState(id_)) != 0) {
        device_.Close();
        return IE_DEFAULT;
    }
    ::tcflush(device_.fd(), TCIOFLUSH); // a new port starts with nothing received
    Watch();
    return 0;
}

int Port::Apply(const DCB& dcb) {
    if (const int r = device_.Apply(dcb); r < 0) return r;
    dcb_ = dcb;
    dcb_.Id = static_cast<BYTE>(id_);
    return 0;
}

void Port::Fail() {
    errors_ |= CE_IOE;
    dead_ = true;
    out_.clear();
    Watch();
    // A program waiting for its notifications would wait for ever on a device that sends nothing
    // more: it hears of the failure once, and GetCommError tells it what happened.
    if (window_ && !PostMessage(window_, WM_COMMNOTIFY, static_cast<WPARAM>(id_), MAKELPARAM(CN_EVENT, 0)))
        window_ = 0;
}

bool Port::Receive() {
    if (dead_) return false;
    char chunk[512];
    bool arrived = false;
    for (;;) {
        const ssize_t n = ::read(device_.fd(), chunk, sizeof chunk);
        if (n > 0) {
            arrived = true;
            if (in_.push(chunk, static_cast<std::size_t>(n)) < static_cast<std::size_t>(n))
                errors_ |= CE_RXOVER;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) Fail(); // EIO: the other end is gone
        break;
    }
    return arrived;
}

void Port::Send() {
    if (dead_) return;
    char chunk[512];
    while (!out_.empty()) {
        const std::size_t n = out_.peek(chunk, sizeof chunk);
        const ssize_t sent = ::write(device_.fd(), chunk, n);
        if (sent > 0) {
            out_.drop(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN) Fail();
        break;
    }
}

void Port::Service() {
    Receive();
    Send();
    Watch();
}

void Port::OnReady(short revents) {
    // Only bytes found here, by the wait, make a notification: a program that calls the port itself
    // meanwhile is reading already, and hears of what it leaves behind when it reads.
    if (Receive()) NotifyIfDue();
    if (revents & POLLOUT) Send();
    // A device that hung up stays readable for ever; watching it on would keep the wait spinning.
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) && !dead_) Fail();
    Watch();
}

void Port::Watch() {
    short wanted = 0;
    if (!dead_ && device_.fd() >= 0) wanted = static_cast<short>(POLLIN | (out_.empty() ? 0 : POLLOUT));
    if (wanted == watched_ && (watch_ != 0) == (wanted != 0)) return;
    if (watch_) host::UnwatchFd(watch_);
    watch_ =
        wanted ? host::WatchFd(device_.fd(), wanted, [this](int, short revents) { OnReady(revents); }) : 0;
    watched_ = wanted;
}

void Port::NotifyIfDue() {
    if (!window_ || in_count_ < 0 || notice_out_ || in_.empty()) return;
    if (in_.size() < static_cast<std::size_t>(in_count_)) return;
    if (PostMessage(window_, WM_COMMNOTIFY, static_cast<WPARAM>(id_), MAKELPARAM(CN_RECEIVE, 0)))
        notice_out_ = true;
    else
        window_ = 0; // the window is gone
}

int Port::Write(const char* bytes, int count) {
    Service();
    if (!bytes || count <= 0) return 0;
    if (dead_) {
        errors_ |= CE_IOE;
        return 0;
    }
    if (TakeWriteFailure()) {
        Fail();
        return 0;
    }
    std::size_t taken = 0;
    const auto want = static_cast<std::size_t>(count);
    // Straight to the device while nothing older waits; the rest into the output queue.
    while (out_.empty() && taken < want) {
        const ssize_t sent = ::write(device_.fd(), bytes + taken, want - taken);
        if (sent > 0) {
            taken += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN) {
            Fail();
            return -static_cast<int>(taken);
        }
        break;
    }
    taken += out_.push(bytes + taken, want - taken);
    Watch();
    if (taken < want) {
        errors_ |= CE_TXFULL;
        return -static_cast<int>(taken);
    }
    return count;
}

int Port::Read(char* buffer, int count) {
    Service();
    std::size_t n = 0;
    if (buffer && count > 0) n = in_.pop(buffer, static_cast<std::size_t>(count));
    notice_out_ = false;
    NotifyIfDue(); // more than was read waits: say so again
    return errors_ ? -static_cast<int>(n) : static_cast<int>(n);
}

UINT Port::TakeErrors(COMSTAT* stat) {
    Service();
    if (stat) *stat = COMSTAT{0, static_cast<UINT>(in_.size()), static_cast<UINT>(out_.size())};
    const UINT errors = errors_;
    // A device that failed stays failed: every later call says so, not only the first.
    errors_ = dead_ ? CE_IOE : 0;
    return errors;
}

int Port::Flush(int queue) {
    if (queue == 0) {
        out_.clear();
        ::tcflush(device_.fd(), TCOFLUSH);
    } else if (queue == 1) {
        in_.clear();
        ::tcflush(device_.fd(), TCIFLUSH);
        notice_out_ = false;
    } else {
        return -1;
    }
    Watch();
    return static_cast<int>(errors_);
}

void Port::Notify(HWND window, int in_count) {
    window_ = window;
    in_count_ = window ? in_count : -1;
    notice_out_ = false;
    Service();
    NotifyIfDue(); // bytes that are already waiting count too
}

} // namespace orv::comm
