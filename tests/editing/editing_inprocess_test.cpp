// The card entry dialog and the notes window run inside the test, where it reaches what a script
// cannot: every allocation of the store and entry paths failed in turn with the store checked after
// each, a book of 32,767 cards, the notes window's place in pixels, its font, and its memory paths.
#include "host_window.h"
#include "store_support.h"

#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "editing/card_entry.h"
#include "editing/card_fields.h"
#include "editing/notes_window.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "user/host/input.h"
#include "user/host/inspection.h"

#include <automation.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using orv::kernel::ClearAllocationFailures;
using orv::kernel::FailAllocationAfter;
using store_test::Entry;
using store_test::StoredEntries;

constexpr char kQuestion[] =
    "There is not enough memory to store the notes.\nDo you want to keep the card without the notes?";
constexpr char kNoMemoryToRead[] = "There is not enough memory to read and edit notes for this entry.";
constexpr char kNoMemoryToAdd[] = "There is not enough memory to add a card";
constexpr char kCouldNotAdd[] = "Could not add notes anyway.";

fs::path WindowsDirectory() {
    char dir[1024];
    GetWindowsDirectory(dir, sizeof dir);
    return dir;
}

class ProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        g_instance = orv::ProgramInstance();
        ASSERT_TRUE(RegisterProgramClasses(g_instance));
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

std::string TextOf(HWND hwnd) {
    char text[512] = "";
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

// The text a message box shows: its one static with text.
std::string BoxText(HWND box) {
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char name[16];
        GetClassName(c, name, sizeof name);
        if (std::strcmp(name, "Static") == 0 && !TextOf(c).empty()) return TextOf(c);
    }
    return "";
}

void Press(UINT key) {
    orv::user::InjectKey(key, true);
    orv::user::InjectKey(key, false);
}

// Plays the user at one run of the card entry dialog, from the idle hook: fills the name and notes
// fields once and presses a button, answers every message box (the memory question with its own
// answer, any other box with Enter), and presses Cancel when the dialog comes back to the user.
class DialogUser {
public:
    DialogUser(std::string name, std::string notes, int button, UINT answer)
        : name_(std::move(name)), notes_(std::move(notes)), button_(button), answer_(answer) {}

    int Run(HWND owner, int target) {
        orv::user::SetIdleHook([this] {
            Turn();
            return 0;
        });
        const int result = RunFillCard(owner, target);
        orv::user::SetIdleHook(nullptr);
        return result;
    }

    std::vector<std::string> boxes; // what the message boxes said, in order

private:
    void Turn() {
        const HWND active = GetActiveWindow();
        const std::string caption = TextOf(active);
        if (caption == "Adding Entry" || caption == "Editing Entry") {
            dialog_ = active;
            if (presses_++ > 0) {
                PostMessage(active, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            SetDlgItemText(active, kNameField, name_.c_str());
            SetDlgItemText(active, kNotesField, notes_.c_str());
            PostMessage(active, WM_COMMAND, static_cast<WPARAM>(button_), 0);
            return;
        }
        if (caption == "Adding Card" || caption == kProductTitle) {
            boxes.push_back(BoxText(active));
            Press(boxes.back() == kQuestion ? answer_ : VK_RETURN);
            return;
        }
        // Nothing the user could answer: end the dialog rather than wait for ever.
        if (++stuck_ > 100 && IsWindow(dialog_)) {
            ADD_FAILURE() << "the dialog waits for nothing the user can do; active: " << caption;
            EndDialog(dialog_, -1);
        }
    }

    std::string name_, notes_;
    int button_;
    UINT answer_;
    HWND dialog_ = 0;
    int presses_ = 0;
    int stuck_ = 0;
};

class Editing : public ::testing::Test {
protected:
    void TearDown() override {
        ClearAllocationFailures();
        orv::user::SetIdleHook(nullptr);
        if (g_windows.notes) DestroyWindow(g_windows.notes);
        if (IsWindow(g_windows.main)) DestroyWindow(g_windows.main);
        test::Pump();
        fs::remove(WindowsDirectory() / "orvcards.ini");
        fs::remove(book_);
        fs::remove(saved_);
    }

    // Starts the program on a book of this text, as WinMain does.
    void Start(const std::string& book, const std::string& settings = "") {
        std::ofstream(book_, std::ios::binary) << book;
        std::ofstream(WindowsDirectory() / "orvcards.ini", std::ios::binary)
            << "[Start-up]\nfile=" << book_.string() << "\n"
            << settings;
        ASSERT_TRUE(StartMainWindow(nullptr, SW_SHOW));
        test::Pump();
    }

    // The book of the test's file again, as a load leaves it.
    void Reload() const {
        ClearCardStore();
        ASSERT_EQ(LoadBookFile(book_.string().c_str()), 1);
        SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
    }

    // What a save of the store writes, read back by the loader. The store is left empty (and the list
    // with it) for the next Reload.
    std::vector<Entry> SavedAndReadBack() const {
        EXPECT_EQ(SaveBookFile(saved_.string().c_str()), 1);
        ClearCardStore();
        EXPECT_EQ(LoadBookFile(saved_.string().c_str()), 1);
        std::vector<Entry> read = StoredEntries();
        ClearCardStore();
        SendMessage(g_windows.card_list, UM_REFILL, 0, 0);
        return read;
    }

    fs::path book_ = WindowsDirectory() / "book.ocf";
    fs::path saved_ = WindowsDirectory() / "saved.ocf";
};

// ---- Every allocation failed in turn ----

struct SweepCase {
    const char* name;
    std::string book;
    int target; // the card edited, -1 to add
    Entry entered;
    int button; // IDOK or Next
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

std::string BookOfCards(int count) {
    std::string book;
    for (int i = 0; i < count; ++i)
        book += "Card " + std::to_string(i) + "\n555\nhome\n" + (i == 3 ? "[Card's notes]\n" : "") + "\n";
    return book;
}

const SweepCase kSweeps[] = {
    {"AddedWithOk", "Ann\n1\nhome\n[Ann's notes]\n\n", -1, {"Zed", "", "", "Zed's notes\r\nline two"}, IDOK},
    {"AddedWithNext", "Ann\n1\nhome\n[Ann's notes]\n\n", -1, {"Zed", "", "", "Zed's notes"}, kNextButton},
    {"AddedToABookWithoutNotes", "Ann\n1\nhome\n\n", -1, {"Zed", "", "", "Zed's notes"}, IDOK},
    {"AddedToAFullCardArray", BookOfCards(20), -1, {"Zed", "", "", "Zed's notes"}, IDOK},
    {"EditedLonger",
     "Ann\n1\nhome\n[Ann's notes]\n\nBob\n2\nwork\n[Bob]\n\n",
     0,
     {"Ann", "1", "home", "Ann's notes, longer now"},
     IDOK},
    {"EditedToTheSameLength",
     "Ann\n1\nhome\n[Ann's notes]\n\nBob\n2\nwork\n[Bob]\n\n",
     0,
     {"Ann", "1", "home", "Ann's NOTES"},
     IDOK},
    {"EditedToNoNotes", "Ann\n1\nhome\n[Ann's notes]\n\n", 0, {"Ann", "1", "home", ""}, IDOK},
    {"EditedToHaveNotes", "Ann\n1\nhome\n\n", 0, {"Ann", "1", "home", "Now some"}, IDOK},
};

struct Answer {
    UINT key;
    const char* what;
};
constexpr Answer kAnswers[] = {{'Y', "Yes"}, {'N', "No"}, {VK_ESCAPE, "Cancel"}};

// What the store holds after one run that showed these boxes, and what the dialog answers.
struct Expected {
    std::vector<Entry> cards;
    int result;
};

Expected ExpectedAfter(const SweepCase& c, const std::vector<Entry>& before,
                       const std::vector<std::string>& boxes, UINT answer) {
    const auto with = [&](Entry card) {
        std::vector<Entry> cards = before;
        if (c.target < 0)
            cards.push_back(card);
        else
            cards[static_cast<std::size_t>(c.target)] = card;
        return cards;
    };
    // Stored: OK ends the dialog with 1; after Next the user closes it, which answers 0.
    const int stored_result = c.button == IDOK ? 1 : 0;
    if (boxes.empty()) return {with(c.entered), stored_result};
    if (boxes[0] != kQuestion) return {before, 0}; // notes unreadable at opening, or no room for a card
    if (answer == 'N') return {before, stored_result};
    if (answer == VK_ESCAPE || boxes.size() > 1) return {before, 0};
    Entry without = c.entered;
    without.notes.clear();
    return {with(without), stored_result};
}

class MemorySweep : public Editing, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(MemorySweep, EveryFailedAllocationLeavesAConsistentStoreAndFile) {
    const SweepCase& c = GetParam();
    Start(c.book);
    const std::vector<Entry> before = StoredEntries();
    const int target = c.target < 0 ? CardCount() : c.target;
    for (const bool sticky : {false, true}) {
        for (const Answer& answer : kAnswers) {
            bool stored_whole = false;
            int failed_runs = 0;
            for (int n = 0; n < 40 && !stored_whole; ++n) {
                Reload();
                FailAllocationAfter(n, sticky);
                DialogUser user(c.entered.name, c.entered.notes, c.button, answer.key);
                const int result = user.Run(g_windows.main, target);
                ClearAllocationFailures();
                const std::string where = std::string(sticky ? "from" : "only") + " allocation " +
                                          std::to_string(n) + ", answer " + answer.what;
                const Expected expected = ExpectedAfter(c, before, user.boxes, answer.key);
                EXPECT_EQ(result, expected.result) << where;
                EXPECT_EQ(CheckCardStore(), "") << where;
                EXPECT_EQ(CheckNotesOwners(), "") << where;
                EXPECT_EQ(StoredEntries(), expected.cards) << where;
                EXPECT_EQ(SavedAndReadBack(), expected.cards) << where;
                EXPECT_TRUE(IsWindowEnabled(g_windows.main)) << where;
                stored_whole = user.boxes.empty();
                if (!stored_whole) ++failed_runs;
                if (::testing::Test::HasFailure()) return;
            }
            EXPECT_TRUE(stored_whole) << "the card was never stored, answer " << answer.what;
            // The dialog and the store allocate: the sweep failed some of that before the card went in.
            EXPECT_GE(failed_runs, 2) << answer.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editing, MemorySweep, ::testing::ValuesIn(kSweeps),
                         [](const ::testing::TestParamInfo<SweepCase>& param) { return param.param.name; });

TEST_F(Editing, TheMemoryMessagesComeAsTheirPathsAreTaken) {
    // Each path once, by the allocation it fails: the opening's buffer, the notes placed on OK, the
    // empty notes of Yes on a book without a heap, and a full card array.
    struct Path {
        std::string book;
        int target;
        long fail_after;
        bool sticky;
        std::vector<std::string> boxes;
    };
    const Path paths[] = {
        {"Ann\n1\nhome\n[Ann's notes]\n\n", 0, 0, false, {kNoMemoryToRead}},
        {"Ann\n1\nhome\n[Ann's notes]\n\n", -1, 0, false, {kQuestion}},
        {"Ann\n1\nhome\n\n", -1, 0, true, {kQuestion, kCouldNotAdd}},
        {BookOfCards(20), -1, 2, false, {kNoMemoryToAdd}},
    };
    Start("");
    for (const Path& p : paths) {
        std::ofstream(book_, std::ios::binary) << p.book;
        Reload();
        FailAllocationAfter(p.fail_after, p.sticky);
        DialogUser user("Zed", "Zed's notes", IDOK, 'Y');
        user.Run(g_windows.main, p.target < 0 ? CardCount() : p.target);
        ClearAllocationFailures();
        EXPECT_EQ(user.boxes, p.boxes) << p.book;
    }
}

TEST_F(Editing, ABookOfTheMostCardsTakesNoMore) {
    Start("");
    Card card{};
    std::strcpy(card.name, "Card");
    for (int i = 0; i < kMaxCards; ++i)
        ASSERT_TRUE(AppendCard(&card));
    DialogUser user("Zed", "Zed's notes", IDOK, 'Y');
    EXPECT_EQ(user.Run(g_windows.main, CardCount()), 0);
    EXPECT_EQ(user.boxes, std::vector<std::string>{kNoMemoryToAdd});
    EXPECT_EQ(CardCount(), kMaxCards);
    EXPECT_EQ(CheckCardStore(), "");
    EXPECT_FALSE(g_book.changed);
}

// ---- The notes window ----

constexpr char kAnnsBook[] = "Ann\n1\nhome\n[Call after six]\n\nBob\n2\nwork\n\n";

RECT WindowRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::optional<int> IniInt(const char* key) {
    const int value = GetPrivateProfileInt("Location", key, -99999, kIniFile);
    if (value == -99999) return std::nullopt;
    return value;
}

TEST_F(Editing, TheNotesWindowTakesItsTemplatePlaceOrTheStoredOne) {
    Start(kAnnsBook);
    HWND notes = OpenNotesWindow(g_windows.main, 0);
    ASSERT_NE(notes, 0);
    // Without a stored place: the template's, in dialog units from the main window's client area.
    RECT place{99, 29, 0, 0}, size{0, 0, 186, 119};
    MapDialogRect(notes, &place);
    MapDialogRect(notes, &size);
    POINT origin{0, 0}, expected{place.left, place.top};
    ClientToScreen(notes, &origin);
    ClientToScreen(g_windows.main, &expected);
    EXPECT_EQ(origin.x, expected.x);
    EXPECT_EQ(origin.y, expected.y);
    RECT client;
    GetClientRect(notes, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    // Closing writes the window's rectangle, which the next opening takes.
    MoveWindow(notes, 310, 220, 333, 244, TRUE);
    SendMessage(notes, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(g_windows.notes, 0);
    EXPECT_EQ(IniInt("notes_x"), 310);
    EXPECT_EQ(IniInt("notes_y"), 220);
    EXPECT_EQ(IniInt("notes_width"), 333);
    EXPECT_EQ(IniInt("notes_height"), 244);
    notes = OpenNotesWindow(g_windows.main, 0);
    EXPECT_TRUE(SameRect(WindowRect(notes), RECT{310, 220, 643, 464}));
    DestroyWindow(notes);

    // A stored size below the smallest the window takes.
    WriteSettingInt("Location", "notes_width", 40);
    WriteSettingInt("Location", "notes_height", 30);
    notes = OpenNotesWindow(g_windows.main, 0);
    EXPECT_TRUE(SameRect(WindowRect(notes), RECT{310, 220, 410, 320}));
}

TEST_F(Editing, TheNotesWindowShowsNothingForNoCardOrNoMemory) {
    Start(kAnnsBook);
    const HWND notes = OpenNotesWindow(g_windows.main, 0);
    ASSERT_NE(notes, 0);
    const HWND field = GetDlgItem(notes, kNotesTextId);
    ASSERT_EQ(TextOf(field), "Call after six");
    // The list's "no line", and an index past the cards (of a book closed under the window).
    for (const WPARAM index : {static_cast<WPARAM>(-1), WPARAM{2}}) {
        SendMessage(notes, UM_SHOWNOTES, 0, 0);
        EXPECT_EQ(SendMessage(notes, UM_SHOWNOTES, index, 0), 1);
        EXPECT_EQ(TextOf(field), "") << index;
        EXPECT_EQ(TextOf(notes), "Notes") << index;
    }
    // Edit has no card to open.
    PostMessage(notes, WM_COMMAND, 1, 0);
    std::istringstream out(orv::automation::Run("dump\nkey Enter\n"));
    std::string line;
    std::getline(out, line);
    const json dump = json::parse(line);
    EXPECT_EQ(dump.at("windows").at(0).at("text"), kProductTitle);
    EXPECT_NE(dump.dump().find("You should first select the list entry."), std::string::npos);

    SendMessage(notes, UM_SHOWNOTES, 0, 0);
    ASSERT_EQ(TextOf(field), "Call after six");
    FailAllocationAfter(0, true);
    SendMessage(notes, UM_SHOWNOTES, 0, 0);
    ClearAllocationFailures();
    EXPECT_EQ(TextOf(field), "");
    EXPECT_EQ(TextOf(notes), "Notes for Ann");

    // Dial without memory for the text.
    SendMessage(notes, UM_SHOWNOTES, 0, 0);
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, 4));
    FailAllocationAfter(0, true);
    PostMessage(notes, WM_COMMAND, 7, 0);
    const std::string dumped = orv::automation::Run("dump\nkey Enter\n");
    ClearAllocationFailures();
    EXPECT_NE(dumped.find("Not enough memory to process the notes."), std::string::npos) << dumped;
}

TEST_F(Editing, TheNotesWindowTakesTheDisplayFont) {
    Start(kAnnsBook);
    const HWND notes = OpenNotesWindow(g_windows.main, 0);
    ASSERT_NE(notes, 0);
    const auto field_font = [&] {
        LOGFONT font{};
        GetObject(static_cast<HFONT>(SendDlgItemMessage(notes, kNotesTextId, WM_GETFONT, 0, 0)), sizeof font,
                  &font);
        return font;
    };
    EXPECT_EQ(field_font().lfHeight, g_display_font.lfHeight);
    g_display_font.lfHeight = -20;
    g_display_font.lfWeight = 400;
    std::strcpy(g_display_font.lfFaceName, "Courier New");
    SendMessage(notes, UM_SETFONT, 1, 0);
    const LOGFONT now = field_font();
    EXPECT_EQ(now.lfHeight, -20);
    EXPECT_EQ(now.lfWeight, 400);
    EXPECT_STREQ(now.lfFaceName, "Courier New");
}

} // namespace
