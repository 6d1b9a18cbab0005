#include "user/second_copy.h"

#include "user/host/host.h"
#include "user/window.h"

#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace orv::user {

namespace {

// A request is one short line: "LIST", "SHOW HWND COMMAND" or "ACTIVATE HWND".
constexpr std::size_t kMaxRequest = 64;
// The list of a copy's windows, as much as a later copy reads of it.
constexpr std::size_t kMaxAnswer = 64 * 1024;

struct Claim {
    int lock_fd = -1;
    int listen_fd = -1;
    int watch = 0;
    std::string socket_path; // of the first copy, whichever we are
    bool first = true;
};

Claim g_claim;

// The folder of the lock and the socket: the runtime directory's own for this user, else one in /tmp
// named after the user.
std::string ChannelFolder() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return std::string(xdg) + "/orvane";
    return "/tmp/orvane-" + std::to_string(::geteuid());
}

// Makes the folder, or checks the one there: it must be a folder (not a link to one) of this user's
// that nobody else may enter, or another user could take the lock, answer in the first copy's place
// or fill the socket's place. Empty when it will do; else what is wrong with it.
std::string PrepareFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return folder + " cannot be made (" + std::strerror(errno) + ")";
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return folder + " cannot be examined (" + std::strerror(errno) + ")";
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    if (st.st_uid != ::geteuid()) return folder + " belongs to another user";
    if (st.st_mode & 077) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return folder + " is open to other users (mode " + mode + ")";
    }
    return {};
}

bool SameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == ::geteuid();
}

bool SocketAddress(const std::string& path, sockaddr_un& addr) {
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads what the other end sends until it stops sending, at most `limit` bytes; false when it sends
// more, or takes too long.
bool ReadAll(int fd, std::size_t limit, int timeout_ms, std::string& out) {
    char buf[512];
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        if (::poll(&p, 1, timeout_ms) <= 0) return false;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) return false;
        if (n == 0) return true;
        if (out.size() + static_cast<std::size_t>(n) > limit) return false;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

// One request and its answer: lines of text over a short connection, with the first copy only when
// it runs as this user too.
std::string Ask(const std::string& request) {
    sockaddr_un addr;
    if (!SocketAddress(g_claim.socket_path, addr)) return {};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && SameUser(fd) &&
        ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        ::shutdown(fd, SHUT_WR);
        // The first copy answers from its message loop; a copy that hangs must not hang us too.
        if (!ReadAll(fd, kMaxAnswer, 2000, answer)) answer.clear();
    }
    ::close(fd);
    return answer;
}

// A class name or caption as one field of a line of the list: a tab or line end inside it (a file
// name in a caption may hold one) would make fields or windows of its own.
std::string Field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::string Describe() {
    std::string out;
    for (HWND top : TopLevelWindows()) {
        Window* w = Find(top);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        out += std::to_string(top) + '\t' + ((w->style & WS_MINIMIZE) ? "1" : "0") + '\t' +
               Field(w->cls->name) + '\t' + Field(w->text) + '\n';
    }
    return out;
}

// A number of the request, all digits and within its range.
std::optional<unsigned> Number(std::string_view word, unsigned most) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value > most)
        return std::nullopt;
    return value;
}

// A window a request may name: one the list shows, a visible top-level window.
std::optional<HWND> ListedWindow(std::string_view word) {
    const auto number = Number(word, 0xFFFF);
    if (!number) return std::nullopt;
    const HWND hwnd = static_cast<HWND>(*number);
    for (HWND top : TopLevelWindows()) {
        const Window* w = Find(top);
        if (top == hwnd && w && (w->style & WS_VISIBLE)) return hwnd;
    }
    return std::nullopt;
}

// The answer to a request, or nothing when it is none the protocol knows: it is then dropped.
std::optional<std::string> Serve(std::string_view request) {
    if (!request.ends_with('\n')) return std::nullopt;
    request.remove_suffix(1);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at <= request.size();) {
        const std::size_t blank = std::min(request.find(' ', at), request.size());
        words.push_back(request.substr(at, blank - at));
        at = blank + 1;
    }
    if (words.size() == 1 && words[0] == "LIST") return Describe();
    if (words.size() == 3 && words[0] == "SHOW") {
        const auto hwnd = ListedWindow(words[1]);
        const auto command = Number(words[2], SW_RESTORE); // the show commands run from 0 to 9
        if (!hwnd || !command) return std::nullopt;
        ShowWindow(*hwnd, static_cast<int>(*command));
        return "OK\n";
    }
    if (words.size() == 2 && words[0] == "ACTIVATE") {
        const auto hwnd = ListedWindow(words[1]);
        if (!hwnd) return std::nullopt;
        SetActiveWindow(*hwnd);
        return "OK\n";
    }
    return std::nullopt;
}

// Only a copy run by the same user is heard, and only a request of the protocol's: anything else
// is dropped unanswered, whatever it holds.
void OnConnection(int listen_fd) {
    const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    std::string request;
    if (SameUser(fd) && ReadAll(fd, kMaxRequest, 1000, request)) {
        if (const auto answer = Serve(request)) {
            if (::write(fd, answer->data(), answer->size()) < 0) { /* the other copy went away */
            }
        }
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

bool ClaimFirstCopy(const std::string& program, const std::string& windows_dir, std::string* problem) {
    ReleaseCopyClaim();
    const std::string folder = ChannelFolder();
    if (std::string wrong = PrepareFolder(folder); !wrong.empty()) {
        // Without a private folder there is no channel: this copy runs as the only one.
        if (problem) *problem = std::move(wrong);
        return true;
    }
    const std::string base =
        folder + "/" + program + "-" + std::to_string(std::hash<std::string>{}(windows_dir)&0xFFFFFFFF);
    g_claim.socket_path = base + ".sock";
    g_claim.lock_fd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (g_claim.lock_fd < 0) return true; // no lock to be had: behave as the only copy
    if (::flock(g_claim.lock_fd, LOCK_EX | LOCK_NB) != 0) {
        g_claim.first = false;
        return false;
    }
    g_claim.first = true;
    sockaddr_un addr;
    if (!SocketAddress(g_claim.socket_path, addr)) {
        if (problem) *problem = "the name of its socket in " + folder + " is too long";
        return true;
    }
    ::unlink(g_claim.socket_path.c_str()); // left by a copy that ended without cleaning up
    g_claim.listen_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
