// Writing a book's cards for other programs, in UTF-8.
//
// vCard 4.0: FN the name, TEL the phone# with its type (VALUE=text, since a phone# is what the
// user typed, not a tel: address), NOTE the notes whole, CATEGORIES:favorites for a card in the
// quick list. CSV: the columns Name, Phone, Type, Quick list, Notes. Both are read back by this
// program's import into the same cards, byte for byte.
#pragma once

#include "contacts/contact.h"

#include <string>
#include <vector>

namespace contacts {

std::string WriteVCards(const std::vector<BookEntry>& entries);

// With a byte order mark, by which spreadsheets know the text is UTF-8.
std::string WriteCsv(const std::vector<BookEntry>& entries);

} // namespace contacts
