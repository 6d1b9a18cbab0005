// The line model against the simplest list that does the same: a vector of lines searched line by
// line. A seeded series of adds, inserts, deletes, finds and selections with short texts that are
// often equal, equal but for their case, empty, or prefixes of each other must give the same answers
// and leave the same lines; then the edges of the model one by one.
#include "user/stdctls/listbox_items.h"
#include "user/stdctls/text_fold.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using orv::stdctls::CompareNoCase;
using orv::stdctls::kListBoxMaxLines;
using orv::stdctls::ListBoxItems;
using orv::stdctls::StartsWithNoCase;

// What a list box does, spelled out line by line.
class SimpleList {
public:
    explicit SimpleList(bool sorted) : sorted_(sorted) {}

    int add(const std::string& text, LPARAM data) {
        if (!sorted_) return place(count(), text, data);
        int at = 0; // after the last line that does not sort after the text
        for (int i = 0; i < count(); ++i)
            if (CompareNoCase(lines_[Ix(i)].text, text) <= 0) at = i + 1;
        return place(at, text, data);
    }
    int insert(int index, const std::string& text, LPARAM data) {
        if (index == -1) index = count();
        if (index < 0 || index > count()) return ListBoxItems::kErr;
        return place(index, text, data);
    }
    int remove(int index) {
        if (index < 0 || index >= count()) return ListBoxItems::kErr;
        lines_.erase(lines_.begin() + index);
        if (selection_ == index)
            selection_ = -1;
        else if (selection_ > index)
            --selection_;
        return count();
    }
    template <typename Match> int find(int after, Match match) const {
        const int n = count();
        const int start = (after < 0 || after >= n) ? 0 : after + 1;
        for (int k = 0; k < n; ++k)
            if (match(lines_[Ix((start + k) % n)].text)) return (start + k) % n;
        return ListBoxItems::kErr;
    }
    bool select(int index) {
        const bool ok = index == -1 || (index >= 0 && index < count());
        selection_ = ok ? index : -1;
        return ok;
    }
    bool set_data(int index, LPARAM data) {
        if (index < 0 || index >= count()) return false;
        lines_[Ix(index)].data = data;
        return true;
    }

    int count() const { return static_cast<int>(lines_.size()); }
    int selection() const { return selection_; }
    const std::string& text(int i) const { return lines_[Ix(i)].text; }
    LPARAM data(int i) const { return lines_[Ix(i)].data; }

private:
    struct Line {
        std::string text;
        LPARAM data;
    };
    static std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
    int place(int at, const std::string& text, LPARAM data) {
        lines_.insert(lines_.begin() + at, Line{text, data});
        if (selection_ >= at) ++selection_;
        return at;
    }

    bool sorted_;
    std::vector<Line> lines_;
    int selection_ = -1;
};

void ExpectSameLines(const ListBoxItems& items, const SimpleList& simple) {
    ASSERT_EQ(items.count(), simple.count());
    for (int i = 0; i < simple.count(); ++i) {
        ASSERT_EQ(std::string_view(items.text(i), items.text_length(i)), simple.text(i)) << "line " << i;
        ASSERT_EQ(items.data(i), simple.data(i)) << "line " << i;
        ASSERT_EQ(items.text(i)[items.text_length(i)], '\0') << "line " << i;
    }
}

struct Series {
    const char* name;
    bool sorted;
    int insert_percent; // LB_INSERTSTRING at a random place, which may put a sorted list out of order
};

class AgainstTheSimpleList : public testing::TestWithParam<Series> {};

TEST_P(AgainstTheSimpleList, GivesTheSameAnswersAndKeepsTheSameLines) {
    const Series& run = GetParam();
    std::mt19937 rng(1994);
    const auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Short texts of few letters: many are equal, equal but for case (also in the upper half of the
    // code page), empty, or prefixes of others. A third begin with 14 to 18 letters that fold alike,
    // so that only the characters after them tell them apart, around the sixteenth.
    const auto text = [&](int longest) {
        static const char letters[] = {'a', 'A', 'b', 'B', 'c', '\xE9', '\xC9', ' '};
        std::string t;
        if (below(3) == 0)
            for (int i = 14 + below(5); i > 0; --i)
                t += below(2) ? 'a' : 'A';
        for (int i = below(longest + 1); i > 0; --i)
            t += letters[below(sizeof letters)];
        return t;
    };
    ListBoxItems items(run.sorted, true);
    SimpleList simple(run.sorted);
    LPARAM next_data = 0;
    for (int step = 0; step < 10000; ++step) {
        const int n = simple.count();
        const int after = below(n + 4) - 2; // -2 .. n + 1: out of range on both sides too
        // For the first half adds outweigh deletes, so the list grows past 2,000 lines and its tree
        // to three levels; then deletes outweigh adds.
        const bool growing = step < 5000;
        const int adds = growing ? 50 : 15;
        const int inserts = adds + (growing ? run.insert_percent : run.insert_percent / 2);
        const int removes = inserts + (growing ? 10 : 45);
        const int roll = below(100);
        if (roll < adds) {
            const std::string t = text(5);
            ASSERT_EQ(items.add(t, next_data), simple.add(t, next_data)) << "add " << t;
            ++next_data;
        } else if (roll < inserts) {
            const std::string t = text(5);
            ASSERT_EQ(items.insert(after, t, next_data), simple.insert(after, t, next_data))
                << "insert at " << after;
            ++next_data;
        } else if (roll < removes) {
            ASSERT_EQ(items.remove(after), simple.remove(after)) << "remove " << after;
        } else if (roll < removes + 12) {
            const std::string p = text(3);
            ASSERT_EQ(items.find_prefix(after, p),
                      simple.find(after, [&](const std::string& l) { return StartsWithNoCase(l, p); }))
                << "prefix " << p << " after " << after;
        } else if (roll < removes + 22) {
            // Mostly a text that is there, in a case of its own.
            std::string t = n > 0 && below(4) > 0 ? simple.text(below(n)) : text(4);
            for (char& c : t)
                if (below(2) && ((c >= 'a' && c <= 'c') || c == '\xE9')) c = static_cast<char>(c - 32);
            ASSERT_EQ(items.find_exact(after, t),
                      simple.find(after, [&](const std::string& l) { return CompareNoCase(l, t) == 0; }))
                << "exact " << t << " after " << after;
        } else if (roll < removes + 30) {
            ASSERT_EQ(items.select(after), simple.select(after));
        } else {
            ASSERT_EQ(items.set_data(after, 1000 + step), simple.set_data(after, 1000 + step));
        }
        ASSERT_EQ(items.selection(), simple.selection()) << "after step " << step;
        if (step % 250 == 0) ExpectSameLines(items, simple);
    }
    ExpectSameLines(items, simple);
}

INSTANTIATE_TEST_SUITE_P(Runs, AgainstTheSimpleList,
                         testing::Values(Series{"sorted", true, 0}, Series{"sorted_with_inserts", true, 8},
                                         Series{"unsorted", false, 8}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct FindCase {
    int after;
    const char* text;
    int prefix_found;
    int exact_found;
};

class FindInOrder : public testing::TestWithParam<FindCase> {};

// The same walk as in a list out of order, now answered by binary search over sorted lines.
TEST_P(FindInOrder, SearchesFromTheLineAfterAndWraps) {
    ListBoxItems items(true, true);
    for (const char* t : {"Mary", "mike", "Bob", "Marianne", "MARY", ""})
        items.add(t);
    // "", "Bob", "Marianne", "Mary", "MARY", "mike"
    const FindCase& c = GetParam();
    EXPECT_EQ(items.find_prefix(c.after, c.text), c.prefix_found);
    EXPECT_EQ(items.find_exact(c.after, c.text), c.exact_found);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindInOrder,
                         testing::Values(FindCase{-1, "m", 2, -1},      // the first of the run
                                         FindCase{2, "m", 3, -1},       // the line after, inside the run
                                         FindCase{4, "mar", 2, -1},     // past the run: wraps to its first
                                         FindCase{5, "mar", 2, -1},     // after the last line
                                         FindCase{0, "mary", 3, 3},     // before the run
                                         FindCase{3, "MARY", 4, 4},     // the equal line after
                                         FindCase{4, "mary", 3, 3},     // wraps to the first equal line
                                         FindCase{1, "bob", 1, 1},      // the start line itself comes last
                                         FindCase{-1, "", 0, 0},        // the empty line, first in order
                                         FindCase{0, "", 1, 0},         // any line begins with nothing
                                         FindCase{-1, "mikey", -1, -1}, // longer than every line
                                         FindCase{-1, "\xE9", -1, -1},  // after every line
                                         FindCase{77, "b", 1, -1}));    // out of range starts at the top

TEST(ListBoxItemsEdges, AFullListAnswersOutOfSpaceAndTakesALineAgainAfterADelete) {
    ListBoxItems items(true, true);
    for (int i = 0; i < kListBoxMaxLines; ++i)
        ASSERT_GE(items.add(std::to_string(i % 1000), i), 0) << i;
    EXPECT_EQ(items.add("x"), ListBoxItems::kErrSpace);
    EXPECT_EQ(items.insert(0, "x"), ListBoxItems::kErrSpace);
    EXPECT_EQ(items.count(), kListBoxMaxLines);
    // The 32 lines "999" are the last ones, in the order they came.
    EXPECT_EQ(items.find_exact(-1, "999"), kListBoxMaxLines - 32);
    EXPECT_EQ(items.data(kListBoxMaxLines - 32), 999);
    EXPECT_EQ(items.data(kListBoxMaxLines - 1), 31999);
    EXPECT_EQ(items.remove(0), kListBoxMaxLines - 1);
    EXPECT_EQ(items.add("9999"), kListBoxMaxLines - 1);
    EXPECT_EQ(items.add("y"), ListBoxItems::kErrSpace);
}

TEST(ListBoxItemsEdges, ALineInsertedOutOfOrderIsStillFoundAndAddsSortAroundIt) {
    ListBoxItems items(true, true);
    for (const char* t : {"b", "d", "f"})
        items.add(t);
    ASSERT_EQ(items.insert(0, "zeta"), 0); // a heading, out of order
    EXPECT_EQ(items.find_prefix(-1, "z"), 0);
    EXPECT_EQ(items.find_exact(0, "ZETA"), 0);
    EXPECT_EQ(items.add("c"), 2);  // still between b and d
    EXPECT_EQ(items.add("zz"), 5); // after the last line that does not sort after it
    EXPECT_EQ(items.add("a"), 0);  // no line sorts before it, the heading neither
    // Once the heading is gone the lines are in order again, and found as before.
    items.remove(1);
    EXPECT_EQ(items.find_prefix(-1, "z"), 5);
    EXPECT_EQ(items.find_prefix(4, "d"), 3);
}

TEST(ListBoxItemsEdges, AZeroByteInsideATextCountsAsACharacter) {
    // Messages pass texts up to their zero, but the model takes any bytes: "ab" and "ab\0" fold to the
    // same leading characters and still differ.
    using namespace std::string_literals;
    ListBoxItems items(true, true);
    items.add("ab\0"s);
    items.add("ab");
    items.add("ab\0c"s);
    EXPECT_EQ(items.text_length(0), 2u);
    EXPECT_EQ(items.text_length(1), 3u);
    EXPECT_EQ(items.find_exact(-1, "ab"), 0);
    EXPECT_EQ(items.find_exact(-1, "ab\0"s), 1);
    EXPECT_EQ(items.find_prefix(-1, "ab\0"s), 1);
    EXPECT_EQ(items.find_prefix(1, "ab\0"s), 2);
    EXPECT_EQ(items.find_prefix(2, "ab\0\0"s), ListBoxItems::kErr);
}

TEST(ListBoxItemsEdges, ManyDeletedLinesGiveTheirTextsRoomBackWithoutLosingTheOthers) {
    ListBoxItems items(true, true);
    const std::string long_text(200, 'q');
    for (int i = 0; i < 3000; ++i)
        items.add(long_text + std::to_string(i), i);
    // Deleting most lines makes the text store compact its survivors.
    for (int i = 2999; i >= 0; --i)
        if (i % 10 != 0) items.remove(i);
    ASSERT_EQ(items.count(), 300);
    for (int i = 0; i < items.count(); ++i)
        ASSERT_EQ(items.text(i), long_text + std::to_string(items.data(i))) << i;
    const std::string kept = items.text(150);
    EXPECT_EQ(items.find_exact(-1, kept), 150);
}

} // namespace
