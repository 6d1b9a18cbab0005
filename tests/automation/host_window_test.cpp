// The real host window holding the whole screen (--desktop): the test program under the SDL backend
// on an X display (CTest runs this under xvfb-run), driven by xdotool as a user's hands would, its
// script fed through a pipe so the test can act between the commands.
#include "host_program.h"
#include "run_program.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orv::test {
namespace {

using nlohmann::json;

// The test program in the one desktop window that holds its whole screen, of this size and with these
// host pixels per screen pixel.
HostProgram DesktopProgram(const std::filesystem::path& dir, const char* screen = "1024x768",
                           const char* scale = "1") {
    return HostProgram(dir, "testapp", {"--desktop", "--screen", screen, "--scale", scale});
}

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
    HostProgram program = DesktopProgram(dir.path());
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
    XDesktop desktop;
    EXPECT_TRUE(desktop.SavePng(std::string(ORV_TEST_BINARY_DIR) + "/automation-host-window.png"));

    EXPECT_EQ(program.Finish(), 0) << program.Errors();
}

TEST(HostWindow, AScaledScreenTakesTheMouseWhereItShows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    TempDir dir;
    HostProgram program = DesktopProgram(dir.path(), "640x480", "2");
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
    HostProgram program = DesktopProgram(dir.path());
    program.Send("wait \"Test App\"\necho ready\n");
    ASSERT_EQ(program.Line(0), "ready");
    EXPECT_EQ(program.Terminate(), 0) << program.Errors();
    EXPECT_EQ(program.Line(1), "WM_ENDSESSION");
}

} // namespace
} // namespace orv::test
