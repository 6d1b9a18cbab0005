// A look inside the card store for tests, the fuzz target and the benchmarks: a copy of all of its
// state, and a check of its invariants.
#pragma once

#include "store/card_store_state.h"

#include <string>
#include <vector>

struct CardStoreSnapshot {
    bool has_cards = false;
    int card_capacity = 0;
    std::vector<Card> cards;
    bool has_heap = false;
    DWORD heap_size = 0;
    std::vector<BYTE> heap; // the heap's first heap_size bytes
    bool has_holes = false;
    int hole_capacity = 0;
    std::vector<NotesHole> holes;
    std::vector<int> quick_marks;

    bool operator==(const CardStoreSnapshot& other) const;
};

CardStoreSnapshot SnapshotCardStore();

// "" when the invariants hold, else a description of the first one broken: counts within their
// capacities, every card's notes span inside the heap and held by no other card, every mark a card
// index and none twice.
std::string CheckCardStore();

// "" when no hole of the free-hole list lies over a card's notes or over another hole, as the users of
// the store keep it (the store itself lets any span be given back).
std::string CheckNotesOwners();
