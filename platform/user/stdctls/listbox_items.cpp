#include "user/stdctls/listbox_items.h"

#include "user/stdctls/text_fold.h"

#include <algorithm>

namespace orv::stdctls {

namespace {
// 64 KB of text was the whole of a list box once; a phone book of today deserves more room, so the
// default allows every line a 16-bit index can reach, at a generous length each.
std::size_t g_capacity = std::size_t{kListBoxMaxLines} * 128;
} // namespace

std::size_t ListBoxCapacity() {
    return g_capacity;
}

std::size_t SetListBoxCapacity(std::size_t bytes) {
    const std::size_t old = g_capacity;
    g_capacity = bytes;
    return old;
}

ListBoxItems::ListBoxItems(bool sorted, bool has_strings, std::size_t capacity)
    : sorted_(sorted), has_strings_(has_strings), capacity_(capacity) {}

std::size_t ListBoxItems::cost(std::string_view text) const {
    return (has_strings_ ? text.size() + 1 : 0) + kListBoxItemOverhead;
}

int ListBoxItems::place(int index, std::string_view text, LPARAM data) {
    if (count() >= kListBoxMaxLines || used_ + cost(text) > capacity_) return kErrSpace;
    used_ += cost(text);
    lines_.insert(lines_.begin() + index,
                  std::make_unique<Line>(Line{has_strings_ ? std::string(text) : std::string(), data}));
    if (selection_ >= index) ++selection_;
    return index;
}

int ListBoxItems::add(std::string_view text, LPARAM data) {
    if (!sorted_ || !has_strings_) return place(count(), text, data);
    const auto at = std::upper_bound(
        lines_.begin(), lines_.end(), text,
        [](std::string_view t, const std::unique_ptr<Line>& l) { return CompareNoCase(t, l->text) < 0; });
    return place(static_cast<int>(at - lines_.begin()), text, data);
}

int ListBoxItems::insert(int index, std::string_view text, LPARAM data) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return kErr;
    return place(index, text, data);
}

int ListBoxItems::remove(int index) {
    if (!valid(index)) return kErr;
    used_ -= cost(lines_[static_cast<std::size_t>(index)]->text);
    lines_.erase(lines_.begin() + index);
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    if (top_ > 0 && top_ >= count()) top_ = std::max(0, count() - 1);
    return count();
}

void ListBoxItems::clear() {
    lines_.clear();
    used_ = 0;
    selection_ = -1;
    top_ = 0;
}

bool ListBoxItems::set_data(int index, LPARAM data) {
    if (!valid(index)) return false;
    lines_[static_cast<std::size_t>(index)]->data = data;
    return true;
}

bool ListBoxItems::select(int index) {
    if (index != -1 && !valid(index)) {
        selection_ = -1;
        return false;
    }
    selection_ = index;
    return true;
}

template <typename Match> int ListBoxItems::find_from(int after, Match match) const {
    const int n = count();
    if (n == 0) return kErr;
    const int start = (after < 0 || after >= n) ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (match(i)) return i;
    }
    return kErr;
}

int ListBoxItems::find_prefix(int after, std::string_view prefix) const {
    return find_from(after, [&](int i) { return StartsWithNoCase(text(i), prefix); });
}

int ListBoxItems::find_exact(int after, std::string_view wanted) const {
    return find_from(after, [&](int i) { return CompareNoCase(text(i), wanted) == 0; });
}

int ListBoxItems::find_data(int after, LPARAM key) const {
    return find_from(after, [&](int i) { return data(i) == key; });
}

} // namespace orv::stdctls
