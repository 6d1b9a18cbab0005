// What the card entry dialog works out without a window: its control ids, which phone type button
// goes with a stored type and which type a button stores, and what the phone book file could not
// carry back as the user typed it.
#pragma once

#include <string_view>

// The controls of FILL_CARD_DIALOG.
inline constexpr int kNameField = 10;
inline constexpr int kPhoneField = 11;
inline constexpr int kCarButton = 12;
inline constexpr int kHomeButton = 13;
inline constexpr int kNotesField = 15;
inline constexpr int kOtherButton = 16;
inline constexpr int kWorkButton = 17;
inline constexpr int kOtherWordField = 30;
inline constexpr int kNextButton = 101;

// The field limits, as the Card holds them.
inline constexpr int kNameLimit = 24;
inline constexpr int kPhoneLimit = 29;
inline constexpr int kTypeLimit = 9;

// The fixed phone types and their buttons, in the order a store looks at the buttons.
struct FixedPhoneType {
    int button;
    const char* type;
};
inline constexpr FixedPhoneType kFixedPhoneTypes[] = {
    {kWorkButton, "work"},
    {kHomeButton, "home"},
    {kCarButton, "car"},
};

// The button a stored phone type checks: a fixed word in any letter case checks its own button, any
// other word checks Other, and the empty type checks none (0).
int PhoneTypeButton(std::string_view type);

// Something the user typed that the phone book file would read back otherwise: the field to go back
// to and the warning that says why. field 0: nothing.
struct FieldProblem {
    int field = 0;
    const char* warning = nullptr;
};

// The name, phone# and phone type about to be stored, checked against what the file carries.
FieldProblem CheckCardFields(std::string_view name, std::string_view phone, std::string_view type);
// The notes about to be stored, checked the same way.
FieldProblem CheckNotes(std::string_view notes);
