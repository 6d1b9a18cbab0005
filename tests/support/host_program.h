// A program of the build on the real display (an X server the test runs under), its script fed
// through a pipe so that a test can act as the user's hands between the commands, its output in files.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orv::test {

class HostProgram {
public:
    // Runs bin/PROGRAM --config DIR/config OPTIONS... --script - ARGUMENTS... with these variables
    // added to its environment.
    HostProgram(const std::filesystem::path& dir, const std::string& program,
                const std::vector<std::string>& options,
                const std::vector<std::pair<std::string, std::string>>& env = {},
                const std::vector<std::string>& arguments = {});
    ~HostProgram();
    HostProgram(const HostProgram&) = delete;
    HostProgram& operator=(const HostProgram&) = delete;

    pid_t pid() const { return pid_; }
    void Send(const std::string& lines);
    // The end of the script: the program exits; its status.
    int Finish();
    // The host session ends (SDL takes SIGTERM for that); the program's status.
    int Terminate();
    // Its status once it ended by itself (-2 when it did not within 30 seconds).
    int Wait();
    // The n-th line of output (from 0), once it is there.
    std::string Line(std::size_t n) const;
    std::string Errors() const;

private:
    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
    int script_ = -1;
    bool exited_ = false;
};

} // namespace orv::test
