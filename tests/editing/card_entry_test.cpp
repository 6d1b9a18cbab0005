// The card entry dialog driven as a user drives it: adding and editing, the phone type buttons, Next
// for several cards in a row, every refusal, notes longer than the field lets one type, and the
// stored card selected by its own line. Each store is saved and read back by the program's loader.
#include "editing_run.h"

namespace editing_test {
namespace {

constexpr int kName = 10, kPhone = 11, kCar = 12, kHome = 13, kNotes = 15, kOther = 16, kWork = 17,
              kWord = 30;
constexpr int kNext = 101;

TEST(CardEntry, AddsOrEditsAndCancelChangesNothing) {
    const BookRun r(kThreeCards, R"(menu "Entry" "Add..."
dump
type "Zed"
key Esc
click @MainWndClass/6/10 60 27
menu "Entry" "Edit..."
dump
key Esc
menu "File" "Save"
dump
)");
    ASSERT_TRUE(r.Dumped(3));
    const auto& dumps = r.dumps;

    const json& adding = Window(dumps[0], "Adding Entry");
    EXPECT_TRUE(ChildById(adding, kNext).at("visible"));
    for (int field : {kName, kPhone, kWord, kNotes})
        EXPECT_EQ(Text(adding, field), "") << field;
    for (int button : {kHome, kWork, kCar, kOther})
        EXPECT_EQ(Checked(adding, button), 0) << button;
    EXPECT_TRUE(HasFocus(dumps[0], adding, kName));
    EXPECT_FALSE(MainWindow(dumps[0]).at("enabled"));

    const json& editing = Window(dumps[1], "Editing Entry");
    EXPECT_FALSE(ChildById(editing, kNext).at("visible"));
    EXPECT_EQ(Text(editing, kName), "Bob");
    EXPECT_EQ(Text(editing, kPhone), "555-0102");
    EXPECT_EQ(Checked(editing, kWork), 1);
    EXPECT_EQ(Checked(editing, kHome) + Checked(editing, kCar) + Checked(editing, kOther), 0);

    // Neither the cancelled card nor the cancelled edit changed the book.
    EXPECT_EQ(MessageBoxText(dumps[2]), "File did not change.");
    EXPECT_EQ(ListTexts(dumps[2]).size(), 3u);
    EXPECT_EQ(FileText(r.book), kThreeCards);
}

TEST(CardEntry, OpensWithTheButtonOfTheStoredTypeAndStoresTheEmptyTypeAgain) {
    std::string script;
    for (int y : {9, 27, 45, 63})
        script += "click @MainWndClass/6/10 60 " + std::to_string(y) +
                  "\nmenu \"Entry\" \"Edit...\"\ndump\nkey Esc\n";
    // D has no type: OK stores it so again.
    script += "menu \"Entry\" \"Edit...\"\nkey Enter\nmenu \"File\" \"Save\"\n";
    const BookRun r("A\n1\nHome\n\nB\n2\nHOME\n\nC\n3\nfax\n\nD\n4\n\n\n", script);
    ASSERT_TRUE(r.Dumped(4));
    const auto& dumps = r.dumps;
    const int expected[] = {kHome, kHome, kOther, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        const json& dialog = Window(dumps[i], "Editing Entry");
        for (int button : {kHome, kWork, kCar, kOther})
            EXPECT_EQ(Checked(dialog, button), button == expected[i] ? 1 : 0) << i << " " << button;
        EXPECT_EQ(Text(dialog, kWord), i == 2 ? "fax" : "") << i;
    }
    EXPECT_EQ(
        ReadBack(r.book),
        (std::vector<Entry>{
            {"A", "1", "Home", ""}, {"B", "2", "HOME", ""}, {"C", "3", "fax", ""}, {"D", "4", "", ""}}));
}

TEST(CardEntry, NextStoresCardsInARow) {
    const BookRun r("", R"(menu "Entry" "Add..."
type "   "
click "Adding Entry"/101
dump
type "Walt"
click "Adding Entry"/11
type "555-0111"
click "Adding Entry"/17
click "Adding Entry"/15
type "Mornings"
key Enter
type "only"
click "Adding Entry"/101
type "Hugo"
click "Adding Entry"/13
click "Adding Entry"/101
type "Carl"
click "Adding Entry"/12
click "Adding Entry"/101
type "Omar"
click "Adding Entry"/13
click "Adding Entry"/30
dump
type "fax"
key Enter
dump
type "Olga"
key Enter
dump
key Enter
dump
key Esc
menu "File" "Save"
dump
)");
    ASSERT_TRUE(r.Dumped(6));
    const auto& dumps = r.dumps;

    // After the first Next: fields empty, Cancel is Close, Next is the default button.
    const json& first = Window(dumps[0], "Adding Entry");
    EXPECT_EQ(Text(first, kName), "");
    EXPECT_EQ(Text(first, 2), "&Close");
    EXPECT_TRUE(ChildById(first, kNext).at("default"));
    EXPECT_FALSE(ChildById(first, IDOK).at("default"));
    EXPECT_TRUE(HasFocus(dumps[0], first, kName));
    EXPECT_EQ(ListTexts(dumps[0]), std::vector<std::string>{"   ,   no phone"});
    EXPECT_EQ(ListSelection(dumps[0]), 0);

    // Going to the Other word checks Other, also over Home#.
    const json& other = Window(dumps[1], "Adding Entry");
    EXPECT_EQ(Checked(other, kOther), 1);
    EXPECT_EQ(Checked(other, kHome), 0);

    // Enter stored Omar and cleared the fields; Other stays checked.
    const json& cleared = Window(dumps[2], "Adding Entry");
    EXPECT_EQ(Text(cleared, kWord), "");
    EXPECT_EQ(Checked(cleared, kOther), 1);
    EXPECT_EQ(ListSelection(dumps[2]), 3);
    EXPECT_EQ(ListTexts(dumps[2]).at(3), "Omar,   no phone");

    // So the next store without a word is refused, with the focus on the word.
    EXPECT_EQ(MessageBoxText(dumps[3]), "You forgot to specify the \"other\" phone type.");
    EXPECT_TRUE(HasFocus(dumps[4], Window(dumps[4], "Adding Entry"), kWord));
    EXPECT_EQ(Text(Window(dumps[4], "Adding Entry"), kName), "Olga");

    EXPECT_EQ(MessageBarText(dumps[5]), "File saved");
    EXPECT_EQ(ReadBack(r.book), (std::vector<Entry>{{"   ", "", "", ""},
                                                    {"Walt", "555-0111", "work", "Mornings\r\nonly"},
                                                    {"Hugo", "", "home", ""},
                                                    {"Carl", "", "car", ""},
                                                    {"Omar", "", "fax", ""}}));
    // A card stored with no notes has none in the file either.
    EXPECT_EQ(FileText(r.book).substr(0, 14), "   \r\n\r\n\r\n\r\n\r\nW");
}

struct Refusal {
    const char* name;
    const char* input; // what the user does in the empty dialog before pressing OK
    const char* warning;
    int field;             // where the focus goes back to
    const char* name_kept; // the name field afterwards
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, WarnKeepTheFieldsAndStoreNothing) {
    const Refusal& c = GetParam();
    const BookRun r(kThreeCards, std::string("menu \"Entry\" \"Add...\"\n") + c.input +
                                     "\nclick \"Adding Entry\"/1\ndump\nkey Enter\ndump\nkey Esc\n"
                                     "menu \"File\" \"Save\"\ndump\n");
    ASSERT_TRUE(r.Dumped(3));
    const auto& dumps = r.dumps;
    EXPECT_EQ(MessageBoxText(dumps[0]), c.warning);
    EXPECT_EQ(dumps[0].at("windows").at(0).at("text"), "Orvane Contalo");
    const json& dialog = Window(dumps[1], "Adding Entry");
    EXPECT_TRUE(HasFocus(dumps[1], dialog, c.field));
    EXPECT_EQ(Text(dialog, kName), c.name_kept);
    EXPECT_EQ(MessageBoxText(dumps[2]), "File did not change.");
    EXPECT_EQ(FileText(r.book), kThreeCards);
}

INSTANTIATE_TEST_SUITE_P(
    CardEntry, Refusals,
    ::testing::Values(
        Refusal{"EmptyName", "click \"Adding Entry\"/11\ntype \"555\"", "Do not forget to enter the name.",
                kName, ""},
        Refusal{"OtherWithoutItsWord", "type \"Ann\"\nclick \"Adding Entry\"/16",
                "You forgot to specify the \"other\" phone type.", kWord, "Ann"},
        Refusal{"NameMarkedForTheQuickList", "type \"!Ann\"",
                "The name cannot begin with \"!\": the phone book file marks the cards of the quick list so.",
                kName, "!Ann"},
        Refusal{"NameOpeningNotes", "type \"[Ann\"",
                "The name cannot begin with \"[\": the phone book file begins notes so.", kName, "[Ann"},
        Refusal{"OtherTypeOpeningNotes", "type \"Ann\"\nclick \"Adding Entry\"/30\ntype \"[fax\"",
                "The \"other\" phone type cannot begin with \"[\": the phone book file begins notes so.",
                kWord, "Ann"},
        Refusal{"NotesLineEndingTheNotes",
                "type \"Ann\"\nclick \"Adding Entry\"/15\ntype \"first]\"\nkey Enter\ntype \"second\"",
                "Only the last line of the notes may end with \"]\": the phone book file ends notes so.",
                kNotes, "Ann"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

// Notes of `length` characters in lines of 60, never ending in half a line break.
std::string LongNotes(std::size_t length) {
    std::string notes;
    while (notes.size() < length)
        notes +=
            notes.size() % 62 == 60 ? "\r\n" : std::string(1, static_cast<char>('a' + notes.size() % 26));
    notes.resize(length);
    if (notes.back() == '\r') notes.back() = 'z';
    return notes;
}

class LongNotesKept : public ::testing::TestWithParam<std::size_t> {};

// 31,999 characters fill the field; a book another editor wrote may hold more, up to 32,767.
TEST_P(LongNotesKept, WhenOnlyThePhoneIsEdited) {
    const std::string notes = LongNotes(GetParam());
    const BookRun r("Card\n1\nhome\n[" + notes + "]\n\n", R"(click @MainWndClass/6/10 60 9
menu "Entry" "Edit..."
click "Editing Entry"/11
key End
type "2"
key Enter
menu "File" "Save"
dump
)");
    ASSERT_TRUE(r.Dumped(1));
    EXPECT_EQ(MessageBarText(r.dumps[0]), "File saved");
    const std::vector<Entry> cards = ReadBack(r.book);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].phone, "12");
    EXPECT_EQ(cards[0].notes.size(), notes.size());
    EXPECT_TRUE(cards[0].notes == notes);
}

INSTANTIATE_TEST_SUITE_P(CardEntry, LongNotesKept, ::testing::Values(31999u, 32500u));

TEST(CardEntry, TheStoredCardIsSelectedByItsOwnLine) {
    // "Ann Smith" comes before "Ann" in the list: a blank sorts before a comma.
    const BookRun r("Ann Smith\n1\n\n\n", R"(menu "Entry" "Add..."
type "Ann"
click "Adding Entry"/11
type "2"
key Enter
dump
click @MainWndClass/6/10 60 9
click @MainWndClass/6/10 60 27
menu "Entry" "Edit..."
key Enter
dump
)");
    ASSERT_TRUE(r.Dumped(2));
    const auto& dumps = r.dumps;
    for (const json& dump : dumps) {
        EXPECT_EQ(ListTexts(dump), (std::vector<std::string>{"Ann Smith,   1,   ", "Ann,   2,   "}));
        EXPECT_EQ(ListSelection(dump), 1);
    }
}

} // namespace
} // namespace editing_test
