// The desktop's input and output beyond mouse and keys, on a real X display (CTest runs this under
// xvfb-run): typing on other keyboard layouts with their dead keys, the desktop's clipboard both
// ways, the screen scaled by a whole factor, and files dropped from a file manager.
#include "host_program.h"
#include "run_program.h"
#include "x_desktop.h"
#include "x_drop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {
namespace {

using nlohmann::json;

constexpr int kPad = 10;     // testapp: takes the keyboard and shows every WM_CHAR it gets
constexpr int kTyped = 11;   // ... in this line
constexpr int kEdit = 22;    // an edit field
constexpr int kCommand = 12; // the last menu command
constexpr int kAbout = 301;  // the menu bar's About

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// What the command printed on standard output.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

const json& Window(const json& dump, const std::string& text) {
    for (const json& w : dump.at("windows"))
        if (w.at("text") == text) return w;
    throw std::runtime_error("no window \"" + text + "\" in " + dump.dump());
}

const json& Child(const json& window, int id) {
    for (const json& c : window.at("children"))
        if (c.at("id") == id) return c;
    throw std::runtime_error("no child " + std::to_string(id));
}

// The centre of a window of the dump, in screen coordinates (host pixels at scale 1, the host window
// at the root's origin being added by xdotool's --window).
std::string Centre(const json& window) {
    const json& r = window.at("rect");
    return std::to_string((r[0].get<int>() + r[2].get<int>()) / 2) + " " +
           std::to_string((r[1].get<int>() + r[3].get<int>()) / 2);
}

// A program of the build in one desktop window, with the script's dumps read as they come.
class Program {
public:
    Program(const std::filesystem::path& dir, const std::string& name, std::vector<std::string> options,
            const std::vector<std::string>& arguments = {}, const std::string& ini = "")
        : dir_(Prepare(dir, ini)), host_(dir, name, options, {}, arguments), name_(name) {}

    json Dump() {
        host_.Send("dump\n");
        return json::parse(host_.Line(lines_++));
    }
    // Dumps until `done` holds (at most 10 seconds); the last dump.
    json DumpUntil(const std::function<bool(const json&)>& done) {
        json dump = Dump();
        for (int i = 0; i < 100 && !done(dump); ++i) {
            host_.Send("sleep 100\n");
            dump = Dump();
        }
        return dump;
    }
    void Wait(const std::string& selector) {
        host_.Send("wait " + selector + " 10\necho ok\n");
        EXPECT_EQ(host_.Line(lines_++), "ok") << host_.Errors();
    }
    // xdotool on the host window, addressed by the program's name as its title.
    int Xdotool(const std::string& commands) const { return Shell("xdotool " + commands); }
    std::string HostWindow() const { return "$(xdotool search --sync --name '^" + name_ + "$' | head -1)"; }
    HostProgram& host() { return host_; }

private:
    static std::filesystem::path Prepare(const std::filesystem::path& dir, const std::string& ini) {
        std::filesystem::create_directories(dir / "config");
        if (!ini.empty()) std::ofstream(dir / "config" / "orvcards.ini") << ini;
        return dir;
    }

    std::filesystem::path dir_;
    HostProgram host_;
    std::string name_;
    std::size_t lines_ = 0;
};

// The test program in a desktop window of 640 x 480 at scale 1, its main window shown.
class TestApp : public Program {
public:
    explicit TestApp(const std::filesystem::path& dir)
        : Program(dir, "testapp", {"--desktop", "--screen", "640x480", "--scale", "1"}) {
        Wait("\"Test App\"");
    }
};

// Clicks the centre of a child of testapp's main window.
void ClickChild(Program& program, int id) {
    const json dump = program.Dump();
    ASSERT_EQ(program.Xdotool("mousemove --window " + program.HostWindow() + " " +
                              Centre(Child(Window(dump, "Test App"), id)) + " click 1"),
              0);
}

std::string ChildText(const json& dump, int id) {
    return Child(Window(dump, "Test App"), id).at("text").get<std::string>();
}

bool SetLayout(const char* layout) {
    return Shell(std::string("setxkbmap -layout ") + layout) == 0;
}

// ---- The keyboard ----

// A German keyboard types its own letters, AltGr's € and, with the dead acute, é: one WM_CHAR each in
// Windows-1252. A character the code page lacks (ł) types nothing, not a stand-in.
TEST(DesktopInput, AGermanKeyboardTypesItsLettersAndDeadKeysInTheCodePage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(SetLayout("de"));
    TempDir dir;
    TestApp program(dir.path());
    ClickChild(program, kPad);
    ASSERT_EQ(program.Xdotool("type --delay 40 'aüß'"), 0);
    ASSERT_EQ(program.Xdotool("type --delay 40 'ł€'"), 0);
    ASSERT_EQ(program.Xdotool("key --delay 40 dead_acute e dead_circumflex o"), 0);
    ASSERT_EQ(program.Xdotool("type --delay 40 '.'"), 0);
    const json dump = program.DumpUntil([](const json& d) {
        const std::string t = ChildText(d, kTyped);
        return !t.empty() && t.back() == '.';
    });
    EXPECT_EQ(ChildText(dump, kTyped), "a\xC3\xBC\xC3\x9F\xE2\x82\xAC\xC3\xA9\xC3\xB4.");
    EXPECT_EQ(program.host().Finish(), 0) << program.host().Errors();
    SetLayout("us");
}

// Alt+letter goes by the letter the layout puts on the key: on a French keyboard the key a US
// keyboard has Q on chooses "&About".
TEST(DesktopInput, AltAndALetterFollowTheLayout) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    // The layout changes while the program runs, as a user switches it on the panel; started with a
    // French one, SDL would make its key places from that layout's letters too.
    ASSERT_TRUE(SetLayout("us"));
    TempDir dir;
    TestApp program(dir.path());
    ASSERT_TRUE(SetLayout("fr"));
    ClickChild(program, kPad);
    ASSERT_EQ(program.Xdotool("key alt+a"), 0);
    program.Wait("\"About Test App\"");
    EXPECT_EQ(ChildText(program.Dump(), kCommand), "command " + std::to_string(kAbout));
    EXPECT_EQ(program.host().Finish(), 0) << program.host().Errors();
    SetLayout("us");
}

// ---- The clipboard ----

// Owns the desktop's clipboard with this text (xclip serving it) until it ends.
class ClipboardOwner {
public:
    explicit ClipboardOwner(const std::string& text) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[0], STDIN_FILENO);
            // Nothing else of the test's: a program's script pipe held open here would never end.
            closefrom(STDERR_FILENO + 1);
            execlp("xclip", "xclip", "-quiet", "-selection", "clipboard", "-i", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[0]);
        const ssize_t written = write(fds[1], text.data(), text.size());
        close(fds[1]);
        if (written != static_cast<ssize_t>(text.size())) pid_ = -1;
    }
    ~ClipboardOwner() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

private:
    pid_t pid_ = -1;
};

// Copy in an edit field reaches another program of the desktop in UTF-8, and a copy made there comes
// back in Windows-1252, a character the code page lacks as '?'.
TEST(DesktopInput, TheClipboardIsTheDesktopsBothWays) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(SetLayout("us"));
    TempDir dir;
    TestApp program(dir.path());
    ClickChild(program, kEdit);
    ASSERT_EQ(program.Xdotool("key --delay 40 End shift+Home && xdotool type --delay 40 'Grüße €5' && "
                              "xdotool key --delay 40 End shift+Home ctrl+c"),
              0);
    std::string copied;
    WaitFor([&] { return (copied = Output("xclip -o -selection clipboard 2>/dev/null")) == "Grüße €5"; });
    EXPECT_EQ(copied, "Grüße €5");

    {
        const ClipboardOwner other("Tschüß ł");
        ASSERT_EQ(program.Xdotool("key --delay 40 End shift+Home ctrl+v"), 0);
        const json dump = program.DumpUntil([](const json& d) { return ChildText(d, kEdit) != "Grüße €5"; });
        EXPECT_EQ(ChildText(dump, kEdit), "Tschüß ?");
        EXPECT_EQ(program.host().Finish(), 0) << program.host().Errors();
    }
}

// ---- The scale ----

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// The host window of a program showing the sample book, as the display shows it at that scale.
Shot ShowSampleBook(const char* scale) {
    TempDir dir;
    const std::filesystem::path book = std::filesystem::path(ORV_TEST_SOURCE_DIR) / "examples" / "sample.ocf";
    Program program(dir.path(), "orvcards", {"--desktop", "--screen", "640x480", "--scale", scale},
                    {book.string()}, "[Start-up]\nfile=\n");
    program.Wait("\"Orvane Contalo*\"");
    // The pointer away from the window, which shows balloons where it rests; then time to paint.
    Shell("xdotool mousemove 1279 1023 sleep 0.5");
    program.host().Send("sleep 500\n");
    program.Dump();
    XDesktop desktop;
    Shot shot;
    if (const auto w = desktop.Named(program.host().pid(), "orvcards")) {
        shot.width = w->width;
        shot.height = w->height;
        shot.pixels = desktop.Grab(w->x, w->y, w->width, w->height);
    }
    desktop.SavePng(std::string(ORV_TEST_BINARY_DIR) + "/desktop-input-scale-" + scale + ".png");
    EXPECT_EQ(program.host().Finish(), 0) << program.host().Errors();
    return shot;
}

// At scale 2 the host window is twice the size and each screen pixel four host pixels of its colour:
// sharp, no pixel blended with its neighbours.
TEST(DesktopInput, ScaleTwoDoublesEachPixel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    const Shot one = ShowSampleBook("1");
    const Shot two = ShowSampleBook("2");
    ASSERT_EQ(one.width, 640);
    ASSERT_EQ(one.height, 480);
    ASSERT_EQ(two.width, 2 * one.width);
    ASSERT_EQ(two.height, 2 * one.height);
    ASSERT_EQ(one.pixels.size(), 640u * 480u);
    ASSERT_EQ(two.pixels.size(), 4 * one.pixels.size());
    int wrong = 0;
    for (int y = 0; y < two.height; ++y)
        for (int x = 0; x < two.width; ++x) {
            const std::uint32_t want = one.pixels[static_cast<std::size_t>(y / 2) * one.width + x / 2];
            const std::uint32_t got = two.pixels[static_cast<std::size_t>(y) * two.width + x];
            if (got != want && wrong++ < 5)
                ADD_FAILURE() << "host pixel " << x << "," << y << " is " << std::hex << got << ", not "
                              << want;
        }
    EXPECT_EQ(wrong, 0);
}

// ---- A dropped book ----

// A book dropped from a file manager (the drag-and-drop protocol of X, as one speaks it) onto the main
// window opens.
TEST(DesktopInput, ABookDroppedOnTheWindowOpens) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    TempDir dir;
    const std::filesystem::path first = dir.path() / "first.ocf", dropped = dir.path() / "dropped book.ocf";
    std::ofstream(first) << "Zed\n1\nhome\n\n";
    std::ofstream(dropped) << "Ann\n555-0101\nhome\n\nBob\n555-0102\nwork\n\n";
    Program program(dir.path(), "orvcards", {"--desktop", "--screen", "640x480", "--scale", "1"},
                    {first.string()}, "[Start-up]\nfile=\n");
    program.Wait("\"Orvane Contalo - FIRST.OCF\"");
    XDesktop desktop;
    const auto host = desktop.Named(program.host().pid(), "orvcards");
    ASSERT_TRUE(host);
    // The pointer where the user lets the file go: the middle of the card list.
    const json main = Window(program.Dump(), "Orvane Contalo - FIRST.OCF");
    const json& r = main.at("rect");
    const int x = host->x + (r[0].get<int>() + r[2].get<int>()) / 2,
              y = host->y + (r[1].get<int>() + r[3].get<int>()) / 2;
    ASSERT_EQ(Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y)), 0);
    EXPECT_EQ(DropFiles(host->id, {dropped}, x, y), "");
    const json dump = program.DumpUntil([](const json& d) {
        for (const json& w : d.at("windows"))
            if (w.at("text") == "Orvane Contalo - DROPPED BOOK.OCF") return true;
        return false;
    });
    EXPECT_NO_THROW(Window(dump, "Orvane Contalo - DROPPED BOOK.OCF")) << dump.dump();
    EXPECT_TRUE(desktop.SavePng(std::string(ORV_TEST_BINARY_DIR) + "/desktop-input-dropped.png"));
    EXPECT_EQ(program.host().Finish(), 0) << program.host().Errors();
}

} // namespace
} // namespace orv::test
