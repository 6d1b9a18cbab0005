// Runs orvcards headless under the automation driver for a scenario: in a workspace of its own (a
// Windows directory and a folder of books copied from the fixtures), optionally as an unprivileged
// user or with a small limit on the size of the files it writes, and gives back what it printed and
// what it stored.
#pragma once

#include "run_program.h"

#include <nlohmann/json.hpp>

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orvcards_test {

namespace fs = std::filesystem;
using nlohmann::json;
using orv::test::RunResult;

inline constexpr int kNobody = 65534;

// Settings that say the program has run before, so that no introduction comes up.
inline constexpr char kNotFirstRun[] = "[Start-up]\nfile=\n";
// A book of three cards, in the list's order and the file's.
inline constexpr char kThreeCards[] = "Ann\n555-0101\nhome\n\nBob\n555-0102\nwork\n\nCy\n555-0103\ncar\n\n";
// Lines are 18 pixels high (the notes icon's 14 and 4): this selects and deletes the first card.
inline constexpr char kDeleteFirstCard[] = "click @MainWndClass/6/10 60 9\nkey Delete\nkey Y\n";

// A Windows directory (config/) and a folder of books (books/), removed at the end of the test.
class Workspace {
public:
    Workspace();
    fs::path config() const { return dir_.path() / "config"; }
    fs::path books() const { return dir_.path() / "books"; }
    // A copy of a file of tests/fixtures (or examples/ for "sample.ocf") in books/, under `as` if given.
    fs::path CopyFixture(const std::string& name, const std::string& as = "") const;
    fs::path WriteBook(const std::string& name, const std::string& text) const;
    // The settings file orvcards.ini, written whole.
    void WriteIni(const std::string& text) const;
    // A key of orvcards.ini, nothing when it is absent.
    std::optional<std::string> Ini(const char* section, const char* key) const;
    // Hands the whole workspace to a user, for a run as that user.
    void GiveTo(uid_t uid) const;

private:
    orv::test::TempDir dir_;
};

struct Options {
    std::vector<std::string> args;
    std::optional<uid_t> user; // run as this user instead of root
    long file_size_limit = 0;  // bytes any file may grow to, when not 0 (a full disk)
    std::string runtime_dir;   // XDG_RUNTIME_DIR, when given (where copies meet)
    // Variables set for the run, "NAME=VALUE". Unless given here or by the test's own environment,
    // CUPS_SERVER names a missing server (the program then lists no CUPS printer of the machine) and
    // XDG_DOCUMENTS_DIR a folder of the run's own (what the PDF printer's port "PDF:" stands for).
    std::vector<std::string> env;
};

// A run in progress: started at construction, waited for by Wait, killed if still running at the end.
class Running {
public:
    Running(const Workspace& workspace, const std::string& script, const Options& options = {});
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // What the program printed so far.
    std::string Output() const;
    // Waits (in real time, at most timeout_ms) until the output holds `text`.
    bool WaitForOutput(std::string_view text, int timeout_ms = 20000) const;
    void Signal(int signal) const;
    RunResult Wait();

private:
    std::vector<std::string> Environment(const Options& options) const;
    void Collect(int fd, std::string& into);
    void Finish();

    orv::test::TempDir dir_;
    pid_t pid_ = -1;
    // Standard output and error come through pipes, which no limit on file sizes cuts short.
    mutable std::mutex mutex_;
    std::string out_, err_;
    std::thread out_reader_, err_reader_;
};

RunResult RunOrvcards(const Workspace& workspace, const std::string& script, const Options& options = {});

// ---- Reading dumps ----

// The first window, among the top-level windows or children given, whose field has the value.
const json* FindWindow(const json& windows, const char* field, const json& value);
// The top-level window of that class / whose text begins with the prefix; throws when there is none.
const json& TopLevelOfClass(const json& dump, const std::string& class_name);
// The top-level window with that caption; throws when there is none.
const json& TopLevelWithText(const json& dump, const std::string& text);
const json& MainWindow(const json& dump);
std::string Caption(const json& dump); // the main window's
const json& ChildById(const json& window, int id);
// The card list box's lines: their texts, and their item data.
std::vector<std::string> ListTexts(const json& dump);
std::vector<int> ListData(const json& dump);
int ListSelection(const json& dump);
std::string MessageBarText(const json& dump);
// The text of the message box on top (its static with the text), "" when there is none.
std::string MessageBoxText(const json& dump);
std::string FileText(const fs::path& path);

// A screenshot read back: its pixels, three bytes each, row by row; empty when it cannot be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // The pixel at (x, y) as 0xRRGGBB.
    std::uint32_t At(int x, int y) const;
};
Picture ReadPicture(const fs::path& path);

} // namespace orvcards_test
