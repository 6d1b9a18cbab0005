// The real host window: the test program under the SDL backend on an X display (CTest runs this under
// xvfb-run), driven by xdotool as a user's hands would, its script fed through a pipe so the test can
// act between the commands.
#include "run_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The program with its script on a pipe and its output in a file.
class HostProgram {
public:
    // With the screen's size and the host pixels per screen pixel.
    HostProgram(const std::filesystem::path& dir, const char* screen = "1024x768", const char* scale = "1")
        : out_(dir / "out"), err_(dir / "err") {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe");
        std::string program = std::string(ORV_TEST_BINARY_DIR) + "/bin/testapp";
        std::string config = (dir / "config").string();
        std::filesystem::create_directory(config);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipe_fds[0], STDIN_FILENO);
            int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            close(pipe_fds[1]);
            // SDL's own libraries (its D-Bus connection) keep allocations until the process ends, which
            // a leak check at exit would blame on the program; the headless tests check our own.
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS",
                   ((asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0").c_str(), 1);
            execl(program.c_str(), program.c_str(), "--config", config.c_str(), "--screen", screen, "--scale",
                  scale, "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipe_fds[0]);
        script_ = pipe_fds[1];
    }
    ~HostProgram() {
        if (script_ >= 0) close(script_);
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void Send(const std::string& lines) {
        if (write(script_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) {
            throw std::runtime_error("the program stopped reading its script");
        }
    }
    // The end of the script: the program exits; its status.
    int Finish() {
        close(script_);
        script_ = -1;
        return Wait();
    }
    // The host session ends (SDL takes SIGTERM for that); the program's status.
    int Terminate() {
        kill(pid_, SIGTERM);
        return Wait();
    }
    int Wait() {
        for (int i = 0; i < 300; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(100ms);
        }
        return -2;
    }
    // The n-th line of output (from 0), once it is there.
    std::string Line(std::size_t n) const {
        for (int i = 0; i < 300; ++i) {
            std::ifstream in(out_);
            std::vector<std::string> lines;
            for (std::string l; std::getline(in, l);)
                lines.push_back(l);
            if (lines.size() > n) return lines[n];
            std::this_thread::sleep_for(100ms);
        }
        throw std::runtime_error("no output line " + std::to_string(n) + "; stderr: " + Errors());
    }
    std::string Errors() const {
        std::ifstream in(err_);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
    int script_ = -1;
    bool exited_ = false;
};

const json& Main(const json& dump) {
    for (const json& w : dump.at("windows")) {
        if (w.at("text") == "Test App") return w;
    }
    throw std::runtime_error("no main window in " + dump.dump());
}

const json& Child(const json& window, int id) {
    for (const json& c : window.at("children")) {
        if (c.at("id") == id) return c;
    }
    throw std::runtime_error("no child " + std::to_string(id));
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

TEST(HostWindow, TheUsersMouseAndKeyboardReachTheProgram) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    TempDir dir;
    HostProgram program(dir.path());
    program.Send("wait \"Test App\"\ndump\n");
    json first = json::parse(program.Line(0));
    const json& main = Main(first);

    // The middle of the pad, which has a one-pixel border; at scale 1 host pixels are screen pixels.
    json rect = Child(main, 10).at("rect");
    int x = (rect[0].get<int>() + rect[2].get<int>()) / 2;
    int y = (rect[1].get<int>() + rect[3].get<int>()) / 2;
    std::string click = "click " + std::to_string(x - rect[0].get<int>() - 1) + " " +
                        std::to_string(y - rect[1].get<int>() - 1);
    std::string window = "$(xdotool search --sync --name '^testapp$' | head -1)";
    ASSERT_EQ(Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                    std::to_string(y) + " click 1 && xdotool type --delay 30 'Hi, you!'"),
              0);

    program.Send("wait \"Test App\"/\"" + click + "\" 10\nwait \"Test App\"/\"Hi, you!\" 10\ndump\n");
    json second = json::parse(program.Line(1));
    EXPECT_EQ(Child(Main(second), 10).at("text"), click);
    EXPECT_EQ(Child(Main(second), 11).at("text"), "Hi, you!") << "typed on the host keyboard";
    EXPECT_EQ(second.at("focus"), Child(Main(second), 10).at("hwnd"));

    // The wheel scrolls the window under the mouse that has a scroll bar, three lines a notch.
    ASSERT_EQ(Shell("xdotool click 5 click 5 click 4"), 0);
    program.Send("wait \"Test App\"/\"scroll 3\" 10\necho scrolled\n");
    EXPECT_EQ(program.Line(2), "scrolled");

    // A bigger host window shows the screen centred at the same scale (here 50 and 20 pixels in);
    // the mouse still lands where the user sees it.
    ASSERT_EQ(Shell("xdotool windowsize " + window + " 1124 808 && sleep 0.5 && xdotool mousemove --window " +
                    window + " " + std::to_string(x + 50 + 10) + " " + std::to_string(y + 20 + 5) +
                    " click 1"),
              0);
    std::string offset_click = "click " + std::to_string(x + 10 - rect[0].get<int>() - 1) + " " +
                               std::to_string(y + 5 - rect[1].get<int>() - 1);
    program.Send("wait \"Test App\"/\"" + offset_click + "\" 10\necho resized\n");
    EXPECT_EQ(program.Line(3), "resized");

    // What the host display shows, for a reviewer to look at.
    if (std::string import = ORV_IMPORT_PROGRAM; !import.empty()) {
        std::string shot = std::string(ORV_TEST_BINARY_DIR) + "/automation-host-window.png";
        EXPECT_EQ(Shell(import + " -window root '" + shot + "'"), 0);
    }

    EXPECT_EQ(program.Finish(), 0) << program.Errors();
}

TEST(HostWindow, AScaledScreenTakesTheMouseWhereItShows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    TempDir dir;
    HostProgram program(dir.path(), "640x480", "2");
    program.Send("wait \"Test App\"\ndump\n");
    json first = json::parse(program.Line(0));
    EXPECT_EQ(first.at("screen"), json::array({640, 480}));
    json rect = Child(Main(first), 10).at("rect");
    int x = rect[0].get<int>() + 31, y = rect[1].get<int>() + 21; // client point 30 20
    std::string window = "$(xdotool search --sync --name '^testapp$' | head -1)";
    ASSERT_EQ(Shell("xdotool getwindowgeometry " + window + " | grep -q 'Geometry: 1280x960'"), 0)
        << "the host window is the screen at twice its size";
    ASSERT_EQ(Shell("xdotool mousemove --window " + window + " " + std::to_string(2 * x) + " " +
                    std::to_string(2 * y) + " click 1"),
              0);
    program.Send("wait \"Test App\"/\"click 30 20\" 10\necho clicked\n");
    EXPECT_EQ(program.Line(1), "clicked");
    EXPECT_EQ(program.Finish(), 0) << program.Errors();
}

TEST(HostWindow, TheEndOfTheHostSessionEndsTheProgramsSession) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    TempDir dir;
    HostProgram program(dir.path());
    program.Send("wait \"Test App\"\necho ready\n");
    ASSERT_EQ(program.Line(0), "ready");
    EXPECT_EQ(program.Terminate(), 0) << program.Errors();
    EXPECT_EQ(program.Line(1), "WM_ENDSESSION");
}

} // namespace
} // namespace orv::test
