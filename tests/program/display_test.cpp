// The display settings dialog and the font chooser as a user drives them: what they show, the keys
// OK writes, the list that follows, the font back after a restart, and Cancel changing nothing.
#include "orvcards_run.h"

#include <dlgs.h>
#include <gtest/gtest.h>

namespace orvcards_test {
namespace {

int Checked(const json& dialog, int id) {
    return ChildById(dialog, id).at("checked");
}

constexpr char kBook[] = "Ann\n555-0101\nhome\n\nIto, Kenji\n\n\n[Call after six]\n\n";

TEST(DisplaySettings, AllFlagsOffGiveShortLinesWithoutIconsAndMoveTheDoubleClickSplit) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kBook);
    ws.WriteIni(kNotFirstRun);
    // The boxes in their tab order: phone# type, columns, OK, Cancel, notes icon. Columns goes on and off
    // again; Enter on a check box is OK.
    const RunResult run = RunOrvcards(ws, R"(menu "Settings" "Display Settings..."
dump
key Space
key Tab
key Space
key Space
key Tab
key Tab
key Tab
key Space
key Enter
dump
dblclick @MainWndClass/6/10 5 27
dump
)",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    const json& dialog = TopLevelWithText(dumps[0], "Display Settings");
    EXPECT_EQ(Checked(dialog, 101), 1);
    EXPECT_EQ(Checked(dialog, 102), 0);
    EXPECT_EQ(Checked(dialog, 103), 1);
    EXPECT_EQ(MessageBarText(dumps[0]), "Set phone book display options");

    EXPECT_EQ(ListTexts(dumps[1]), (std::vector<std::string>{"Ann,   555-0101", "Ito, Kenji,   no phone"}));
    EXPECT_EQ(MessageBarText(dumps[1]), "2 entries");
    EXPECT_EQ(ws.Ini("Display", "show_phone_type"), "0");
    EXPECT_EQ(ws.Ini("Display", "columns"), "0");
    EXPECT_EQ(ws.Ini("Display", "show_notes_icon"), "0");
    // Without the icon, a double click at its place runs the double-click action: Ito has no phone#.
    EXPECT_EQ(MessageBoxText(dumps[2]), "Ito, Kenji's phone number is unknown.");
}

TEST(DisplaySettings, AFontChosenIsStoredAndBackAfterARestart) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const RunResult first = RunOrvcards(ws, R"(menu "Settings" "Font..."
dump
key Alt+F
type "Courier New"
key Alt+Y
type "Italic"
key Alt+S
type "12"
key Enter
dump
)");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto dumps = first.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << first.out;
    EXPECT_EQ(MessageBarText(dumps[0]), "Select font for phone book text");
    EXPECT_EQ(FindWindow(dumps[1].at("windows"), "text", "Font"), nullptr);
    // 12 points are 16 pixels at 96 dpi; the italic style is of normal weight.
    EXPECT_EQ(ws.Ini("Font", "size"), "-16");
    EXPECT_EQ(ws.Ini("Font", "weight"), "400");
    EXPECT_EQ(ws.Ini("Font", "face"), "Courier New");
    EXPECT_EQ(ws.Ini("Font", "italic"), "1");

    // The next run starts the font dialog from the stored font.
    const RunResult second = RunOrvcards(ws, "menu \"Settings\" \"Font...\"\ndump\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const json dump = second.Dumps().at(0);
    const json& dialog = TopLevelWithText(dump, "Font");
    EXPECT_EQ(ChildById(dialog, edt1).at("text"), "Courier New"); // the face field
    EXPECT_EQ(ChildById(dialog, edt2).at("text"), "Italic");      // the style field
    EXPECT_EQ(ChildById(dialog, edt3).at("text"), "12");          // the size field
}

TEST(DisplaySettings, CancelInEitherDialogChangesNothingAndWritesNothing) {
    Workspace ws;
    const fs::path book = ws.WriteBook("book.ocf", kBook);
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, R"(menu "Settings" "Display Settings..."
key Space
key Esc
menu "Settings" "Font..."
key Alt+F
type "Courier New"
key Esc
dump
)",
                                      {.args = {book.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(ListTexts(dump),
              (std::vector<std::string>{"Ann,   555-0101,   home", "Ito, Kenji,   no phone"}));
    for (const char* key : {"show_phone_type", "columns", "show_notes_icon"})
        EXPECT_EQ(ws.Ini("Display", key), std::nullopt) << key;
    for (const char* key : {"size", "weight", "face", "italic"})
        EXPECT_EQ(ws.Ini("Font", key), std::nullopt) << key;
}

} // namespace
} // namespace orvcards_test
