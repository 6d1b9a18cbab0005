// The walks of the three find dialogs. Each answers what a look at the lines of the card list box,
// one after the other from the start, would find; but it looks at the store first, card after card
// with the notes where they lie, without a request to the list box for each line: most finds match a
// few cards or none, and then only the lines of those are looked up. A find that matches many cards
// walks the lines, and soon meets one of them.
#include "search/find_walks.h"

#include "cardlist/card_list.h"
#include "cardlist/line_text.h"
#include "dialing/phone_digits.h"
#include "search/find_rules.h"
#include "search/notes_scan.h"
#include "store/card_store.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// How many matching cards a find looks up line by line; with more, it walks the lines.
constexpr std::size_t kFewMatches = 16;

// A matching card, and where the text stands in its notes for a notes find.
using Match = NotesPlace;

// The cards for which `test(card, notes)` answers an offset (not -1), in store order. The cards are
// those of the store in place: a test reads a field only within its own bytes (FieldText).
template <typename Test> std::vector<Match> MatchingCards(Test test) {
    std::vector<Match> matches;
    auto visit = [&](int index, const Card& card, std::string_view notes) {
        if (const int offset = test(card, notes); offset >= 0) matches.push_back(Match{index, offset});
        return false;
    };
    VisitCardsInPlace(visit);
    return matches;
}

// A field's text up to its terminator, or its last byte when whatever was stored has none.
template <std::size_t N> std::string_view FieldText(const char (&field)[N]) {
    return std::string_view(field, ::strnlen(field, N - 1));
}

// The card on a line of the card list box, or -1 for a line that holds no card of the store.
int CardOfLine(int line) {
    const LRESULT card = SendMessage(g_card_list_box, LB_GETITEMDATA, static_cast<WPARAM>(line), 0);
    return card >= 0 && card < CardCount() ? static_cast<int>(card) : -1;
}

// Of the lines of a few cards, the one the walk from `start` meets first.
int FirstLineOf(const std::vector<Match>& matches, int start, int lines) {
    if (start < 0 || start > lines) start = 0;
    int best = -1, best_steps = lines;
    for (const Match& m : matches) {
        const int line = LineOfCard(m.card);
        if (line < 0) continue;
        const int steps = (line - start + lines) % lines; // how far the walk goes to meet it
        if (steps < best_steps) {
            best = line;
            best_steps = steps;
        }
    }
    return best;
}

// The first line in walk order whose card is one of the matches (in store order); *offset set from
// its match when asked for.
int FirstLineOfMatches(int start, int* offset, const std::vector<Match>& matches) {
    const int lines = static_cast<int>(SendMessage(g_card_list_box, LB_GETCOUNT, 0, 0));
    if (matches.empty() || lines <= 0) return -1;
    int line = -1;
    if (matches.size() <= kFewMatches) {
        line = FirstLineOf(matches, start, lines);
    } else {
        std::vector<bool> wanted(static_cast<std::size_t>(CardCount()));
        for (const Match& m : matches)
            wanted[static_cast<std::size_t>(m.card)] = true;
        line = WalkLines(start, lines, [&](int l) {
            const int card = CardOfLine(l);
            return card >= 0 && wanted[static_cast<std::size_t>(card)];
        });
    }
    if (line >= 0 && offset) {
        // Matches are in store order: the found card's is found by its index.
        const int card = CardOfLine(line);
        const auto m = std::lower_bound(matches.begin(), matches.end(), card,
                                        [](const Match& a, int c) { return a.card < c; });
        *offset = m != matches.end() && m->card == card ? m->offset : -1;
    }
    return line;
}

template <typename Test> int FindCard(int start, int* offset, Test test) {
    return FirstLineOfMatches(start, offset, MatchingCards(test));
}

// A copy of a text, cut to kFindTextSize - 1 characters, with the letters a to z upper-cased.
void UpperCaseCopy(const char* text, char (&upper)[kFindTextSize]) {
    std::size_t n = 0;
    for (; n + 1 < sizeof upper && text[n] != '\0'; ++n)
        upper[n] = UpperCaseAZ(text[n]);
    upper[n] = '\0';
}

} // namespace

int FindPhone(const char* text, int start, int* offset) {
    char cut[kFindTextSize];
    const std::size_t n = ::strnlen(text, sizeof cut - 1);
    std::memcpy(cut, text, n);
    cut[n] = '\0';
    char wanted[kFindTextSize];
    MakePhoneDigits(cut, wanted);
    return FindCard(start, offset, [&](const Card& card, std::string_view) {
        // "n/a" stands for no phone#, not for the keys 6 and 2.
        if (!HasPhone(card)) return -1;
        return PhoneStartsAlike(FieldText(card.phone), wanted) ? 0 : -1;
    });
}

int FindName(const char* text, int start, int* offset) {
    char upper[kFindTextSize];
    UpperCaseCopy(text, upper);
    return FindCard(start, offset, [&](const Card& card, std::string_view) {
        return FindUpperCased(FieldText(card.name), upper);
    });
}

int FindNotes(const char* text, int start, int* offset) {
    char upper[kFindTextSize];
    UpperCaseCopy(text, upper);
    const std::string_view wanted(upper);
    if (wanted.empty()) {
        // Any notes hold nothing, at their start.
        return FindCard(start, offset,
                        [](const Card&, std::string_view notes) { return notes.empty() ? -1 : 0; });
    }
    // Where the text stands in the whole heap, found in one go; a card matches where a place lies
    // wholly inside its notes (a place among holes and dead bytes belongs to no card).
    std::vector<std::uint32_t> places;
    auto look = [&](std::string_view heap) { places = PlacesOfUpperCased(heap, wanted); };
    LookAtNotesHeap(look);
    if (places.empty()) return -1;
    return FirstLineOfMatches(start, offset, CardsWithNotesAt(places, wanted.size()));
}
