/*
 * Runs a private cupsd as a child process and stops it again when the object goes. The constructor
 * checks the machine, lays out the folder, writes both configuration files, forks, and polls the
 * socket until a connection succeeds. It reports trouble through two strings rather than
 * exceptions, so a caller reads those before adding queues. pid_ is positive only while there is a
 * child to signal and reap, and the destructor, Kill and Freeze all depend on that.
 */
#include "cups_server.h"

#include "pdf_tools.h"

#include <cups/cups.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace orv::test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A bare connect is the whole test: it succeeds once something listens on the socket, and no
// request is sent.
bool Answers(const fs::path& socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and one byte fewer than its size is copied, so the path always
    // ends in a null.
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

constexpr const char* kUser = "orvcards-test-printer";

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

} // namespace

CupsServer::CupsServer() {
    // These checks come before anything is created, so an early return leaves folder_ empty and
    // pid_ at -1, and the destructor has nothing to undo.
    for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf"})
        if (!fs::exists(tool)) {
            unavailable_ = std::string(tool) + " is not installed (scripts/setup installs cups and cups-pdf)";
            return;
        }
    if (::geteuid() != 0) {
        unavailable_ = "cupsd and its cups-pdf backend need root to run";
        return;
    }
    // Filters run as the lp user and must reach the spool: the folder is open to read.
    std::string pattern = (fs::temp_directory_path() / "orv-cups-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself and makes the folder with mode 0700, which is
    // why the mode is widened afterwards.
    if (!::mkdtemp(pattern.data())) {
        failure_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    ::chmod(folder_.c_str(), 0755);
    for (const char* sub : {"etc", "spool", "cache", "state", "log"})
        fs::create_directories(folder_ / sub);
    fs::create_directories(folder_ / "tmp");
    ::chmod((folder_ / "tmp").c_str(), 01777);
    socket_ = folder_ / "cups.sock";

    Write(folder_ / "etc/cupsd.conf",
          "Listen " + socket_.string() +
              "\n"
              "LogLevel debug\n"
              "Browsing No\n"
              "WebInterface No\n"
              "DefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
              "</Policy>\n");
    const fs::path& f = folder_;
    Write(f / "etc/cups-files.conf",
          "ServerRoot " + (f / "etc").string() + "\nRequestRoot " + (f / "spool").string() + "\nTempDir " +
              (f / "tmp").string() + "\nCacheDir " + (f / "cache").string() + "\nStateDir " +
              (f / "state").string() + "\nErrorLog " + (f / "log/error_log").string() + "\nAccessLog " +
              (f / "log/access_log").string() + "\nPageLog " + (f / "log/page_log").string() + "\nPrintcap " +
              (f / "state/printcap").string() + "\n");

    pid_ = ::fork();
    if (pid_ == 0) {
        const std::string conf = (folder_ / "etc/cupsd.conf").string();
        const std::string files = (folder_ / "etc/cups-files.conf").string();
        ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
        ::_exit(127);
    }
    if (pid_ < 0) {
        failure_ = "cannot start cupsd";
        return;
    }
    const auto until = std::chrono::steady_clock::now() + 15s;
    while (!Answers(socket_)) {
        int status = 0;
        // waitpid has reaped the child here, so pid_ is reset; its number may be reused, and the
        // destructor must not signal a stranger.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            failure_ = "cupsd ended at once:\n" + error_log();
            return;
        }
        if (std::chrono::steady_clock::now() > until) {
            failure_ = "cupsd did not answer within 15 s:\n" + error_log();
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
    // libcups of this process talks to this server, as a user cups-pdf does not know (and so do the
    // programs a test starts).
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    ::setenv("CUPS_USER", kUser, 1);
    cupsSetServer(socket_.c_str());
    cupsSetUser(kUser);
}

CupsServer::~CupsServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // A stopped process keeps SIGTERM pending and acts on it only after SIGCONT; without this
        // the wait below would run its full 10 s.
        if (frozen_) ::kill(pid_, SIGCONT);
        const auto until = std::chrono::steady_clock::now() + 10s;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) != pid_) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    // With an error_code these calls report failure without throwing a filesystem error out of the
    // destructor.
    std::error_code error;
    for (const fs::path& output : outputs_)
        fs::remove(output, error);
    if (!folder_.empty()) fs::remove_all(folder_, error);
}

bool CupsServer::Admin(const std::string& command_line) {
    // Starts at -1 so that only a zero stored by RunCommand counts as success.
    int status = -1;
    RunCommand("CUPS_SERVER='" + socket_.string() + "' " + command_line + " >/dev/null 2>&1", &status);
    return status == 0;
}

bool CupsServer::AddPdfQueue(const std::string& queue) {
    return Admin(
        "lpadmin -p " + queue +
        " -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o pdftops-renderer-default=pdftops");
}

fs::path CupsServer::WaitForOutput(const std::string& title) {
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < until) {
        for (const std::string& name : FilesIn(kCupsPdfAnonymousFolder)) {
            // rfind from position 0 matches only at the start: title "job-7" accepts "job-7.pdf"
            // but not "my-job-7.pdf".
            if (name.rfind(title, 0) != 0) continue;
            const fs::path file = kCupsPdfAnonymousFolder / name;
            // Noted before the file is known to be complete, so a partial one is removed too; the
            // search keeps repeated polls from adding it twice.
            if (std::find(outputs_.begin(), outputs_.end(), file) == outputs_.end()) outputs_.push_back(file);
            if (!PdfInfo(file, "Pages").empty()) return file;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

// SIGKILL also ends a frozen server. Resetting pid_ after the reaping makes a second call, a later
// Freeze and the destructor's stop do nothing.
void CupsServer::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

// The kernel still queues connections on the listening socket of a stopped process, so clients
// connect and then wait.
void CupsServer::Freeze() {
    if (pid_ > 0 && ::kill(pid_, SIGSTOP) == 0) frozen_ = true;
}

std::string CupsServer::error_log() const {
    return ReadFile(folder_ / "log/error_log");
}

} // namespace orv::test
