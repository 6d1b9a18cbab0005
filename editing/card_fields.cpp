/*
 * Maps a stored phone type to its dialog button and refuses text that the phone book file could
 * not give back unchanged. Nothing is kept between calls, and no text is altered. Each check stops
 * at the first problem and answers its field and warning, so a second one shows only when the
 * check runs again.
 */
#include "editing/card_fields.h"

namespace {

constexpr char kCtrlZ = 0x1A; // the reader of the phone book file stops at it

// Folds only A to Z, whatever the locale: "Work" equals "work", while "works" already fails on its
// length.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool BeginsWith(std::string_view text, char c) {
    // The empty test must come first, as front() on an empty view is undefined.
    return !text.empty() && text.front() == c;
}

bool HoldsCtrlZ(std::string_view text) {
    return text.find(kCtrlZ) != std::string_view::npos;
}

} // namespace

int PhoneTypeButton(std::string_view type) {
    // Without this, an empty type would match no fixed word and fall through to Other.
    if (type.empty()) return 0;
    for (const FixedPhoneType& fixed : kFixedPhoneTypes)
        if (SameWord(type, fixed.type)) return fixed.button;
    return kOtherButton;
}

FieldProblem CheckCardFields(std::string_view name, std::string_view phone, std::string_view type) {
    if (BeginsWith(name, '!'))
        return {kNameField, "The name cannot begin with \"!\": the phone book file marks the cards of the "
                            "quick list so."};
    if (BeginsWith(name, '['))
        return {kNameField, "The name cannot begin with \"[\": the phone book file begins notes so."};
    if (HoldsCtrlZ(name))
        return {kNameField, "The name cannot hold a Ctrl+Z character: it ends the phone book file."};
    if (HoldsCtrlZ(phone))
        return {kPhoneField, "The phone# cannot hold a Ctrl+Z character: it ends the phone book file."};
    if (BeginsWith(type, '['))
        return {kOtherWordField,
                "The \"other\" phone type cannot begin with \"[\": the phone book file begins notes so."};
    if (HoldsCtrlZ(type))
        return {kOtherWordField,
                "The \"other\" phone type cannot hold a Ctrl+Z character: it ends the phone book file."};
    // Field 0 with a null warning, so test the field before showing the text.
    return {};
}

FieldProblem CheckNotes(std::string_view notes) {
    if (HoldsCtrlZ(notes))
        return {kNotesField, "The notes cannot hold a Ctrl+Z character: it ends the phone book file."};
    // The reader drops carriage returns and ends the notes at the first line that ends with "]"; the
    // last line may, as the writer puts the closing "]" after it.
    for (std::size_t at = notes.find(']'); at != std::string_view::npos; at = notes.find(']', at + 1)) {
        // In "a]\r\nb" the bracket is at 1, next moves from 2 over the \r to the \n at 3, and the
        // notes are refused. "a]" passes because next reaches the end, but "a]\n" does not.
        std::size_t next = at + 1;
        while (next < notes.size() && notes[next] == '\r')
            ++next;
        if (next < notes.size() && notes[next] == '\n')
            return {kNotesField, "Only the last line of the notes may end with \"]\": the phone book file "
                                 "ends notes so."};
    }
    return {};
}
