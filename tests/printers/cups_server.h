// A CUPS server of a test's own: cupsd in the foreground with its configuration, spool, logs and
// socket in a temporary folder, so that no system service or configuration is touched. libcups in the
// test's process is pointed at it (CUPS_SERVER), and jobs are sent by a user the system does not
// know, whose cups-pdf output goes to cups-pdf's spool for anonymous jobs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::test {

class CupsServer {
public:
    // Starts cupsd and waits (at most 15 s) until it answers. `unavailable()` says why not, when this
    // machine cannot run one (no cupsd or cups-pdf installed, not root); `failure()` when it should
    // have and did not.
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    const std::string& unavailable() const { return unavailable_; }
    const std::string& failure() const { return failure_; }

    // Runs a CUPS command line tool (lpadmin, cupsreject, ...) against this server; true on success.
    bool Admin(const std::string& command_line);
    // Adds a cups-pdf queue that keeps text as text.
    bool AddPdfQueue(const std::string& queue);

    // The PDF that cups-pdf made of a job whose title starts with `title`, once it is complete (at
    // most 30 s); empty when none came. Such files are removed when the server stops.
    std::filesystem::path WaitForOutput(const std::string& title);

    std::string error_log() const;

    // The server goes away at once, as a crash or a machine going down would take it: its socket is
    // left with no one behind it.
    void Kill();
    // The server stops answering but stays there: connections are taken and never served.
    void Freeze();

private:
    std::filesystem::path folder_;
    std::filesystem::path socket_;
    int pid_ = -1;
    bool frozen_ = false;
    std::string unavailable_, failure_;
    std::vector<std::filesystem::path> outputs_;
};

// The folder where cups-pdf puts jobs of users it does not know.
inline const std::filesystem::path kCupsPdfAnonymousFolder = "/var/spool/cups-pdf/ANONYMOUS";

} // namespace orv::test
