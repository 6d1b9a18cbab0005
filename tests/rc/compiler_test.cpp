// The resource compiler on small inputs: what each statement means, and the errors bad input gets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "model.h"
#include "winmenu.h"
#include "winstyles.h"

namespace {

namespace fs = std::filesystem;
using orv::rctool::CompileError;
using orv::rctool::CompileText;
using orv::rctool::ResourceFile;

// A temporary folder with the files a case needs.
class Folder {
public:
    // mkdtemp replaces the X's inside the array it is given, so the pattern must be a writable
    // local array and not a pointer to a literal. The path is copied into path_ before the array
    // goes out of scope.
    Folder() {
        char pattern[] = "/tmp/rc_test_XXXXXX";
        path_ = mkdtemp(pattern);
    }
    // Runs also when a failed ASSERT leaves the test early, so nothing a case wrote stays behind
    // in /tmp.
    ~Folder() { fs::remove_all(path_); }
    // The name may hold subfolders, as "pics/arrow.xpm" does. The full path comes back, ready for
    // CompileFile or a command line.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path file = path_ / name;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, flushed and closed at the end of this statement, so the text
        // is on the disk before the path is returned.
        std::ofstream(file) << text;
        return file.string();
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The text is compiled from memory; the path serves as the name that error messages begin with. A
// CompileError is not caught here, so input that should compile but does not fails its test with
// an exception.
ResourceFile Compile(const std::string& text) {
    return CompileText(text, "/tmp/test.rc", {});
}

std::string ErrorOf(const std::string& text, const std::string& path = "/tmp/test.rc") {
    try {
        CompileText(text, path, {});
    } catch (const CompileError& error) {
        return error.what();
    }
    // Matches none of the expected messages, so bad input that compiles without complaint fails
    // the comparison.
    return "(no error)";
}

// The bits a control has whatever its statement. CONTROL gets them too, though its style is
// written out, and NOT can still remove them, as the last case below does with WS_VISIBLE.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

TEST(Compiler, ClassicStatementsImplyTheirClassAndStyle) {
    struct Case {
        const char* statement;
        const char* class_name;
        std::uint32_t style;
    };
    // All rows use id 5 and the numbers 1, 2, 3, 4, so one set of checks serves them all. In the
    // row with NOT WS_TABSTOP | WS_DISABLED, the push button starts as kChild | BS_PUSHBUTTON |
    // WS_TABSTOP, loses the tab stop and gains WS_DISABLED; BS_PUSHBUTTON is 0, so kChild |
    // WS_DISABLED is left. CONTROL implies no tab stop or group, and a class of the program's own
    // keeps its spelling.
    const Case cases[] = {
        {"LTEXT \"t\", 5, 1, 2, 3, 4", "static", kChild | SS_LEFT | WS_GROUP},
        {"RTEXT \"t\", 5, 1, 2, 3, 4", "static", kChild | SS_RIGHT | WS_GROUP},
        {"CTEXT \"t\", 5, 1, 2, 3, 4", "static", kChild | SS_CENTER | WS_GROUP},
        {"PUSHBUTTON \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_PUSHBUTTON | WS_TABSTOP},
        {"DEFPUSHBUTTON \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"CHECKBOX \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_CHECKBOX | WS_TABSTOP},
        {"AUTOCHECKBOX \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {"RADIOBUTTON \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_RADIOBUTTON | WS_TABSTOP},
        {"AUTORADIOBUTTON \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_AUTORADIOBUTTON | WS_TABSTOP},
        {"GROUPBOX \"t\", 5, 1, 2, 3, 4", "button", kChild | BS_GROUPBOX},
        {"EDITTEXT 5, 1, 2, 3, 4", "edit", kChild | ES_LEFT | WS_BORDER | WS_TABSTOP},
        {"LISTBOX 5, 1, 2, 3, 4", "listbox", kChild | LBS_NOTIFY | WS_BORDER},
        {"COMBOBOX 5, 1, 2, 3, 4", "combobox", kChild | CBS_SIMPLE | WS_TABSTOP},
        {"SCROLLBAR 5, 1, 2, 3, 4", "scrollbar", kChild | SBS_HORZ},
        {"ICON \"t\", 5, 1, 2, 3, 4", "static", kChild | SS_ICON},
        {"CONTROL \"t\", 5, \"button\", BS_OWNERDRAW, 1, 2, 3, 4", "button", kChild | BS_OWNERDRAW},
        {"CONTROL \"t\", 5, EDIT, ES_MULTILINE, 1, 2, 3, 4", "edit", kChild | ES_MULTILINE},
        // The template's expression adds to the implied bits, and NOT takes bits away.
        {"LTEXT \"t\", 5, 1, 2, 3, 4, NOT WS_GROUP", "static", kChild | SS_LEFT},
        {"EDITTEXT 5, 1, 2, 3, 4, ES_AUTOHSCROLL | NOT WS_BORDER", "edit",
         kChild | WS_TABSTOP | ES_AUTOHSCROLL},
        {"PUSHBUTTON \"t\", 5, 1, 2, 3, 4, NOT WS_TABSTOP | WS_DISABLED", "button", kChild | WS_DISABLED},
        {"CONTROL \"t\", 5, \"MyClass\", NOT WS_VISIBLE | 7, 1, 2, 3, 4", "MyClass", WS_CHILD | 7},
    };
    for (const Case& c : cases) {
        const ResourceFile file =
            Compile(std::string("D DIALOG 0, 0, 9, 9\nBEGIN\n") + c.statement + "\nEND\n");
        // ASSERT and not EXPECT, since the lines below index element 0: a missing dialog or
        // control ends the test here, while a wrong field lets the other cases go on.
        ASSERT_EQ(file.dialogs.size(), 1u) << c.statement;
        ASSERT_EQ(file.dialogs[0].controls.size(), 1u) << c.statement;
        const orv::rctool::ControlDef& control = file.dialogs[0].controls[0];
        EXPECT_EQ(control.class_name, c.class_name) << c.statement;
        EXPECT_EQ(control.style, c.style) << c.statement << std::hex << " got " << control.style;
        EXPECT_EQ(control.id, 5) << c.statement;
        // The first and the last of the four numbers: a value dropped or shifted while parsing
        // shows in one of them, also for CONTROL, which has its class and style between the id and
        // x.
        EXPECT_EQ(control.x, 1) << c.statement;
        EXPECT_EQ(control.cy, 4) << c.statement;
    }
}

TEST(Compiler, DialogStatementsSetTheTemplate) {
    // The strings are unescaped twice, by C++ and then by the resource compiler. The caption
    // reaches it as "Say ""hi""", where a doubled quote stands for one, and the control's text as
    // a\tb with a backslash, which it turns into a tab. The first dialog uses braces, the second
    // BEGIN and END: both forms are accepted.
    const ResourceFile file = Compile("SMALL DIALOG DISCARDABLE 10, -20, 30, 40\n"
                                      "STYLE WS_POPUP | WS_SYSMENU\n"
                                      "CAPTION \"Say \"\"hi\"\"\"\n"
                                      "FONT 10, \"Courier New\"\n"
                                      "CLASS \"SmallClass\"\n"
                                      "MENU SMALL_MENU\n"
                                      "{\n  CTEXT \"a\\tb\", -1, 1, 2, 3, 4\n}\n"
                                      "PLAIN DIALOG 0, 0, 1, 1 BEGIN END\n");
    ASSERT_EQ(file.dialogs.size(), 2u);
    const orv::rctool::DialogDef& d = file.dialogs[0];
    EXPECT_EQ(d.name.text, "SMALL");
    EXPECT_EQ(d.style, WS_POPUP | WS_SYSMENU | WS_CAPTION | DS_SETFONT); // CAPTION and FONT add theirs
    EXPECT_EQ(d.y, -20);
    EXPECT_EQ(d.caption, "Say \"hi\"");
    EXPECT_EQ(d.point_size, 10);
    EXPECT_EQ(d.face, "Courier New");
    EXPECT_EQ(d.class_name, "SmallClass");
    EXPECT_EQ(d.menu, "SMALL_MENU");
    EXPECT_EQ(d.controls[0].text, "a\tb");
    // The id stays a signed -1 in the model and is not cut to 16 bits, which would make it 65535.
    EXPECT_EQ(d.controls[0].id, -1);
    // Without STYLE a dialog is a bordered pop-up with a system menu.
    EXPECT_EQ(file.dialogs[1].style, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_TRUE(file.dialogs[1].controls.empty());
}

// 0x7FFFFFFF squared is 2^62 - 2^32 + 1, which leaves 1 in 32 bits, and times 4 gives 4. In the
// last case the bracket is INT32_MIN, whose negation wraps to itself; times 0x10000 its low 32
// bits are 0. Each step has to wrap: the unwrapped products of the last two cases do not fit even
// in a signed 64-bit integer.
TEST(Compiler, ExpressionsAreWorkedOutIn32Bits) {
    struct Case {
        const char* expression;
        int value;
    } cases[] = {
        {"0x7FFFFFFF + 1", INT32_MIN},
        {"0x7FFFFFFF * 0x7FFFFFFF * 4", 4}, // the first product wraps to 1
        {"-(0 - 0x7FFFFFFF - 1) * 0x10000 * 0x10000", 0},
    };
    for (const Case& c : cases) {
        // The expression stands where the dialog's x is expected, so its value can be read back
        // from the model as a plain int.
        const ResourceFile file = Compile(std::string("X DIALOG ") + c.expression + ", 0, 1, 1 BEGIN END\n");
        EXPECT_EQ(file.dialogs[0].x, c.value) << c.expression;
    }
}

TEST(Compiler, MenusKeepTheirTreeAndOptions) {
    // Options may be separated by commas, as in CHECKED, GRAYED, or by a space alone, as in
    // MENUBARBREAK INACTIVE. A POPUP takes options as well and can be nested.
    const ResourceFile file =
        Compile("M MENU\nBEGIN\n"
                "  POPUP \"&File\"\n  BEGIN\n"
                "    MENUITEM \"&Open...\\tCtrl+O\", 101\n"
                "    MENUITEM SEPARATOR\n"
                "    MENUITEM \"&Checked\", 102, CHECKED, GRAYED\n"
                "    MENUITEM \"&Break\", 103, MENUBARBREAK INACTIVE\n"
                "    POPUP \"&More\", HELP\n    BEGIN\n      MENUITEM \"&Deep\", 0x10\n    END\n"
                "  END\n"
                "  MENUITEM \"&Top\", 7\n"
                "END\n");
    ASSERT_EQ(file.menus.size(), 1u);
    const auto& bar = file.menus[0].items;
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].flags, MF_POPUP);
    ASSERT_EQ(bar[0].items.size(), 5u);
    // The mnemonic's & and the tab before the shortcut stay in the text; the compiler does not
    // split them off.
    EXPECT_EQ(bar[0].items[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(bar[0].items[0].id, 101);
    EXPECT_EQ(bar[0].items[1].flags, MF_SEPARATOR);
    EXPECT_EQ(bar[0].items[2].flags, MF_CHECKED | MF_GRAYED);
    // INACTIVE becomes MF_DISABLED, while GRAYED has its own bit, MF_GRAYED. The flags are
    // compared whole, so a stray extra bit fails too.
    EXPECT_EQ(bar[0].items[3].flags, MF_MENUBARBREAK | MF_DISABLED);
    EXPECT_EQ(bar[0].items[4].flags, MF_POPUP | MF_HELP);
    EXPECT_EQ(bar[0].items[4].items[0].id, 16);
    EXPECT_EQ(bar[1].text, "&Top");
}

TEST(Compiler, IdsComeFromAnIncludedHeaderOfDefines) {
    Folder folder;
    // The comment inside IDD_PHONE runs over a line end, so comments must be removed before a
    // directive is taken to end with its line. What remains is (IDD_NAME + 1), that is 10 + 1 =
    // 11.
    folder.write("ids.h",
                 "#ifndef IDS_H\n#define IDS_H\n// C code in a header is not read\nint f(void);\n"
                 "#define IDD_NAME 10 /* the name */\n#define IDD_PHONE (IDD_NAME /* and\n one */ + 1)\n"
                 "#define NUMBERED 42 // a dialog\n#endif\n");
    // No windows.h is written to the folder: including it must neither fail nor add to the list of
    // files checked at the end. The #else branch holds an #error, so a define lost from the header
    // shows up as a failed compile.
    const std::string rc =
        folder.write("a.rc", "#include \"ids.h\"\n#include <windows.h>\n"
                             "#ifdef IDD_NAME\nNUMBERED DIALOG 0, 0, 1, 1\nBEGIN\n"
                             "  EDITTEXT IDD_NAME, 1, 1, 1, 1\n  EDITTEXT IDD_PHONE, 1, 1, 1, 1\n"
                             "END\n#else\n#error not defined\n#endif\n");
    const ResourceFile file = orv::rctool::CompileFile(rc, {});
    ASSERT_EQ(file.dialogs.size(), 1u);
    EXPECT_TRUE(file.dialogs[0].name.text.empty()); // a name #defined as a number is that number
    EXPECT_EQ(file.dialogs[0].name.number, 42);
    EXPECT_EQ(file.dialogs[0].controls[0].id, 10);
    EXPECT_EQ(file.dialogs[0].controls[1].id, 11);
    EXPECT_EQ(file.files.size(), 2u); // the .rc and the header, for the build's dependencies
}

TEST(Compiler, PicturesAreReadFromFilesBesideTheRc) {
    Folder folder;
    // The header string reads: 2 wide, 1 high, 2 colours, 1 character per pixel, hot spot at 1, 0.
    // The one row ".k" is then a transparent pixel followed by a black one.
    folder.write("pics/arrow.xpm",
                 "/* XPM */\nstatic char *a[] = {\n\"2 1 2 1 1 0\",\n\". c None\",\n\"k c #000000\",\n"
                 "\".k\"};\n");
    // Three resources share the name ARROW, which is allowed because their types differ; two
    // dialogs of one name are an error. The path is accepted with and without quotes, and is
    // relative to the .rc file's folder.
    const std::string rc = folder.write("a.rc", "ARROW CURSOR pics/arrow.xpm\nARROW ICON \"pics/arrow.xpm\"\n"
                                                "ARROW BITMAP pics/arrow.xpm\n");
    const ResourceFile file = orv::rctool::CompileFile(rc, {});
    ASSERT_EQ(file.pictures.size(), 3u);
    EXPECT_EQ(file.pictures[0].kind, orv::rctool::PictureKind::Cursor);
    EXPECT_EQ(file.pictures[0].picture.hot_x, 1);
    EXPECT_EQ(file.pictures[0].picture.pixels[1], 0x000000u);
    // Transparency is kept apart from the colour: none marks pixel 0, the "." of the row.
    EXPECT_EQ(file.pictures[0].picture.none[0], 1);
}

TEST(Compiler, BadInputIsReportedWithFileAndLine) {
    struct Case {
        std::string input;
        const char* error;
    };
    // ErrorOf catches CompileError alone, so a filesystem exception raised by looking up such a
    // name would fail the test instead of passing for a report.
    const std::string too_long = std::string(300, 'a'); // longer than a file name may be
    const Case cases[] = {
        {"X MENU\nBEGIN\n  MENUITEM \"a\" 1\nEND\n",
         "/tmp/test.rc:3: expected ',' after the item's text, found \"1\""},
        {"X MENU\nBEGIN\n  MENUITEM \"a\", 1, BOLD\nEND\n", "/tmp/test.rc:3: expected a MENUITEM option"},
        {"X MENU\nBEGIN\n  ITEM \"a\", 1\nEND\n",
         "/tmp/test.rc:3: expected MENUITEM, POPUP or END, found \"ITEM\""},
        {"X MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n", "/tmp/test.rc:5: the menu is not closed by END"},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 2, 3\nEND\n",
         "/tmp/test.rc:4: expected ',' before the control's width, found \"END\""},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  BUTTON \"a\", 1, 2, 3, 4, 5\nEND\n",
         "/tmp/test.rc:3: unknown control statement \"BUTTON\""},
        {"X DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_BOGUS\nBEGIN\nEND\n",
         "/tmp/test.rc:2: unknown name \"WS_BOGUS\""},
        {"X DIALOG 0, 0, 1, 1\nFONT \"Helv\"\nBEGIN\nEND\n",
         "/tmp/test.rc:2: expected a number or a name, found \"Helv\""},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a, 1, 2, 3, 4, 5\nEND\n",
         "/tmp/test.rc:3: unterminated string"},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 2, 3, -4, 5\nEND\n",
         "/tmp/test.rc:3: a control's size cannot be negative"},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1, 2, 3, 4, 5\n",
         "/tmp/test.rc:4: the dialog is not closed by END"},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  CONTROL \"a\", 1, WIDGET, 0, 1, 2, 3, 4\nEND\n",
         "/tmp/test.rc:3: unknown control class \"WIDGET\""},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\nEND\nX DIALOG 0, 0, 1, 1\nBEGIN\nEND\n",
         "/tmp/test.rc:4: a DIALOG named \"X\" already exists"},
        {"X TOOLBAR 1, 2\n", "/tmp/test.rc:1: unknown resource type \"TOOLBAR\""},
        {"STRINGTABLE\nBEGIN\nEND\n", "/tmp/test.rc:1: STRINGTABLE resources are not supported"},
        {"X BITMAP missing.xpm\n", "/tmp/test.rc:1: cannot find the picture \"missing.xpm\""},
        {"\n#define F(x) x\n", "/tmp/test.rc:2: #define of \"F\": macros with parameters are not supported"},
        {"#include \"nowhere.h\"\n", "/tmp/test.rc:1: cannot find the included file \"nowhere.h\""},
        {"\n#ifdef A\nX MENU BEGIN END\n", "/tmp/test.rc:2: #if without #endif"},
        {"0 MENU BEGIN END\n", "/tmp/test.rc:1: a resource number must be 1 to 65535"},
        {"#endif\n", "/tmp/test.rc:1: #endif without #if"},
        {"/* never closed\n", "/tmp/test.rc:1: unterminated comment"},
        {"X DIALOG 0, 0, 1, 1\nCAPTION \"a\\q\"\nBEGIN\nEND\n",
         "/tmp/test.rc:2: unknown escape \\q in a string"},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 1 / 0, 2, 3, 4, 5\nEND\n",
         "/tmp/test.rc:3: division by zero"},
        {"X\n", "/tmp/test.rc:2: resource \"X\" without a type"},
        {"X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\", 99999999999999999999, 2, 3, 4, 5\nEND\n",
         "/tmp/test.rc:3: the number \"99999999999999999999\" does not fit in 32 bits"},
        {"X DIALOG 0x100000000, 0, 1, 1\nBEGIN\nEND\n",
         "/tmp/test.rc:1: the number \"0x100000000\" does not fit in 32 bits"},
        {"X BITMAP \"" + too_long + ".xpm\"\n", "/tmp/test.rc:1: cannot find the picture \"aaa"},
        {"#include \"" + too_long + ".h\"\n", "/tmp/test.rc:1: cannot find the included file \"aaa"},
        // Names of things that are no files: reading them would never end, or block.
        {"#include \"/dev/zero\"\n", "/tmp/test.rc:1: the included file \"/dev/zero\" is not a file"},
        {"X BITMAP \"/dev/zero\"\n", "/tmp/test.rc:1: the picture \"/dev/zero\" is not a file"},
        {"X ICON \"/tmp\"\n", "/tmp/test.rc:1: the picture \"/tmp\" is not a file"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.input);
        // Searching from position 0 backwards can match at the start alone, so this tests a
        // prefix. The table can therefore give just the beginning of a message, as for the
        // 300-letter names.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "input:\n" << c.input << "error: " << error;
    }
}

TEST(Compiler, ProgramExitsWithStatusOneAndTheMessage) {
    Folder folder;
    const std::string rc =
        folder.write("bad.rc", "X DIALOG 0, 0, 1, 1\nBEGIN\n  LTEXT \"a\" 1, 2, 3, 4, 5\nEND\n");
    const std::string output = (folder.path() / "out.cpp").string();
    const std::string errors = (folder.path() / "errors.txt").string();
    // The command goes through the shell, which sends the error output to a file. The paths are
    // not quoted, which works because the folder's name has no spaces.
    const std::string command = std::string(ORV_RC_PROGRAM) + " --module BAD --kind library --output " +
                                output + " " + rc + " 2>" + errors;
    const int status = std::system(command.c_str());
    // system returns a wait status, not the exit code, so WEXITSTATUS means something only after
    // WIFEXITED holds. A program the shell cannot find gives 127, which the check for 1 tells
    // apart.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, rc + ":3: expected ',' after the control's text, found \"1\"");
    // A failed run must leave no output file, or a build could take it for an up-to-date result.
    EXPECT_FALSE(fs::exists(output));
}

} // namespace
