/*
 * Exercises ListBoxItems, the line store of a list box, with no window involved. The constructor's
 * first flag turns sorting on for add, the second says whether lines carry text, and an optional
 * third sets the capacity in bytes. The table-driven suites fill a fresh store from their
 * parameters and compare order or search results. The plain tests follow one store through a run
 * of calls in which each expected index depends on the calls before it, so their lines can't be
 * reordered.
 */
#include "user/stdctls/listbox_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::stdctls::ListBoxItems;

// Copies the lines out in index order, so one comparison checks both count and order and a failure
// prints the whole list.
std::vector<std::string> Texts(const ListBoxItems& items) {
    std::vector<std::string> out;
    for (int i = 0; i < items.count(); ++i)
        out.push_back(items.text(i));
    return out;
}

// The name becomes part of the generated test name, so it must be unique within the suite and hold
// just letters, digits or underscores.
struct SortCase {
    const char* name;
    std::vector<const char*> added;
    std::vector<std::string> shown;
};

class SortedInsertion : public testing::TestWithParam<SortCase> {};

TEST_P(SortedInsertion, KeepsCaseInsensitiveStableOrder) {
    ListBoxItems items(true, true);
    LPARAM data = 0;
    for (const char* t : GetParam().added)
        ASSERT_GE(items.add(t, data++), 0);
    EXPECT_EQ(Texts(items), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortedInsertion,
    testing::Values(SortCase{"plain", {"pear", "apple", "fig"}, {"apple", "fig", "pear"}},
                    SortCase{"case", {"mike", "Mary", "ADAM", "bob"}, {"ADAM", "bob", "Mary", "mike"}},
                    // Equal texts, whatever their case, stay in the order they were added.
                    SortCase{"equal", {"Ann", "ann", "ANN", "Al"}, {"Al", "Ann", "ann", "ANN"}},
                    SortCase{"prefix", {"Smithers", "Smith", "Smit"}, {"Smit", "Smith", "Smithers"}},
                    SortCase{"accents", {"\xC9mile", "\xE9mile", "Zoe"}, {"Zoe", "\xC9mile", "\xE9mile"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ListBoxItems, AddReturnsTheSortedPositionAndItemDataFollowsTheLine) {
    ListBoxItems items(true, true);
    EXPECT_EQ(items.add("b", 10), 0);
    // "a" sorts ahead of "b" and pushes it to index 1, which is why data 11 is then read at 0 and
    // 10 at 1.
    EXPECT_EQ(items.add("a", 11), 0);
    EXPECT_EQ(items.add("B", 12), 2); // after the equal "b"
    EXPECT_EQ(items.data(0), 11);
    EXPECT_EQ(items.data(1), 10);
    EXPECT_EQ(items.data(2), 12);
}

TEST(ListBoxItems, InsertNeverSortsAndRejectsBadIndices) {
    ListBoxItems items(true, true);
    items.add("m");
    EXPECT_EQ(items.insert(0, "z"), 0);
    EXPECT_EQ(items.insert(-1, "a"), 2);
    // The store holds three lines here, so 3 would be the append position and 4 is the first index
    // beyond it. Of the negative indices tried, -1 appends and -2 is refused.
    EXPECT_EQ(items.insert(4, "x"), ListBoxItems::kErr);
    EXPECT_EQ(items.insert(-2, "x"), ListBoxItems::kErr);
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"z", "m", "a"}));
}

// The search examines the line after `after` first; both expected results are line indices, or -1
// for no match.
struct FindCase {
    int after;
    const char* text;
    int prefix_found;
    int exact_found;
};

class Find : public testing::TestWithParam<FindCase> {};

TEST_P(Find, SearchesFromTheLineAfterAndWraps) {
    // Unsorted, so the indices in the table follow the loop: Mary 0, mike 1, Bob 2, Marianne 3,
    // MARY 4.
    ListBoxItems items(false, true);
    for (const char* t : {"Mary", "mike", "Bob", "Marianne", "MARY"})
        items.add(t);
    const FindCase& c = GetParam();
    EXPECT_EQ(items.find_prefix(c.after, c.text), c.prefix_found);
    EXPECT_EQ(items.find_exact(c.after, c.text), c.exact_found);
}

INSTANTIATE_TEST_SUITE_P(Cases, Find,
                         testing::Values(FindCase{-1, "m", 0, -1},   // from the top
                                         FindCase{0, "m", 1, -1},    // the line after 0
                                         FindCase{1, "mar", 3, -1},  // skips Bob
                                         FindCase{3, "mar", 4, -1},  //
                                         FindCase{4, "mar", 0, -1},  // wraps past the end
                                         FindCase{-1, "mary", 0, 0}, // case-insensitive exact
                                         FindCase{0, "mary", 4, 4},  // the next equal line
                                         FindCase{4, "MARY", 0, 0},  // wraps to the first
                                         FindCase{2, "bob", 2, 2},   // the start line itself comes last
                                         FindCase{-1, "q", -1, -1},  // no match
                                         FindCase{77, "b", 2, -1},   // out of range starts at the top
                                         FindCase{-1, "", 0, -1}));  // empty prefix matches any line

TEST(ListBoxItems, FindInAnEmptyListIsAnError) {
    ListBoxItems items(true, true);
    EXPECT_EQ(items.find_prefix(-1, "a"), ListBoxItems::kErr);
    EXPECT_EQ(items.find_exact(-1, "a"), ListBoxItems::kErr);
}

TEST(ListBoxItems, OutOfSpaceAtTheCapacityAndRoomAgainAfterDelete) {
    // Room for exactly three lines of "abc" (4 bytes of text each).
    ListBoxItems items(true, true, 3 * (4 + orv::stdctls::kListBoxItemOverhead));
    EXPECT_GE(items.add("abc"), 0);
    EXPECT_GE(items.add("abd"), 0);
    EXPECT_GE(items.add("abe"), 0);
    EXPECT_EQ(items.add("abf"), ListBoxItems::kErrSpace);
    // An insert is held to the same capacity as an add, and neither refusal may change the count.
    EXPECT_EQ(items.insert(0, "abf"), ListBoxItems::kErrSpace);
    EXPECT_EQ(items.count(), 3);
    // Removal answers the number of lines left, and the bytes it frees let the next add succeed.
    EXPECT_EQ(items.remove(1), 2);
    EXPECT_GE(items.add("abf"), 0);
    items.clear();
    EXPECT_EQ(items.used_bytes(), 0u);
}

TEST(ListBoxItems, TheDefaultCapacityIsAPlatformSetting) {
    // Room for two one-letter lines, each taking a letter, a terminator and the overhead. The
    // setter answers the previous value, which is put back before the first add: the store keeps
    // the capacity it was built with, and later tests see the old default.
    const std::size_t old = orv::stdctls::SetListBoxCapacity(2 * (2 + orv::stdctls::kListBoxItemOverhead));
    ListBoxItems items(false, true);
    orv::stdctls::SetListBoxCapacity(old);
    EXPECT_GE(items.add("a"), 0);
    EXPECT_GE(items.add("b"), 0);
    EXPECT_EQ(items.add("c"), ListBoxItems::kErrSpace);
}

// With "d" selected at 1, adding "a" moves it to 2 and adding "e" behind it changes nothing.
// Removing "a" brings it back to 1, and removing "d" itself leaves no selection rather than
// passing it to a neighbour.
TEST(ListBoxItems, SelectionFollowsItsLineThroughInsertAndDelete) {
    ListBoxItems items(true, true);
    items.add("b");
    items.add("d");
    ASSERT_TRUE(items.select(1)); // d
    items.add("a");
    EXPECT_EQ(items.selection(), 2);
    items.add("e");
    EXPECT_EQ(items.selection(), 2);
    items.remove(0);
    EXPECT_EQ(items.selection(), 1);
    items.remove(1);
    EXPECT_EQ(items.selection(), -1);
    EXPECT_TRUE(items.select(-1));
    EXPECT_FALSE(items.select(9));
    EXPECT_EQ(items.selection(), -1);
}

TEST(ListBoxItems, ListWithoutStringsKeepsDataInOrderAndFindsByData) {
    ListBoxItems items(true, false);
    EXPECT_EQ(items.add("", 30), 0);
    EXPECT_EQ(items.add("", 10), 1); // no texts to sort by: appended
    EXPECT_EQ(items.find_data(-1, 10), 1);
    EXPECT_EQ(items.find_data(1, 10), 1);
    EXPECT_EQ(items.find_data(-1, 99), ListBoxItems::kErr);
}

} // namespace
