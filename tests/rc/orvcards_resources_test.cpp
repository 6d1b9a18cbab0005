// The program's resources as the compiler built them from resources/orvcards.rc and the program's
// module registered them: every dialog template control by control, and the main menu, against the
// tables of the dialogs' and the menu's definitions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "windows.h"

namespace {

// The styles the classic statements give, as the templates use them.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// WS_GROUP belongs to the plain text style, so a static made with kText starts a new group. Where
// a definition leaves the group out, the table spells the style as kChild | SS_LEFT instead.
constexpr DWORD kText = kChild | SS_LEFT | WS_GROUP;
constexpr DWORD kCentred = kChild | SS_CENTER | WS_GROUP;
// Controls the user can operate carry WS_TABSTOP in their constants; texts, icons and group boxes
// do not.
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDefault = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;
// WS_GROUP is left out on purpose: the first radio button of a set adds it in the table. With auto
// radio buttons the group decides which ones are cleared when another is chosen, so a misplaced
// flag would change behaviour, not just looks.
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kGroupBox = kChild | BS_GROUPBOX;
constexpr DWORD kEdit = kChild | ES_LEFT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kIcon = kChild | SS_ICON;
constexpr DWORD kDropList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// WS_VISIBLE is not included, so PRINT_DIALOG, which has it, adds it in its own entry. DS_SETFONT
// says that the template carries a font, which is why the entries give a point size and a face.
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
// Used by the notes and quick list windows: visible from the start and resizable through
// WS_THICKFRAME, with no modal frame.
constexpr DWORD kTool = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;

// One expected control. The tables fill it by position, so the order of these fields must not
// change without changing the tables too.
struct Control {
    const char* class_name;
    // For an icon control this is the name of the icon resource, such as "ROLODEX1_ICON", not a
    // caption. Controls without text use "" and not null, because the trace message in the test
    // joins this text into a string.
    const char* text;
    // Not unique within a dialog: -1 is shared by several controls, and the alphabet buttons all
    // have 101.
    int id;
    // Dialog units, as in the resource script, not pixels.
    int x, y, cx, cy;
    DWORD style;
};

// One expected dialog, again filled by position. Its header fields are compared one by one with
// the compiled dialog, then its controls.
struct Template {
    const char* name;
    DWORD style;
    int x, y, cx, cy;
    const char* caption;
    int point_size;
    const char* face;
    // The order is part of the expectation: the test pairs controls by index, and in a Windows
    // dialog the template order is also the tab order.
    std::vector<Control> controls;
};

// Names the template in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const Template& t, std::ostream* out) {
    *out << t.name;
}

// Builds the 27 controls of ALPHA_DIALOG: 26 letter buttons in two rows of 13, then the box around
// them. All letters share id 101, so the id does not say which one was pressed.
std::vector<Control> AlphabetButtons() {
    std::vector<Control> controls;
    static const char* const letters[] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G", "&H", "&I",
                                          "&J", "&K", "&L", "&M", "&N", "&O", "&P", "&Q", "&R",
                                          "&S", "&T", "&U", "&V", "&W", "&X", "&Y", "&Z"};
    for (int i = 0; i < 26; ++i) {
        // The column restarts after 13 letters. M (i = 12) is at x = 5 + 120 = 125 in the row at y
        // = 4; N (i = 13) is back at x = 5 in the row at y = 14; Z (i = 25) ends that row at x =
        // 125. Only A gets the default button style.
        const int x = i < 13 ? 5 + 10 * i : 5 + 10 * (i - 13);
        controls.push_back(
            {"button", letters[i], 101, x, i < 13 ? 4 : 14, 10, 10, i == 0 ? kDefault : kPush});
    }
    // The box comes last, as in the template. It spans x from 2 to 138 and y from -3 to 26,
    // enclosing both rows, with its top edge above the dialog's client area.
    controls.push_back({"button", "", -1, 2, -3, 136, 29, kGroupBox});
    return controls;
}

// Builds the 17 controls of BUTTONS_DIALOG: the box, six labels, six drop-down lists, the double
// click pair, then OK and Cancel.
std::vector<Control> ButtonConfiguration() {
    std::vector<Control> controls{{"button", "", -1, 5, 1, 130, 105, kGroupBox}};
    static const char* const labels[] = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"};
    // Labels and lists need two loops because the template holds all labels before the first list.
    // A single loop would interleave them and fail the comparison by index.
    for (int i = 0; i < 6; ++i)
        controls.push_back({"static", labels[i], -1, 11, 14 + 15 * i, 28, 9, kText});
    // Rows are 15 units apart and a list sits 2 units above its label: for i = 5 the label is at y
    // = 89 and the list, id 105, at y = 87. The height of 92 exceeds the row spacing because for a
    // drop-down list it includes the opened part.
    for (int i = 0; i < 6; ++i)
        controls.push_back({"combobox", "", 100 + i, 47, 12 + 15 * i, 81, 92, kDropList});
    // The double click row keeps the same offset of 2 units, and its list continues the ids with
    // 106.
    controls.push_back({"static", "Double click:", -1, 7, 112, 46, 8, kText});
    controls.push_back({"combobox", "", 106, 53, 110, 81, 92, kDropList});
    controls.push_back({"button", "&OK", 1, 22, 130, 40, 15, kDefault});
    controls.push_back({"button", "&Cancel", 2, 74, 130, 40, 15, kPush});
    return controls;
}

// Holds the expected dialogs in the order of the module's own list, which
// TheModuleHoldsTheFourteenDialogsInOrder relies on. The table is a local static, built on the
// first call, so it is ready whenever the suite below asks for it, regardless of initialisation
// order between source files.
const std::vector<Template>& Templates() {
    // Texts are stored raw, as the resource holds them: "&" marks the access key, "&&" stands for
    // a single shown ampersand, and "\n" is a real line break. Styles added after a constant, such
    // as WS_GROUP on "Home#", are the ones that control's definition gives beyond the usual. There
    // the group runs through "Work#", "Car#" and "Other:" and ends at the edit with id 30, which
    // has WS_GROUP again.
    static const std::vector<Template> templates = {
        {"ABOUT_DIALOG",
         kModal,
         31,
         39,
         206,
         86,
         "",
         8,
         "MS Sans Serif",
         {{"static", "Orvane Contalo, Version 2.0", -1, 37, 9, 114, 10, kText},
          {"static", "", 130, 37, 22, 119, 8, kText},
          {"button", "OK", 1, 167, 6, 30, 14, kDefault},
          {"static", "ROLODEX1_ICON", -1, 8, 10, 0, 0, kIcon},
          {"static", "", -1, 37, 36, 158, 1, kChild | SS_BLACKRECT},
          {"static", "", 124, 37, 45, 156, 8, kText},
          {"static", "Free Memory:", -1, 37, 57, 46, 8, kText},
          {"static", "", 122, 100, 57, 60, 8, kText},
          {"static", "Free Resources:", -1, 37, 68, 57, 8, kText},
          {"static", "", 121, 100, 68, 60, 8, kText}}},
        {"INTRO_DIALOG",
         kModal,
         3,
         11,
         158,
         104,
         "Introduction",
         12,
         "Times New Roman",
         {{"static", "Hello, dudes and dudettes!", -1, 38, 6, 81, 8, kCentred},
          {"button", "Help Tour", 1, 14, 86, 62, 14, kDefault},
          {"button", "Use Program", 2, 81, 86, 62, 14, kPush},
          {"static",
           "We hope you'll find it useful and pleasing. If you forget what something does, click the right "
           "mouse button on it and quick help will arrive, or use our extensive on-line help!",
           -1, 8, 48, 141, 34, kCentred},
          {"static", "ROLODEX1_ICON", -1, 72, 35, 14, 14, kIcon},
          {"static", "This looks like the first time you are going to use\nTHE ORVANE CONTALO, Ver. 2.0", -1,
           6, 18, 145, 17, kText},
          {"button", "", 101, 3, -2, 152, 84, kGroupBox}}},
        {"BUTTONS_DIALOG", kModal, 28, 21, 140, 151, "Configure Buttons", 8, "MS Sans Serif",
         ButtonConfiguration()},
        {"DISPLAY_SETTINGS_DIALOG",
         kModal,
         39,
         33,
         148,
         72,
         "Display Settings",
         8,
         "MS Sans Serif",
         {{"button", "Show phone# type (home, work, etc.)", 101, 6, 7, 135, 11, kCheck},
          {"button", "Show name && phone# in columns", 102, 6, 20, 121, 12, kCheck},
          {"button", "&OK", 1, 24, 53, 43, 14, kDefault},
          {"button", "&Cancel", 2, 78, 53, 44, 14, kPush},
          {"button", "Show notes icon", 103, 6, 34, 68, 12, kCheck}}},
        {"FILL_CARD_DIALOG",
         kModal,
         33,
         24,
         154,
         162,
         "Adding Entry",
         8,
         "MS Sans Serif",
         {{"static", "Name:", -1, 28, 9, 21, 8, kText},
          {"edit", "", 10, 51, 8, 96, 12, kEdit | ES_AUTOHSCROLL},
          {"static", "Phone#:", -1, 29, 26, 29, 8, kText},
          {"edit", "", 11, 59, 24, 88, 12, kEdit | ES_AUTOHSCROLL},
          {"button", "It is a", 14, 5, 39, 142, 44, kGroupBox},
          {"button", "Home#", 13, 15, 49, 36, 12, kRadio | WS_GROUP},
          {"button", "Work#", 17, 60, 49, 34, 12, kRadio},
          {"button", "Car#", 12, 105, 49, 28, 12, kRadio},
          {"button", "Other:", 16, 15, 63, 33, 12, kRadio},
          {"edit", "", 30, 48, 64, 66, 12, kEdit | ES_AUTOHSCROLL | WS_GROUP},
          {"static", "Notes:", -1, 5, 88, 23, 8, kText},
          {"edit", "", 15, 5, 98, 143, 38,
           kEdit | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL},
          {"button", "&OK", 1, 6, 142, 43, 14, kDefault},
          {"button", "&Cancel", 2, 55, 142, 43, 14, kPush},
          {"button", "&Next", 101, 104, 142, 43, 14, kPush},
          {"static", "MODIFY_ICON", -1, 5, 7, 0, 0, kIcon}}},
        {"NOTES_DIALOG",
         kTool,
         99,
         29,
         186,
         119,
         "Notes",
         8,
         "MS Sans Serif",
         {{"edit", "", 15, 5, 4, 176, 92,
           kEdit | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_NOHIDESEL | WS_VSCROLL},
          {"button", "&Edit", 1, 6, 100, 45, 15, kPush},
          {"button", "&Dial", 7, 58, 100, 45, 15, kPush},
          {"button", "&Close", 2, 110, 100, 50, 15, kDefault}}},
        {"FIND_BY_PHONE_DIALOG",
         kModal,
         38,
         20,
         142,
         45,
         "Find by Phone#",
         8,
         "MS Sans Serif",
         {{"static", "Enter start of phone#:", -1, 7, 9, 78, 9, kText},
          {"edit", "", 11, 7, 18, 78, 12, kEdit | ES_AUTOHSCROLL},
          {"button", "&OK", 1, 94, 6, 40, 14, kDefault},
          {"button", "&Cancel", 2, 94, 24, 40, 14, kPush}}},
        {"ALPHA_DIALOG", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 46, 26, 140, 28,
         "Alphabet", 10, "Courier New", AlphabetButtons()},
        {"QUICK_LIST_DIALOG",
         kTool,
         64,
         18,
         136,
         120,
         "Quick List",
         8,
         "MS Sans Serif",
         {{"listbox", "", 10, 7, 4, 122, 92,
           kChild | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL | WS_VSCROLL |
               WS_BORDER | WS_TABSTOP},
          {"button", "&Dial", 1, 7, 101, 38, 15, kDefault},
          {"button", "&Remove", 3, 48, 101, 38, 15, kPush},
          {"button", "&Close", 2, 89, 101, 39, 15, kPush}}},
        // Groups and tab stops as the dialog's definition marks them: its statics start no group.
        {"DIAL_SETUP_DIALOG",
         kModal,
         36,
         20,
         132,
         160,
         "Dial Settings",
         8,
         "MS Sans Serif",
         {{"static", "Pre&fix:", -1, 6, 8, 20, 10, kChild | SS_LEFT},
          {"edit", "", 401, 30, 7, 30, 12, kEdit},
          {"button", "&Redial if busy", 403, 6, 39, 57, 12, kCheck},
          {"button", "Dial &Type", 500, 7, 55, 72, 26, kGroupBox},
          {"button", "Tone", 404, 12, 65, 30, 12, kRadio | WS_GROUP},
          {"button", "Pulse", 405, 45, 65, 30, 12, kRadio},
          {"button", "&Port", 501, 7, 86, 72, 38, kGroupBox},
          {"button", "COM1", 410, 11, 96, 31, 12, kRadio | WS_GROUP},
          {"button", "COM3", 412, 44, 96, 31, 12, kRadio},
          {"button", "COM2", 411, 11, 108, 31, 12, kRadio},
          {"button", "COM4", 413, 44, 108, 31, 12, kRadio},
          {"static", "Modem init string:", -1, 7, 131, 59, 10, kChild | SS_LEFT},
          {"edit", "", 406, 7, 141, 72, 12, kEdit | ES_AUTOHSCROLL | WS_GROUP},
          {"button", "&OK", 1, 85, 5, 40, 14, kDefault | WS_GROUP},
          {"button", "&Cancel", 2, 85, 24, 40, 14, kPush},
          {"static", "PHONE_DOWN_ICON", -1, 98, 135, 18, 20, kIcon},
          {"button", "Smart Dialing", 407, 6, 23, 58, 12, kCheck | WS_GROUP}}},
        {"DIAL_DIALOG",
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT,
         40,
         40,
         142,
         63,
         "",
         8,
         "MS Sans Serif",
         {{"static", "", 10, 6, 28, 129, 8, kCentred},
          {"static", "PHONE_DOWN_ICON", 12, 62, 6, 18, 20, kIcon},
          {"button", "&Cancel", 2, 48, 45, 46, 14, kDefault},
          {"static", "", 20, 98, 47, 42, 8, kText},
          {"button", "", 11, 4, -1, 134, 42, kGroupBox}}},
        {"PRINT_DIALOG",
         kModal | WS_VISIBLE,
         40,
         40,
         102,
         54,
         "",
         8,
         "MS Sans Serif",
         {{"static", "Printing...", -1, 30, 11, 41, 8, kCentred},
          {"button", "Cancel", 2, 30, 30, 42, 14, kDefault}}},
        {"PRINT_SETTINGS_DIALOG",
         kModal,
         40,
         30,
         130,
         89,
         "Print Settings",
         8,
         "MS Sans Serif",
         {{"button", "Print notes", 101, 9, 6, 48, 12, kCheck},
          {"button", "Print Style", 102, 9, 20, 111, 41, kGroupBox},
          {"button", "At most 1 entry per page", 103, 19, 32, 98, 12, kRadio | WS_GROUP},
          {"button", "Continuous", 104, 19, 45, 67, 12, kRadio},
          {"button", "&OK", 1, 9, 68, 48, 14, kDefault | WS_GROUP},
          {"button", "&Cancel", 2, 72, 68, 48, 14, kPush}}},
        {"PRINTER_SETUP_DIALOG",
         kModal,
         30,
         30,
         191,
         71,
         "Printer Setup",
         8,
         "Helv",
         {{"static", "&Printer:", -1, 7, 5, 36, 9, kText},
          {"listbox", "", 797, 7, 15, 125, 49,
           kChild | LBS_NOTIFY | LBS_SORT | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
          {"button", "&OK", 1, 144, 5, 40, 14, kDefault},
          {"button", "&Cancel", 2, 144, 24, 40, 14, kPush}}},
    };
    return templates;
}

// Carries just the parameter, so that each template becomes a test of its own and can be run or
// fail alone.
class DialogTemplate : public testing::TestWithParam<Template> {};

// Fetches the compiled dialog by name and compares the header, then the controls. The assertions
// stop the test where going on would read through a null pointer or past the end of a list; the
// other checks continue, so one run shows all differing fields.
TEST_P(DialogTemplate, MatchesItsDefinitionControlByControl) {
    const Template& expected = GetParam();
    const orv::rc::Dialog* dialog = orv::FindDialogResource(orv::ProgramInstance(), expected.name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->style, expected.style) << std::hex << dialog->style;
    EXPECT_EQ(dialog->x, expected.x);
    EXPECT_EQ(dialog->y, expected.y);
    EXPECT_EQ(dialog->cx, expected.cx);
    EXPECT_EQ(dialog->cy, expected.cy);
    EXPECT_STREQ(dialog->caption, expected.caption);
    EXPECT_EQ(dialog->point_size, expected.point_size);
    EXPECT_STREQ(dialog->face, expected.face);
    // None of the expected dialogs names a window class or a menu of its own, so these two are
    // fixed here instead of being fields of Template.
    EXPECT_STREQ(dialog->class_name, "");
    EXPECT_STREQ(dialog->menu, "");
    // Must come before the loop, which indexes dialog->items by the expected count.
    ASSERT_EQ(dialog->items.size(), expected.controls.size());
    for (std::size_t i = 0; i < expected.controls.size(); ++i) {
        const orv::rc::DialogItem& item = dialog->items[i];
        const Control& want = expected.controls[i];
        // Gives index, text and id together, since neither a repeated id such as -1 nor an empty
        // text would identify the control in a failure message.
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + want.text + "\" id " + std::to_string(want.id));
        EXPECT_STREQ(item.class_name, want.class_name);
        EXPECT_STREQ(item.text, want.text);
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.x, want.x);
        EXPECT_EQ(item.y, want.y);
        EXPECT_EQ(item.cx, want.cx);
        EXPECT_EQ(item.cy, want.cy);
        EXPECT_EQ(item.style, want.style) << std::hex << item.style << " != " << want.style;
        // No template sets extended styles, so the expected value is a constant and has no field
        // in Control.
        EXPECT_EQ(item.ex_style, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Orvcards, DialogTemplate, testing::ValuesIn(Templates()),
                         [](const testing::TestParamInfo<Template>& param) {
                             // Uses the resource name as the test's suffix, as in
                             // ".../ABOUT_DIALOG", where a bare index would otherwise stand.
                             // GoogleTest wants these suffixes unique and made of letters, digits
                             // and underscores, so a new template's name must fit that.
                             return std::string(param.param.name);
                         });

// Covers what the lookups by name cannot notice: an extra dialog in the module, or the same
// dialogs in another order.
TEST(OrvcardsResources, TheModuleHoldsTheFourteenDialogsInOrder) {
    const orv::rc::Module* module = orv::ModuleResources(orv::ProgramInstance());
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->name, "ORVCARDS");
    // Checked first so that the shared index stays inside both lists.
    ASSERT_EQ(module->dialogs.size(), Templates().size());
    for (std::size_t i = 0; i < Templates().size(); ++i)
        EXPECT_STREQ(module->dialogs[i].name.text, Templates()[i].name);
}

// One expected command of a popup. The shortcut after "\t" is part of the text and is compared
// with it.
struct Item {
    const char* text; // nullptr for a separator
    WORD id;
};
// One expected entry of the menu bar with its commands in order.
struct Popup {
    const char* text;
    std::vector<Item> items;
};

// Walks the menu on two levels, the bar and then the items of each popup, pairing both by
// position. A moved command therefore fails just as a missing one does.
TEST(OrvcardsResources, MainMenuHasEveryCommand) {
    const std::vector<Popup> expected = {
        {"&File",
         {{"&New", 110},
          {"&Open...", 101},
          {"&Save", 104},
          {nullptr, 0},
          {"&Print All", 8},
          {"P&rinter Setup...", 16},
          {nullptr, 0},
          {"E&xit", 100}}},
        {"&Entry",
         {{"&Add...", 1},
          {"&Edit...", 2},
          {"&Delete", 3},
          {"&Print", 4},
          {"D&ial", 7},
          {"Add to Quick List", 252},
          {nullptr, 0},
          {"Find &by Name...\tF5", 10},
          {"&Find by Phone#...\tF6", 9},
          {"Find by No&tes...\tF7", 12}}},
        {"&View", {{"&Alphabet Box", 250}, {"&Quick List", 251}, {"&Notes", 5}}},
        {"&Settings",
         {{"&Dial Settings...", 6},
          {"D&isplay Settings...", 13},
          {"&Print Settings...", 14},
          {"&Button Configuration...", 18},
          {"&Font...", 11}}},
        {"&Help", {{"&Contents\tF1", 15}, {nullptr, 0}, {"&About Orvane Contalo...", 300}}},
    };
    const orv::rc::Menu* menu = orv::FindMenuResource(orv::ProgramInstance(), "MAIN_MENU");
    ASSERT_NE(menu, nullptr);
    // The bar must have as many popups as the table before they are indexed.
    ASSERT_EQ(menu->items.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        const orv::rc::MenuItem& popup = menu->items[p];
        SCOPED_TRACE(expected[p].text);
        EXPECT_STREQ(popup.text, expected[p].text);
        EXPECT_EQ(popup.flags, MF_POPUP); // nothing greyed or checked at the start
        // Children are reached through a bare pointer and a count, so the count is confirmed
        // before the loop trusts it. It is an int in the table, hence the casts here and on the
        // index.
        ASSERT_EQ(popup.count, static_cast<int>(expected[p].items.size()));
        for (int i = 0; i < popup.count; ++i) {
            const orv::rc::MenuItem& item = popup.items[i];
            const Item& want = expected[p].items[static_cast<std::size_t>(i)];
            // A null text in the table marks a separator. Its flags are compared and the rest
            // skipped, so the 0 written as its id is a filler that is not checked.
            if (!want.text) {
                EXPECT_EQ(item.flags, MF_SEPARATOR) << "item " << i;
                continue;
            }
            EXPECT_STREQ(item.text, want.text);
            EXPECT_EQ(item.id, want.id) << want.text;
            EXPECT_EQ(item.flags, 0u) << want.text;
            // A command has no children; a count other than 0 would mean a nested popup.
            EXPECT_EQ(item.count, 0);
        }
    }
}

// Looks at the stored pictures directly, without making GDI objects from them. Pixel content is
// not compared here, just sizes, kinds and hot spots.
TEST(OrvcardsResources, PicturesHaveTheirSizesAndHotSpots) {
    const HINSTANCE program = orv::ProgramInstance();
    for (const char* name : {"ADD_CARD_BITMAP", "EDIT_CARD_BITMAP", "DELETE1_BITMAP", "DELETE2_BITMAP",
                             "PRINT_CARD_BITMAP", "NOTES_BITMAP", "DIAL_BITMAP", "FIND_BY_PHONE_BITMAP",
                             "FIND_BY_NAME_BITMAP", "FIND_BY_NOTES_BITMAP", "EXIT_BITMAP", "EMPTY_BITMAP"}) {
        const orv::rc::Bitmap* bitmap = orv::FindBitmapResource(program, name);
        ASSERT_NE(bitmap, nullptr) << name;
        EXPECT_EQ(bitmap->width, 50) << name;
        EXPECT_EQ(bitmap->height, 55) << name;
        // One entry per pixel with no padding at the row ends: 50 * 55 = 2750.
        EXPECT_EQ(bitmap->pixels.size(), 50u * 55u) << name;
    }
    // Kept out of the loop because of its different size, 12 by 14.
    const orv::rc::Bitmap* notes = orv::FindBitmapResource(program, "YESNOTES_BITMAP");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->width, 12);
    EXPECT_EQ(notes->height, 14);
    for (const char* name : {"ROLODEX1_ICON", "MODIFY_ICON", "PHONE_DOWN_ICON", "PHONE_UP_ICON"}) {
        const orv::rc::Icon* icon = orv::FindIconResource(program, name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->width, 32) << name;
        // The type serves for cursors as well, so the flag confirms that the entry was stored as
        // an icon.
        EXPECT_FALSE(icon->cursor) << name;
    }
    // Hot spots are counted from the top left corner of the picture, as in Windows. The pair for
    // DROP_CURSOR, 15 and 27, is also what load_test.cpp expects from the loaded handle, so a
    // change to that cursor touches both tests.
    struct Cursor {
        const char* name;
        int hot_x, hot_y;
    };
    for (const Cursor& c :
         {Cursor{"DRAG_CURSOR", 15, 15}, Cursor{"DROP_CURSOR", 15, 27}, Cursor{"FORBID_CURSOR", 15, 15}}) {
        const orv::rc::Icon* cursor = orv::FindCursorResource(program, c.name);
        ASSERT_NE(cursor, nullptr) << c.name;
        EXPECT_TRUE(cursor->cursor);
        EXPECT_EQ(cursor->hot_x, c.hot_x) << c.name;
        EXPECT_EQ(cursor->hot_y, c.hot_y) << c.name;
    }
}

} // namespace
