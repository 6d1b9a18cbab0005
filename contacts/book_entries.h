// Cards between the card store and the import and export. The phone book file itself is read and
// written only by the store's LoadBookFile and SaveBookFile, so the format has one implementation.
#pragma once

#include "contacts/contact.h"

#include <string>
#include <vector>

namespace contacts {

// Every card of the store in card order, with its notes and quick-list mark.
std::vector<BookEntry> ReadBookEntries();

enum class AddResult {
    Added,   // every entry is in the store (marks beyond the tenth are reported, not kept)
    Full,    // the store holds as many cards as a book can; the rest are reported, not added
    NoMemory // the store ran out of memory; what was added stays, the caller writes nothing
};

// A card to add, with where it came from for the notices about it.
struct ImportedCard {
    BookEntry entry;
    int line = 0;
    std::string name; // as its file gives it
};

// Appends the cards, marking those that ask for it while the quick list has room.
AddResult AddBookEntries(const std::vector<ImportedCard>& cards, Notices* notices);

} // namespace contacts
