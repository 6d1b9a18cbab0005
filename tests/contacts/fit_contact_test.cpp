// Fitting contacts into cards: the Card's limits, the code page and the file format, each change
// reported.
#include "contacts/fit_contact.h"
#include "contacts_support.h"

namespace contacts_test {
namespace {

using contacts::Contact;
using contacts::FitContact;

// One contact, the card it should become and the notices that should come with it.
struct FitCase {
    const char* what;
    // The first number is the line the contact came from, which notices repeat; name, phone, type
    // and the list of notes follow, and the quick list mark is last.
    Contact contact;
    BookEntry card;
    std::vector<std::string> told; // words each notice must hold, in order; {} for no notice
};

// The text has 28 characters; the case that uses it adds "!!" to make 30. It has to stand before
// kCases, which copies it while being initialised.
const std::string k30 = "Abcdefghij Klmnopqrst Uvwxyz";

// A field that is cut is also put whole, with a label, before the contact's own notes: the 30
// characters of the name become 24, ending in "Uv". Some literals are split after a hex escape, as
// in "\x8E" "anna", because the "a" would otherwise be read as another hex digit. The text with a
// zero inside is given its length, 4, for it would end at the zero otherwise.
const FitCase kCases[] = {
    {"what fits goes in as it is",
     {1, "Anna", "1", "home", {"a", "b"}, "", true},
     {"Anna", "1", "home", "a\r\nb", true},
     {}},
    {"too long: cut, kept whole in the notes",
     {1, k30 + "!!", "+46 (0)8 123 456 789 ext 12345 67", "assistant's", {"old"}, "", false},
     {"Abcdefghij Klmnopqrst Uv", "+46 (0)8 123 456 789 ext 1234", "assistant",
      "name: " + k30 + "!!\r\nphone: +46 (0)8 123 456 789 ext 12345 67\r\ntype: assistant's\r\nold", false},
     {"name is longer than 24", "phone# is longer than 29", "phone type is longer than 9"}},
    {"é stays; ł, Ж and 北 become their closest letters",
     {1,
      "J\xC3\xA9r\xC3\xB4me \xC5\x81ukasz",
      "",
      "",
      {"\xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0 \xE5\x8C\x97"},
      "",
      false},
     {"J\xE9r\xF4me Lukasz", "", "",
      "\x8E"
      "anna bei",
      false},
     {"\"\xC5\x81\" as \"L\", \"\xD0\x96\" as \"\xC5\xBD\", \"\xD0\xB0\" as \"a\", \"\xD0\xBD\" as \"n\", "
      "\"\xE5\x8C\x97\" as \"bei\""}},
    {"accents apart from their letters are put together",
     {1, "Jose\xCC\x81", "", "", {}, "", false},
     {"Jos\xE9", "", "", "", false},
     {}},
    {"a character with no letter close to it",
     {1, "A \xE2\x89\xA0 B", "", "", {}, "", false},
     {"A ? B", "", "", "", false},
     {"\"\xE2\x89\xA0\" as \"?\""}},
    {"a name beginning with ! or [ gets a blank before it, as does a type beginning with [",
     {1, "!Bang", "", "[x]", {}, "", false},
     {" !Bang", "", " [x]", "", false},
     {"name begins with \"!\"", "phone type begins with \"[\""}},
    {"a notes line other than the last ending with ] gets a blank after it",
     {1, "A", "", "", {"[one]\ntwo]\r\nlast]"}, "", false},
     {"A", "", "", "[one] \r\ntwo] \r\nlast]", false},
     {"2 lines of the notes"}},
    {"line breaks and Ctrl-Z in a field become blanks; Ctrl-Z in the notes too",
     {1,
      "Anna\r\nBerg",
      "1\x1A"
      "2",
      "",
      {std::string("a\0b\x1A", 4)},
      "",
      false},
     {"Anna Berg", "1 2", "", "a b ", false},
     {"in the name", "in the phone#", "in the notes"}},
    {"no name: the firm's, the e-mail's, the number's, or (no name)",
     {1, " ", "555", "", {"x"}, "", false},
     {"555", "555", "", "x", false},
     {}},
    {"nothing but notes",
     {1, "", "", "", {"x"}, "", false},
     {"(no name)", "", "", "x", false},
     {"has no name"}},
};

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, GivesTheCardAndSaysWhatChanged) {
    const FitCase& c = GetParam();
    contacts::Notices notices;
    const std::optional<BookEntry> card = FitContact(c.contact, &notices);
    ASSERT_TRUE(card) << c.what;
    EXPECT_EQ(*card, c.card) << c.what;
    // The counts must agree before the loop, which uses one index for both lists; this also makes
    // an unexpected notice fail the test.
    ASSERT_EQ(notices.size(), c.told.size()) << c.what << testing::PrintToString(notices);
    // Looks for a part of the text, so the rest of a notice's wording can change without touching
    // the table.
    for (std::size_t i = 0; i < notices.size(); ++i)
        EXPECT_NE(notices[i].text.find(c.told[i]), std::string::npos) << c.what << ": " << notices[i];
}

INSTANTIATE_TEST_SUITE_P(Table, Fit, testing::ValuesIn(kCases));

TEST(Fit, LeavesOutACardThatHoldsNothing) {
    contacts::Notices notices;
    // The quick list mark is set here, which shows that it does not count as content. Notes alone
    // would be enough for a card, named "(no name)".
    EXPECT_FALSE(FitContact(Contact{7, "", "", "", {}, "", true}, &notices));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].line, 7);
    EXPECT_NE(notices[0].text.find("holds nothing"), std::string::npos);
}

TEST(Fit, KeepsNotesUpToWhatACardHoldsAndCutsThemThere) {
    // A null "told" means that no notice is expected.
    struct Length {
        std::size_t given, kept;
        const char* told;
    };
    // The lengths stand on both sides of the limits: 31999 passes silently, 32000 to 32767 is kept
    // whole with a warning, and of 40000 the first 32767 stay.
    for (const Length& l :
         {Length{31999, 31999, nullptr}, Length{32000, 32000, "editing the card cuts them"},
          Length{32767, 32767, "editing the card cuts them"}, Length{40000, 32767, "cut there"}}) {
        contacts::Notices notices;
        const std::optional<BookEntry> card =
            FitContact(Contact{1, "A", "", "", {std::string(l.given, 'x')}, "", false}, &notices);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->notes.size(), l.kept) << l.given;
        // Notes that are cut get one notice about the cut, not the warning about editing as well.
        EXPECT_EQ(notices.size(), l.told ? 1u : 0u) << l.given;
        // The EXPECT above does not end the test, so an empty list has to be ruled out before its
        // first element is read.
        if (l.told && !notices.empty()) {
            EXPECT_NE(notices[0].text.find(l.told), std::string::npos) << notices[0];
        }
    }
}

TEST(Fit, NeverCutsNotesBetweenTheTwoHalvesOfALineBreak) {
    // The CR is character 32767 and the LF 32768. A cut at the limit of 32767 would keep the CR
    // without its LF, so the notes end one character earlier.
    std::string notes(32766, 'x');
    notes += "\r\nmore";
    contacts::Notices notices;
    const std::optional<BookEntry> card = FitContact(Contact{1, "A", "", "", {notes}, "", false}, &notices);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->notes, std::string(32766, 'x'));
}

} // namespace
} // namespace contacts_test
