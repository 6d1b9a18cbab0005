// ListBoxItems: the lines of one list box (or of a combo box's list) without any drawing: their texts
// and item data, the sorted insertion, the searches, the selection and the top line. The list box
// window procedure keeps one and answers the LB_ requests from it.
//
// Every request by index, adding a line at its sorted place and the searches of a list whose lines
// are in order take O(log n) steps, so a list of the 32,767 lines a 16-bit index reaches fills and
// searches as fast as a short one.
#pragma once

#include "wintypes.h"

#include "user/stdctls/counted_tree.h"
#include "user/stdctls/text_fold.h"
#include "user/stdctls/text_pool.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orv::stdctls {

// What one line costs of a list box's capacity besides its text and terminating zero: its item data
// and its place in the index.
inline constexpr std::size_t kListBoxItemOverhead = 8;
// Line indices travel in 16-bit message words, so no list can hold more lines than this.
inline constexpr int kListBoxMaxLines = 32767;

// The capacity every list box created from now on gets, in bytes of line storage. A test lowers it to
// reach the out-of-space answer (LB_ERRSPACE) with a few lines; SetListBoxCapacity returns the old one.
std::size_t ListBoxCapacity();
std::size_t SetListBoxCapacity(std::size_t bytes);

class ListBoxItems {
public:
    static constexpr int kErr = -1;      // LB_ERR
    static constexpr int kErrSpace = -2; // LB_ERRSPACE

    // sorted: lines keep case-insensitive order of their texts; has_strings: lines carry texts (an
    // owner-draw list without strings keeps only item data, and its "text" is the item data).
    ListBoxItems(bool sorted, bool has_strings, std::size_t capacity = ListBoxCapacity());

    // Adds a line at its sorted place, after the last line whose text does not sort after it (so equal
    // texts keep the order they came in), or at the end of an unsorted list. Returns its index, or
    // kErrSpace.
    int add(std::string_view text, LPARAM data = 0);
    // Inserts at index (-1: at the end); never sorts, as Windows does. Returns the index, kErr or
    // kErrSpace.
    int insert(int index, std::string_view text, LPARAM data = 0);
    // Deletes a line; returns the lines left, or kErr for a bad index.
    int remove(int index);
    void clear();

    int count() const { return static_cast<int>(lines_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    // The line's zero-terminated text and its length; valid until the lines next change.
    const char* text(int index) const { return has_strings_ ? texts_.at(line(index).text) : ""; }
    std::size_t text_length(int index) const { return line(index).length; }
    LPARAM data(int index) const { return line(index).data; }
    bool set_data(int index, LPARAM data);
    // Every line's item data, in order.
    std::vector<LPARAM> all_data() const;

    // First line from the one after `after` (wrapping past the end; -1 or an index out of range starts
    // at the top) whose text begins with prefix / equals text without regard to case; kErr if none.
    // While the lines are in order (always in a sorted list that only LB_ADDSTRING filled) the
    // search is a binary search with the same answer.
    int find_prefix(int after, std::string_view prefix) const;
    int find_exact(int after, std::string_view text) const;
    // The same walk for a list without strings, whose searches compare item data.
    int find_data(int after, LPARAM data) const;

    // The selected line, -1 when none.
    int selection() const { return selection_; }
    // Selects a line, or none for -1; false (and no change but clearing) for any other bad index.
    bool select(int index);

    int top() const { return top_; }
    void set_top(int index) { top_ = index; }

    bool sorted() const { return sorted_; }
    bool has_strings() const { return has_strings_; }
    std::size_t used_bytes() const { return used_; }

private:
    struct Line {
        TextPool::Offset text; // in texts_, zero-terminated; a list without strings keeps no texts
        std::uint32_t length;  // of the text
        LPARAM data;   // the item data; for a list without strings also what it is sorted and drawn by
        FoldedKey key; // of the text: most comparisons need no more
    };
    class Probe;
    std::string_view text_of(const Line& l) const { return {texts_.at(l.text), l.length}; }

    const Line& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    std::size_t cost(std::string_view text) const;
    int place(int index, std::string_view text, LPARAM data, bool keeps_order);
    int sorted_place(std::string_view text) const;
    bool in_order() const { return has_strings_ && disorder_ == 0; }
    int out_of_order(int first) const;
    int find_in_order(int after, const Probe& probe) const;
    template <typename Match> int walk(int after, Match match) const;
    int start_after(int after) const;

    CountedTree<Line> lines_; // in display order
    TextPool texts_;          // the lines' texts
    bool sorted_;             // LBS_SORT
    bool has_strings_;        // LBS_HASSTRINGS, or not owner-draw
    std::size_t capacity_;    // bytes of line storage allowed
    std::size_t used_ = 0;    // bytes of line storage taken
    int disorder_ = 0;        // neighbouring lines whose texts stand out of order (LB_INSERTSTRING can)
    int selection_ = -1;      // selected line, -1 = none
    int top_ = 0;             // first visible line
};

} // namespace orv::stdctls
