// orvcards started on settings files that are garbage (as orvcards.ini and as WIN.INI at once):
// huge and negative numbers in every key it reads, binary bytes, a megabyte line, no line end, the
// profile fuzzer's seeds and every crash input of it kept in fuzz/crashes/profile. Each time the
// program shows its main window on the screen, the dial settings are clamped to a port and a dial
// type it has, whatever came up at the start is closed, and the program exits cleanly.
#include "live_program.h"
#include "orvcards_run.h"
#include "random_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace orvcards_test {
namespace {

using orv::test::LiveProgram;

// Every key the program reads at start-up or on opening a window, each set to `value`.
std::string EveryKey(const std::string& value) {
    const std::pair<const char*, std::vector<const char*>> sections[] = {
        {"Location",
         {"x", "y", "width", "height", "state", "notes_x", "notes_y", "notes_width", "notes_height",
          "quick_list_x", "quick_list_y", "quick_list_width", "quick_list_height"}},
        {"Dialing",
         {"com", "prefix", "modem_init", "redial_if_busy", "smart_dial", "dial_type", "baud_rate"}},
        {"Font", {"size", "weight", "face", "italic"}},
        {"Display", {"show_phone_type", "columns", "show_notes_icon"}},
        {"Print", {"print_notes", "continuous"}},
        {"Buttons", {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Double click"}},
        {"Start-up", {"item", "alphabet_box", "notes_dlg_box", "quick_list_box"}},
        // What WIN.INI holds for the platform: the colours, the ports, the printers.
        {"colors", {"Window", "WindowText", "ButtonFace", "Background"}},
        {"ports", {"COM1", "COM2", "COM3", "COM4"}},
        {"windows", {"device", "DoubleClickSpeed", "CursorBlinkRate"}},
    };
    std::string text;
    for (const auto& [section, keys] : sections) {
        text += "[" + std::string(section) + "]\r\n";
        for (const char* key : keys)
            text += std::string(key) + "=" + value + "\r\n";
    }
    return text;
}

std::string BinaryBytes() {
    std::mt19937 rng(21);
    std::string bytes = "[Location]\nwidth=";
    for (int i = 0; i < 4096; ++i) {
        bytes += static_cast<char>(rng());
        if (i % 97 == 0) bytes += "\n[Font]\nface=";
        if (i % 131 == 0) bytes += "\n[Start-up]\nquick_list_box=";
    }
    return bytes;
}

struct Garbage {
    std::string name, bytes;
};

std::vector<Garbage> Cases() {
    std::vector<Garbage> cases = {
        {"huge numbers", EveryKey("99999999999999999999")},
        {"the largest int", EveryKey("2147483647")},
        {"negative numbers", EveryKey("-2147483648")},
        {"minus one", EveryKey("-1")},
        {"binary bytes", BinaryBytes()},
        {"a megabyte line", "[Font]\nface=" + std::string(1 << 20, 'F') +
                                "\n[Location]\nwidth=" + std::string(1 << 20, '9') + "\n"},
        {"no line end", "[Location]\nwidth=32767\nheight=32767\n[Dialing]\ncom=0"},
        {"no line end at all", "[Start-up]quick_list_box=1[Location]width=-5"},
        {"a file of zero bytes", std::string(1024, '\0')},
    };
    const fs::path source = ORV_TEST_SOURCE_DIR;
    for (const char* folder : {"fuzz/seeds/profile", "fuzz/crashes/profile"}) {
        if (!fs::is_directory(source / folder)) continue;
        for (const fs::directory_entry& e : fs::directory_iterator(source / folder))
            cases.push_back({std::string(folder) + "/" + e.path().filename().string(), FileText(e.path())});
    }
    return cases;
}

// The radio buttons of the dial settings dialog that are checked: the dial type's and the port's.
std::vector<int> CheckedRadios(const json& dialog) {
    std::vector<int> ids;
    for (const json& c : dialog.at("children")) {
        const int id = c.at("id");
        if (c.value("checked", 0) == 1 && (id == 404 || id == 405 || (id >= 410 && id <= 413)))
            ids.push_back(id);
    }
    return ids;
}

class HostileSettings : public ::testing::TestWithParam<Garbage> {};

TEST_P(HostileSettings, StartWithTheMainWindowAndExitCleanly) {
    const Garbage& g = GetParam();
    SCOPED_TRACE(g.name);
    Workspace ws;
    for (const char* file : {"orvcards.ini", "WIN.INI"})
        std::ofstream(ws.config() / file, std::ios::binary) << g.bytes;
    LiveProgram program("orvcards", LiveProgram::Options{ws.config(), ws.books(), {}});
    const auto first = program.Dump();
    ASSERT_TRUE(first) << program.Errors();
    const json& main = MainWindow(*first);
    EXPECT_TRUE(main.at("visible"));
    // On the screen and large enough to be seen, however the stored place was.
    const int left = main.at("rect").at(0), top = main.at("rect").at(1), right = main.at("rect").at(2),
              bottom = main.at("rect").at(3);
    EXPECT_TRUE(right > 0 && bottom > 0 && left < first->at("screen").at(0) &&
                top < first->at("screen").at(1))
        << main.at("rect");
    EXPECT_GE(right - left, 100);
    EXPECT_GE(bottom - top, 50);

    ASSERT_EQ(random_session::CloseAllButMain(program), "") << program.Errors();
    ASSERT_TRUE(program.Run("menu \"Settings\" \"Dial Settings...\"\n")) << program.Errors();
    const auto dial = program.Dump();
    ASSERT_TRUE(dial);
    const std::vector<int> checked = CheckedRadios(TopLevelWithText(*dial, "Dial Settings"));
    ASSERT_EQ(checked.size(), 2u) << "a dial type and a port";
    EXPECT_TRUE(checked[0] == 404 || checked[0] == 405) << checked[0];
    EXPECT_TRUE(checked[1] >= 410 && checked[1] <= 413) << checked[1];
    ASSERT_TRUE(program.Run("key Esc\n"));

    ASSERT_EQ(random_session::CloseAllButMain(program), "") << program.Errors();
    program.Run("menu \"File\" \"Exit\"\n");
    EXPECT_EQ(program.Finish(), 0) << program.Errors();
}

INSTANTIATE_TEST_SUITE_P(Garbage, HostileSettings, ::testing::ValuesIn(Cases()));

} // namespace
} // namespace orvcards_test
