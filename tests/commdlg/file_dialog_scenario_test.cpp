// The open and save dialogs as a user drives them: the small dialog program asks for a book file
// with the phone book program's settings, a script types and clicks, and the test reads what came
// back, what the dialog showed (dumps) and the caption made of the chosen name.
#include "run_program.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using orv::test::RunScript;
using orv::test::TempDir;

// The dialogs' controls (the ids of dlgs.h).
constexpr int kNameField = 0x480;
constexpr int kFiles = 0x460;
constexpr int kFolders = 0x461;
constexpr int kFolderLabel = 0x440;

// A folder of books: "café.ocf" in the code page, "→.ocf" outside it, a hidden one, a text file,
// a subfolder with a book and an empty one.
class Books {
public:
    Books() {
        fs::create_directories(dir() / "sub");
        fs::create_directories(dir() / "Zeta");
        for (const char* name : {"alpha.ocf", "beta.ocf", "notes.txt", "caf\xC3\xA9.ocf", "\xE2\x86\x92.ocf",
                                 ".hidden.ocf", "sub/inner.ocf"})
            std::ofstream(dir() / name) << "x";
    }
    fs::path dir() const { return temp_.path() / "books"; }
    std::string cd() const { return "cd=" + dir().string(); }

private:
    TempDir temp_;
};

const json& Window(const json& dump, const std::string& caption) {
    for (const json& w : dump.at("windows"))
        if (w.at("visible") && w.at("text") == caption) return w;
    throw std::runtime_error("no window \"" + caption + "\" in " + dump.dump());
}

const json& Control(const json& window, int id) {
    for (const json& c : window.at("children"))
        if (c.at("id") == id) return c;
    throw std::runtime_error("no control " + std::to_string(id));
}

std::vector<std::string> Items(const json& control) {
    std::vector<std::string> items;
    for (const json& item : control.at("items"))
        items.push_back(item.at("text"));
    return items;
}

// The line the program printed that begins with `start`, or "".
std::string Printed(const orv::test::RunResult& run, const std::string& start) {
    for (const std::string& line : run.Lines())
        if (line.starts_with(start)) return line;
    return "";
}

struct FileCase {
    const char* name;
    const char* action;
    const char* script;
    const char* result; // after "result=": the rest of the line, with the books' folder for "{}"
};

std::string WithFolder(std::string text, const std::string& folder) {
    for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + folder.size()))
        text.replace(at, 2, folder);
    return text;
}

class FileDialogScenario : public testing::TestWithParam<FileCase> {};

TEST_P(FileDialogScenario, AnswersWhatTheUserChose) {
    const Books books;
    const auto run = RunScript("commdlgapp", GetParam().script, {GetParam().action, books.cd()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Printed(run, "result="), "result=" + WithFolder(GetParam().result, books.dir().string()))
        << run.out;
    // The hook hears of the name chosen before the dialog ends, and only then.
    EXPECT_EQ(Printed(run, "hook FILEOK").empty(), std::string(GetParam().result).starts_with("0"))
        << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogScenario,
    testing::Values(
        FileCase{"typed_name", "open", "type \"beta.ocf\"\nkey Enter\n",
                 "1 error=0x0000 file={}/beta.ocf name=beta.ocf extension=ocf filter=1"},
        // The default extension goes after a name typed without one.
        FileCase{"default_extension", "open", "type \"beta\"\nkey Enter\n",
                 "1 error=0x0000 file={}/beta.ocf name=beta.ocf extension=ocf filter=1"},
        // A double click on the first line of the file list (sorted: alpha) opens it.
        FileCase{"double_click", "open", "dblclick \"Open Contalo File\"/1120 20 6\n",
                 "1 error=0x0000 file={}/alpha.ocf name=alpha.ocf extension=ocf filter=1"},
        // A folder typed is entered, and a name typed then is in it.
        FileCase{"folder_then_name", "open", "type \"sub\"\nkey Enter\ntype \"inner\"\nkey Enter\n",
                 "1 error=0x0000 file={}/sub/inner.ocf name=inner.ocf extension=ocf filter=1"},
        // A pattern lists other files; the type list's third filter lists everything.
        FileCase{"pattern", "open", "type \"*.txt\"\nkey Enter\ntype \"notes.txt\"\nkey Enter\n",
                 "1 error=0x0000 file={}/notes.txt name=notes.txt extension=txt filter=1"},
        FileCase{"filter", "open", "key Alt+T\nkey End\nkey Alt+N\ntype \"notes.txt\"\nkey Enter\n",
                 "1 error=0x0000 file={}/notes.txt name=notes.txt extension=txt filter=3"},
        // A name with é, typed; one outside the code page, chosen in the list (its last line).
        FileCase{"code_page_name", "open", "type \"caf\xC3\xA9\"\nkey Enter\n",
                 "1 error=0x0000 file={}/caf\xC3\xA9.ocf name=caf\xC3\xA9.ocf extension=ocf filter=1"},
        FileCase{"name_outside_the_code_page", "open",
                 "click \"Open Contalo File\"/1120 20 6\nkey End\nkey Enter\n",
                 "1 error=0x0000 file={}/\xE2\x86\x92.ocf name=\xE2\x86\x92.ocf extension=ocf filter=1"},
        // Enter in the folder tree opens the folder marked there.
        FileCase{"tree_keys", "open",
                 "key Alt+D\nkey End\nkey Up\nkey Enter\nkey Alt+N\ntype \"inner\"\nkey Enter\n",
                 "1 error=0x0000 file={}/sub/inner.ocf name=inner.ocf extension=ocf filter=1"},
        FileCase{"cancel", "open", "type \"beta\"\nkey Esc\n", "0 error=0x0000"},
        // The save dialog asks about an existing file: Yes takes it.
        FileCase{"save_over_yes", "save", "type \"beta\"\nkey Enter\nclick active/6\n",
                 "1 error=0x0000 file={}/beta.ocf name=beta.ocf extension=ocf filter=1"},
        FileCase{"save_new", "save", "type \"fresh\"\nkey Enter\n",
                 "1 error=0x0000 file={}/fresh.ocf name=fresh.ocf extension=ocf filter=1"},
        FileCase{"save_code_page_name", "save", "type \"cr\xC3\xA8me\"\nkey Enter\n",
                 "1 error=0x0000 file={}/cr\xC3\xA8me.ocf name=cr\xC3\xA8me.ocf extension=ocf filter=1"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Where the screenshots go, for a reviewer to look at.
std::string ScreenshotPath(const std::string& name) {
    const fs::path dir = fs::path(ORV_TEST_BINARY_DIR) / "commdlg_screenshots";
    fs::create_directories(dir);
    return (dir / (name + ".png")).string();
}

// The text of the message box on top: its static text.
std::string BoxText(const json& dump) {
    const json& box = dump.at("windows").at(0);
    for (const json& c : box.at("children"))
        if (c.at("class") == "Static" && !c.at("text").get<std::string>().empty()) return c.at("text");
    return "";
}

TEST(FileDialog, OpensOnTheFolderWithItsBooksAndTree) {
    const Books books;
    const std::string shot = ScreenshotPath("open");
    const auto run =
        RunScript("commdlgapp", "dump\nscreenshot \"" + shot + "\"\nkey Esc\n", {"open", books.cd()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Lines().at(0), "hook WM_INITDIALOG with the structure");
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const json& dialog = Window(dumps[0], "Open Contalo File");
    // Dot files are not listed; the text file is not a book; the names keep their characters.
    EXPECT_EQ(Items(Control(dialog, kFiles)),
              (std::vector<std::string>{"alpha.ocf", "beta.ocf", "caf\xC3\xA9.ocf", "{U+2192}.ocf"}));
    const std::vector<std::string> tree = Items(Control(dialog, kFolders));
    ASSERT_GE(tree.size(), 4u);
    EXPECT_EQ(tree.front(), "/");
    EXPECT_EQ(std::vector<std::string>(tree.end() - 3, tree.end()),
              (std::vector<std::string>{"books", "sub", "Zeta"}));
    EXPECT_EQ(Control(dialog, kFolders).at("cursel"), static_cast<int>(tree.size()) - 3);
    EXPECT_EQ(Control(dialog, kNameField).at("text"), "*.ocf");
    // OFN_HIDEREADONLY hides "Read Only"; there is no Help button without OFN_SHOWHELP.
    EXPECT_FALSE(Control(dialog, 0x410).at("visible"));
    EXPECT_FALSE(Control(dialog, 0x40E).at("visible"));
    EXPECT_EQ(Printed(run, "result="), "result=0 error=0x0000");
}

// A book that does not exist, or whose folder does not, is refused by the dialog itself with its
// message; the dialog stays with the name, and Esc then cancels it.
TEST(FileDialog, RefusesABookThatDoesNotExistAndStays) {
    const Books books;
    const std::pair<std::string, std::string> cases[] = {
        {"nosuch", "nosuch.ocf\nFile not found.\nPlease verify the correct filename was given."},
        {"nofolder/book", "nofolder/book.ocf\nPath not found.\nPlease verify the correct path was given."},
    };
    for (const auto& [typed, message] : cases) {
        const auto run =
            RunScript("commdlgapp", "type \"" + typed + "\"\nkey Enter\ndump\nkey Enter\ndump\nkey Esc\n",
                      {"open", books.cd()});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto dumps = run.Dumps();
        ASSERT_EQ(dumps.size(), 2u) << run.out;
        EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Open Contalo File");
        EXPECT_EQ(BoxText(dumps[0]), message);
        EXPECT_EQ(Control(Window(dumps[1], "Open Contalo File"), kNameField).at("text"), typed);
        EXPECT_EQ(Printed(run, "result="), "result=0 error=0x0000");
    }
}

TEST(FileDialog, SaveAsksBeforeReplacingAndNoKeepsTheDialog) {
    const Books books;
    const std::string shot = ScreenshotPath("save");
    const auto run = RunScript("commdlgapp",
                               "screenshot \"" + shot +
                                   "\"\ntype \"beta\"\nkey Enter\ndump\nclick active/7\ndump\nkey Esc\n",
                               {"save", books.cd()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(BoxText(dumps[0]), "beta.ocf\nThis file already exists.\n\nReplace existing file?");
    const json& dialog = Window(dumps[1], "Save New File");
    EXPECT_EQ(Control(dialog, kNameField).at("text"), "beta");
    // The save dialog lists the one type of book.
    EXPECT_EQ(Items(Control(dialog, 0x470)), (std::vector<std::string>{"Contalo files (*.ocf)"}));
    EXPECT_EQ(Printed(run, "result="), "result=0 error=0x0000");
    EXPECT_TRUE(fs::exists(books.dir() / "beta.ocf"));
}

TEST(FileDialog, ANameTooLongForTheBufferGivesTheSizeItNeeds) {
    const Books books;
    const auto run = RunScript("commdlgapp", "type \"beta\"\nkey Enter\n", {"open", books.cd(), "max=10"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string path = (books.dir() / "beta.ocf").string();
    EXPECT_EQ(Printed(run, "result="), "result=0 error=0x3003 needed=" + std::to_string(path.size() + 1));
}

// The folder moved to in a dialog becomes the current folder, so the next dialog opens there (even
// after a Cancel); with OFN_NOCHANGEDIR the current folder is put back.
TEST(FileDialog, TheNextDialogOpensWhereTheUserWas) {
    const Books books;
    const std::string script = "type \"sub\"\nkey Enter\nkey Esc\ndump\nkey Esc\n";
    const auto run = RunScript("commdlgapp", script, {"open", books.cd(), "twice"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const json& second = Window(dumps[0], "Open Contalo File");
    EXPECT_EQ(Items(Control(second, kFiles)), (std::vector<std::string>{"inner.ocf"}));
    EXPECT_TRUE(Control(second, kFolderLabel).at("text").get<std::string>().ends_with("/books/sub"));
    EXPECT_EQ(Printed(run, "cwd="), "cwd=" + (books.dir() / "sub").string());

    const auto kept =
        RunScript("commdlgapp", "type \"sub\"\nkey Enter\nkey Esc\n", {"open", books.cd(), "nochangedir"});
    EXPECT_EQ(Printed(kept, "cwd="), "cwd=" + books.dir().string());
}

// The initial folder, here one deep down: its tree scrolls to show it.
TEST(FileDialog, OpensInTheInitialFolderWhenOneIsGiven) {
    const Books books;
    const fs::path deep = books.dir() / "sub/a/b/c/d";
    fs::create_directories(deep / "e");
    std::ofstream(deep / "deep.ocf") << "x";
    const auto run =
        RunScript("commdlgapp", "dump\nkey Esc\n", {"open", books.cd(), "initial=" + deep.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const json& dialog = Window(dumps[0], "Open Contalo File");
    EXPECT_EQ(Items(Control(dialog, kFiles)), (std::vector<std::string>{"deep.ocf"}));
    const json& tree = Control(dialog, kFolders);
    EXPECT_EQ(Items(tree).at(tree.at("cursel").get<std::size_t>()), "d");
    // Scrolled down (as far as the list lets it) with the folder shown among the first lines in view.
    const int top = tree.at("top"), shown = tree.at("cursel");
    EXPECT_GT(top, 0);
    EXPECT_LT(top, shown);
    EXPECT_GE(top, shown - 3);
}

// A line chosen in the file list is the hook's news; the Help button is the owner's.
TEST(FileDialog, TheHookHearsOfTheListAndTheOwnerOfHelp) {
    const Books books;
    const auto run = RunScript(
        "commdlgapp",
        "click \"Open Contalo File\"/1120 20 6\nkey Down\nclick \"Open Contalo File\"/1038\nkey Esc\n",
        {"open", books.cd(), "help"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                               "hook WM_INITDIALOG with the structure", "hook LBSELCH list 1120 line 0",
                               "hook LBSELCH list 1120 line 1", "help asked for", "result=0 error=0x0000",
                               "cwd=" + books.dir().string()}));
}

std::uint32_t PixelOf(const std::string& path, int x, int y) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return 0xFFFFFFFF;
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return 0xFFFFFFFF;
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * png.width + static_cast<std::size_t>(x)) * 3];
    return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
}

// A program that asked for the 3-D look for its dialogs gets it on the common dialogs too, with no
// hook of its own: the dialog's ground is the grey of button faces, not the window white.
TEST(FileDialog, TakesTheThreeDLookTheProgramAskedFor) {
    const Books books;
    const std::string shot = ScreenshotPath("open_without_hook");
    const auto run = RunScript("commdlgapp", "dump\nscreenshot \"" + shot + "\"\nkey Esc\n",
                               {"open", books.cd(), "nohook"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const json& label = Control(Window(dumps[0], "Open Contalo File"), 0x442); // "File Name:"
    EXPECT_EQ(PixelOf(shot, label.at("rect").at(0).get<int>() - 2, label.at("rect").at(1).get<int>() - 2),
              0xC0C0C0u);
}

} // namespace
