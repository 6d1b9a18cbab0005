// Native windows: each window of the test program is a window of the X desktop (native_fixture.h),
// placed, stacked, activated, minimized and closed by it as by the platform.
//
// The program is the driver's test program, which has what these scenarios need: a main window with
// a menu, an owned tool window, a modal message box, a window that starts minimised.
#include "native_fixture.h"

namespace orv::test {
namespace {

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

} // namespace
} // namespace orv::test
