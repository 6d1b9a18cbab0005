/*
 * Runs a test program on the X desktop and lets a scenario compare two views of its windows: the
 * JSON dumps the program prints and what the X server reports. The suite starts one window manager
 * for all its tests, while each test has its own program, started by Start() or by the test itself
 * before any dump is asked for. Dumps are matched to the program's output by a running line
 * number, and the lookup helpers then pick windows out of them.
 */
#include "native_fixture.h"

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {

// The pointer leads into `dump`, so the dump must outlive it; null means no window has that text.
const json* Find(const json& dump, const std::string& text) {
    for (const json& w : dump.at("windows"))
        if (w.at("text") == text) return &w;
    return nullptr;
}

const json& Top(const json& dump, const std::string& text) {
    if (const json* w = Find(dump, text)) return *w;
    throw std::runtime_error("no window " + text + " in " + dump.dump());
}

// Hidden windows of the class are passed over, and the first visible one in dump order wins.
const json* OfClass(const json& dump, const std::string& cls) {
    for (const json& w : dump.at("windows"))
        if (w.at("class") == cls && w.at("visible") == true) return &w;
    return nullptr;
}

const json& Child(const json& window, int id) {
    for (const json& c : window.at("children"))
        if (c.at("id") == id) return c;
    throw std::runtime_error("no child " + std::to_string(id) + " in " + window.dump());
}

// The array holds edges, not a size: [10, 20, 110, 70] is 100 wide and 50 high.
Rect RectOf(const json& window) {
    const json& r = window.at("rect");
    return Rect{r[0], r[1], r[2], r[3]};
}

// The desktop shows the window where the platform has it, at its size.
::testing::AssertionResult ShownAt(const std::optional<DesktopWindow>& shown, const Rect& r) {
    if (!shown) return ::testing::AssertionFailure() << "no desktop window";
    if (shown->x == r.left && shown->y == r.top && shown->width == r.width() && shown->height == r.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the desktop has " << shown->name << " at " << shown->x << "," << shown->y << " "
           << shown->width << "x" << shown->height << ", the platform at " << r.left << "," << r.top << " "
           << r.width() << "x" << r.height();
}

// The user's hands on the real pointer and keyboard.
void Xdotool(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
}

// A press at one point, moves in steps, the release at another, as a hand drags.
void Drag(int x0, int y0, int x1, int y1) {
    // Quarter steps, the last exactly on the end point: from x 100 to 200 the pointer stops at
    // 125, 150, 175 and 200.
    std::string steps;
    for (int i = 1; i <= 4; ++i)
        steps += " mousemove " + std::to_string(x0 + (x1 - x0) * i / 4) + " " +
                 std::to_string(y0 + (y1 - y0) * i / 4) + " sleep 0.1";
    Xdotool("mousemove " + std::to_string(x0) + " " + std::to_string(y0) +
            " sleep 0.2 mousedown 1 sleep 0.2" + steps + " sleep 0.2 mouseup 1");
}

std::unique_ptr<TempDir> NativeWindows::wm_dir_;
std::unique_ptr<WindowManager> NativeWindows::wm_;

void NativeWindows::SetUpTestSuite() {
    wm_dir_ = std::make_unique<TempDir>();
    wm_ = std::make_unique<WindowManager>(wm_dir_->path());
}

void NativeWindows::TearDownTestSuite() {
    // The manager goes before the directory it was given.
    wm_.reset();
    wm_dir_.reset();
}

void NativeWindows::SetUp() {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(wm_->running()) << "openbox did not start";
    ASSERT_TRUE(desktop_) << "cannot open the display";
}

json NativeWindows::Start(const std::vector<std::pair<std::string, std::string>>& env, bool on_desktop) {
    program_ = std::make_unique<HostProgram>(dir_.path(), "testapp", std::vector<std::string>{}, env);
    program_->Send("wait \"Test App\"\n");
    const json first = Dump();
    if (!on_desktop) return first;
    // EXPECT, since gtest's ASSERT cannot return from a function that yields a value.
    EXPECT_TRUE(WaitFor([&] {
        const auto main = desktop_.Named(program_->pid(), "Test App");
        return main && main->viewable;
    })) << program_->Errors();
    return first;
}

json NativeWindows::Dump() {
    program_->Send("dump\n");
    // Each dump takes one output line, so a script command that prints a line of its own would put
    // this count out of step.
    return json::parse(program_->Line(lines_++));
}

json NativeWindows::DumpUntil(const std::function<bool(const json&)>& holds) {
    // Holds the latest try, so after a timeout the caller still gets a dump to check and print.
    json dump;
    WaitFor([&] {
        dump = Dump();
        return holds(dump);
    });
    return dump;
}

OtherProgram::OtherProgram() : pid_(fork()) {
    if (pid_ == 0) {
        execlp("xlogo", "xlogo", "-geometry", "240x200+820+420", static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit ends the child without running the test process's exit
        // handlers.
        _exit(127);
    }
}

OtherProgram::~OtherProgram() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::optional<DesktopWindow> OtherProgram::Window(XDesktop& desktop) {
    std::optional<DesktopWindow> logo;
    WaitFor([&] { return (logo = desktop.Named(0, "xlogo")) && logo->viewable; });
    return logo;
}

} // namespace orv::test
