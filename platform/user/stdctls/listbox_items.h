// ListBoxItems: the lines of one list box (or of a combo box's list) without any drawing: their texts
// and item data, the sorted insertion, the searches, the selection and the top line. The list box
// window procedure keeps one and answers the LB_ requests from it.
#pragma once

#include "wintypes.h"

#include <cstddef>
#include <memory>
#include <string>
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

    // Adds a line at its sorted place (after every line whose text is equal, so equal texts keep the
    // order they came in) or at the end of an unsorted list. Returns its index, or kErrSpace.
    int add(std::string_view text, LPARAM data = 0);
    // Inserts at index (-1: at the end); never sorts, as Windows does. Returns the index, kErr or
    // kErrSpace.
    int insert(int index, std::string_view text, LPARAM data = 0);
    // Deletes a line; returns the lines left, or kErr for a bad index.
    int remove(int index);
    void clear();

    int count() const { return static_cast<int>(lines_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const std::string& text(int index) const { return lines_[static_cast<std::size_t>(index)]->text; }
    LPARAM data(int index) const { return lines_[static_cast<std::size_t>(index)]->data; }
    bool set_data(int index, LPARAM data);

    // First line from the one after `after` (wrapping past the end; -1 or an index out of range starts
    // at the top) whose text begins with prefix / equals text without regard to case; kErr if none.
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
        std::string text; // empty for a list without strings
        LPARAM data;      // the item data; for a list without strings also what it is sorted and drawn by
    };

    std::size_t cost(std::string_view text) const;
    int place(int index, std::string_view text, LPARAM data);
    template <typename Match> int find_from(int after, Match match) const;

    // In display order. Pointers, so that inserting into a long list moves eight bytes a line.
    std::vector<std::unique_ptr<Line>> lines_;
    bool sorted_;          // LBS_SORT
    bool has_strings_;     // LBS_HASSTRINGS, or not owner-draw
    std::size_t capacity_; // bytes of line storage allowed
    std::size_t used_ = 0; // bytes of line storage taken
    int selection_ = -1;   // selected line, -1 = none
    int top_ = 0;          // first visible line
};

} // namespace orv::stdctls
