/*
 * Starts a built program through the shell and gathers its exit status and both output streams.
 * RunScript makes a fresh config folder and hands over to RunScriptIn, which writes the script
 * into a scratch folder, builds one quoted command line, waits for it to end and reads the
 * captured files back before that folder is removed. Lines and Dumps then work on the captured
 * text.
 */
#include "run_program.h"

#include "file_bytes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "orv-automation-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable
    // buffer.
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which a destructor must
    // not let out.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> RunResult::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // A last line without a newline still counts: "a\nb" and "a\nb\n" both give two lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<nlohmann::json> RunResult::Dumps() const {
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : Lines()) {
        // A line that starts with a brace but is not valid JSON makes parse throw.
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    }
    return dumps;
}

namespace {

// Inside single quotes the shell expands nothing; a quote in the text closes the string, adds an
// escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

RunResult RunScript(const std::string& program, const std::string& script,
                    const std::vector<std::string>& args) {
    TempDir work;
    auto config = work.path() / "config";
    std::filesystem::create_directory(config);
    return RunScriptIn(config, program, script, args);
}

RunResult RunScriptIn(const std::filesystem::path& config, const std::string& program,
                      const std::string& script, const std::vector<std::string>& args) {
    TempDir work;
    auto scriptFile = work.path() / "script.txt";
    // The unnamed stream is destroyed at the end of this statement, so the script is on disk
    // before the program starts.
    std::ofstream(scriptFile) << script;
    // The program lists the machine's CUPS printers when it starts; a scenario sees none, so that what
    // it shows does not depend on the machine, unless the test started a CUPS server of its own.
    std::string command;
    if (!std::getenv("CUPS_SERVER"))
        command = "CUPS_SERVER=" + Quote((work.path() / "no-cups").string()) + " ";
    command += Quote(std::string(ORV_TEST_BINARY_DIR) + "/bin/" + program) + " --headless --config " +
               Quote(config.string()) + " --script " + Quote(scriptFile.string());
    for (const std::string& a : args)
        command += " " + Quote(a);
    command += " >" + Quote((work.path() / "out").string()) + " 2>" + Quote((work.path() / "err").string()) +
               " </dev/null";
    int raw = std::system(command.c_str());
    RunResult result;
    // system returns a wait status, whose exit code may be read only once WIFEXITED holds.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFileBytes(work.path() / "out");
    result.err = ReadFileBytes(work.path() / "err");
    return result;
}

} // namespace orv::test
