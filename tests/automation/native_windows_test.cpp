// Native windows: each window of the test program is a window of an X desktop with a real window
// manager (openbox, which the suite starts on the display xvfb-run gives it), handled by xdotool as the
// user's hands and by the desktop's own requests (a taskbar's close, activate and minimize), and seen
// both as the desktop has the windows and as the platform reports them (the script's dump).
//
// The program is the driver's test program: the program's own main window is not part of this work,
// and the test program has what these scenarios need (a main window with a menu, an owned tool window,
// a modal message box, a window that starts minimised).
#include "host_program.h"
#include "run_program.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test {
namespace {

using nlohmann::json;

// Frame metrics of the Windows 3.1 look: a thick frame, a caption band and its buttons.
constexpr int kFrame = 4;
constexpr int kCaption = 20;
constexpr int kMinTrackWidth = 100;
constexpr int kMinTrackHeight = 27;

const json* Find(const json& dump, const std::string& text) {
    for (const json& w : dump.at("windows"))
        if (w.at("text") == text) return &w;
    return nullptr;
}

const json& Top(const json& dump, const std::string& text) {
    if (const json* w = Find(dump, text)) return *w;
    throw std::runtime_error("no window " + text + " in " + dump.dump());
}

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

struct Rect {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int cx() const { return (left + right) / 2; }
    int cy() const { return (top + bottom) / 2; }
};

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
    std::string steps;
    for (int i = 1; i <= 4; ++i)
        steps += " mousemove " + std::to_string(x0 + (x1 - x0) * i / 4) + " " +
                 std::to_string(y0 + (y1 - y0) * i / 4) + " sleep 0.1";
    Xdotool("mousemove " + std::to_string(x0) + " " + std::to_string(y0) +
            " sleep 0.2 mousedown 1 sleep 0.2" + steps + " sleep 0.2 mouseup 1");
}

class NativeWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        wm_dir_ = std::make_unique<TempDir>();
        wm_ = std::make_unique<WindowManager>(wm_dir_->path());
    }
    static void TearDownTestSuite() {
        wm_.reset();
        wm_dir_.reset();
    }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        ASSERT_TRUE(wm_->running()) << "openbox did not start";
        ASSERT_TRUE(desktop_) << "cannot open the display";
    }

    // The test program with each of its windows a window of the desktop; the first dump, once its
    // main window is there (and, `on_desktop`, the desktop shows it).
    json Start(const std::vector<std::pair<std::string, std::string>>& env = {}, bool on_desktop = true) {
        program_ = std::make_unique<HostProgram>(dir_.path(), "testapp", std::vector<std::string>{}, env);
        program_->Send("wait \"Test App\"\n");
        const json first = Dump();
        if (!on_desktop) return first;
        EXPECT_TRUE(WaitFor([&] {
            const auto main = desktop_.Named(program_->pid(), "Test App");
            return main && main->viewable;
        })) << program_->Errors();
        return first;
    }

    json Dump() {
        program_->Send("dump\n");
        return json::parse(program_->Line(lines_++));
    }

    // Dumps until `holds` says the platform got there (at most 10 seconds); the last dump.
    json DumpUntil(const std::function<bool(const json&)>& holds) {
        json dump;
        WaitFor([&] {
            dump = Dump();
            return holds(dump);
        });
        return dump;
    }

    std::optional<DesktopWindow> Shown(const std::string& name) {
        return desktop_.Named(program_->pid(), name);
    }

    static std::unique_ptr<TempDir> wm_dir_;
    static std::unique_ptr<WindowManager> wm_;
    TempDir dir_;
    XDesktop desktop_;
    std::unique_ptr<HostProgram> program_;
    std::size_t lines_ = 0;
};

std::unique_ptr<TempDir> NativeWindows::wm_dir_;
std::unique_ptr<WindowManager> NativeWindows::wm_;

TEST_F(NativeWindows, EachWindowIsADesktopWindowAtItsPlace) {
    const json dump = Start();
    EXPECT_EQ(dump.at("screen"), json::array({1280, 1024})) << "the work area of a desktop without panels";
    const auto main = Shown("Test App");
    EXPECT_TRUE(ShownAt(main, RectOf(Top(dump, "Test App"))));
    EXPECT_FALSE(main->override_redirect) << "the desktop manages it";
    EXPECT_TRUE(main->has_icon) << "its class icon, for the taskbar";
    const auto tool = Shown("Test Tool");
    EXPECT_TRUE(ShownAt(tool, RectOf(Top(dump, "Test Tool"))));
    EXPECT_EQ(tool->transient_for, main->id) << "the owned window stays above its owner";
    EXPECT_TRUE(WaitFor([&] { return Shown("Test Icon") && Shown("Test Icon")->iconic; }))
        << "the window that starts minimised is in the taskbar";
    EXPECT_EQ(desktop_.Active(), main->id) << "the active window has the keyboard";
    EXPECT_EQ(dump.at("active"), Top(dump, "Test App").at("hwnd"));
    EXPECT_EQ(program_->Finish(), 0) << program_->Errors();
}

TEST_F(NativeWindows, AModalBoxKeepsItsOwnerDisabled) {
    Start();
    program_->Send("menu \"File\" \"Modal Box...\"\nwait \"Test Modal\"\n");
    const json dump = Dump();
    const json& box = Top(dump, "Test Modal");
    EXPECT_EQ(Top(dump, "Test App").at("enabled"), false);
    EXPECT_EQ(dump.at("active"), box.at("hwnd"));
    const auto main = Shown("Test App");
    std::optional<DesktopWindow> shown;
    ASSERT_TRUE(WaitFor([&] { return (shown = Shown("Test Modal")) && shown->viewable; }));
    EXPECT_TRUE(ShownAt(shown, RectOf(box)));
    EXPECT_EQ(shown->transient_for, main->id);
    EXPECT_TRUE(WaitFor([&] { return desktop_.Active() == shown->id; })) << "the box has the keyboard";

    // A click on the disabled owner: the desktop gives it the keyboard, the platform gives it back.
    const Rect pad = RectOf(Child(Top(dump, "Test App"), 10));
    Xdotool("mousemove " + std::to_string(pad.cx()) + " " + std::to_string(pad.cy()) + " click 1");
    EXPECT_TRUE(WaitFor([&] { return desktop_.Active() == shown->id; })) << "the box has the keyboard again";
    const json after = Dump();
    EXPECT_EQ(after.at("active"), box.at("hwnd"));
    EXPECT_EQ(Child(Top(after, "Test App"), 10).at("text"), "")
        << "the click never reached the disabled window";

    program_->Send("key Enter\n");
    EXPECT_EQ(DumpUntil([](const json& d) { return !Find(d, "Test Modal"); }).at("active"),
              Top(dump, "Test App").at("hwnd"));
}

TEST_F(NativeWindows, TheDesktopMovesAndSizesAWindowAndThePlatformFollows) {
    const json first = Start();
    const Rect was = RectOf(Top(first, "Test App"));

    // The caption, dragged: the desktop moves the window (the platform answered its hit test).
    Drag(was.cx(), was.top + kFrame + kCaption / 2, was.cx() + 100, was.top + kFrame + kCaption / 2 + 50);
    const Rect moved{was.left + 100, was.top + 50, was.right + 100, was.bottom + 50};
    json dump = DumpUntil([&](const json& d) { return RectOf(Top(d, "Test App")).left == moved.left; });
    EXPECT_TRUE(ShownAt(Shown("Test App"), RectOf(Top(dump, "Test App"))));
    EXPECT_EQ(RectOf(Top(dump, "Test App")).top, moved.top) << dump.dump();

    // The bottom-right corner, dragged far inwards: the window keeps its smallest tracking size.
    Drag(moved.right - 2, moved.bottom - 2, moved.left + 10, moved.top + 10);
    dump = DumpUntil([&](const json& d) { return RectOf(Top(d, "Test App")).width() == kMinTrackWidth; });
    const Rect small = RectOf(Top(dump, "Test App"));
    EXPECT_EQ(small.width(), kMinTrackWidth) << dump.dump();
    EXPECT_EQ(small.height(), kMinTrackHeight);
    EXPECT_TRUE(ShownAt(Shown("Test App"), small));

    // The system menu's Move with the keyboard: the platform moves it, the desktop window follows.
    program_->Send("key Alt+Space M Right Right Enter\n");
    dump = DumpUntil([&](const json& d) { return RectOf(Top(d, "Test App")).left == small.left + 16; });
    EXPECT_EQ(RectOf(Top(dump, "Test App")).left, small.left + 16);
    EXPECT_TRUE(WaitFor([&] { return ShownAt(Shown("Test App"), RectOf(Top(dump, "Test App"))); }));

    // And outwards again: WM_SIZE told the window its new client size. (The desktop keeps the pointer
    // where it held the corner, two pixels inside.)
    const Rect keyed = RectOf(Top(dump, "Test App"));
    Drag(keyed.right - 2, keyed.bottom - 2, keyed.left + 400 - 2, keyed.top + 300 - 2);
    dump = DumpUntil([&](const json& d) { return RectOf(Top(d, "Test App")).width() == 400; });
    const json& main = Top(dump, "Test App");
    EXPECT_EQ(RectOf(main).height(), 300);
    EXPECT_EQ(main.at("client").at(0), 400 - 2 * kFrame);
    EXPECT_TRUE(ShownAt(Shown("Test App"), RectOf(main)));
}

TEST_F(NativeWindows, AClickOnTheInactiveToolWindowActivatesIt) {
    const json first = Start();
    const json& tool = Top(first, "Test Tool");
    EXPECT_EQ(Child(tool, 14).at("text"), "") << "shown without activation";
    const Rect r = RectOf(tool);
    Xdotool("mousemove " + std::to_string(r.cx()) + " " + std::to_string(r.bottom - 20) + " click 1");
    const json dump = DumpUntil([&](const json& d) { return d.at("active") == tool.at("hwnd"); });
    EXPECT_EQ(dump.at("active"), tool.at("hwnd"));
    const std::string news = Child(Top(dump, "Test Tool"), 14).at("text");
    EXPECT_TRUE(news == "WM_ACTIVATE 1" || news == "WM_ACTIVATE 2") << news; // WA_ACTIVE or WA_CLICKACTIVE
    EXPECT_TRUE(WaitFor([&] { return desktop_.Active() == Shown("Test Tool")->id; }));
}

TEST_F(NativeWindows, AMenuOpensAtItsPlaceAndTakesTheClick) {
    Start();
    Xdotool("key alt+f");
    const json dump = DumpUntil([](const json& d) { return OfClass(d, "#32768") != nullptr; });
    const json* menu = OfClass(dump, "#32768");
    ASSERT_TRUE(menu) << dump.dump();
    const Rect r = RectOf(*menu);
    std::optional<DesktopWindow> popup;
    ASSERT_TRUE(WaitFor([&] {
        for (const DesktopWindow& w : desktop_.WindowsOf(program_->pid()))
            if (w.override_redirect && w.viewable) popup = w;
        return popup.has_value();
    }));
    EXPECT_TRUE(ShownAt(popup, r)) << "placed exactly, by the platform alone";

    // Its first item, "New", clicked on the desktop's pop-up window.
    Xdotool("mousemove " + std::to_string(r.left + 20) + " " + std::to_string(r.top + 8) + " click 1");
    const json after =
        DumpUntil([](const json& d) { return Child(Top(d, "Test App"), 12).at("text") != ""; });
    EXPECT_EQ(Child(Top(after, "Test App"), 12).at("text"), "command 101");
    EXPECT_TRUE(WaitFor([&] {
        for (const DesktopWindow& w : desktop_.WindowsOf(program_->pid()))
            if (w.override_redirect && w.viewable) return false;
        return true;
    })) << "the menu's window went with the menu";
}

TEST_F(NativeWindows, MinimizeAndMaximizeRoundTripThroughTheDesktop) {
    const json first = Start();
    const Rect was = RectOf(Top(first, "Test App"));
    const int band = kCaption - 1;
    const int button_y = was.top + kFrame + band / 2;

    // The platform's minimize button: the desktop takes the window into its taskbar, and its owned
    // tool window goes with it.
    Xdotool("mousemove " + std::to_string(was.right - kFrame - band - band / 2) + " " +
            std::to_string(button_y) + " click 1");
    json dump = DumpUntil([](const json& d) { return Top(d, "Test App").at("minimized") == true; });
    EXPECT_EQ(Top(dump, "Test App").at("minimized"), true);
    EXPECT_TRUE(WaitFor([&] { return Shown("Test App")->iconic; }));
    EXPECT_TRUE(WaitFor([&] { return !Shown("Test Tool") || !Shown("Test Tool")->viewable; }));

    // The taskbar brings it back where it was, with its tool window.
    desktop_.Activate(Shown("Test App")->id);
    dump = DumpUntil([](const json& d) { return Top(d, "Test App").at("minimized") == false; });
    EXPECT_EQ(Top(dump, "Test App").at("rect"), Top(first, "Test App").at("rect"));
    EXPECT_TRUE(WaitFor(
        [&] { return Shown("Test App")->viewable && Shown("Test Tool") && Shown("Test Tool")->viewable; }));
    EXPECT_TRUE(ShownAt(Shown("Test App"), was));

    // The maximize button: the desktop maximizes it over its work area, the frame beyond the screen.
    Xdotool("mousemove " + std::to_string(was.right - kFrame - band / 2) + " " + std::to_string(button_y) +
            " click 1");
    dump = DumpUntil([](const json& d) { return Top(d, "Test App").at("maximized") == true; });
    EXPECT_EQ(Top(dump, "Test App").at("rect"),
              json::array({-kFrame, -kFrame, 1280 + kFrame, 1024 + kFrame}));
    EXPECT_TRUE(WaitFor([&] {
        const auto shown = Shown("Test App");
        return shown->maximized && shown->x == 0 && shown->y == 0 && shown->width == 1280 &&
               shown->height == 1024;
    }));

    // The desktop's minimize and the taskbar's restore bring it back maximized.
    desktop_.Minimize(Shown("Test App")->id);
    DumpUntil([](const json& d) { return Top(d, "Test App").at("minimized") == true; });
    desktop_.Activate(Shown("Test App")->id);
    dump = DumpUntil([](const json& d) { return Top(d, "Test App").at("maximized") == true; });
    EXPECT_EQ(Top(dump, "Test App").at("minimized"), false);

    // Its restore button, now at the top right of the screen: back to its place.
    Xdotool("mousemove " + std::to_string(1280 - band / 2) + " " + std::to_string(band / 2) + " click 1");
    dump = DumpUntil([](const json& d) { return Top(d, "Test App").at("maximized") == false; });
    EXPECT_EQ(Top(dump, "Test App").at("rect"), Top(first, "Test App").at("rect"));
    EXPECT_TRUE(WaitFor([&] { return ShownAt(Shown("Test App"), was); }))
        << ShownAt(Shown("Test App"), was).message();
}

TEST_F(NativeWindows, ADragFromOneWindowToAnotherDeliversTheDrop) {
    const json first = Start();
    const Rect pad = RectOf(Child(Top(first, "Test App"), 10));
    const Rect tool = RectOf(Top(first, "Test Tool"));
    Drag(pad.cx(), pad.cy(), tool.cx(), tool.bottom - 20);
    const json dump =
        DumpUntil([](const json& d) { return Child(Top(d, "Test Tool"), 14).at("text") == "dropped"; });
    EXPECT_EQ(Child(Top(dump, "Test Tool"), 14).at("text"), "dropped");
    // The pad held the mouse all the way: its moves came outside it, the release far beyond its edge.
    const std::string text = Child(Top(dump, "Test App"), 10).at("text");
    const std::string expected = "drag " + std::to_string(pad.cx() - pad.left - 1) + " " +
                                 std::to_string(pad.cy() - pad.top - 1) + " to " +
                                 std::to_string(tool.cx() - pad.left - 1) + " " +
                                 std::to_string(tool.bottom - 20 - pad.top - 1) + " in ";
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
}

TEST_F(NativeWindows, TheDesktopsCloseIsTheSystemMenusClose) {
    Start();
    desktop_.Close(Shown("Test Tool")->id);
    EXPECT_FALSE(Find(DumpUntil([](const json& d) { return !Find(d, "Test Tool"); }), "Test Tool"));
    // The main window's close ends the program, as its system menu's Close does.
    desktop_.Close(Shown("Test App")->id);
    EXPECT_EQ(program_->Wait(), 0) << program_->Errors();
}

// Another program's window on the desktop (xlogo), for as long as this lives.
class OtherProgram {
public:
    OtherProgram() : pid_(fork()) {
        if (pid_ == 0) {
            execlp("xlogo", "xlogo", "-geometry", "240x200+820+420", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~OtherProgram() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Its window, once the desktop shows it.
    std::optional<DesktopWindow> Window(XDesktop& desktop) {
        std::optional<DesktopWindow> logo;
        WaitFor([&] { return (logo = desktop.Named(0, "xlogo")) && logo->viewable; });
        return logo;
    }

private:
    pid_t pid_;
};

TEST_F(NativeWindows, TheScreenIsTheWorkAreaBesideAnotherProgram) {
    // Another program, which then reserves a band at the top of the screen as a panel does.
    OtherProgram other;
    const std::optional<DesktopWindow> logo = other.Window(desktop_);
    ASSERT_TRUE(logo);
    Start();

    // What a reviewer looks at: the program's two windows beside the other program's.
    EXPECT_TRUE(desktop_.SavePng(std::string(ORV_TEST_BINARY_DIR) + "/automation-native-windows.png"));

    desktop_.ReserveTop(logo->id, 40);
    const json dump = DumpUntil([](const json& d) { return d.at("screen") == json::array({1280, 984}); });
    EXPECT_EQ(dump.at("screen"), json::array({1280, 984})) << "the screen follows the work area";
    // The windows stay where they are on the desktop: on the screen they now start 40 pixels higher.
    const auto main = Shown("Test App");
    EXPECT_EQ(RectOf(Top(dump, "Test App")).top, main->y - 40);
}

TEST_F(NativeWindows, TheProgramsMainWindowHasItsTitleAndIconOnTheDesktop) {
    OtherProgram other;
    ASSERT_TRUE(other.Window(desktop_));
    // The program itself at its first start, on a copy of the sample book: the introduction comes up.
    const std::filesystem::path book = dir_.path() / "book.ocf";
    std::filesystem::copy_file(std::string(ORV_TEST_SOURCE_DIR) + "/examples/sample.ocf", book);
    program_ = std::make_unique<HostProgram>(dir_.path(), "orvcards", std::vector<std::string>{},
                                             std::vector<std::pair<std::string, std::string>>{},
                                             std::vector<std::string>{book.string()});
    program_->Send("wait \"Introduction\"\n");
    const json dump = Dump();
    const json* main = OfClass(dump, "MainWndClass");
    ASSERT_TRUE(main) << dump.dump();
    std::optional<DesktopWindow> shown, intro;
    ASSERT_TRUE(WaitFor([&] {
        shown = Shown(main->at("text"));
        intro = Shown("Introduction");
        return shown && shown->viewable && intro && intro->viewable;
    })) << program_->Errors();
    EXPECT_EQ(shown->name, "Orvane Contalo - BOOK.OCF");
    EXPECT_TRUE(shown->has_icon);
    EXPECT_TRUE(ShownAt(shown, RectOf(*main)));
    EXPECT_EQ(intro->transient_for, shown->id);
    EXPECT_TRUE(desktop_.SavePng(std::string(ORV_TEST_BINARY_DIR) + "/automation-native-orvcards.png"));
}

TEST_F(NativeWindows, AtTwiceTheScaleThePlacesAndTheMouseAgree) {
    program_ =
        std::make_unique<HostProgram>(dir_.path(), "testapp", std::vector<std::string>{"--scale", "2"});
    program_->Send("wait \"Test App\"\n");
    const json dump = Dump();
    EXPECT_EQ(dump.at("screen"), json::array({640, 512}));
    const Rect r = RectOf(Top(dump, "Test App"));
    std::optional<DesktopWindow> shown;
    ASSERT_TRUE(WaitFor([&] { return (shown = Shown("Test App")) && shown->viewable; }));
    EXPECT_TRUE(ShownAt(shown, Rect{2 * r.left, 2 * r.top, 2 * r.right, 2 * r.bottom}));
    // Client point 30 20 of the pad, which has a one-pixel border, at twice its place.
    const Rect pad = RectOf(Child(Top(dump, "Test App"), 10));
    Xdotool("mousemove " + std::to_string(2 * (pad.left + 31)) + " " + std::to_string(2 * (pad.top + 21)) +
            " click 1");
    const json after =
        DumpUntil([](const json& d) { return Child(Top(d, "Test App"), 10).at("text") != ""; });
    EXPECT_EQ(Child(Top(after, "Test App"), 10).at("text"), "click 30 20");
}

TEST_F(NativeWindows, AScreenOfItsOwnSizeIsShownInOneDesktopWindow) {
    program_ = std::make_unique<HostProgram>(dir_.path(), "testapp",
                                             std::vector<std::string>{"--screen", "800x600", "--scale", "1"});
    program_->Send("wait \"Test App\"\n");
    EXPECT_EQ(Dump().at("screen"), json::array({800, 600}));
    std::optional<DesktopWindow> shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = Shown("testapp")) && shown->viewable; }));
    EXPECT_EQ(shown->width, 800);
    EXPECT_FALSE(Shown("Test App")) << "the program's windows are inside it";
}

TEST_F(NativeWindows, WhereTheDesktopCannotPlaceWindowsOneDesktopWindowShowsThemAll) {
    // SDL's dummy video stands for a desktop whose programs do not place their own windows.
    const json dump = Start({{"SDL_VIDEODRIVER", "dummy"}}, false);
    EXPECT_EQ(dump.at("screen"), json::array({1024, 768})) << "the desktop window's own screen";
    const std::string errors = program_->Errors();
    const std::string said =
        "does not let a program place its own windows; showing the program in one desktop window";
    EXPECT_NE(errors.find(said), std::string::npos) << errors;
    EXPECT_EQ(errors.find(said), errors.rfind(said)) << "said once";
}

} // namespace
} // namespace orv::test
