// The card array, the notes heap and the free-hole list.
#include "store/card_store_state.h"

#include <algorithm>
#include <cstring>

// Holds the open book in movable global memory blocks: an array of fixed-size cards, one heap for
// the text of all notes, and a list of holes, the released spans of that heap. A card names its
// notes by offset and length, so growing and moving the heap does not disturb it. StoreNotes and
// ReleaseNotes change only the heap and the holes; the caller must put the new offset and length
// into its card and save it with PutCard. ClearCardStore gives back the empty store that loading
// needs.
CardStore theStore;

namespace {

// A locked view of one block for the duration of one operation.
class Locked {
public:
    // A zero handle gives a null pointer, which the functions that accept a book without notes
    // test for.
    explicit Locked(HGLOBAL block) : block_(block), bytes_(static_cast<BYTE*>(GlobalLock(block))) {}
    ~Locked() {
        if (bytes_) GlobalUnlock(block_);
    }
    // A copy would unlock the same block a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    BYTE* bytes() const { return bytes_; }
    Card* cards() const { return reinterpret_cast<Card*>(bytes_); }
    NotesHole* holes() const { return reinterpret_cast<NotesHole*>(bytes_); }

private:
    HGLOBAL block_;
    BYTE* bytes_;
};

// Makes or grows a block to `bytes`; the block's handle does not change when it grows.
bool Provide(HGLOBAL& block, DWORD bytes) {
    if (!block) {
        block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        return block != 0;
    }
    // When this fails the old block stays valid, so a caller can return FALSE with its counts
    // unchanged. No Locked view of the block may be alive here, as a move would leave its pointer
    // stale.
    return GlobalReAlloc(block, bytes, GMEM_MOVEABLE) != 0;
}

void Release(HGLOBAL& block) {
    if (block) GlobalFree(block);
    // The zero makes the next Provide allocate afresh and a second Release harmless.
    block = 0;
}

} // namespace

int CardCount() {
    return theStore.card_count;
}

// The index must be from 0 to card_count - 1; it is not checked, and the answer is TRUE
// regardless. The caller gets a copy, so changes to it need PutCard.
BOOL GetCard(int index, Card* card) {
    Locked cards(theStore.cards);
    std::memcpy(card, &cards.cards()[index], sizeof(Card));
    return TRUE;
}

// The slot must lie within card_capacity, not card_count: the loader fills a slot first and raises
// the count after.
BOOL PutCard(int index, const Card* card) {
    Locked cards(theStore.cards);
    std::memcpy(&cards.cards()[index], card, sizeof(Card));
    return TRUE;
}

BOOL AppendCard(const Card* card) {
    CardStore& s = theStore;
    if (s.card_count >= kMaxCards) return FALSE;
    if (s.card_count >= s.card_capacity) {
        // Two more than the count: a full array of 20 grows to 22, and the next append needs no
        // allocation.
        const int capacity = s.card_count + 2;
        if (!Provide(s.cards, static_cast<DWORD>(capacity) * sizeof(Card))) return FALSE;
        s.card_capacity = capacity;
    }
    ++s.card_count;
    return PutCard(s.card_count - 1, card);
}

BOOL DeleteCard(int index) {
    CardStore& s = theStore;
    if (index < 0 || index >= s.card_count) return FALSE;
    Locked cards(s.cards);
    // Deleting index 1 of 5 moves three cards down; deleting the last moves none. Later cards
    // change index, while the card's notes span and the quick marks are not touched here.
    std::memmove(&cards.cards()[index], &cards.cards()[index + 1],
                 static_cast<std::size_t>(s.card_count - 1 - index) * sizeof(Card));
    --s.card_count;
    return TRUE;
}

// The destination needs notes_length + 1 bytes. On FALSE it is left unwritten.
BOOL ReadNotes(const Card* card, char* destination) {
    const CardStore& s = theStore;
    // A span outside the heap can only come from a damaged Card; it is read as no notes rather
    // than followed out of the block.
    if (!s.heap || card->notes_length <= 0) return FALSE;
    // Summed in 64 bits: offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 bits and
    // pass.
    if (std::uint64_t{card->notes_offset} + static_cast<std::uint64_t>(card->notes_length) > s.heap_size)
        return FALSE;
    Locked heap(s.heap);
    std::memcpy(destination, heap.bytes() + card->notes_offset, static_cast<std::size_t>(card->notes_length));
    destination[card->notes_length] = '\0';
    return TRUE;
}

// Answers the index at which visit returned true, or -1 when none did. The card and notes passed
// to visit point into locked blocks, so they must not be kept after it returns, and visit must not
// change the store.
int VisitCardsInPlace(CardVisit visit, void* context) {
    const CardStore& s = theStore;
    if (!s.cards) return -1;
    Locked cards(s.cards);
    Locked heap(s.heap);
    for (int i = 0; i < s.card_count; ++i) {
        const Card& card = cards.cards()[i];
        std::string_view notes;
        // A card without notes, or with a span outside the heap, is still visited, with empty
        // notes.
        if (heap.bytes() && card.notes_length > 0 &&
            std::uint64_t{card.notes_offset} + static_cast<std::uint64_t>(card.notes_length) <= s.heap_size)
            notes = std::string_view(reinterpret_cast<const char*>(heap.bytes()) + card.notes_offset,
                                     static_cast<std::size_t>(card.notes_length));
        if (visit(context, i, card, notes)) return i;
    }
    return -1;
}

// Calls look once, with an empty view when there is no heap. The view runs over holes and card
// borders alike, so a text found in it need not belong to a card.
void LookAtNotesHeap(void (*look)(void* context, std::string_view heap), void* context) {
    const CardStore& s = theStore;
    Locked heap(s.heap);
    look(context, heap.bytes() ? std::string_view(reinterpret_cast<const char*>(heap.bytes()), s.heap_size)
                               : std::string_view());
}

// Places must be in ascending order, as the search is binary. Each card is found at most once,
// with the position counted from the start of its own notes.
std::vector<NotesPlace> CardsWithNotesAt(const std::vector<std::uint32_t>& places, std::size_t length) {
    const CardStore& s = theStore;
    std::vector<NotesPlace> found;
    if (!s.cards || places.empty()) return found;
    Locked cards(s.cards);
    for (int i = 0; i < s.card_count; ++i) {
        const Card& card = cards.cards()[i];
        // Shorter notes are skipped here, which also keeps the unsigned span - length below from
        // wrapping.
        if (card.notes_length <= 0 || static_cast<std::size_t>(card.notes_length) < length) continue;
        const std::uint64_t from = card.notes_offset, span = static_cast<std::uint64_t>(card.notes_length);
        if (from + span > s.heap_size) continue;
        const auto place = std::lower_bound(places.begin(), places.end(), from);
        // Only the first place at or after the notes' start needs testing, as later ones end later
        // still. For notes at 100 with span 50 and length 5, place 120 gives position 20, while
        // 146 would run past the end.
        if (place != places.end() && *place - from <= span - length)
            found.push_back(NotesPlace{i, static_cast<int>(*place - from)});
    }
    return found;
}

BOOL StoreNotes(const char* text, DWORD* offset) {
    CardStore& s = theStore;
    const std::size_t length = std::strlen(text);
    DWORD at = s.heap_size;

    // First fit: the first hole long enough is taken, shrinking from its front or removed whole.
    bool in_hole = false;
    if (s.holes) {
        Locked list(s.holes);
        NotesHole* holes = list.holes();
        for (int i = 0; i < s.hole_count; ++i) {
            if (static_cast<long long>(holes[i].length) < static_cast<long long>(length)) continue;
            at = holes[i].offset;
            in_hole = true;
            if (static_cast<std::size_t>(holes[i].length) == length) {
                std::memmove(&holes[i], &holes[i + 1],
                             static_cast<std::size_t>(s.hole_count - 1 - i) * sizeof(NotesHole));
                --s.hole_count;
            } else {
                // A 15-byte text put in a hole at 100 of length 40 leaves a hole at 115 of length
                // 25.
                holes[i].offset += static_cast<DWORD>(length);
                holes[i].length =
                    static_cast<std::int16_t>(holes[i].length - static_cast<std::int16_t>(length));
            }
            break;
        }
    }

    if (!in_hole) {
        // On failure no hole has been taken and *offset is not written.
        const std::uint64_t wanted = std::uint64_t{s.heap_size} + length;
        if (wanted > 0xFFFFFFF0u || !Provide(s.heap, static_cast<DWORD>(wanted))) return FALSE;
        // The block may be larger than asked for. The text still goes to the old end, which was
        // noted in at before the growth.
        s.heap_size = GlobalSize(s.heap);
    }
    if (length > 0) {
        Locked heap(s.heap);
        std::memcpy(heap.bytes() + at, text, length);
    }
    // Callers pass &card.notes_offset, which a packed Card leaves unaligned.
    std::memcpy(offset, &at, sizeof at);
    return TRUE;
}

// Adds the span as a hole of its own without joining neighbours: two adjacent holes of 20 cannot
// take a text of 30. On FALSE the span is simply not offered for reuse.
BOOL ReleaseNotes(DWORD offset, std::int16_t length) {
    CardStore& s = theStore;
    if (s.hole_count == s.hole_capacity) {
        const int capacity = s.hole_count + 3;
        if (capacity > kMaxHoles) return FALSE;
        if (!Provide(s.holes, static_cast<DWORD>(capacity) * sizeof(NotesHole))) return FALSE;
        s.hole_capacity = capacity;
    }
    Locked list(s.holes);
    list.holes()[s.hole_count] = NotesHole{offset, length};
    ++s.hole_count;
    return TRUE;
}

void ClearCardStore() {
    CardStore& s = theStore;
    Release(s.cards);
    Release(s.heap);
    Release(s.holes);
    s.card_count = s.card_capacity = 0;
    s.hole_count = s.hole_capacity = 0;
    s.heap_size = 0;
    // The count alone empties the quick list, as the loader fills the marks again from
    // quick_count.
    s.quick_count = 0;
}
