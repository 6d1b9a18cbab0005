// Starting orvcards: the first run's introduction, the start-up book from the command line or the
// settings, file names as the user gives them, and the main window's place.
#include "orvcards_run.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvcards_test {
namespace {

TEST(Startup, TheFirstRunIntroducesTheProgramOverItsWindowOnce) {
    Workspace ws;
    const RunResult first = RunOrvcards(ws, R"(dump
click "Introduction"/2
dump
menu "File" "Exit"
)");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto dumps = first.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << first.out;
    const json& intro = dumps[0].at("windows").at(0);
    EXPECT_EQ(intro.at("text"), "Introduction");
    EXPECT_EQ(intro.at("owner"), MainWindow(dumps[0]).at("hwnd"));
    EXPECT_TRUE(MainWindow(dumps[0]).at("visible"));
    EXPECT_EQ(FindWindow(dumps[1].at("windows"), "text", "Introduction"), nullptr);
    // The close wrote every Start-up key; the unnamed book leaves the file key empty but present.
    EXPECT_EQ(ws.Ini("Start-up", "file"), "");
    EXPECT_EQ(ws.Ini("Start-up", "item"), "-1");
    EXPECT_EQ(ws.Ini("Start-up", "alphabet_box"), "0");
    EXPECT_EQ(ws.Ini("Start-up", "notes_dlg_box"), "0");
    EXPECT_EQ(ws.Ini("Start-up", "quick_list_box"), "0");

    const RunResult second = RunOrvcards(ws, "dump\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(FindWindow(second.Dumps().at(0).at("windows"), "text", "Introduction"), nullptr);
}

TEST(Startup, ABookOnTheCommandLineOpensWithoutTheStartupItem) {
    Workspace ws;
    const fs::path a = ws.WriteBook("a.ocf", kThreeCards);
    const fs::path b = ws.WriteBook("b.ocf", kThreeCards);
    ws.WriteIni("[Start-up]\nfile=" + a.string() + "\nitem=2\n");

    const RunResult named = RunOrvcards(ws, "dump\n", {.args = {b.string()}});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(Caption(named.Dumps().at(0)), "Orvane Contalo - B.OCF");
    EXPECT_EQ(ListSelection(named.Dumps().at(0)), -1);

    const RunResult remembered = RunOrvcards(ws, "dump\n");
    ASSERT_EQ(remembered.status, 0) << remembered.err;
    EXPECT_EQ(Caption(remembered.Dumps().at(0)), "Orvane Contalo - A.OCF");
    EXPECT_EQ(ListSelection(remembered.Dumps().at(0)), 2);
}

struct NameCase {
    const char* given;   // under books/
    const char* caption; // what the caption shows after the load
    const char* first;   // the first line of the list: which file was loaded
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNames, LoadAsTheUserGivesThem) {
    const NameCase& c = GetParam();
    Workspace ws;
    ws.WriteBook("plain.ocf", "From plain.ocf\n1\n\n\n");
    ws.WriteBook("v2.0/plain", "From plain\n1\n\n\n");
    ws.WriteBook("v2.0/plain.ocf", "From v2.0/plain.ocf\n1\n\n\n");
    ws.WriteBook("family-contacts.ocf", "From family-contacts.ocf\n1\n\n\n");
    ws.WriteBook("my books/a book.ocf", "From a book.ocf\n1\n\n\n");
    ws.WriteIni(kNotFirstRun);
    const RunResult run = RunOrvcards(ws, "dump\n", {.args = {(ws.books() / c.given).string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    EXPECT_EQ(MessageBoxText(dump), "");
    EXPECT_EQ(Caption(dump), c.caption);
    EXPECT_EQ(ListTexts(dump).at(0), c.first);
}

INSTANTIATE_TEST_SUITE_P(Startup, FileNames,
                         ::testing::Values(
                             // No dot anywhere: the book's extension is added.
                             NameCase{"plain", "Orvane Contalo - PLAIN.OCF", "From plain.ocf,   1,   "},
                             // The only dot is in a folder's name: the name is tried as it stands.
                             NameCase{"v2.0/plain", "Orvane Contalo - PLAIN", "From plain,   1,   "},
                             // The whole name part shows, however long.
                             NameCase{"family-contacts.ocf", "Orvane Contalo - FAMILY-CONTACTS.OCF",
                                      "From family-contacts.ocf,   1,   "},
                             // A path with blanks comes as one argument.
                             NameCase{"my books/a book.ocf", "Orvane Contalo - A BOOK.OCF",
                                      "From a book.ocf,   1,   "}));

// A path of exactly `length` bytes under the workspace's books folder, ending in ".ocf", made of
// folders short enough for the file system.
std::string LongPath(const Workspace& ws, std::size_t length) {
    std::string path = ws.books().string();
    while (path.size() + 1 + 100 + 4 < length)
        path += "/" + std::string(99, 'd');
    path += "/";
    path += std::string(length - path.size() - 4, 'n');
    return path + ".ocf";
}

TEST(Startup, LongFileNamesAreHeldWholeOrRefused) {
    Workspace ws;
    ws.WriteIni(kNotFirstRun);
    const std::string longest = LongPath(ws, 1023);
    fs::create_directories(fs::path(longest).parent_path());
    std::ofstream(longest) << "Longest\n1\n\n\n";

    // 1023 bytes load.
    RunResult run = RunOrvcards(ws, "dump\n", {.args = {longest}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ListTexts(run.Dumps().at(0)), std::vector<std::string>{"Longest,   1,   "});

    // A byte more is refused, not cut back to the 1023 bytes of the book beside it; the message holds
    // the whole name.
    const std::string too_long = longest + "x";
    run = RunOrvcards(ws, "dump\n", {.args = {too_long}});
    ASSERT_EQ(run.status, 0) << run.err;
    json dump = run.Dumps().at(0);
    EXPECT_EQ(MessageBoxText(dump),
              "An problem occurred while loading file \"" + too_long +
                  "\".\nLoad operation was aborted.\nThe file was not found or is used by "
                  "someone else.");
    EXPECT_TRUE(ListTexts(dump).empty());
    EXPECT_EQ(Caption(dump), "Orvane Contalo");

    // The same from the Start-up key.
    ws.WriteIni("[Start-up]\nfile=" + too_long + "\n");
    run = RunOrvcards(ws, "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(MessageBoxText(run.Dumps().at(0)).find(too_long), std::string::npos);

    // A 1000-byte name that does not exist: the message shows all of it.
    const std::string missing = LongPath(ws, 1000);
    run = RunOrvcards(ws, "dump\n", {.args = {missing}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(MessageBoxText(run.Dumps().at(0)).find("\"" + missing + "\""), std::string::npos);
}

struct PlaceCase {
    int state;      // Location state stored
    bool minimized; // as the window then shows
    bool maximized;
    const char* stored; // Location state after the exit
    bool rect_written;  // x, y, width and height are the window's rectangle after the exit
};

class MainWindowPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MainWindowPlace, ComesFromTheSettingsAndGoesBackAtExit) {
    const PlaceCase& c = GetParam();
    Workspace ws;
    // A place the window's own rectangle never has, so that a written rectangle shows.
    ws.WriteIni("[Start-up]\nfile=\n[Location]\nx=30\ny=40\nwidth=500\nheight=400\nstate=" +
                std::to_string(c.state) + "\n");
    const RunResult run = RunOrvcards(ws, "dump\nkey Alt+F4\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json dump = run.Dumps().at(0);
    const json& main = MainWindow(dump);
    EXPECT_TRUE(main.at("visible"));
    EXPECT_EQ(main.at("minimized"), c.minimized);
    EXPECT_EQ(main.at("maximized"), c.maximized);
    ASSERT_EQ(ws.Ini("Start-up", "item"), "-1") << "the window was closed";
    EXPECT_EQ(ws.Ini("Location", "state"), c.stored);
    if (c.rect_written) {
        EXPECT_EQ(main.at("rect"), json::array({30, 40, 530, 440}));
    }
    // Minimized or maximized, the last normal place stays; otherwise the window's rectangle is the place.
    EXPECT_EQ(ws.Ini("Location", "x"), "30");
    EXPECT_EQ(ws.Ini("Location", "y"), "40");
    EXPECT_EQ(ws.Ini("Location", "width"), "500");
    EXPECT_EQ(ws.Ini("Location", "height"), "400");
}

INSTANTIATE_TEST_SUITE_P(Startup, MainWindowPlace,
                         ::testing::Values(PlaceCase{3, false, true, "3", false},
                                           PlaceCase{2, true, false, "2", false},
                                           PlaceCase{5, false, false, "5", true},
                                           // 0 would hide the window for good: the start's own command.
                                           PlaceCase{0, false, false, "5", true}));

// A stored place the user could not see (off the screen, or too small to hold the frame) is not
// restored: the window comes up where the system puts it, at the default size where that was wrong.
TEST(Startup, AMainWindowPlaceThatCouldNotBeSeenIsNotRestored) {
    struct Case {
        const char* location;
        int width, height; // of the window that comes up
    } cases[] = {
        {"x=5000\ny=40\nwidth=500\nheight=400\n", 500, 400},
        {"x=30\ny=-900\nwidth=500\nheight=400\n", 500, 400},
        {"x=30\ny=40\nwidth=-1\nheight=3\n", 360, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        Workspace ws;
        ws.WriteIni(std::string("[Start-up]\nfile=\n[Location]\n") + c.location);
        const RunResult run = RunOrvcards(ws, "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const json dump = run.Dumps().at(0);
        const json& rect = MainWindow(dump).at("rect");
        EXPECT_EQ(rect.at(2).get<int>() - rect.at(0).get<int>(), c.width);
        EXPECT_EQ(rect.at(3).get<int>() - rect.at(1).get<int>(), c.height);
        EXPECT_GE(rect.at(0).get<int>(), 0);
        EXPECT_GE(rect.at(1).get<int>(), 0);
        EXPECT_LT(rect.at(0).get<int>(), dump.at("screen").at(0).get<int>());
    }
}

} // namespace
} // namespace orvcards_test
