// The notes window driven as a user drives it: opening only for a card with notes, following the
// list's selection, out of the way of the main window's boxes and open dialog, gone with New; Dial of
// the selected text, Edit that refreshes and Cancel that does not, and sizing with its place kept in
// the settings file.
#include "editing_run.h"

#include <sstream>

namespace editing_test {
namespace {

const std::string kNotes = "Call after six\r\nOffice: 555 0199 ext 12\r\n123456789012345678901234567890\r\n" +
                           std::string(5000, '5');
// In the list: Ann Smith (y 9), Bob (27), Cy (45).
const std::string kBook =
    "Ann Smith\n555-0101\nhome\n[" + kNotes + "]\n\nBob\n555-0102\nwork\n\nCy\n555-0103\ncar\n\n";
constexpr char kOpenAnnsNotes[] = "click @MainWndClass/6/10 60 9\nmenu \"View\" \"Notes\"\n";
constexpr char kAnn[] = "Notes for Ann Smith";

const json* NotesWindow(const json& dump) {
    for (const json& w : dump.at("windows"))
        if (w.at("text").get<std::string>().starts_with("Notes for")) return &w;
    return nullptr;
}

TEST(NotesWindow, OpensForACardWithNotesAndFollowsTheSelection) {
    const BookRun r(kBook, std::string(R"(click @MainWndClass/6/10 60 27
menu "View" "Notes"
dump
key Enter
)") + kOpenAnnsNotes + R"(dump
click @MainWndClass/6/10 60 27
dump
click @MainWndClass/6/10 60 45
key Delete
dump
key N
dump
menu "File" "Open..."
dump
click "Notes for Cy"/1
dump
key Esc
dump
menu "File" "New"
dump
)");
    ASSERT_TRUE(r.Dumped(9));
    const auto& dumps = r.dumps;

    EXPECT_EQ(MessageBoxText(dumps[0]), "There are no notes for Bob.");
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Notes");
    EXPECT_EQ(NotesWindow(dumps[0]), nullptr);

    const json& notes = Window(dumps[1], kAnn);
    EXPECT_EQ(Text(notes, 15), kNotes);
    EXPECT_TRUE(HasFocus(dumps[1], notes, 2)) << "the focus starts on Close";
    EXPECT_EQ(MessageBarText(dumps[1]), "View notes, edit entry, dial phone# in notes, if any");

    // A card without notes is shown too, with an empty field.
    EXPECT_EQ(Text(Window(dumps[2], "Notes for Bob"), 15), "");

    // The main window's question keeps the notes window out of the way while it is up.
    EXPECT_EQ(MessageBoxText(dumps[3]), "Are you sure you want to delete entry with Cy?");
    EXPECT_FALSE(Window(dumps[3], "Notes for Cy").at("enabled"));
    EXPECT_TRUE(Window(dumps[4], "Notes for Cy").at("enabled"));

    // While the open dialog is up, the notes window's Edit cannot change a card that the chosen book
    // would then discard without a question.
    EXPECT_TRUE(HasWindow(dumps[5], "Open Contalo File"));
    EXPECT_FALSE(Window(dumps[5], "Notes for Cy").at("enabled"));
    EXPECT_FALSE(HasWindow(dumps[6], "Editing Entry"));
    EXPECT_TRUE(HasWindow(dumps[6], "Open Contalo File"));
    EXPECT_FALSE(HasWindow(dumps[7], "Open Contalo File"));
    EXPECT_TRUE(Window(dumps[7], "Notes for Cy").at("enabled"));

    // New discards the book and with it the window that showed one of its cards.
    EXPECT_EQ(NotesWindow(dumps[8]), nullptr);
    EXPECT_TRUE(ListTexts(dumps[8]).empty());
}

struct DialCase {
    const char* name;
    const char* keys; // in the notes field, from its start
    const char* message;
    const char* answer; // the key that closes the box
};

class DialSelection : public ::testing::TestWithParam<DialCase> {};

TEST_P(DialSelection, AsksToDialExactlyTheSelectionOrSaysWhyNot) {
    const DialCase& c = GetParam();
    // A question is answered No: what would be dialed is what it asks about.
    const BookRun r(kBook, std::string(kOpenAnnsNotes) + "click \"" + kAnn + "\"/15\nkey Ctrl+Home " +
                               c.keys + "\nclick \"" + kAnn + "\"/7\ndump\nkey " + c.answer + "\ndump\n");
    ASSERT_TRUE(r.Dumped(2));
    const auto& dumps = r.dumps;
    EXPECT_EQ(MessageBoxText(dumps[0]), c.message);
    const json& box = dumps[0].at("windows").at(0);
    EXPECT_EQ(box.at("text"), "Orvane Contalo");
    EXPECT_EQ(box.at("owner"), Window(dumps[0], kAnn).at("hwnd"));
    EXPECT_EQ(MessageBoxText(dumps[1]), "");
    EXPECT_TRUE(Window(dumps[1], kAnn).at("enabled"));
}

constexpr char kTooLong[] = "Select at most 29 characters to use as a phone#.";

INSTANTIATE_TEST_SUITE_P(
    NotesWindow, DialSelection,
    ::testing::Values(
        DialCase{"DigitsAmongWords", "Down Right Right Right Right Right Right Right Right Shift+End",
                 "Dial 555 0199 ext 12?", "N"},
        DialCase{"OnlyACaret", "Down", "You must select the text you want to use as a phone#.", "Enter"},
        DialCase{"TwentyNineCharacters", "Down Down Shift+End Shift+Left",
                 "Dial 12345678901234567890123456789?", "N"},
        DialCase{"ThirtyCharacters", "Down Down Shift+End", kTooLong, "Enter"},
        DialCase{"FiveThousandCharacters", "Down Down Down Ctrl+Shift+End", kTooLong, "Enter"}),
    [](const ::testing::TestParamInfo<DialCase>& param) { return std::string(param.param.name); });

TEST(NotesWindow, EditRefreshesTheNotesAndCancelDoesNot) {
    const BookRun r(kBook, std::string(kOpenAnnsNotes) + R"(click "Notes for Ann Smith"/15
key Ctrl+Home Shift+End
click "Notes for Ann Smith"/1
dump
key Esc
dump
key Alt+E
key Ctrl+Home
type "Before six: "
click "Editing Entry"/1
dump
click @MainWndClass/6/10 60 9
menu "File" "Save"
)");
    ASSERT_TRUE(r.Dumped(3));
    const auto& dumps = r.dumps;

    // The dialog opens with the focus in its notes; the program's other windows wait for it.
    const json& dialog = Window(dumps[0], "Editing Entry");
    EXPECT_TRUE(HasFocus(dumps[0], dialog, 15));
    EXPECT_EQ(dialog.at("owner"), Window(dumps[0], kAnn).at("hwnd"));
    EXPECT_FALSE(Window(dumps[0], kAnn).at("enabled"));
    EXPECT_FALSE(MainWindow(dumps[0]).at("enabled"));

    // Cancelled: the notes were not shown again, so the selection is still there. (Edit then came by
    // its mnemonic, through the main loop's dialog keys.)
    EXPECT_EQ(ChildById(Window(dumps[1], kAnn), 15).at("sel"), (json{0, 14}));

    const json& edited = Window(dumps[2], kAnn);
    EXPECT_EQ(Text(edited, 15), "Before six: " + kNotes);
    EXPECT_EQ(ChildById(edited, 15).at("sel"), (json{0, 0}));
    EXPECT_EQ(ListSelection(dumps[2]), 0);
    EXPECT_EQ(ReadBack(r.book).at(0).notes, "Before six: " + kNotes);
}

struct Frame {
    int left, top, right, bottom; // the window, on the screen
    int client_width, client_height;
    int border, caption; // the frame's width, and what lies above the client area besides it
};

Frame FrameOf(const json& window) {
    const json& r = window.at("rect");
    Frame f{r[0], r[1], r[2], r[3], window.at("client")[0], window.at("client")[1], 0, 0};
    f.border = (f.right - f.left - f.client_width) / 2;
    f.caption = f.bottom - f.top - f.client_height - 2 * f.border;
    return f;
}

// The child's rectangle in the window's client area.
RECT ClientRectOf(const Frame& f, const json& child) {
    const json& r = child.at("rect");
    const int x = f.left + f.border, y = f.top + f.border + f.caption;
    return RECT{r[0].get<int>() - x, r[1].get<int>() - y, r[2].get<int>() - x, r[3].get<int>() - y};
}

TEST(NotesWindow, ShrinksToItsMinimumWithItsButtonsAtTheBottomAndKeepsItsPlace) {
    const fs::path shot = fs::path(ORV_TEST_BINARY_DIR) / "notes-window.png";
    fs::remove(shot);
    // Its bottom-right corner, dragged up past the top-left of its client area.
    const BookRun r(kBook,
                    std::string(kOpenAnnsNotes) + "dump\nscreenshot " + shot.string() +
                        "\ndrag \"Notes for Ann Smith\" 335 235 \"Notes for Ann Smith\" "
                        "-200 -200\ndump\nkey Esc\n",
                    std::string(kNotFirstRun) + "[Location]\nx=10\ny=10\nwidth=420\nheight=400\n" +
                        "notes_x=440\nnotes_y=10\nnotes_width=340\nnotes_height=260\n");
    ASSERT_TRUE(r.Dumped(2));
    const auto& dumps = r.dumps;
    EXPECT_TRUE(fs::exists(shot));

    const Frame before = FrameOf(Window(dumps[0], kAnn));
    EXPECT_EQ((std::vector<int>{before.left, before.top, before.right, before.bottom}),
              (std::vector<int>{440, 10, 780, 270}))
        << "the stored place";
    ASSERT_EQ(335, before.client_width + before.border - 1) << "the drag starts in the frame's corner";
    ASSERT_EQ(235, before.client_height + before.border - 1);

    const json& shrunk = Window(dumps[1], kAnn);
    const Frame after = FrameOf(shrunk);
    EXPECT_EQ(after.right - after.left, 100);
    EXPECT_EQ(after.bottom - after.top, 100);
    EXPECT_EQ(after.left, 440);
    EXPECT_EQ(after.top, 10);
    for (int button : {1, 7, 2}) {
        const RECT was = ClientRectOf(before, ChildById(Window(dumps[0], kAnn), button));
        const RECT now = ClientRectOf(after, ChildById(shrunk, button));
        EXPECT_EQ(now.left, was.left) << button;
        EXPECT_EQ(now.right - now.left, was.right - was.left) << button;
        EXPECT_EQ(now.bottom - now.top, was.bottom - was.top) << button;
        EXPECT_EQ(after.client_height - now.bottom, before.client_height - was.bottom) << button;
    }
    const RECT field = ClientRectOf(after, ChildById(shrunk, 15));
    EXPECT_EQ(field.left, after.client_width - field.right) << "equal margins";
    EXPECT_GT(field.bottom, field.top);

    // Closing stored the new place.
    EXPECT_EQ(r.ws.Ini("Location", "notes_x"), "440");
    EXPECT_EQ(r.ws.Ini("Location", "notes_y"), "10");
    EXPECT_EQ(r.ws.Ini("Location", "notes_width"), "100");
    EXPECT_EQ(r.ws.Ini("Location", "notes_height"), "100");
}

} // namespace
} // namespace editing_test
