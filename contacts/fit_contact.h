// Fitting a contact into a card. The book's file and its Card have limits that other programs'
// contacts do not know; none of them is met by losing text silently:
//   - text is written in the book's code page, Windows-1252, a character it lacks as its closest
//     letters (reported);
//   - a name, phone# or type longer than the Card holds (24, 29, 9 characters) is cut, and kept
//     whole in the notes (reported);
//   - what the phone book file would read back differently is adjusted and reported: a line break
//     or a Ctrl-Z inside a field, a name beginning with "!" or "[", a type beginning with "[", a
//     notes line other than the last ending with "]";
//   - notes longer than a Card's 16-bit length are cut at 32767 characters (reported); notes
//     longer than the card entry dialog's 31999 are kept, and reported.
#pragma once

#include "contacts/contact.h"

#include <optional>

namespace contacts {

inline constexpr std::size_t kNameLimit = 24;
inline constexpr std::size_t kPhoneLimit = 29;
inline constexpr std::size_t kTypeLimit = 9;
inline constexpr std::size_t kEditableNotes = 31999;
inline constexpr std::size_t kNotesLimit = 32767;

// The name a card gets when its contact gives none at all.
inline constexpr const char* kNoName = "(no name)";

// The card for a contact; nothing when the contact holds nothing at all (reported).
std::optional<BookEntry> FitContact(const Contact& contact, Notices* notices);

} // namespace contacts
