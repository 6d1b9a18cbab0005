// The card store's state, shared by the store's own files only (the loader builds it directly).
#pragma once

#include "store/card_store.h"

#include <cstdint>

#pragma pack(push, 1)
struct NotesHole {
    DWORD offset;
    std::int16_t length;
};
#pragma pack(pop)
static_assert(sizeof(NotesHole) == 6);

// The hole count is 16-bit signed; the list grows by three holes, so it stops at 32766.
inline constexpr int kMaxHoles = 32766;

struct CardStore {
    HGLOBAL cards = 0;     // the Card array; 0 while the store is empty
    int card_count = 0;    // valid Cards
    int card_capacity = 0; // Cards the block has room for
    HGLOBAL heap = 0;      // the notes heap; 0 until notes are placed
    DWORD heap_size = 0;   // its size as the memory manager reports it (or as trimmed by the loader)
    HGLOBAL holes = 0;     // the free-hole list; 0 until the first span is given back
    int hole_count = 0;
    int hole_capacity = 0;
    int quick_count = 0; // 0 to kMaxQuickMarks
    std::int16_t quick_marks[kMaxQuickMarks] = {};
};

// The one store of the program.
extern CardStore theStore;
