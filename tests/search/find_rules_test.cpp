// The find rules without windows: the order of the walk over the card list's lines, the letter case
// of the name and notes searches, the phone digits' comparison, and where the search windows open.
#include "dialing/phone_digits.h"
#include "search/find_rules.h"
#include "search/notes_scan.h"
#include "search/placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<int> WalkOrder(int start, int count) {
    std::vector<int> seen;
    WalkLines(start, count, [&](int line) {
        seen.push_back(line);
        return false;
    });
    return seen;
}

TEST(FindWalk, LooksAtEachLineOnceFromTheStartRoundToTheLineBefore) {
    struct Case {
        int start, count;
        std::vector<int> order;
    };
    for (const Case& c : std::vector<Case>{
             {1, 4, {1, 2, 3, 0}}, // no selection: line 0 comes last
             {3, 4, {3, 0, 1, 2}},
             {4, 4, {0, 1, 2, 3}}, // the last line selected: from the top
             {1, 1, {0}},          // one line, selected or not
             {1, 0, {}},
         })
        EXPECT_EQ(WalkOrder(c.start, c.count), c.order) << c.start << " of " << c.count;
}

TEST(FindWalk, StopsAtTheFirstMatchInWalkOrder) {
    const auto matches_0_and_3 = [](int line) { return line == 0 || line == 3; };
    EXPECT_EQ(WalkLines(1, 5, matches_0_and_3), 3);
    EXPECT_EQ(WalkLines(4, 5, matches_0_and_3), 0);
    EXPECT_EQ(WalkLines(1, 5, [](int) { return false; }), -1);
}

TEST(FindText, IgnoresTheCaseOfAToZOnly) {
    struct Case {
        std::string text, search;
        int at;
    };
    for (const Case& c : std::vector<Case>{
             {"Joanna", "ann", 2},
             {"ANN", "ann", 0},
             {"Bob", "ann", -1},
             {"an", "ann", -1},
             {"Call after six", "six", 11},
             {"line one\r\nline two", "TWO", 15},
             {"\xc9mile", "\xe9", -1}, // E acute against e acute: other letters match exactly
             {"\xe9mile", "\xe9", 0},
             {"M\xfcller", "M\xfc", 0},
         }) {
        std::string upper = c.search;
        for (char& ch : upper)
            ch = UpperCaseAZ(ch);
        EXPECT_EQ(FindUpperCased(c.text, upper), c.at) << c.text << " / " << c.search;
    }
}

TEST(FindPhone, ComparesTheDigitsAsFarAsTheShorterGoes) {
    struct Case {
        std::string card, search;
        bool found;
    };
    for (const Case& c : std::vector<Case>{
             {"(555) 123-45", "555", true},
             {"555", "555 12", true},
             {"1-555-ABCDEFG", "1-555-2223334", true},
             {"1-555-2223334", "1-555-ABCDEFG", true},
             {"1-555-2223334", "1-555-2223335", false},
             {"555-0101", "-", true}, // a search without digits: any card with some
             {"", "-", false},
             {"--", "555", false},
             {"", "555", false},
         }) {
        char card[64], search[64];
        MakePhoneDigits(c.card.c_str(), card);
        MakePhoneDigits(c.search.c_str(), search);
        EXPECT_EQ(PhoneDigitsMatch(card, search), c.found) << c.card << " / " << c.search;
        // The find's own test, which makes the card's digits only as far as it needs them.
        EXPECT_EQ(PhoneStartsAlike(c.card, search), c.found) << c.card << " / " << c.search;
    }
}

// The find's test against the rule on numbers of digits, letters and punctuation mixed at random.
TEST(FindPhone, StopsAtTheFirstDigitThatDisagreesWithTheSameAnswer) {
    std::mt19937 rng(5);
    const std::string chars = "0123456789abqzQZ -()/+";
    const auto number = [&] {
        std::string n;
        for (unsigned k = rng() % 9; k > 0; --k)
            n += chars[rng() % chars.size()];
        return n;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string card = number(), search = number();
        char card_digits[16], search_digits[16];
        MakePhoneDigits(card.c_str(), card_digits);
        MakePhoneDigits(search.c_str(), search_digits);
        ASSERT_EQ(PhoneStartsAlike(card, search_digits), PhoneDigitsMatch(card_digits, search_digits))
            << "'" << card << "' / '" << search << "'";
    }
}

// The whole-heap scan against FindUpperCased asked at every place, on texts of few characters that
// fold alike in bit 5 without being letters ('@' and '`', '[' and '{'), around the sixteen places a
// step of the scan takes.
TEST(NotesScan, FindsEveryPlaceThatFindUpperCasedFinds) {
    std::mt19937 rng(11);
    const std::string chars = "aAbB@`[{ \xe9\xc9";
    const auto text = [&](unsigned longest) {
        std::string t;
        for (unsigned k = rng() % (longest + 1); k > 0; --k)
            t += chars[rng() % chars.size()];
        return t;
    };
    for (int i = 0; i < 4000; ++i) {
        const std::string haystack = text(70);
        std::string upper = text(4);
        if (upper.empty()) upper = "a";
        for (char& ch : upper)
            ch = UpperCaseAZ(ch);
        std::vector<std::uint32_t> expected;
        for (std::size_t at = 0; at < haystack.size(); ++at)
            if (FindUpperCased(std::string_view(haystack).substr(at, upper.size()), upper) == 0 &&
                at + upper.size() <= haystack.size())
                expected.push_back(static_cast<std::uint32_t>(at));
        ASSERT_EQ(PlacesOfUpperCased(haystack, upper), expected)
            << "'" << haystack << "' / '" << upper << "'";
    }
    EXPECT_TRUE(PlacesOfUpperCased("ab", "ABC").empty());
}

TEST(Placement, BelowTheWindowOrOnTheScreensBottomEdge) {
    EXPECT_EQ(TopBelow(300, 50, 768), 301);
    EXPECT_EQ(TopBelow(717, 50, 768), 718); // reaches the last row exactly
    EXPECT_EQ(TopBelow(718, 50, 768), 718);
    EXPECT_EQ(TopBelow(900, 50, 768), 718);
}

} // namespace
