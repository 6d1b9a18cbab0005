// Runs a program of the build under the automation driver, as a scenario test does: headless, in a
// Windows directory of its own, with a script; gives back what it printed and how it ended.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace orv::test {

// A temporary folder, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct RunResult {
    int status = -1; // exit status, or -1 when killed by a signal
    std::string out;
    std::string err;

    std::vector<std::string> Lines() const;
    // The JSON of each line of standard output that holds an object (what dump prints).
    std::vector<nlohmann::json> Dumps() const;
};

// Runs bin/PROGRAM --headless --config DIR --script FILE ARGS... with the script written to FILE.
RunResult RunScript(const std::string& program, const std::string& script,
                    const std::vector<std::string>& args = {});
// The same with the Windows directory given, for a test that prepares WIN.INI or looks at it after.
RunResult RunScriptIn(const std::filesystem::path& config, const std::string& program,
                      const std::string& script, const std::vector<std::string>& args = {});

} // namespace orv::test
