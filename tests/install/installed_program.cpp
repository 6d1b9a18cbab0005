/*
 * Starts a command as a child process, gathers what it printed, and judges an installed program by
 * the JSON it dumps of its screen. The program is driven by a script file, and the first JSON line
 * of its output becomes the screen. The check then walks the tree of windows in that JSON.
 * Failures are reported through gtest, so these functions belong inside a running test.
 */
#include "installed_program.h"

#include "file_bytes.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace orv::test {

namespace fs = std::filesystem;
using nlohmann::json;

// Output goes to two files, not pipes, so a child that prints a lot on both streams cannot block
// while the parent merely waits for it.
CommandResult RunCommand(const std::vector<std::string>& argv) {
    TempDir files;
    const fs::path out = files.path() / "out";
    const fs::path err = files.path() / "err";
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and stdio buffers copied from the test process, which exit
        // would run and flush a second time. A command that cannot be executed thus comes back
        // with status 127, while a failed fork leaves -1.
        if (in < 0 || o < 0 || e < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    CommandResult r;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = ReadFileBytes(out);
    r.err = ReadFileBytes(err);
    return r;
}

// A final newline adds no empty line, but blank lines inside stay: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

json RunInstalledProgram(const fs::path& root, const fs::path& work) {
    const fs::path config = work / "config";
    fs::create_directories(config);
    // A Windows directory of a program that has run before, so that no introduction comes up.
    WriteFileBytes(config / "orvcards.ini", "[Start-up]\nfile=\n");
    const fs::path script = work / "script.txt";
    WriteFileBytes(script, "key F1\ndump\n");
    // No CUPS server is reachable, so that the printers found do not depend on the machine.
    const CommandResult r =
        RunCommand({"env", "-u", "LD_LIBRARY_PATH", "CUPS_SERVER=" + (work / "no-cups").string(),
                    (root / "bin" / "orvcards").string(), "--headless", "--config", config.string(),
                    "--script", script.string(), (root / "share" / "orvcards" / "sample.ocf").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string& line : LinesOf(r.out))
        if (!line.empty() && line.front() == '{') return json::parse(line);
    ADD_FAILURE() << "no dump; standard error:\n" << r.err;
    // An empty object has no "windows", so ExpectBookAndHelpShown stops at its first assertion.
    return json::object();
}

namespace {

// The first window of `windows` or of their children (depth first) whose field has that value.
const json* Find(const json& windows, const char* field, const std::string& value) {
    for (const json& w : windows) {
        // A window without the field yields a JSON null, which equals no string, so it is passed
        // over. "children" must be present, as at() throws otherwise.
        if (w.value(field, json()) == value) return &w;
        if (const json* c = Find(w.at("children"), field, value)) return c;
    }
    return nullptr;
}

} // namespace

void ExpectBookAndHelpShown(const json& screen) {
    ASSERT_TRUE(screen.contains("windows")) << screen.dump();
    const json& windows = screen.at("windows");
    // The pointers from Find lead into `screen` itself and are good only while it lives.
    const json* main = Find(windows, "class", "MainWndClass");
    ASSERT_NE(main, nullptr) << screen.dump();
    EXPECT_EQ(main->at("text"), "Orvane Contalo - SAMPLE.OCF");
    const json* list = Find(main->at("children"), "class", "ListBox");
    ASSERT_NE(list, nullptr) << main->dump();
    ASSERT_FALSE(list->at("items").empty());
    // rfind from position 0 tests for a prefix, so the item may hold more text after the name.
    EXPECT_EQ(list->at("items")[0].at("text").get<std::string>().rfind("Abbott, Margaret", 0), 0u)
        << list->at("items")[0];
    const json* viewer = Find(windows, "class", "HelpViewer");
    ASSERT_NE(viewer, nullptr) << "no help viewer: " << screen.dump();
    const json* title = Find(viewer->at("children"), "class", "HelpTitle");
    ASSERT_NE(title, nullptr) << viewer->dump();
    EXPECT_EQ(title->at("text"), "Orvane Contalo Help Contents");
}

} // namespace orv::test
