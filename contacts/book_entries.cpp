/*
 * Converts between the card store's fixed-width records and entries with strings of their own.
 * Reading walks the store by index, so an entry's position is its card's index. Adding appends the
 * cards in the order given: notes are stored first because the card records their offset, and the
 * quick mark comes last because it needs the new card's index. Adding stops at the first card that
 * does not fit, and the cards appended before it stay in the book.
 */
#include "contacts/book_entries.h"

#include "store/card_store.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace contacts {

namespace {

std::string Field(const char* field, std::size_t width) {
    // Stops at the terminator or at the field's width, so a field filled to its last byte still
    // ends.
    return std::string(field, strnlen(field, width));
}

void Copy(char* field, std::size_t width, const std::string& text) {
    // Longer text is cut without a notice, leaving one byte for the terminator: a field of 10
    // bytes takes 9 characters. The width must be at least 1.
    const std::size_t n = std::min(text.size(), width - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

} // namespace

std::vector<BookEntry> ReadBookEntries() {
    std::vector<BookEntry> entries;
    entries.reserve(static_cast<std::size_t>(CardCount()));
    for (int i = 0; i < CardCount(); ++i) {
        Card card;
        GetCard(i, &card);
        BookEntry e;
        e.name = Field(card.name, sizeof card.name);
        e.phone = Field(card.phone, sizeof card.phone);
        e.type = Field(card.type, sizeof card.type);
        if (card.notes_length > 0) {
            std::string notes(static_cast<std::size_t>(card.notes_length) + 1, '\0');
            // If reading fails, the entry is still returned, with empty notes.
            if (ReadNotes(&card, notes.data()))
                e.notes.assign(notes.data(), static_cast<std::size_t>(card.notes_length));
        }
        e.quick = IsQuickMark(i) != FALSE;
        entries.push_back(std::move(e));
    }
    return entries;
}

AddResult AddBookEntries(const std::vector<ImportedCard>& cards, Notices* notices) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const BookEntry& e = cards[i].entry;
        const ImportedCard& from = cards[i];
        // Tested before each card, so one notice covers the rest: with 10 cards and a full book at
        // i = 3, it names this card and the 6 after it.
        if (CardCount() >= kMaxCards) {
            notices->push_back({from.line, from.name,
                                "the book holds " + std::to_string(kMaxCards) +
                                    " cards, as many as a book can; " + "this card and the " +
                                    std::to_string(cards.size() - i - 1) + " after it are left out",
                                true});
            return AddResult::Full;
        }
        Card card{};
        Copy(card.name, sizeof card.name, e.name);
        Copy(card.phone, sizeof card.phone, e.phone);
        Copy(card.type, sizeof card.type, e.type);
        if (!e.notes.empty() && !StoreNotes(e.notes.c_str(), &card.notes_offset)) return AddResult::NoMemory;
        card.notes_length = static_cast<std::int16_t>(e.notes.size());
        if (!AppendCard(&card)) return AddResult::NoMemory;
        // The card just appended is the last one, hence CardCount() - 1. A full quick list costs
        // only the mark; the card stays and the loop goes on.
        if (e.quick && !AddQuickMark(CardCount() - 1))
            notices->push_back({from.line, from.name,
                                "the quick list holds " + std::to_string(kMaxQuickMarks) +
                                    " cards and is full; this card is not marked",
                                false});
    }
    return AddResult::Added;
}

} // namespace contacts
