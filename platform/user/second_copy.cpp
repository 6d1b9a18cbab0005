#include "user/second_copy.h"

#include "user/host/host.h"
#include "user/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv::user {

namespace {

struct Claim {
    int lock_fd = -1;
    int listen_fd = -1;
    int watch = 0;
    std::string socket_path; // of the first copy, whichever we are
    bool first = true;
};

Claim g_claim;

std::string RuntimeDir() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return xdg;
    return "/tmp";
}

// One request and its answer: lines of text over a short connection.
std::string Ask(const std::string& request) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", g_claim.socket_path.c_str());
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        ::shutdown(fd, SHUT_WR);
        char buf[512];
        ssize_t n;
        // The first copy answers from its message loop; a copy that hangs must not hang us too.
        pollfd p{fd, POLLIN, 0};
        while (::poll(&p, 1, 2000) > 0 && (n = ::read(fd, buf, sizeof buf)) > 0)
            answer.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

std::string Describe() {
    std::string out;
    for (HWND top : TopLevelWindows()) {
        Window* w = Find(top);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        out += std::to_string(top) + '\t' + ((w->style & WS_MINIMIZE) ? "1" : "0") + '\t' + w->cls->name +
               '\t' + w->text + '\n';
    }
    return out;
}

std::string Serve(const std::string& request) {
    unsigned hwnd = 0;
    int command = 0;
    if (request.rfind("LIST", 0) == 0) return Describe();
    if (std::sscanf(request.c_str(), "SHOW %u %d", &hwnd, &command) == 2 &&
        IsWindow(static_cast<HWND>(hwnd))) {
        ShowWindow(static_cast<HWND>(hwnd), command);
        return "OK\n";
    }
    if (std::sscanf(request.c_str(), "ACTIVATE %u", &hwnd) == 1 && IsWindow(static_cast<HWND>(hwnd))) {
        SetActiveWindow(static_cast<HWND>(hwnd));
        return "OK\n";
    }
    return "NO\n";
}

void OnConnection(int listen_fd) {
    const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    std::string request;
    char buf[256];
    ssize_t n;
    pollfd p{fd, POLLIN, 0};
    while (request.size() < 4096 && ::poll(&p, 1, 1000) > 0 && (n = ::read(fd, buf, sizeof buf)) > 0)
        request.append(buf, static_cast<std::size_t>(n));
    const std::string answer = Serve(request);
    if (::write(fd, answer.data(), answer.size()) < 0) { /* the other copy went away */
    }
    ::close(fd);
}

// Stand-ins: local windows that speak for a window of the first copy.
std::map<HWND, HWND>& StandIns() { // stand-in -> the first copy's handle
    static std::map<HWND, HWND> m;
    return m;
}

LRESULT StandInProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCDESTROY) StandIns().erase(hwnd);
    return DefWindowProc(hwnd, msg, wparam, lparam);
}

} // namespace

bool ClaimFirstCopy(const std::string& program, const std::string& windows_dir) {
    ReleaseCopyClaim();
    const std::string base = RuntimeDir() + "/orv-" + std::to_string(::getuid()) + "-" + program + "-" +
                             std::to_string(std::hash<std::string>{}(windows_dir)&0xFFFFFFFF);
    g_claim.socket_path = base + ".sock";
    g_claim.lock_fd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (g_claim.lock_fd < 0) return true; // no lock to be had: behave as the only copy
    if (::flock(g_claim.lock_fd, LOCK_EX | LOCK_NB) != 0) {
        g_claim.first = false;
        return false;
    }
    g_claim.first = true;
    ::unlink(g_claim.socket_path.c_str()); // left by a copy that ended without cleaning up
    g_claim.listen_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", g_claim.socket_path.c_str());
    if (g_claim.listen_fd >= 0 &&
        ::bind(g_claim.listen_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::listen(g_claim.listen_fd, 4) == 0) {
        g_claim.watch = host::WatchFd(g_claim.listen_fd, POLLIN, [](int fd, short) { OnConnection(fd); });
    }
    return true;
}

void ReleaseCopyClaim() {
    if (g_claim.watch) host::UnwatchFd(g_claim.watch);
    if (g_claim.listen_fd >= 0) {
        ::close(g_claim.listen_fd);
        ::unlink(g_claim.socket_path.c_str());
    }
    if (g_claim.lock_fd >= 0) ::close(g_claim.lock_fd);
    g_claim = Claim{};
}

HWND FindWindowOfFirstCopy(const char* class_name, const char* caption) {
    if (g_claim.first || g_claim.socket_path.empty()) return 0;
    const std::string list = Ask("LIST\n");
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = list.find('\n', at);
        const std::string line = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? list.size() : end + 1;
        const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
        if (t3 == std::string::npos) continue;
        const HWND remote = static_cast<HWND>(std::strtoul(line.c_str(), nullptr, 10));
        const bool minimized = line[t1 + 1] == '1';
        const std::string cls = line.substr(t2 + 1, t3 - t2 - 1), text = line.substr(t3 + 1);
        if (class_name && reinterpret_cast<std::uintptr_t>(class_name) >= 0x10000 &&
            strcasecmp(cls.c_str(), class_name) != 0)
            continue;
        if (caption && text != caption) continue;
        // A fresh look each time. Destroying a stand-in erases it from the map, so gather them first.
        std::vector<HWND> stale;
        for (const auto& [stand_in, r] : StandIns())
            if (r == remote) stale.push_back(stand_in);
        for (HWND stand_in : stale)
            DestroyWindow(stand_in);
        auto w = std::make_unique<Window>();
        auto c = std::make_shared<WindowClass>();
        c->name = cls;
        c->proc = StandInProc;
        c->system = true;
        w->cls = c;
        w->proc = StandInProc;
        w->text = text;
        w->style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | (minimized ? WS_MINIMIZE : 0);
        w->parent = Desktop(); // but not among its children: it is never drawn nor hit here
        const HWND h = AddWindow(std::move(w));
        if (h) StandIns()[h] = remote;
        return h;
    }
    return 0;
}

bool ForwardShow(HWND hwnd, int command) {
    auto it = StandIns().find(hwnd);
    if (it == StandIns().end()) return false;
    Ask("SHOW " + std::to_string(it->second) + " " + std::to_string(command) + "\n");
    if (Window* w = Find(hwnd); w && (command == SW_RESTORE || command == SW_SHOWNORMAL))
        w->style &= ~WS_MINIMIZE;
    return true;
}

bool ForwardActivate(HWND hwnd) {
    auto it = StandIns().find(hwnd);
    if (it == StandIns().end()) return false;
    Ask("ACTIVATE " + std::to_string(it->second) + "\n");
    return true;
}

} // namespace orv::user
