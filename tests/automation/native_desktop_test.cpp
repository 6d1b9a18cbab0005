// Native windows on the X desktop (native_fixture.h): the screen is the desktop's work area, the
// program's main window is a desktop window of its own beside other programs' windows, a scale or a
// screen of its own size, and the fallback where the desktop cannot place windows.
#include "native_fixture.h"

#include <filesystem>

namespace orv::test {
namespace {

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
    // Sharp: each screen pixel is a block of two by two host pixels of one colour, none blended with
    // its neighbours.
    const std::vector<std::uint32_t> pixels = desktop_.Grab(shown->x, shown->y, shown->width, shown->height);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(shown->width) * shown->height);
    int blended = 0;
    for (int y = 0; y + 1 < shown->height; y += 2)
        for (int x = 0; x + 1 < shown->width; x += 2) {
            const std::size_t at = static_cast<std::size_t>(y) * shown->width + x;
            const std::uint32_t p = pixels[at];
            if (pixels[at + 1] != p || pixels[at + shown->width] != p || pixels[at + shown->width + 1] != p)
                ++blended;
        }
    EXPECT_EQ(blended, 0);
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
    // The desktop may show the window at another size for a moment before it takes the one asked.
    std::optional<DesktopWindow> shown;
    EXPECT_TRUE(
        WaitFor([&] { return (shown = Shown("testapp")) && shown->viewable && shown->width == 800; }));
    ASSERT_TRUE(shown);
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
