// What the card entry dialog and the notes window work out without a window: the phone type buttons,
// what the phone book file cannot carry back, the notes window's layout and what Dial picks.
#include "editing/card_fields.h"
#include "editing/notes_view.h"
#include "shell/helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The whole word decides, whatever its case: "homes", "ca" and "home " with its trailing blank are
// not the known words and fall to the Other button. An empty type gives 0, so no button is
// checked.
TEST(CardFields, AStoredPhoneTypeChecksItsButton) {
    const std::pair<const char*, int> cases[] = {
        {"home", kHomeButton},   {"Home", kHomeButton}, {"HOME", kHomeButton},   {"work", kWorkButton},
        {"wOrK", kWorkButton},   {"car", kCarButton},   {"CAR", kCarButton},     {"fax", kOtherButton},
        {"homes", kOtherButton}, {"ca", kOtherButton},  {"home ", kOtherButton}, {"", 0},
    };
    for (const auto& [type, button] : cases)
        EXPECT_EQ(PhoneTypeButton(type), button) << '"' << type << '"';
}

TEST(CardFields, WhatTheFileCannotCarryBackIsRefusedInItsField) {
    struct Case {
        const char* name;
        const char* phone;
        const char* type;
        int field; // 0: accepted
    };
    // The opening bracket is refused only as the first character of the name or of the type, and
    // the exclamation mark only as the first of the name; the phone may begin with either. The
    // character 0x1A is refused wherever it stands, in all three fields.
    const Case cases[] = {
        {"Ann", "555-0101", "home", 0},
        {"   ", "", "", 0}, // blanks are a name
        {"Ann!", "!", "!x", 0},
        {"A[nn", "[555]", "x[", 0},
        {"!Ann", "555", "home", kNameField},
        {"[Ann", "555", "home", kNameField},
        {"An\x1An", "555", "home", kNameField},
        {"Ann", "555\x1A", "home", kPhoneField},
        {"Ann", "555", "[fax", kOtherWordField},
        {"Ann", "555", "fa\x1A", kOtherWordField},
    };
    for (const Case& c : cases) {
        const FieldProblem problem = CheckCardFields(c.name, c.phone, c.type);
        EXPECT_EQ(problem.field, c.field) << c.name << " / " << c.phone << " / " << c.type;
        // A warning must come with a refusal and be null otherwise, so a caller can test either
        // member.
        EXPECT_EQ(problem.warning != nullptr, c.field != 0);
    }
}

TEST(CardFields, OnlyTheLastLineOfTheNotesMayEndWithABracket) {
    // A line break here is a line feed, with any returns before it skipped: "returns]\r\r\nnext"
    // is refused, while a return without a feed ends no line and "no ]\rreturn alone" passes.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"call [after] six", true},
        {"ends so]", true},
        {"two]\r\nlines]", false},
        {"first\r\nsecond]", true},
        {"]", true},
        {"a line]\r\n", false}, // the last line is the empty one after the break
        {"lone feed]\nnext", false},
        {"returns]\r\r\nnext", false},
        {"] inside\r\nnext", true},
        {"no ]\rreturn alone", true},
        {std::string("ctrl-z \x1A here"), false},
    };
    for (const auto& [notes, accepted] : cases) {
        const FieldProblem problem = CheckNotes(notes);
        EXPECT_EQ(problem.field == 0, accepted) << notes;
        if (!accepted) {
            EXPECT_EQ(problem.field, kNotesField) << notes;
        }
    }
}

TEST(NotesView, ButtonsKeepTheirDistanceFromTheBottomAndTheFieldItsMargins) {
    // Top and bottom both shift by the change in height, 150 - 40 = 110 and 175 - 40 = 135, so the
    // button keeps its size.
    constexpr RECT button = MovedWithBottom(RECT{9, 150, 77, 175}, -40);
    static_assert(button.left == 9 && button.top == 110 && button.right == 77 && button.bottom == 135);
    // The right edge comes from the new width less the left margin, 200 - 8 = 192, and the bottom
    // follows the height change, 156 - 40 = 116.
    constexpr RECT field = Stretched(RECT{8, 6, 272, 156}, 200, -40);
    static_assert(field.left == 8 && field.top == 6 && field.right == 192 && field.bottom == 116);
}

TEST(NotesView, DialPicksAtMostAPhoneNumbersWorth) {
    static_assert(PickForDial(4, 4) == DialPick::kNothingSelected);
    // A start past the end counts as an empty selection, not as a huge unsigned length.
    static_assert(PickForDial(7, 3) == DialPick::kNothingSelected);
    static_assert(PickForDial(0, 1) == DialPick::kNumber);
    // The end is exclusive: 10 to 39 is 29 characters, the longest accepted, and 10 to 40 is one
    // too many.
    static_assert(PickForDial(10, 39) == DialPick::kNumber);
    static_assert(PickForDial(10, 40) == DialPick::kTooLong);
    static_assert(PickForDial(0, 5000) == DialPick::kTooLong);

    std::string text = "Office: 555 0199 ext 12\r\nHome";
    // "Office: " takes offsets 0 to 7 and the number ends before 23, so the result must stop there
    // although the text goes on.
    EXPECT_STREQ(CutToSelection(text.data(), static_cast<DWORD>(text.size()), 8, 23), "555 0199 ext 12");
    text = "abc";
    EXPECT_STREQ(CutToSelection(text.data(), 3, 1, 9), "bc") << "a selection past the end stops there";
}

} // namespace
