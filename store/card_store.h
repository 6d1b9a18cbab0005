// The card store: the open phone book in memory. One array of fixed-size Cards in file and append
// order, one notes heap holding every card's notes back to back, a list of the holes that released
// notes left in the heap, and the quick list marks. There is one store, module-level state.
//
// Both the card array and the notes heap are movable blocks that may move whenever they grow, so
// every operation locks what it touches for its own duration only, and Cards are copied in and out
// whole: nobody keeps a pointer into the store. No operation talks to the user; a false result
// means memory ran out, and the store is then exactly as it was.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct Card {
    char name[25];             // at most 24 characters; never empty in a stored card
    char phone[30];            // at most 29 characters, as typed; may be empty or "n/a"
    char type[10];             // "home", "work", "car", the user's own word, or empty
    DWORD notes_offset;        // where the notes start in the notes heap
    std::int16_t notes_length; // bytes of notes, no terminator stored; 0 = no notes
    char reserved[57];         // fills the record; never read
};
#pragma pack(pop)
static_assert(sizeof(Card) == 128, "a Card is exactly 128 bytes");

inline constexpr int kMaxCards = 32767;       // the card count is 16-bit signed
inline constexpr int kMaxNotesLength = 31999; // what the card entry dialog lets the user type
inline constexpr int kMaxQuickMarks = 10;

// The number of valid Cards.
int CardCount();

// Copies the Card at index out / overwrites it. The caller guarantees 0 <= index < CardCount().
BOOL GetCard(int index, Card* card);
BOOL PutCard(int index, const Card* card);

// Adds the Card after the last one, growing the array by two Cards when it is full.
BOOL AppendCard(const Card* card);

// Removes the Card at index; later Cards move down one place. Neither the card's notes nor the
// quick list marks are touched: the caller releases the one and fixes the other.
BOOL DeleteCard(int index);

// Copies the Card's notes out and terminates them; the destination holds notes_length + 1 bytes.
// False, leaving the destination untouched, when the card has no notes or there is no heap.
BOOL ReadNotes(const Card* card, char* destination);

// Walks the cards in order with their notes where they lie in the heap, for a search over many cards
// that copies nothing: visit(index, card, notes) for each (the notes empty for a card without any, or
// whose span lies outside the heap, as ReadNotes has it) until one answers true; its index, or -1.
// The visit must not change the store.
using CardVisit = bool (*)(void* context, int index, const Card& card, std::string_view notes);
int VisitCardsInPlace(CardVisit visit, void* context);
template <typename Visit> int VisitCardsInPlace(Visit& visit) {
    return VisitCardsInPlace(
        [](void* context, int index, const Card& card, std::string_view notes) {
            return (*static_cast<Visit*>(context))(index, card, notes);
        },
        &visit);
}

// Calls look(heap) with the whole notes heap where it lies (empty when there is none): every card's
// notes stand in it at their offsets, between holes and dead bytes. look must not change the store.
void LookAtNotesHeap(void (*look)(void* context, std::string_view heap), void* context);
template <typename Look> void LookAtNotesHeap(Look& look) {
    LookAtNotesHeap([](void* context, std::string_view heap) { (*static_cast<Look*>(context))(heap); },
                    &look);
}

// The cards whose notes hold `length` bytes from one of the heap offsets `places` (ascending), in
// store order, each with the first such place as an offset into its notes: where a text found in the
// whole heap stands in the notes of each card. A card whose span lies outside the heap holds none.
struct NotesPlace {
    int card;
    int offset;
};
std::vector<NotesPlace> CardsWithNotesAt(const std::vector<std::uint32_t>& places, std::size_t length);

// Places a zero-terminated text in the notes heap, in the first hole that is long enough or at
// the heap's end, and sets *offset. The caller sets the Card's notes_length itself.
BOOL StoreNotes(const char* text, DWORD* offset);

// Gives a span of the heap back as a hole (also a span of length 0, which no later text takes).
BOOL ReleaseNotes(DWORD offset, std::int16_t length);

// Releases everything: no blocks, every count 0, the quick list empty.
void ClearCardStore();

// ---- Quick list marks: the indices of the cards in the quick list, in the order they were added.

int QuickMarkCount();
// The mark at position 0 <= position < QuickMarkCount().
int QuickMark(int position);
// Whether the card at index is in the quick list.
BOOL IsQuickMark(int index);
// Appends index as the last mark; false when the list is full, the index is no card or already
// marked.
BOOL AddQuickMark(int index);
// Removes the first mark equal to index; later marks move up one place.
BOOL RemoveQuickMark(int index);
// After DeleteCard(index): drops the deleted card's mark and moves every later index down by one.
void FixQuickMarksAfterDelete(int index);
