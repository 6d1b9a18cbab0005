#include "user/winini_watch.h"

#include "kernel/file_stamp.h"
#include "kernel/windows_directory.h"
#include "user/host/host.h"
#include "user/host/inspection.h"
#include "winprint.h"
#include "winuser.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace orv::user {

namespace {

struct FileWatch {
    int inotify = -1;
    int watch = 0; // the message wait's id for the descriptor
    std::string path;
    std::optional<kernel::FileStamp> seen; // the version last reported or made here
};

FileWatch& Watched() {
    static FileWatch watch;
    return watch;
}

struct PrinterCheck {
    PrinterListCheck check;
    DWORD due = 0;
};

PrinterCheck& Printers() {
    static PrinterCheck printers;
    return printers;
}

// Windows names the section that changed, or gives null for "any of them".
void Broadcast(const char* section) {
    SendMessage(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(section));
}

void LookAtWinIni() {
    FileWatch& w = Watched();
    const auto now = kernel::StampOf(w.path);
    if (now == w.seen) return;
    w.seen = now;
    // A write of this process's own was made by a program that knows of it.
    if (now && now == kernel::OwnWriteStamp(w.path)) return;
    Broadcast(nullptr);
}

void OnFolderEvents(int fd) {
    alignas(inotify_event) char buffer[4096];
    bool concerns_winini = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_Q_OVERFLOW) ||
                (event->len && std::strcmp(event->name, kernel::kWinIniName) == 0))
                concerns_winini = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (concerns_winini) LookAtWinIni();
}

} // namespace

bool WatchWinIni() {
    StopWatchingWinIni();
    FileWatch& w = Watched();
    w.inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (w.inotify < 0) return false;
    // The folder, not the file: every write replaces WIN.INI with a new file.
    constexpr uint32_t kChanges = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;
    if (::inotify_add_watch(w.inotify, kernel::WindowsDirectory().c_str(), kChanges) < 0) {
        StopWatchingWinIni();
        return false;
    }
    w.path = kernel::WinIniPath();
    w.seen = kernel::StampOf(w.path);
    w.watch = host::WatchFd(w.inotify, POLLIN, [](int fd, short) { OnFolderEvents(fd); });
    return true;
}

void StopWatchingWinIni() {
    FileWatch& w = Watched();
    if (w.watch) host::UnwatchFd(w.watch);
    if (w.inotify >= 0) ::close(w.inotify);
    w = FileWatch{};
}

void SetPrinterListCheck(PrinterListCheck check) {
    Printers() = PrinterCheck{std::move(check), Now() + kPrinterCheckInterval};
}

long PrinterCheckDue() {
    const PrinterCheck& p = Printers();
    if (!p.check) return -1;
    const auto left = static_cast<std::int32_t>(p.due - Now());
    return left > 0 ? left : 0;
}

void CheckPrintersIfDue() {
    if (PrinterCheckDue() == 0) RefreshPrinterList();
}

} // namespace orv::user

BOOL RefreshPrinterList() {
    auto& p = orv::user::Printers();
    if (!p.check) return FALSE;
    p.due = orv::user::Now() + orv::user::kPrinterCheckInterval;
    orv::user::PrinterListCheck check = p.check; // the windows told may install another
    if (!check()) return FALSE;
    orv::user::Broadcast("devices");
    return TRUE;
}
