// What the finds decide without a window: the order in which the find dialogs look at the lines of
// the card list, and the rules by which a card matches a search text.
#pragma once

#include "dialing/phone_digits.h"

#include <string_view>

// Looks at the lines start, start + 1, ..., count - 1, 0, 1, ..., start - 1, each once, and answers
// the first for which `matches` holds, or -1. The find dialogs start after the selected line, so the
// selected line comes last and the same search run again finds the next match; a start of count (the
// last line selected) begins at line 0.
template <typename Test> int WalkLines(int start, int count, Test matches) {
    if (count <= 0) return -1;
    if (start < 0 || start > count) start = 0;
    for (int k = 0; k < count; ++k) {
        const int line = (start + k) % count;
        if (matches(line)) return line;
    }
    return -1;
}

// The name and notes searches ignore the case of the letters a to z only; any other character, an
// accented letter too, must match exactly.
constexpr char UpperCaseAZ(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Where `upper` (a search text already upper-cased by UpperCaseAZ) first stands in `text`, the case
// of a to z aside; -1 when nowhere. An empty search text stands at 0.
constexpr int FindUpperCased(std::string_view text, std::string_view upper) {
    if (upper.size() > text.size()) return -1;
    for (std::size_t at = 0; at + upper.size() <= text.size(); ++at) {
        std::size_t k = 0;
        while (k < upper.size() && UpperCaseAZ(text[at + k]) == upper[k])
            ++k;
        if (k == upper.size()) return static_cast<int>(at);
    }
    return -1;
}

// The phone search compares phone-number digits (MakePhoneDigits): a card matches when its digits and
// the search's agree as far as the shorter of the two goes, so either may be the start of the other.
// A card without digits never matches; a search without digits matches any card that has some.
constexpr bool PhoneDigitsMatch(std::string_view card_digits, std::string_view search_digits) {
    if (card_digits.empty()) return false;
    const std::size_t n =
        card_digits.size() < search_digits.size() ? card_digits.size() : search_digits.size();
    return card_digits.substr(0, n) == search_digits.substr(0, n);
}

// The same test on a phone# as typed, making its digits (PhoneDigit) only until they disagree with
// the search's, so that a find by phone# passes most cards after a digit or two.
constexpr bool PhoneStartsAlike(std::string_view phone, std::string_view search_digits) {
    std::size_t made = 0;
    for (const char c : phone) {
        const char digit = PhoneDigit(c);
        if (digit == 0) continue;
        if (made == search_digits.size()) return true; // the search's digits are all matched
        if (digit != search_digits[made]) return false;
        ++made;
    }
    return made > 0; // the card's digits ran out first, or both at once; none at all never match
}
