/*
 * Copies the card store's global state out of its memory blocks and checks that its counts,
 * offsets and lists agree. A snapshot owns its data, so it can be compared or searched after the
 * store has changed. CheckCardStore tests the counts and block sizes before it takes a snapshot,
 * because the copying trusts the card and hole counts for its lengths. FirstSharedSpan serves both
 * checks: with the cards alone for CheckCardStore, with the free holes added for CheckNotesOwners.
 */
#include "store_snapshot.h"

#include <algorithm>
#include <cstring>

namespace {

// The result has `count` elements even when there is no block; they then keep their initial
// values. The raw copy needs a T that can be copied byte by byte, and a block of at least count *
// sizeof(T) bytes.
template <typename T> std::vector<T> CopyBlock(HGLOBAL block, std::size_t count) {
    std::vector<T> out(count);
    if (block && count) {
        const void* p = GlobalLock(block);
        std::memcpy(out.data(), p, count * sizeof(T));
        GlobalUnlock(block);
    }
    return out;
}

bool SameBytes(const void* a, const void* b, std::size_t n) {
    // An empty vector may give a null pointer, which memcmp must not be handed even for zero
    // bytes.
    return n == 0 || std::memcmp(a, b, n) == 0;
}

// The first byte of the heap that two owners hold (cards, and the free holes when they are asked
// for too), described; "" when there is none.
std::string FirstSharedSpan(const CardStoreSnapshot& snap, bool with_holes) {
    struct Span {
        std::uint64_t begin, end;
        std::string owner;
    };
    std::vector<Span> spans;
    const auto add = [&](DWORD offset, std::int16_t length, std::string owner) {
        // Empty spans own no byte and are left out. The end is worked out in 64 bits, so that an
        // offset near the top of 32 bits does not wrap round to a small number.
        if (length > 0)
            spans.push_back(
                {offset, std::uint64_t{offset} + static_cast<std::uint64_t>(length), std::move(owner)});
    };
    for (std::size_t i = 0; i < snap.cards.size(); ++i)
        add(snap.cards[i].notes_offset, snap.cards[i].notes_length, "card " + std::to_string(i));
    if (with_holes)
        for (std::size_t i = 0; i < snap.holes.size(); ++i)
            add(snap.holes[i].offset, snap.holes[i].length, "hole " + std::to_string(i));
    // Once sorted by start, comparing neighbours is enough: if a span reaches into a later one, it
    // also reaches into the one right after it. Ends are exclusive, so 0..10 and 10..15 do not
    // clash, while 0..10 and 9..15 do.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].begin < spans[i - 1].end)
            return spans[i - 1].owner + " and " + spans[i].owner + " share notes";
    return "";
}

} // namespace

std::string CheckNotesOwners() {
    return FirstSharedSpan(SnapshotCardStore(), true);
}

bool CardStoreSnapshot::operator==(const CardStoreSnapshot& o) const {
    // The sizes are compared before the bytes, and && stops at the first difference, so SameBytes
    // does not read past the shorter array.
    return has_cards == o.has_cards && card_capacity == o.card_capacity && cards.size() == o.cards.size() &&
           SameBytes(cards.data(), o.cards.data(), cards.size() * sizeof(Card)) && has_heap == o.has_heap &&
           heap_size == o.heap_size && heap == o.heap && has_holes == o.has_holes &&
           hole_capacity == o.hole_capacity && holes.size() == o.holes.size() &&
           SameBytes(holes.data(), o.holes.data(), holes.size() * sizeof(NotesHole)) &&
           quick_marks == o.quick_marks;
}

CardStoreSnapshot SnapshotCardStore() {
    const CardStore& s = theStore;
    CardStoreSnapshot snap;
    snap.has_cards = s.cards != 0;
    snap.card_capacity = s.card_capacity;
    // The cast needs a count that is not negative: -1 would become a huge size.
    snap.cards = CopyBlock<Card>(s.cards, static_cast<std::size_t>(s.card_count));
    snap.has_heap = s.heap != 0;
    snap.heap_size = s.heap_size;
    // Takes the smaller of the recorded size and the block's real size, so a block that is too
    // short is not read past its end.
    snap.heap = CopyBlock<BYTE>(s.heap, std::min<DWORD>(s.heap_size, s.heap ? GlobalSize(s.heap) : 0));
    snap.has_holes = s.holes != 0;
    snap.hole_capacity = s.hole_capacity;
    snap.holes = CopyBlock<NotesHole>(s.holes, static_cast<std::size_t>(s.hole_count));
    snap.quick_marks.assign(s.quick_marks, s.quick_marks + s.quick_count);
    return snap;
}

std::string CheckCardStore() {
    const CardStore& s = theStore;
    if (s.card_count < 0 || s.card_count > s.card_capacity) return "card count outside its capacity";
    if (s.card_capacity > 0 && (!s.cards || GlobalSize(s.cards) < s.card_capacity * sizeof(Card)))
        return "card array smaller than its capacity";
    if (s.hole_count < 0 || s.hole_count > s.hole_capacity) return "hole count outside its capacity";
    if (s.heap && GlobalSize(s.heap) < s.heap_size) return "heap block smaller than the heap size";
    if (!s.heap && s.heap_size != 0) return "heap size without a heap";
    const CardStoreSnapshot snap = SnapshotCardStore();
    for (std::size_t i = 0; i < snap.cards.size(); ++i) {
        const Card& c = snap.cards[i];
        if (c.notes_length < 0) return "card " + std::to_string(i) + " has a negative notes length";
        // With a heap of 100 bytes, notes at 90 may be 10 long (end 100) but not 11. The offset of
        // a card without notes is not looked at.
        if (c.notes_length > 0 &&
            std::uint64_t{c.notes_offset} + static_cast<std::uint64_t>(c.notes_length) > s.heap_size)
            return "card " + std::to_string(i) + " has notes outside the heap";
    }
    // Two cards never hold the same byte: a change of one card's notes would change the other's.
    if (const std::string shared = FirstSharedSpan(snap, false); !shared.empty()) return shared;
    if (s.quick_count < 0 || s.quick_count > kMaxQuickMarks) return "quick list count out of range";
    for (int i = 0; i < s.quick_count; ++i) {
        if (s.quick_marks[i] < 0 || s.quick_marks[i] >= s.card_count) return "quick list mark is no card";
        // Comparing with the earlier marks is enough to find a repeat: 3, 5, 3 fails at the third.
        for (int j = 0; j < i; ++j)
            if (s.quick_marks[j] == s.quick_marks[i]) return "quick list mark occurs twice";
    }
    return "";
}
