// The driver as scenario tests use it: the small test program run headless under a script, what it
// printed checked field by field.
#include "run_program.h"

#include <gtest/gtest.h>
#include <png.h>
#include <strings.h>

#include <filesystem>
#include <fstream>

namespace orv::test {
namespace {

using nlohmann::json;

// The window of a dump's list (top-level windows or children) whose field has the value.
const json* WindowWith(const json& windows, const char* field, const json& value) {
    // Returns the first match in list order, as a pointer into the caller's JSON, so it is good
    // only while that dump lives. A window that lacks the field makes at() throw; a null return
    // means that no window had the value.
    for (const json& w : windows) {
        if (w.at(field) == value) return &w;
    }
    return nullptr;
}

// Looks only among the window's direct children. A missing child throws with the window's JSON in
// the message, which fails the test and shows what was there; the reference returned points into
// the dump passed in.
const json& Child(const json& window, int id) {
    const json* child = WindowWith(window.at("children"), "id", id);
    if (!child) throw std::runtime_error("no child " + std::to_string(id) + " in " + window.dump());
    return *child;
}

// The caption must match in full, unlike a script's "Test*". Keep the dump in a variable if the
// reference is used in later statements, because it points into it.
const json& TopLevel(const json& dump, const char* text) {
    const json* w = WindowWith(dump.at("windows"), "text", text);
    if (!w) throw std::runtime_error(std::string("no window ") + text + " in " + dump.dump());
    return *w;
}

TEST(AutomationScenario, DrivesTheTestProgramAndDumpsWhatItShows) {
    // The clicks, the drag and the typing go to the pad, child 10. What it received is then read
    // from the texts of children 10 and 11 in the second dump.
    RunResult run = RunScript("testapp", R"(# the program starts with its main window active
dump
click "Test App"/10 20 30
type "Hi, there!"
key Backspace Shift+A Ctrl+B
drag "Test App"/10 10 10 "Test App"/10 110 60
dblclick "Test App"/10 50 50
rclick "Test App"/10 5 6
advance 250
move "Test App" 400 100
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;

    // Before any input.
    const json& first = dumps[0];
    // Virtual time starts at 0. After the script's one "advance 250" the second dump must say
    // exactly 250, so none of the input commands may move the clock.
    EXPECT_EQ(first.at("clock"), 0);
    EXPECT_EQ(first.at("screen"), json::array({1024, 768}));
    const json& main0 = TopLevel(first, "Test App");
    EXPECT_EQ(first.at("active"), main0.at("hwnd"));
    // Owned windows stay above their owner.
    const json& windows = first.at("windows");
    // Gives a window's position in the dumped list, which runs from the topmost down. An absent
    // caption gives the list's size, so a missing "Test Tool" fails the comparison below; "Test
    // App" is known to be there, as TopLevel would have thrown.
    auto place = [&](const char* text) {
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (windows[i].at("text") == text) return i;
        }
        return windows.size();
    };
    EXPECT_LT(place("Test Tool"), place("Test App"));
    EXPECT_EQ(Child(main0, 13).at("text"), "ticks 0");

    const json& dump = dumps[1];
    const json& main = TopLevel(dump, "Test App");
    EXPECT_EQ(main.at("class"), "TestAppMain");
    EXPECT_EQ(main.at("id"), 0);
    EXPECT_EQ(main.at("rect"), json::array({40, 30, 520, 390}));
    // The rectangle is left, top, right, bottom, so the window is 520 - 40 = 480 wide. The client
    // width must be smaller because the frame takes some of it; the lower bound of 400 leaves the
    // frame's exact thickness open.
    EXPECT_GT(main.at("client").at(0).get<int>(), 400);
    EXPECT_LT(main.at("client").at(0).get<int>(), 480);
    EXPECT_EQ(main.at("visible"), true);
    EXPECT_EQ(main.at("enabled"), true);
    EXPECT_EQ(main.at("minimized"), false);
    EXPECT_EQ(main.at("maximized"), false);
    EXPECT_EQ(main.at("owner"), 0);
    // Requires all the bits of the mask to be set and ignores the others, such as WS_VISIBLE,
    // which may differ without harm to the test.
    EXPECT_EQ(main.at("style").get<std::uint32_t>() & 0x00CF0000u, 0x00CF0000u) << "WS_OVERLAPPEDWINDOW";
    EXPECT_EQ(dump.at("active"), main.at("hwnd"));
    // The drag held the mouse button down on the pad; 0 says that no window still has the capture
    // after the release.
    EXPECT_EQ(dump.at("capture"), 0);

    // Mouse and keyboard reached the pad as a user's would.
    const json& pad = Child(main, 10);
    EXPECT_EQ(pad.at("class"), "TestPad");
    EXPECT_EQ(dump.at("focus"), pad.at("hwnd"));
    EXPECT_EQ(pad.at("text"), "rclick 5 6");
    // "Hi, there!" loses its "!" to Backspace, then Shift+A adds "A" and Ctrl+B shows as "^B". The
    // result therefore checks the order of the keys as well as the modifiers.
    EXPECT_EQ(Child(main, 11).at("text"), "Hi, thereA^B");
    // Child 13 read "ticks 0" in the first dump. Two ticks must come from the 250 ms advanced, so
    // a timer has to fire once for each period that passes and not just once for the whole step.
    EXPECT_EQ(Child(main, 13).at("text"), "ticks 2");
    EXPECT_EQ(dump.at("clock"), 250);
    EXPECT_EQ(dump.at("cursor"), "IDC_ARROW") << "the main window's class cursor";

    // The owned tool window, inactive, and the minimised one.
    const json& tool = TopLevel(dump, "Test Tool");
    EXPECT_EQ(tool.at("owner"), main.at("hwnd"));
    EXPECT_EQ(tool.at("visible"), true);
    EXPECT_EQ(TopLevel(dump, "Test Icon").at("minimized"), true);
    // Asks with contains() because at() would throw for a missing field, and here the absence is
    // what is expected.
    EXPECT_FALSE(main.contains("checked")) << "only buttons say whether they are checked";
}

TEST(AutomationScenario, ChoosesMenuItemsAsAUsersClicksWould) {
    RunResult run = RunScript("testapp", R"(menu "Options" "&Checked"
dump
menu "File" "New"
menu "Options" "More" "Deep Item"
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    // Child 12 shows the id of the last command. Script names match with or without the ampersand:
    // "&Checked" is found here as written, and "File" and "New" find "&File" and "&New\tCtrl+N",
    // so the shortcut after the tab does not count either.
    EXPECT_EQ(Child(TopLevel(dumps[0], "Test App"), 12).at("text"), "command 201");
    const json& main = TopLevel(dumps[1], "Test App");
    // Two menu commands ran since the first dump, and only the later one, 211 from the submenu, is
    // still visible in the text.
    EXPECT_EQ(Child(main, 12).at("text"), "command 211");
    EXPECT_EQ(dumps[1].at("active"), main.at("hwnd")) << "the menu closed";

    // The menu, with the item the script checked.
    const json& menu = main.at("menu");
    // An assertion that stops the test, because operator[] on a const JSON array does not check
    // its index and the lines below use 0 to 2.
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].at("text"), "&File");
    // Compares the whole object, so an extra field would fail too: an item that opens no menu must
    // have no "items". The text keeps its ampersand and the tab before the shortcut.
    EXPECT_EQ(menu[0].at("items")[0],
              (json{{"text", "&New\tCtrl+N"}, {"id", 101}, {"checked", false}, {"grayed", false}}));
    EXPECT_EQ(menu[0].at("items")[1].at("id"), 0) << "a separator";
    EXPECT_EQ(menu[1].at("items")[0],
              (json{{"text", "&Checked"}, {"id", 201}, {"checked", true}, {"grayed", false}}));
    EXPECT_EQ(menu[1].at("items")[1].at("grayed"), true);
    EXPECT_EQ(menu[1].at("items")[2].at("text"), "&More");
    EXPECT_EQ(menu[1].at("items")[2].at("items")[0].at("id"), 211);
    EXPECT_EQ(menu[2], (json{{"text", "&About"}, {"id", 301}, {"checked", false}, {"grayed", false}}));

    // A window the program opens is there to wait for.
    RunResult about = RunScript("testapp", "menu \"About\"\nwait \"About*\" 2\necho found\n");
    // The echo is reached only if the wait succeeds. A timeout would end the run with status 3 and
    // print no "found".
    EXPECT_EQ(about.status, 0) << about.err;
    EXPECT_EQ(about.out, "found\n");

    // Items that are not there or cannot be chosen are mistakes, found before the first click.
    const std::pair<std::string, std::string> mistakes[] = {
        {"menu \"Nope\"\n", "script: 1: no menu item \"Nope\"\n"},
        {"menu \"Options\" \"Grayed\"\n", "script: 1: menu item \"Options / Grayed\" is grayed\n"},
        {"menu \"Options\" \"Checked\" \"Deeper\"\n",
         "script: 1: menu item \"Options / Checked\" opens no menu\n"},
    };
    // A mistake ends the run, so each script gets a program of its own. The whole of standard
    // error is compared, which also proves that nothing else was written there.
    for (const auto& [script, error] : mistakes) {
        RunResult bad = RunScript("testapp", script);
        EXPECT_EQ(bad.status, 3) << script;
        EXPECT_EQ(bad.err, error) << script;
    }
}

TEST(AutomationScenario, KeysWorkTheMenusAsAKeyboardWould) {
    // Alt+letter comes as WM_SYSKEYDOWN and WM_SYSCHAR; Alt alone and F10 select the menu bar.
    RunResult run = RunScript("testapp", R"(key Alt+O
key C
dump
key Alt
key Enter Enter
dump
key F10 Right Right Enter
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    // Alt+O opens Options and C picks "&Checked", 201. Alt then Enter opens File, and the second
    // Enter takes its first item, 101. F10 starts at File, two Rights reach About, and Enter sends
    // 301.
    const char* const expected[] = {"command 201", "command 101", "command 301"};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(Child(TopLevel(dumps[i], "Test App"), 12).at("text"), expected[i]) << i;
    }
    EXPECT_EQ(TopLevel(dumps[0], "Test App").at("menu")[1].at("items")[0].at("checked"), true);
}

TEST(AutomationScenario, DragsMakeAtLeastThreeMovesAndDoubleClicksAreDoubleClicks) {
    RunResult run = RunScript("testapp", R"(drag "Test App"/10 10 10 "Test App"/10 110 60
dump
dblclick "Test App"/10 50 50
dump
click "Test App"/10 50 50
click "Test App"/10 50 50
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    std::string drag = Child(TopLevel(dumps[0], "Test App"), 10).at("text");
    const std::string prefix = "drag 10 10 to 110 60 in ";
    // Must hold before the next line cuts off the prefix: substr with a start past the end throws,
    // and stoi needs the move count to come first in what is left.
    ASSERT_EQ(drag.substr(0, prefix.size()), prefix) << drag;
    EXPECT_GE(std::stoi(drag.substr(prefix.size())), 3) << drag;
    EXPECT_EQ(Child(TopLevel(dumps[1], "Test App"), 10).at("text"), "dblclick 50 50")
        << "the second press of a double click comes as WM_LBUTTONDBLCLK";
    // Two click commands are two clicks, though the virtual clock did not move between them.
    EXPECT_EQ(Child(TopLevel(dumps[2], "Test App"), 10).at("text"), "click 50 50");
}

TEST(AutomationScenario, DumpsTheStateOfTheStandardControls) {
    RunResult run = RunScript("testapp", R"(click "Test App"/20
click "Test App"/23 20 4
key Down
click "Test App"/22
key End Shift+Home
dump
)");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.Dumps();
    // Refers into dumps, which is why the result of Dumps() is kept in a variable. at(0) throws if
    // the script printed no dump.
    const json& main = TopLevel(dumps.at(0), "Test App");

    const json& check = Child(main, 20);
    // Window class names do not depend on case in Windows, so "BUTTON" would be as right as
    // "Button".
    EXPECT_EQ(strcasecmp(check.at("class").get<std::string>().c_str(), "Button"), 0) << check.at("class");
    EXPECT_EQ(check.at("text"), "&Check");
    // A button's state is a number, whereas a menu item's "checked" is a boolean. JSON holds 1 and
    // true to be different, so the types must not be mixed up.
    EXPECT_EQ(check.at("checked"), 1) << "clicked once";
    EXPECT_EQ(check.at("default"), false);
    const json& push = Child(main, 21);
    EXPECT_EQ(push.at("checked"), 0);
    EXPECT_EQ(push.at("default"), true);

    const json& edit = Child(main, 22);
    EXPECT_EQ(edit.at("text"), "edit me");
    // The text "edit me" has 7 characters: End puts the caret at 7 and Shift+Home extends the
    // selection to 0. The pair is dumped with the lower end first.
    EXPECT_EQ(edit.at("sel"), json::array({0, 7})) << "End, then Shift+Home selects back to the start";
    EXPECT_FALSE(edit.contains("items"));

    const json& list = Child(main, 23);
    // The braces make objects because each inner pair starts with a string. The parentheses around
    // the array keep the macro from splitting it at its commas.
    EXPECT_EQ(list.at("items"), (json::array({{{"text", "alpha"}, {"data", 10}},
                                              {{"text", "beta"}, {"data", 20}},
                                              {{"text", "gamma"}, {"data", 30}}})));
    EXPECT_EQ(list.at("cursel"), 1) << "the first item clicked, then Down";
    EXPECT_EQ(list.at("top"), 0);

    const json& combo = Child(main, 24);
    EXPECT_EQ(combo.at("items"),
              (json::array({{{"text", "one"}, {"data", 0}}, {{"text", "two"}, {"data", 0}}})));
    EXPECT_EQ(combo.at("cursel"), 1);
    EXPECT_EQ(combo.at("top"), 0);
}

TEST(AutomationScenario, TypesCharactersNoKeyMakesAndShowsThemAsUtf8) {
    RunResult run = RunScript("testapp", "click \"Test App\"/10\ntype \"Ünï €5 ½\"\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The characters without a US key are mixed with ones that have a key, such as "n" and "5", so
    // both ways of typing must keep the order. The comparison is by UTF-8 bytes.
    EXPECT_EQ(Child(TopLevel(run.Dumps().at(0), "Test App"), 11).at("text"), "Ünï €5 ½");
}

TEST(AutomationScenario, TheEndOfTheScriptEndsTheProgramAtOnce) {
    RunResult run = RunScript("testapp", "echo one\n\n# nothing more\necho \"two  words\"\n");
    EXPECT_EQ(run.status, 0);
    // The blank line and the comment print nothing, and the two blanks inside the quotes survive.
    EXPECT_EQ(run.out, "one\ntwo  words\n");
    EXPECT_EQ(run.err, "");
}

TEST(AutomationScenario, AScriptThatClosesTheMainWindowEndsWithTheProgram) {
    RunResult run = RunScript("testapp", "echo closing\nmenu \"File\" \"Exit\"\necho never\n");
    // Closing the program from the script counts as success: the status is 0 although the last
    // echo was not reached.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "closing\n");
}

TEST(AutomationScenario, MistakesInScriptsExitWithStatus3AndNameTheLine) {
    struct Case {
        std::string script;
        std::string error; // what standard error says
    };
    const Case cases[] = {
        {"click \"No Such Window\"\n", "script: 1: no window matches \"No Such Window\"\n"},
        {"echo before\n\n# a comment\nfrobnicate now\n", "script: 4: unknown command 'frobnicate'\n"},
        {"click \"Test App\"/99\n", "script: 1: no window matches \"Test App\"/99\n"},
        {"click \"Test*\"[7]\n", "script: 1: no window matches \"Test*\"[7]\n"},
        {"dblclick Test\n",
         "script: 1: a selector starts with \"Caption\", @Class, active or focus, not 'Test'\n"},
        {"wait \"Never\" 0.1\n", "script: 1: no window matches \"Never\" after 0.1 s\n"},
        {"key Hyper+A\n", "script: 1: unknown key 'Hyper+A'\n"},
        {"type \"open\n", "script: 1: unterminated quote\n"},
        {"advance soon\n", "script: 1: bad number of milliseconds 'soon'\n"},
        {"screenshot /nonexistent/dir/shot.png\n", "script: 1: cannot write /nonexistent/dir/shot.png\n"},
    };
    for (const Case& c : cases) {
        RunResult run = RunScript("testapp", c.script);
        EXPECT_EQ(run.status, 3) << c.script;
        EXPECT_EQ(run.err, c.error) << c.script;
    }
    // What ran before the mistake still printed.
    EXPECT_EQ(RunScript("testapp", cases[1].script).out, "before\n");
}

TEST(AutomationScenario, WaitFindsAWindowThatIsThereAndSleepLetsTimePass) {
    RunResult run = RunScript("testapp", "wait \"Test App\"\nwait active/10 1\nsleep 20\necho done\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "done\n");
}

// An RGB image read back from a PNG file.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // Pixels are packed as three bytes, row after row without padding. In an image 1024 wide,
    // (1000, 750) starts at byte (750 * 1024 + 1000) * 3 = 2307000. The result is 0xRRGGBB, the
    // reverse order of a COLORREF. There is no range check, so test the size first.
    std::uint32_t At(int x, int y) const {
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
    }
};

Image ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    // Reads the header and fills in the size. On failure the returned image stays 0 by 0, which
    // the caller's check of the width catches.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    // Has to be set between the two read calls: libpng converts to this format, and PNG_IMAGE_SIZE
    // computes the buffer from it.
    png.format = PNG_FORMAT_RGB;
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means rows without gaps, as At() expects. The size is stored only after a
    // full read, so a damaged file also gives a width of 0.
    if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) {
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
    }
    return image;
}

TEST(AutomationScenario, ScreenshotShowsTheDesktop) {
    // Kept in the build tree so that a reviewer can look at it.
    std::string path = std::string(ORV_TEST_BINARY_DIR) + "/automation-desktop.png";
    // Without this a picture from an earlier run could pass the test when the screenshot was not
    // written. Removing a file that does not exist is no error.
    std::filesystem::remove(path);
    // The dump comes from the same run as the picture, so the rectangles below tell where the
    // windows are in it.
    RunResult run = RunScript("testapp", "dump\nscreenshot \"" + path + "\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    Image shot = ReadPng(path);
    ASSERT_EQ(shot.width, 1024) << path;
    ASSERT_EQ(shot.height, 768);

    // The Windows 3.1 colours of an active and an inactive caption, and an icon on the desktop.
    json dump = run.Dumps().at(0);
    json main = TopLevel(dump, "Test App").at("rect");
    json tool = TopLevel(dump, "Test Tool").at("rect");
    json icon = TopLevel(dump, "Test Icon").at("rect");
    EXPECT_EQ(shot.At(main[0].get<int>() + 100, main[1].get<int>() + 12), 0x000080u) << "active caption";
    EXPECT_EQ(shot.At(tool[0].get<int>() + 40, tool[1].get<int>() + 10), 0xFFFFFFu) << "inactive caption";
    // A spot near the bottom right corner serves as the background colour. It must stay free of
    // windows, or the count below compares with the wrong colour.
    const std::uint32_t desktop = shot.At(1000, 750);
    int drawn = 0;
    for (int y = icon[1]; y < icon[3].get<int>(); ++y) {
        // Right and bottom are exclusive. Each pixel that differs from the background adds 1 to
        // the count.
        for (int x = icon[0]; x < icon[2].get<int>(); ++x)
            drawn += shot.At(x, y) != desktop;
    }
    EXPECT_GT(drawn, 100) << "the minimised window's icon";
}

} // namespace
} // namespace orv::test
