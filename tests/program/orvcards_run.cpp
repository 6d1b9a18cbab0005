/*
 * Runs the program as a child process and turns what it prints and stores into values a test can
 * compare. A Workspace prepares the folders and settings first. Running then writes the script to
 * a file, forks and execs the program, and has two threads gather its output and error into
 * strings guarded by one mutex. Wait, or the destructor, reaps the child before joining those
 * threads. The free functions at the end look things up in the JSON dumps the script asked for,
 * and they return pointers and references into the dump itself, so the dump must outlive them.
 */
#include "orvcards_run.h"

#include <windows.h>

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace orvcards_test {

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Picture ReadPicture(const fs::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Only the header is read here. The format must be set after this call and before
    // PNG_IMAGE_SIZE, which computes the buffer's size from it.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGB;
    Picture picture;
    picture.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr)) return {};
    // The size is filled in only once the pixels are read, so a failed read gives a picture of
    // width and height 0.
    picture.width = static_cast<int>(png.width);
    picture.height = static_cast<int>(png.height);
    return picture;
}

std::uint32_t Picture::At(int x, int y) const {
    // Rows follow each other without padding, three bytes a pixel: in a picture 10 wide, (3, 2)
    // starts at byte (2 * 10 + 3) * 3 = 69. The index is not checked, so x and y must lie within
    // the picture.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return (static_cast<std::uint32_t>(rgb[i]) << 16) | (static_cast<std::uint32_t>(rgb[i + 1]) << 8) |
           rgb[i + 2];
}

Workspace::Workspace() {
    fs::create_directory(config());
    fs::create_directory(books());
}

fs::path Workspace::CopyFixture(const std::string& name, const std::string& as) const {
    const fs::path source = name == "sample.ocf" ? fs::path(ORV_TEST_SOURCE_DIR) / "examples" / name
                                                 : fs::path(ORV_TEST_SOURCE_DIR) / "tests/fixtures" / name;
    const fs::path target = books() / (as.empty() ? name : as);
    // The name may contain folders, which are created below books/ first.
    fs::create_directories(target.parent_path());
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    return target;
}

fs::path Workspace::WriteBook(const std::string& name, const std::string& text) const {
    const fs::path target = books() / name;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
    return target;
}

void Workspace::WriteIni(const std::string& text) const {
    std::ofstream(config() / "orvcards.ini", std::ios::binary) << text;
}

std::optional<std::string> Workspace::Ini(const char* section, const char* key) const {
    // A default that no settings file is expected to hold tells an absent key from one that is
    // present but empty: the first gives nullopt, the second "".
    constexpr char kAbsent[] = "\x01";
    char value[2048];
    const std::string file = (config() / "orvcards.ini").string();
    GetPrivateProfileString(section, key, kAbsent, value, sizeof value, file.c_str());
    if (std::string(value) == kAbsent) return std::nullopt;
    return std::string(value);
}

void Workspace::GiveTo(uid_t uid) const {
    // Mode 0711: others can pass through the folder to a path they know, but cannot list it.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // The iterator yields what is below the folder and not the folder itself, which is why that is
    // handed over separately afterwards. With lchown a symbolic link changes owner itself, not its
    // target.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_.path()))
        if (::lchown(e.path().c_str(), uid, uid) != 0)
            throw std::runtime_error("cannot chown " + e.path().string());
    if (::lchown(dir_.path().c_str(), uid, uid) != 0) throw std::runtime_error("cannot chown the workspace");
}

// The run's environment: the test's own, with the run's variables over it.
std::vector<std::string> Running::Environment(const Options& options) const {
    std::vector<std::string> own = options.env;
    if (!options.runtime_dir.empty()) own.push_back("XDG_RUNTIME_DIR=" + options.runtime_dir);
    const auto name_of = [](const std::string& variable) { return variable.substr(0, variable.find('=')); };
    // True if the run's variables or the test's own environment name it, even with an empty value.
    // The runtime directory is added to the list before this is used.
    const auto given = [&](const std::string& name) {
        for (const std::string& variable : own)
            if (name_of(variable) == name) return true;
        return std::getenv(name.c_str()) != nullptr;
    };
    if (!given("CUPS_SERVER")) own.push_back("CUPS_SERVER=" + (dir_.path() / "no-cups").string());
    if (!given("XDG_DOCUMENTS_DIR"))
        own.push_back("XDG_DOCUMENTS_DIR=" + (dir_.path() / "Documents").string());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string variable = *e;
        bool replaced = false;
        // Names are compared whole, up to the "=", so PATH=/x replaces PATH but not PATH_EXTRA.
        // Inherited variables that are replaced are left out, so that no name appears both with
        // its old and its new value.
        for (const std::string& mine : own)
            replaced = replaced || name_of(mine) == name_of(variable);
        if (!replaced) env.push_back(variable);
    }
    env.insert(env.end(), own.begin(), own.end());
    return env;
}

Running::Running(const Workspace& workspace, const std::string& script, const Options& options) {
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path script_file = dir_.path() / "script.txt";
    std::ofstream(script_file) << script;
    // Mode 0604: a run as another user is neither the owner nor in the group, and must still be
    // able to read the script.
    fs::permissions(script_file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    std::vector<std::string> argv;
    if (options.user) {
        const std::string id = std::to_string(*options.user);
        // setpriv changes the user and group, drops the supplementary groups and then execs what
        // follows "--", so the pid stays that of the program.
        argv = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
    }
    const std::vector<std::string> own = {std::string(ORV_TEST_BINARY_DIR) + "/bin/orvcards",
                                          "--headless",
                                          "--config",
                                          workspace.config().string(),
                                          "--script",
                                          script_file.string()};
    argv.insert(argv.end(), own.begin(), own.end());
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    std::vector<char*> raw;
    // These pointers lead into the strings of argv, as those below do into env, so neither vector
    // may change before the exec. Both are built ahead of the fork because allocating memory in
    // the child could deadlock on a lock that another thread held.
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    std::vector<std::string> env = Environment(options);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2], err[2];
    // The pipe ends close by themselves at exec, while the copies dup2 makes on 1 and 2 stay open.
    // A write end left open elsewhere would keep the readers from seeing the end of the output.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The child: nothing but system calls until exec.
        const int in = ::open("/dev/null", O_RDONLY);
        if (in < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (options.file_size_limit > 0) {
            // Past the limit a write fails (EFBIG) as it would on a full disk, instead of ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlim_t bytes = static_cast<rlim_t>(options.file_size_limit);
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execvpe(raw[0], raw.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // Each pipe has its own thread, so the program cannot block on one full pipe while the other
    // is being read. The descriptor is captured by value because the array is gone when the
    // constructor returns.
    out_reader_ = std::thread([this, fd = out[0]] { Collect(fd, out_); });
    err_reader_ = std::thread([this, fd = err[0]] { Collect(fd, err_); });
}

void Running::Collect(int fd, std::string& into) {
    char buffer[4096];
    ssize_t n;
    // The read blocks outside the lock, so Output can be called meanwhile. The loop ends at end of
    // file or on an error.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        std::lock_guard lock(mutex_);
        into.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
}

void Running::Finish() {
    // The joinable checks let the destructor call this again after Wait.
    if (out_reader_.joinable()) out_reader_.join();
    if (err_reader_.joinable()) err_reader_.join();
}

Running::~Running() {
    // A positive pid means the child has not been waited for. It is killed before the join, since
    // the readers end only when the pipes' write ends close.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Finish();
}

std::string Running::Output() const {
    std::lock_guard lock(mutex_);
    return out_;
}

bool Running::WaitForOutput(std::string_view text, int timeout_ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < end) {
        // The whole output so far is searched, so text printed before the call counts too. If the
        // program ends without printing it, the full timeout still passes.
        if (Output().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void Running::Signal(int signal) const {
    // After Wait the pid is -1, which kill would take as every process it may signal.
    if (pid_ > 0) ::kill(pid_, signal);
}

RunResult Running::Wait() {
    RunResult result;
    int status = 0;
    // An exit with code 3 gives 3, and an end by a signal gives -1.
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_)
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child is reaped and its number may be reused, so Signal and the destructor must not use
    // it again.
    pid_ = -1;
    // Joining first makes the copies below complete, including what was still in the pipes when
    // the program ended.
    Finish();
    std::lock_guard lock(mutex_);
    result.out = out_;
    result.err = err_;
    return result;
}

RunResult RunOrvcards(const Workspace& workspace, const std::string& script, const Options& options) {
    return Running(workspace, script, options).Wait();
}

// ---- Reading dumps ----

const json* FindWindow(const json& windows, const char* field, const json& value) {
    // An element without the field makes at() throw instead of being passed over. The value's type
    // counts as well: the id 6 does not equal the text "6".
    for (const json& w : windows)
        if (w.at(field) == value) return &w;
    return nullptr;
}

const json& TopLevelOfClass(const json& dump, const std::string& class_name) {
    const json* w = FindWindow(dump.at("windows"), "class", class_name);
    if (!w) throw std::runtime_error("no window of class " + class_name + " in " + dump.dump());
    return *w;
}

const json& TopLevelWithText(const json& dump, const std::string& text) {
    const json* w = FindWindow(dump.at("windows"), "text", text);
    if (!w) throw std::runtime_error("no window \"" + text + "\" in " + dump.dump());
    return *w;
}

const json& MainWindow(const json& dump) {
    return TopLevelOfClass(dump, "MainWndClass");
}

std::string Caption(const json& dump) {
    return MainWindow(dump).at("text");
}

const json& ChildById(const json& window, int id) {
    const json* child = FindWindow(window.at("children"), "id", id);
    if (!child) throw std::runtime_error("no child " + std::to_string(id) + " in " + window.dump());
    return *child;
}

namespace {
const json& ListBox(const json& dump) {
    // The same path as @MainWndClass/6/10 in the scripts: child 10 of the main window's child 6.
    return ChildById(ChildById(MainWindow(dump), 6), 10);
}
} // namespace

std::vector<std::string> ListTexts(const json& dump) {
    std::vector<std::string> texts;
    for (const json& item : ListBox(dump).at("items"))
        texts.push_back(item.at("text"));
    return texts;
}

std::vector<int> ListData(const json& dump) {
    std::vector<int> data;
    for (const json& item : ListBox(dump).at("items"))
        data.push_back(item.at("data"));
    return data;
}

int ListSelection(const json& dump) {
    return ListBox(dump).at("cursel");
}

std::string MessageBarText(const json& dump) {
    return ChildById(MainWindow(dump), 33).at("text");
}

std::string MessageBoxText(const json& dump) {
    // "#32770" is the Windows class of dialog boxes in general, so another dialog matches as well
    // if it comes first in the dump.
    const json* box = FindWindow(dump.at("windows"), "class", "#32770");
    if (!box) return "";
    for (const json& child : box->at("children"))
        if (child.at("class") == "Static" && !child.at("text").get<std::string>().empty())
            return child.at("text");
    return "";
}

} // namespace orvcards_test
