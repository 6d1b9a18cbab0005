// Books of many cards for the tests that save, kill and play with big books: cards of realistic
// length, a quarter of them with notes over three lines, made in the card store in the order the
// card list sorts them. Books of two variants differ in every card.
#pragma once

#include "store/card_store.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace orv::test {

// Fills the (cleared) card store with `cards` cards of the variant; false when the store is full.
inline bool FillBook(int cards, int variant) {
    ClearCardStore();
    std::mt19937 rng(static_cast<unsigned>(7 + variant));
    for (int i = 0; i < cards; ++i) {
        // Numbered to sort as they are made, so that a program's card list takes each at its end.
        char number[16];
        std::snprintf(number, sizeof number, "%05d", i);
        const std::string name = "Card " + std::string(number) + (variant ? " (new)" : "");
        const std::string phone =
            "(555) " + std::to_string(rng() % 1000) + "-" + std::to_string(rng() % 10000);
        std::string notes;
        if (i % 4 == 0)
            notes = std::string(40, static_cast<char>('a' + (i + variant) % 26)) + "\r\n" +
                    std::string(40, 'b') + "\r\nlast line " + std::to_string(i);
        Card card{};
        std::strncpy(card.name, name.c_str(), sizeof card.name - 1);
        std::strncpy(card.phone, phone.c_str(), sizeof card.phone - 1);
        std::strncpy(card.type, i % 3 == 0 ? "home" : "work", sizeof card.type - 1);
        if (!StoreNotes(notes.c_str(), &card.notes_offset)) return false;
        card.notes_length = static_cast<std::int16_t>(notes.size());
        if (!AppendCard(&card)) return false;
    }
    return true;
}

} // namespace orv::test
