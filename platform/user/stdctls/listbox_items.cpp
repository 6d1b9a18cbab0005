#include "user/stdctls/listbox_items.h"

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

// A text that lines are compared with, as CompareNoCase compares them; as a prefix, with each line's
// text cut to its length. The lines' folded keys decide most comparisons without their texts.
class ListBoxItems::Probe {
public:
    Probe(const ListBoxItems& items, std::string_view text, bool prefix)
        : items_(items), text_(text), prefix_(prefix),
          key_(prefix ? FoldedKey(text).cut(text.size()) : FoldedKey(text)) {}

    int compare(const Line& l) const {
        const FoldedKey key = prefix_ ? l.key.cut(text_.size()) : l.key;
        if (key != key_) return key < key_ ? -1 : 1;
        // Equal keys of texts that fit in them: the texts are equal as far as the shorter goes, and
        // the shorter one (or a line shorter than the prefix) comes first.
        if (prefix_ && text_.size() <= FoldedKey::kChars) return l.length < text_.size() ? -1 : 0;
        if (!prefix_ && text_.size() <= FoldedKey::kChars && l.length <= FoldedKey::kChars)
            return l.length < text_.size() ? -1 : l.length > text_.size() ? 1 : 0;
        const std::string_view t = items_.text_of(l);
        return CompareNoCase(prefix_ ? t.substr(0, text_.size()) : t, text_);
    }

private:
    const ListBoxItems& items_;
    std::string_view text_;
    bool prefix_;
    FoldedKey key_;
};

ListBoxItems::ListBoxItems(bool sorted, bool has_strings, std::size_t capacity)
    : sorted_(sorted), has_strings_(has_strings), capacity_(capacity) {}

std::size_t ListBoxItems::cost(std::string_view text) const {
    return (has_strings_ ? text.size() + 1 : 0) + kListBoxItemOverhead;
}

// 1 when lines `first` and `first + 1` both exist and their texts stand the wrong way round.
int ListBoxItems::out_of_order(int first) const {
    if (first < 0 || first + 1 >= count()) return 0;
    return Probe(*this, text_of(line(first + 1)), false).compare(line(first)) > 0 ? 1 : 0;
}

int ListBoxItems::place(int index, std::string_view text, LPARAM data, bool keeps_order) {
    if (count() >= kListBoxMaxLines || used_ + cost(text) > capacity_) return kErrSpace;
    if (has_strings_ && !texts_.has_room(text.size())) return kErrSpace;
    used_ += cost(text);
    const bool tracked = has_strings_ && !keeps_order;
    // The new line parts two neighbours and stands beside each of them.
    const int parted = tracked ? out_of_order(index - 1) : 0;
    Line l{0, 0, data, FoldedKey()};
    if (has_strings_)
        l = Line{texts_.store(text), static_cast<std::uint32_t>(text.size()), data, FoldedKey(text)};
    lines_.insert(static_cast<std::size_t>(index), l);
    if (tracked) disorder_ += out_of_order(index - 1) + out_of_order(index) - parted;
    if (selection_ >= index) ++selection_;
    return index;
}

// After the last line whose text does not sort after the new one. That line is found by binary
// search while the lines are in order; after an LB_INSERTSTRING out of order, by looking at each, so
// that a line put out of place (a heading at the top) leaves the others sorting as before. Either way
// the new line stands in order beside both its neighbours, so adding never puts lines out of order.
int ListBoxItems::sorted_place(std::string_view text) const {
    const Probe probe(*this, text, false);
    const auto before = [&probe](const Line& l) { return probe.compare(l) <= 0; };
    if (in_order()) return static_cast<int>(lines_.partition_point(before));
    std::size_t place = 0, seen = 0;
    lines_.for_each([&](const Line& l) {
        ++seen;
        if (before(l)) place = seen;
    });
    return static_cast<int>(place);
}

int ListBoxItems::add(std::string_view text, LPARAM data) {
    if (!sorted_ || !has_strings_) return place(count(), text, data, false);
    return place(sorted_place(text), text, data, true);
}

int ListBoxItems::insert(int index, std::string_view text, LPARAM data) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return kErr;
    return place(index, text, data, false);
}

int ListBoxItems::remove(int index) {
    if (!valid(index)) return kErr;
    // Taking a line out of lines in order leaves them in order.
    const bool tracked = has_strings_ && disorder_ > 0;
    if (tracked) disorder_ -= out_of_order(index - 1) + out_of_order(index);
    const Line gone = line(index);
    used_ -= cost(has_strings_ ? text_of(gone) : std::string_view());
    lines_.erase(static_cast<std::size_t>(index));
    if (tracked) disorder_ += out_of_order(index - 1);
    if (has_strings_) {
        texts_.release(gone.length);
        if (texts_.wants_compaction())
            texts_.compact(
                [this](auto store) { lines_.for_each([&](Line& l) { l.text = store(l.text, l.length); }); });
    }
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    if (top_ > 0 && top_ >= count()) top_ = std::max(0, count() - 1);
    return count();
}

void ListBoxItems::clear() {
    lines_.clear();
    texts_.clear();
    used_ = 0;
    disorder_ = 0;
    selection_ = -1;
    top_ = 0;
}

bool ListBoxItems::set_data(int index, LPARAM data) {
    if (!valid(index)) return false;
    lines_.change(static_cast<std::size_t>(index), [data](Line& l) { l.data = data; });
    return true;
}

std::vector<LPARAM> ListBoxItems::all_data() const {
    std::vector<LPARAM> data;
    data.reserve(lines_.size());
    lines_.for_each([&data](const Line& l) { data.push_back(l.data); });
    return data;
}

bool ListBoxItems::select(int index) {
    if (index != -1 && !valid(index)) {
        selection_ = -1;
        return false;
    }
    selection_ = index;
    return true;
}

// Where a search after `after` begins: the next line, or the top for -1 or an index out of range.
int ListBoxItems::start_after(int after) const {
    return (after < 0 || after >= count()) ? 0 : after + 1;
}

// Every line from the start on, wrapping past the end back to the line before the start.
template <typename Match> int ListBoxItems::walk(int after, Match match) const {
    if (count() == 0) return kErr;
    const auto start = static_cast<std::size_t>(start_after(after));
    std::size_t found = lines_.find_from(start, match);
    if (found == lines_.size()) found = lines_.find_from(0, match);
    return found < lines_.size() ? static_cast<int>(found) : kErr;
}

// In lines in order the matching lines are one run, those that compare equal to the probe between
// those before and after it: the walk from the start meets the start itself when it lies in the run,
// and otherwise the run's first line, before or after wrapping.
int ListBoxItems::find_in_order(int after, const Probe& probe) const {
    const std::size_t first =
        lines_.partition_point([&probe](const Line& l) { return probe.compare(l) < 0; });
    if (first == lines_.size() || probe.compare(lines_[first]) != 0) return kErr;
    const auto start = static_cast<std::size_t>(start_after(after));
    if (start > first && start < lines_.size() && probe.compare(lines_[start]) == 0)
        return static_cast<int>(start);
    return static_cast<int>(first);
}

int ListBoxItems::find_prefix(int after, std::string_view prefix) const {
    if (in_order()) return find_in_order(after, Probe(*this, prefix, true));
    return walk(after, [&](const Line& l) { return StartsWithNoCase(text_of(l), prefix); });
}

int ListBoxItems::find_exact(int after, std::string_view wanted) const {
    if (in_order()) return find_in_order(after, Probe(*this, wanted, false));
    return walk(after, [&](const Line& l) { return CompareNoCase(text_of(l), wanted) == 0; });
}

int ListBoxItems::find_data(int after, LPARAM key) const {
    return walk(after, [key](const Line& l) { return l.data == key; });
}

} // namespace orv::stdctls
