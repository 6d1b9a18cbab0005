// The font dialog as a user drives it: the small dialog program starts it from the phone book
// program's display font (Arial, height -13, weight 600) with the program's flags and hook, and
// prints the LOGFONT that came back.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using nlohmann::json;
using orv::test::RunScript;

std::string Result(const orv::test::RunResult& run) {
    for (const std::string& line : run.Lines())
        if (line.starts_with("result=")) return line;
    return "";
}

struct FontCase {
    const char* name;
    const char* script;
    const char* result;
};

class FontDialogScenario : public testing::TestWithParam<FontCase> {};

TEST_P(FontDialogScenario, GivesBackTheFontChosen) {
    const auto run = RunScript("commdlgapp", GetParam().script, {"font"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Result(run), GetParam().result) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontDialogScenario,
    testing::Values(
        // Another face, style and size typed into the fields: 14 points is 19 pixels at 96 dpi.
        FontCase{"typed",
                 "key Alt+F\ntype \"Times New Roman\"\nkey Alt+Y\ntype \"Italic\"\nkey Alt+S\ntype "
                 "\"14\"\nkey Enter\n",
                 "result=1 error=0x0000 face=Times New Roman height=-19 weight=400 italic=1 points=140 "
                 "type=0x2600"},
        // The arrow keys in a field move its list: from 10 points to 11, and from Bold to Bold Italic.
        FontCase{"arrows", "key Alt+S\nkey Down\nkey Alt+Y\nkey Down\nkey Enter\n",
                 "result=1 error=0x0000 face=Arial height=-15 weight=700 italic=1 points=110 type=0x2300"},
        // OK with nothing changed keeps the font exactly, weight 600 too, though it shows as Bold.
        FontCase{"unchanged", "key Enter\n",
                 "result=1 error=0x0000 face=Arial height=-13 weight=600 italic=0 points=100 type=0x2100"},
        // Cancel leaves the LOGFONT as it was.
        FontCase{"cancel", "key Alt+F\ntype \"Courier New\"\nkey Esc\n",
                 "result=0 error=0x0000 face=Arial height=-13 weight=600 italic=0 points=0 type=0x2000"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// With CF_EFFECTS the effects and the colour are offered, and come back as chosen.
TEST(FontDialog, EffectsAndColourWhenAskedFor) {
    const auto run =
        RunScript("commdlgapp", "key Alt+U\nkey Alt+C\nkey Down\nkey Enter\n", {"font", "effects"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Result(run),
              "result=1 error=0x0000 face=Arial height=-13 weight=600 italic=0 points=100 type=0x2100");
    EXPECT_EQ(run.Lines().back(), "underline=1 strikeout=0 colour=000080"); // the line after black: maroon
}

// A face that is not offered is refused by the dialog itself, which stays; so is a size that is no
// number. The screenshot shows the dialog as it opened.
TEST(FontDialog, RefusesWhatIsNotOfferedAndStays) {
    const std::filesystem::path dir = std::filesystem::path(ORV_TEST_BINARY_DIR) / "commdlg_screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "font.png").string();
    const auto run = RunScript(
        "commdlgapp",
        "screenshot \"" + shot +
            "\"\ndump\nkey Alt+F\ntype \"No Such Face\"\nkey Enter\ndump\nkey Enter\n"
            "key Alt+F\ntype \"Arial\"\nkey Alt+S\ntype \"big\"\nkey Enter\ndump\nkey Enter\nkey Esc\n",
        {"font"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    auto box_text = [](const json& dump) {
        const json& box = dump.at("windows").at(0);
        EXPECT_EQ(box.at("text"), "Font");
        for (const json& c : box.at("children"))
            if (c.at("class") == "Static" && !c.at("text").get<std::string>().empty())
                return c.at("text").get<std::string>();
        return std::string();
    };
    // As it opened: the program's font in the fields, the faces fontconfig has among the list's.
    const json* found = nullptr;
    for (const json& w : dumps[0].at("windows"))
        if (!found && w.at("visible") && w.at("text") == "Font") found = &w;
    ASSERT_NE(found, nullptr) << run.out;
    const json& dialog = *found;
    auto control = [&](int id) -> const json& {
        for (const json& c : dialog.at("children"))
            if (c.at("id") == id) return c;
        throw std::runtime_error("no control " + std::to_string(id));
    };
    EXPECT_EQ(control(0x480).at("text"), "Arial");
    EXPECT_EQ(control(0x481).at("text"), "Bold");
    EXPECT_EQ(control(0x482).at("text"), "10");
    // Neither effects nor colours without CF_EFFECTS; the hook saw WM_INITDIALOG with the structure.
    EXPECT_FALSE(control(0x430).at("visible"));
    EXPECT_FALSE(control(0x473).at("visible"));
    EXPECT_EQ(run.Lines().at(0), "hook WM_INITDIALOG with the structure");
    std::vector<std::string> faces;
    for (const json& item : control(0x460).at("items"))
        faces.push_back(item.at("text"));
    for (const char* face : {"Arial", "Courier New", "MS Sans Serif", "Times New Roman", "Liberation Serif"})
        EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
    EXPECT_EQ(box_text(dumps[1]), "There is no font with that name.\nChoose a font from the list of fonts.");
    EXPECT_EQ(box_text(dumps[2]), "Size must be between 1 and 999 points.");
    EXPECT_EQ(Result(run),
              "result=0 error=0x0000 face=Arial height=-13 weight=600 italic=0 points=0 type=0x2000");
}

} // namespace
