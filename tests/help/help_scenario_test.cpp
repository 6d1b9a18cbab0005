// The help viewer as a program's user meets it: helpdemo asks for help, the script plays the user,
// and the dumps show the viewer's windows, the topic's title, the dialogs and the messages.
#include "pdf_tools.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using orv::test::RunResult;
using orv::test::TempDir;

// Drives helpdemo with small scripts of keys, clicks and menu choices, and judges the help viewer
// by the JSON dumps the scripts ask for. Run starts the program and returns its output, Dumps
// gives one tree of windows for each dump command, and Find, Viewer, Title and Items pick out the
// window or text a test is about. The fixture gives each test its own copy of the guide and its
// own settings directory, so files changed by one do not reach another, while two runs inside one
// test share them. The tests at the end use the program's default help file instead of the guide.
constexpr char kCaption[] = "Test Guide Help";

// The first window of `windows` (and their children, depth first) with that field's value.
const json* Find(const json& windows, const char* field, const json& value) {
    for (const json& w : windows) {
        // at throws when the field is missing, so the search relies on each window it visits
        // having both the field and a list of children.
        if (w.at(field) == value) return &w;
        // A window is compared before its children, so a frame is found ahead of a control in it
        // with the same text.
        if (const json* c = Find(w.at("children"), field, value)) return c;
    }
    // Null means nothing matched. Any other result points into the dump, which must outlive it;
    // hence the tests keep their dumps in a variable.
    return nullptr;
}
const json* FindId(const json& windows, int id) {
    return Find(windows, "id", id);
}

// Throws with the whole dump when there is no viewer, so the failure shows which windows were
// there. With several viewers it gives the first in the dump.
const json& Viewer(const json& dump) {
    const json* v = Find(dump.at("windows"), "class", "HelpViewer");
    if (!v) throw std::runtime_error("no viewer in " + dump.dump());
    return *v;
}

std::string Title(const json& dump) {
    return Find(Viewer(dump).at("children"), "class", "HelpTitle")->at("text");
}

// Keeps the order in which the list shows its items, which several tests compare.
std::vector<std::string> Items(const json& list) {
    std::vector<std::string> texts;
    for (const json& item : list.at("items"))
        texts.push_back(item.at("text"));
    return texts;
}

class HelpScenario : public testing::Test {
protected:
    // The guide is copied because one test damages it and others put files beside it. The settings
    // directory must exist before a test writes WIN.INI into it.
    void SetUp() override {
        guide_ = dir_.path() / "guide.hlp";
        fs::copy_file(fs::path(ORV_TEST_SOURCE_DIR) / "tests/help/fixtures/guide.hlp", guide_);
        fs::create_directories(config_);
    }
    RunResult Run(const std::string& script, std::vector<std::string> args = {}) {
        // Arguments given by a test replace the default entirely, so such a test must name the
        // help file first.
        if (args.empty()) args.push_back(guide_.string());
        RunResult r = orv::test::RunScriptIn(config_, "helpdemo", script, args);
        // A bad exit status is recorded but the result is still returned, so the test goes on to
        // its own checks.
        EXPECT_EQ(r.status, 0) << r.err;
        return r;
    }
    // The pictures go to the build directory, not the test's temporary one, so that they can be
    // looked at later.
    static std::string Shots() {
        const fs::path dir = fs::path(ORV_TEST_BINARY_DIR) / "help_screenshots";
        fs::create_directories(dir);
        return dir.string();
    }

    TempDir dir_;
    fs::path guide_;
    fs::path config_ = dir_.path() / "config";
};

TEST_F(HelpScenario, F1OpensTheContentsALinkIsFollowedAndBackReturns) {
    // F1 goes to helpdemo and opens the viewer, Tab Enter follows the first link to Birds, and a
    // click on control 12 leads back to the contents.
    const RunResult r = Run(R"(key F1
dump
key Tab Enter
dump
click "Test Guide Help"/12
dump
)");
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << r.out << r.err;
    EXPECT_EQ(Viewer(dumps[0]).at("text"), kCaption);
    EXPECT_EQ(dumps[0].at("active"), Viewer(dumps[0]).at("hwnd"));
    EXPECT_EQ(Title(dumps[0]), "Guide Contents");
    const json* back = Find(Viewer(dumps[0]).at("children"), "text", "&Back");
    ASSERT_NE(back, nullptr);
    // Nothing was shown before the first topic, so there is nothing to go back to yet.
    EXPECT_FALSE(back->at("enabled"));
    // The line with helpdemo's answer is found by class alone, so it has to be the first Static in
    // the dump.
    EXPECT_EQ(Find(dumps[0].at("windows"), "class", "Static")->at("text"), "HELP_CONTENTS: TRUE");
    EXPECT_EQ(Title(dumps[1]), "Birds");
    EXPECT_TRUE(Find(Viewer(dumps[1]).at("children"), "text", "&Back")->at("enabled"));
    EXPECT_EQ(Title(dumps[2]), "Guide Contents");
    std::vector<std::string> menus;
    for (const json& m : Viewer(dumps[0]).at("menu"))
        menus.push_back(m.at("text"));
    EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&Edit", "Book&mark", "&Help"}));
}

TEST_F(HelpScenario, AKeywordSearchFindsItsTopic) {
    // Control 11 opens the Search dialog, as the key S does later. The first Enter lists the
    // topics of the chosen keyword and the second shows the chosen topic. The last search gets
    // only one Enter, so its dialog is still open for the fourth dump.
    const RunResult r = Run(R"(key F1
click "Test Guide Help"/11
type "fe"
dump
key Enter
dump
key Enter
dump
key S
type "animals"
key Enter
dump
)");
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << r.out << r.err;
    const json* search = Find(dumps[0].at("windows"), "text", "Search");
    ASSERT_NE(search, nullptr);
    const json* keywords = FindId(search->at("children"), 102);
    ASSERT_NE(keywords, nullptr);
    // The keywords of all topics are merged into one alphabetical list, in which "animals" stands
    // once though two topics have it.
    EXPECT_EQ(Items(*keywords), (std::vector<std::string>{"animals", "birds", "contents", "feathers", "fish",
                                                          "long", "start"}));
    // Counted from 0: animals, birds, contents, feathers; so "fe" selects 3.
    EXPECT_EQ(keywords->at("cursel"), 3) << "typing moves the list to the first keyword it begins";
    const json* topics = FindId(Find(dumps[1].at("windows"), "text", "Search")->at("children"), 104);
    EXPECT_EQ(Items(*topics), (std::vector<std::string>{"Birds"}));
    EXPECT_EQ(Find(dumps[2].at("windows"), "text", "Search"), nullptr);
    EXPECT_EQ(Title(dumps[2]), "Birds");
    const json* both = FindId(Find(dumps[3].at("windows"), "text", "Search")->at("children"), 104);
    EXPECT_EQ(Items(*both), (std::vector<std::string>{"Birds", "Fish"})) << "in the order of the file";
}

TEST_F(HelpScenario, APopUpOpensAndAKeyClosesIt) {
    // The third Tab stop in the contents is the link that opens the pop-up.
    const RunResult r = Run(R"(key F1
key Tab Tab Tab Enter
dump
screenshot )" + Shots() + R"(/popup.png
key Esc
dump
)");
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << r.out << r.err;
    const json* popup = Find(dumps[0].at("windows"), "class", "HelpPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->at("text"), "A card holds a name and a number, as the birds tell.");
    EXPECT_EQ(popup->at("owner"), Viewer(dumps[0]).at("hwnd"));
    EXPECT_EQ(Find(dumps[1].at("windows"), "class", "HelpPopup"), nullptr);
    // The pop-up only lay over the topic, so the viewer still shows the contents once it is gone.
    EXPECT_EQ(Title(dumps[1]), "Guide Contents");
}

TEST_F(HelpScenario, HelpQuitClosesTheViewerAndSoDoesTheProgramsEnd) {
    // After F1 the viewer is the active window, so helpdemo is clicked first to make its own menu
    // the one that is used.
    const RunResult r = Run(R"(key F1
click "Help Demo"
menu "Help" "Quit Help"
dump
key F1
click "Help Demo"
menu "Help" "Exit"
echo ended
)");
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << r.out << r.err;
    EXPECT_EQ(Find(dumps[0].at("windows"), "class", "HelpViewer"), nullptr);
    EXPECT_EQ(Find(dumps[0].at("windows"), "class", "Static")->at("text"), "HELP_QUIT: TRUE");
    // The script stops with the program, so the echo after Exit must not have run.
    EXPECT_EQ(r.out.find("ended"), std::string::npos) << "the program ended with its window";
}

TEST_F(HelpScenario, AKeywordOfOneTopicShowsItAndOfSeveralOpensTheSearch) {
    // The keyword is in capitals while the guide has "feathers", so this also checks that letter
    // case does not matter.
    const auto one = Run("menu \"Help\" \"Keyword\"\ndump\n", {guide_.string(), "FEATHERS"}).Dumps();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(Title(one[0]), "Birds");
    const auto several = Run("menu \"Help\" \"Keyword\"\ndump\n", {guide_.string(), "animals"}).Dumps();
    ASSERT_EQ(several.size(), 1u);
    const json* search = Find(several[0].at("windows"), "text", "Search");
    ASSERT_NE(search, nullptr);
    // The dialog opens with the keyword filled in and its topics listed already, without a further
    // Enter.
    EXPECT_EQ(FindId(search->at("children"), 101)->at("text"), "animals");
    EXPECT_EQ(Items(*FindId(search->at("children"), 104)), (std::vector<std::string>{"Birds", "Fish"}));
}

TEST_F(HelpScenario, AContextNumberShowsItsTopicOrTheContentsAfterAMessage) {
    // The "x" only fills the place of the keyword. Without it helpdemo would read "3" as the
    // keyword and keep its default context of 1.
    const auto known = Run("menu \"Help\" \"Context\"\ndump\n", {guide_.string(), "x", "3"}).Dumps();
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ(Title(known[0]), "Fish");
    const auto unknown =
        Run("menu \"Help\" \"Context\"\ndump\nkey Enter\ndump\n", {guide_.string(), "x", "99"}).Dumps();
    // The first dump catches the message box, and Enter then closes it.
    ASSERT_EQ(unknown.size(), 2u);
    const json* box = Find(unknown[0].at("windows"), "text", "Help");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->dump().find("no topic numbered 99"), std::string::npos) << box->dump();
    EXPECT_EQ(Title(unknown[1]), "Guide Contents");
    // The contents are shown instead, yet the call answers FALSE, so the program can tell that its
    // number was unknown.
    EXPECT_EQ(Find(unknown[1].at("windows"), "class", "Static")->at("text"), "HELP_CONTEXT: FALSE");
}

TEST_F(HelpScenario, AMissingFileIsToldWithTheFoldersLookedIn) {
    // A bare name makes help look through its folders; a full path would not test that.
    const auto dumps = Run("key F1\ndump\nkey Enter\ndump\n", {"nothere.hlp"}).Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const json* box = Find(dumps[0].at("windows"), "text", "Help");
    ASSERT_NE(box, nullptr);
    const std::string text = box->dump();
    EXPECT_NE(text.find("Help cannot find the file nothere.hlp."), std::string::npos) << text;
    // The message must name both the folder of the programs and the shared data folder.
    EXPECT_NE(text.find(std::string(ORV_TEST_BINARY_DIR) + "/bin"), std::string::npos) << text;
    EXPECT_NE(text.find("share/orvcards"), std::string::npos) << text;
    EXPECT_EQ(Find(dumps[1].at("windows"), "class", "HelpViewer"), nullptr);
    EXPECT_EQ(Find(dumps[1].at("windows"), "class", "Static")->at("text"), "HELP_CONTENTS: FALSE");
}

TEST_F(HelpScenario, ADamagedFileIsToldWithItsLine) {
    // The text starts with a line break, so @topic begins a line of its own even if the guide does
    // not end with one. The stream closes before the program starts.
    std::ofstream(guide_, std::ios::app) << "\n@topic broken Broken\nSee {jump nowhere this}.\n";
    const auto dumps = Run("key F1\ndump\n").Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const json* box = Find(dumps[0].at("windows"), "text", "Help");
    ASSERT_NE(box, nullptr);
    const std::string text = box->dump();
    // The message gives the path with symbolic links resolved, so the expected path is resolved
    // too, in case the temporary directory is reached through one.
    EXPECT_NE(text.find(fs::weakly_canonical(guide_).string() + ", which is damaged"), std::string::npos)
        << text;
    std::ifstream in(guide_);
    int lines = 0;
    for (std::string l; std::getline(in, l);)
        ++lines;
    // The searched text is dumped JSON, in which a quotation mark is written with a backslash
    // before it.
    EXPECT_NE(text.find("line " + std::to_string(lines) + ": the link to \\\"nowhere\\\" leads nowhere"),
              std::string::npos)
        << text;
}

TEST_F(HelpScenario, HistoryListsTheTopicsSeenAndShowsOneAgain) {
    // Three topics are visited, from the contents to Birds and on to Fish, and T then opens the
    // history.
    const RunResult r = Run(R"(key F1
key Tab Enter
key Tab Enter
key T
dump
key Down Enter
dump
key Esc
dump
)");
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << r.out << r.err;
    const json* history = Find(dumps[0].at("windows"), "class", "HelpHistory");
    ASSERT_NE(history, nullptr);
    // The latest topic comes first, so one Down moves from Fish to Birds.
    EXPECT_EQ(Items(history->at("children").at(0)),
              (std::vector<std::string>{"Fish", "Birds", "Guide Contents"}));
    EXPECT_EQ(Title(dumps[1]), "Birds");
    // Showing Birds again moves it to the top and does not list it twice.
    EXPECT_EQ(Items(Find(dumps[1].at("windows"), "class", "HelpHistory")->at("children").at(0)),
              (std::vector<std::string>{"Birds", "Fish", "Guide Contents"}));
    EXPECT_EQ(Find(dumps[2].at("windows"), "class", "HelpHistory"), nullptr);
}

TEST_F(HelpScenario, ABookmarkIsKeptListedAndShownInALaterRun) {
    const RunResult first = Run(R"(key F1
key Tab Enter
menu "Bookmark" "Define..."
dump
key Enter
dump
)");
    const auto dumps = first.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << first.out << first.err;
    const json* define = Find(dumps[0].at("windows"), "text", "Bookmark Define");
    ASSERT_NE(define, nullptr);
    // The dialog proposes the topic's title as the name, so Enter alone is enough to define the
    // bookmark.
    EXPECT_EQ(FindId(define->at("children"), 201)->at("text"), "Birds");
    // Menu 2, counted from 0, is Bookmark, after File and Edit. The new bookmark is the last of
    // its three items.
    const json& items = Viewer(dumps[1]).at("menu").at(2).at("items");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.at(2).at("text"), "&1 Birds");
    std::ifstream ini(config_ / "winhelp.ini");
    std::stringstream kept;
    kept << ini.rdbuf();
    EXPECT_NE(kept.str().find("[guide.hlp]"), std::string::npos) << kept.str();
    // The entry holds the topic's id and then the bookmark's name, under a section called after
    // the help file.
    EXPECT_NE(kept.str().find("1=birds Birds"), std::string::npos) << kept.str();

    // This is a new process with the same settings directory, so the bookmark can only come from
    // what the first run wrote.
    const auto later = Run(R"(key F1
menu "Bookmark" "1 Birds"
dump
)")
                           .Dumps();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(Title(later[0]), "Birds");
}

TEST_F(HelpScenario, TheViewerOpensWhereTheLastOneWasLeft) {
    std::ofstream(config_ / "WIN.INI") << "[Help]\nposition=100,50,500,400\n";
    const auto dumps = Run("key F1\ndump\nmenu \"File\" \"Exit\"\ndump\n").Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    // The setting holds left, top, width and height, while the dump gives the edges: 100 + 500 =
    // 600 and 50 + 400 = 450.
    EXPECT_EQ(Viewer(dumps[0]).at("rect"), json::array({100, 50, 600, 450}));
    EXPECT_EQ(Find(dumps[1].at("windows"), "class", "HelpViewer"), nullptr);
}

TEST_F(HelpScenario, PrintTopicPrintsTheTopicOnTheDefaultPrinterPageAfterPage) {
    const fs::path paper = dir_.path() / "paper";
    fs::create_directories(paper);
    // The default printer is written as name, driver and port. The port is a folder here, and the
    // printed files arrive in it.
    std::ofstream(config_ / "WIN.INI") << "[windows]\ndevice=Paper,PDF," << paper.string()
                                       << "\n[devices]\nPaper=PDF," << paper.string() << "\n";
    // Shift+Tab with no link chosen yet goes to the last link of the contents, which leads to the
    // long topic. Each print job becomes a file named after its topic.
    Run("key F1\nmenu \"File\" \"Print Topic\"\nkey Shift+Tab Enter\nmenu \"File\" \"Print Topic\"\n");
    const std::vector<std::string> files = orv::test::FilesIn(paper);
    ASSERT_EQ(files.size(), 2u);
    const std::string contents = orv::test::PdfText(paper / "Guide Contents.pdf");
    EXPECT_NE(contents.find("Guide Contents"), std::string::npos) << contents;
    EXPECT_NE(contents.find("Welcome to the guide. Read about the birds or the fish."), std::string::npos)
        << contents;
    const fs::path long_topic = paper / "A Long Topic.pdf";
    // Only a second page is asked for, as the exact number depends on how the text is laid out.
    EXPECT_GE(std::stoi(orv::test::PdfInfo(long_topic, "Pages")), 2);
    const std::string text = orv::test::PdfText(long_topic);
    EXPECT_NE(text.find("Paragraph 1 of the long topic"), std::string::npos);
    EXPECT_NE(text.find("The end of the long topic"), std::string::npos) << "no line is lost between pages";
}

TEST_F(HelpScenario, APrinterThatFailsIsTold) {
    // /dev/null is not a directory, so no folder can exist below it and the printing is bound to
    // fail.
    std::ofstream(config_ / "WIN.INI")
        << "[windows]\ndevice=Paper,PDF,/dev/null/nowhere\n[devices]\nPaper=PDF,/dev/null/nowhere\n";
    const auto dumps = Run("key F1\nmenu \"File\" \"Print Topic\"\ndump\n").Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const json* box = Find(dumps[0].at("windows"), "text", "Print Topic");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->dump().find("could not be printed"), std::string::npos) << box->dump();
}

TEST_F(HelpScenario, OpenShowsAnotherHelpFileInTheSameWindow) {
    // The other file lies beside the guide, so typing its bare name also checks that names are
    // taken from the folder of the file shown.
    fs::copy_file(fs::path(ORV_TEST_BINARY_DIR) / "bin/winhelp.hlp", dir_.path() / "other.hlp");
    const RunResult r = Run(R"(key F1
key Tab Enter
menu "File" "Open..."
dump
type "other.hlp"
key Enter
dump
click "Help Demo"
key F1
dump
)");
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << r.out << r.err;
    const json* open = Find(dumps[0].at("windows"), "text", "Open");
    ASSERT_NE(open, nullptr);
    EXPECT_NE(open->dump().find("other.hlp"), std::string::npos)
        << "the help files beside this one are listed";
    EXPECT_EQ(Viewer(dumps[1]).at("text"), "How to Use Help");
    EXPECT_EQ(Title(dumps[1]), "How to Use Help");
    EXPECT_FALSE(Find(Viewer(dumps[1]).at("children"), "text", "&Back")->at("enabled"))
        << "a new file, a new Back";
    // The program's own file is no longer shown, so asking for it opens a viewer of its own.
    EXPECT_EQ(Viewer(dumps[2]).at("text"), kCaption);
    // Viewer has just found the program's own file, so this makes sure that the window with the
    // opened file is still there as well.
    EXPECT_NE(Find(dumps[2].at("windows"), "text", "How to Use Help"), nullptr);
}

TEST_F(HelpScenario, AFileWhoseNameTheCodePageHoldsIsFound) {
    const fs::path accented = dir_.path() / "Caf\xC3\xA9.hlp"; // the file system names it in UTF-8
    fs::copy_file(guide_, accented);
    const auto dumps =
        Run("key F1\ndump\nmenu \"Help\" \"About Help...\"\ndump\n", {accented.string()}).Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(Viewer(dumps[0]).at("text"), kCaption);
    const json* about = Find(dumps[1].at("windows"), "text", "About Help");
    ASSERT_NE(about, nullptr);
    // The accented letter is one byte in Windows-1252, but the dump is UTF-8, so the two-byte form
    // is what must be found.
    EXPECT_NE(about->dump().find("Caf\xC3\xA9.hlp"), std::string::npos) << about->dump();
}

TEST_F(HelpScenario, F1InHelpShowsHowToUseHelp) {
    // The first F1 goes to helpdemo; the viewer is active by then, so the second goes to the
    // viewer.
    const auto dumps = Run("key F1\nkey F1\ndump\n").Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const json* how = Find(dumps[0].at("windows"), "text", "How to Use Help");
    ASSERT_NE(how, nullptr);
    EXPECT_EQ(dumps[0].at("active"), how->at("hwnd"));
    EXPECT_NE(Find(dumps[0].at("windows"), "text", kCaption), nullptr) << "each file has its own viewer";
}

// Help asked for again while the viewer waits on its Search dialog: the dialog comes to the front,
// not the frame it disables, which as the active window would take the keys and menu clicks.
TEST_F(HelpScenario, HelpAskedForWhileItsSearchIsOpenBringsTheSearchForward) {
    // S opens Search over the viewer, the click makes helpdemo active again, and its F1 then asks
    // for help a second time.
    const auto dumps = Run("key F1\nkey S\nclick \"Help Demo\"\nkey F1\ndump\n").Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const json* search = Find(dumps[0].at("windows"), "text", "Search");
    ASSERT_NE(search, nullptr) << dumps[0].dump();
    EXPECT_FALSE(Viewer(dumps[0]).at("enabled"));
    EXPECT_EQ(dumps[0].at("active"), search->at("hwnd"));
    // The window with the focus is looked up by its handle among the dialog's controls, since
    // being active does not by itself show where the keys go.
    EXPECT_NE(Find(search->at("children"), "hwnd", dumps[0].at("focus")), nullptr)
        << "the focus is in the dialog";
}

} // namespace

namespace {

// The program's own help as F1 shows it, for a reader to look at: the contents, and a topic with
// links and definitions found through Search.
TEST(ProgramHelp, TheContentsAndATopicWithLinksAreShown) {
    // These tests do not use the fixture, so the folder for the pictures is made here.
    const std::string shots = (fs::path(ORV_TEST_BINARY_DIR) / "help_screenshots").string();
    fs::create_directories(shots);
    // With no arguments helpdemo opens its default file, orvcards.hlp. Of the two Enters after
    // "dialing", the first lists the topics and the second shows the chosen one.
    const RunResult r = orv::test::RunScript("helpdemo", R"(key F1
dump
screenshot )" + shots + R"(/orvcards_contents.png
key S
type "dialing"
key Enter Enter
dump
screenshot )" + shots + R"(/orvcards_dialing.png
)");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(Viewer(dumps[0]).at("text"), "Orvane Contalo Help");
    EXPECT_EQ(Title(dumps[0]), "Orvane Contalo Help Contents");
    EXPECT_EQ(Title(dumps[1]), "Dialing a Card's Number");
}

} // namespace

namespace {

// The program may end while a dialog of help is up (only the viewer waits for it): the dialog and
// the viewer go with it, and nothing touches them afterwards.
TEST(ProgramHelp, TheProgramMayEndWhileHelpsSearchIsOpen) {
    // Exit destroys helpdemo's window, which sends HELP_QUIT while the Search dialog is still
    // running its own message loop.
    const RunResult r = orv::test::RunScript("helpdemo", R"(key F1
key S
click "Help Demo"
menu "Help" "Exit"
echo not reached
)");
    // A crash during that closing would show as a status other than 0, and a program that lived on
    // would reach the echo.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("not reached"), std::string::npos);
}

} // namespace
