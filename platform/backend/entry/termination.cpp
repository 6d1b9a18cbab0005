// SIGTERM is the host asking the program to end, as a desktop session's end or a `kill` does: the
// program hears WM_QUERYENDSESSION from its message loop and may still ask to save its work (and keep
// running when the user cancels), instead of dying with its changes.
#include "backend/entry/termination.h"

#include "user/host/host.h"
#include "user/host/input.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orv {

namespace {

int g_pipe[2] = {-1, -1}; // the handler writes a byte to [1]; the message wait watches [0]

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request that is still to be served.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void Serve(int fd, short) {
    char bytes[16];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
    user::HostCloseRequested();
}

} // namespace

bool CatchTermination() {
    if (g_pipe[0] >= 0) return true;
    if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    host::WatchFd(g_pipe[0], POLLIN, Serve);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0;
}

} // namespace orv
