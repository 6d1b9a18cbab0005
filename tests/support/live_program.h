// A program of the build under the automation driver with its script fed line by line through a pipe
// (--script -), for tests that decide their next step by what is on the screen: the random session,
// and the runs that close whatever a start brought up. The program runs headless in the Windows
// directory given, from a folder of the test's own, with no printer server to reach; its standard
// error goes to a file beside its Windows directory.
#pragma once

#include <nlohmann/json.hpp>

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

class LiveProgram {
public:
    struct Options {
        std::filesystem::path config;   // the Windows directory
        std::filesystem::path work_dir; // the current folder (where relative names land)
        std::vector<std::string> args;  // the program's command line
    };
    // Starts bin/PROGRAM --headless --config DIR --script - ARGS...
    LiveProgram(const std::string& program, const Options& options);
    ~LiveProgram(); // kills the program if it still runs
    LiveProgram(const LiveProgram&) = delete;
    LiveProgram& operator=(const LiveProgram&) = delete;

    // Sends script lines (each ending in '\n') and waits until the program has run them all. False when
    // it ended first (then ended() holds) or took longer than timeout_ms (hung()).
    bool Run(const std::string& lines, int timeout_ms = 60000);
    // Sends script lines without waiting for them: false when the program has ended.
    bool Send(const std::string& lines);
    // What the screen shows now, after running `lines` first; nothing when the program ended or hung.
    std::optional<nlohmann::json> Dump(const std::string& lines = "", int timeout_ms = 60000);
    // Everything the program printed so far, but its dumps and the lines the synchronisation added.
    const std::string& output() const { return output_; }
    std::string Errors() const; // its standard error so far

    // The program ended: its exit status, or -1 when a signal ended it; nothing while it runs.
    std::optional<int> ended();
    bool hung() const { return hung_; }
    pid_t pid() const { return pid_; }
    // Ends the script (the program exits at once when nothing else ends it) and waits at most
    // timeout_ms for the end: the exit status, -1 for a signal, nothing when it does not end.
    std::optional<int> Finish(int timeout_ms = 60000);

private:
    bool ReadUntil(const std::string& line, int timeout_ms, std::vector<std::string>* lines);
    void Reap(int options);

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::filesystem::path errors_;
    std::string pending_; // output read but not yet cut into lines
    std::string output_;
    std::optional<int> status_;
    bool hung_ = false;
    unsigned marks_ = 0;
};

} // namespace orv::test
