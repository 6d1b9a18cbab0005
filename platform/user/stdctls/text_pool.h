// TextPool: where a list keeps the texts of its lines, back to back in one growing block, so that
// filling a list of thousands of lines costs a handful of allocations rather than one a line, and a
// line refers to its text by a 32-bit offset. Offsets stay valid until the pool is compacted or
// cleared (addresses only until the next text is stored); texts given back only count as dead bytes
// until then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orv::stdctls {

class TextPool {
public:
    using Offset = std::uint32_t;

    // Whether a text of this length still fits behind the 32-bit offsets.
    bool has_room(std::size_t length) const;
    // Copies the text in with a terminating zero; its offset. The text must not lie in the pool.
    Offset store(std::string_view text);
    const char* at(Offset offset) const { return bytes_.data() + offset; }
    // A text of this length that was stored is no longer used.
    void release(std::size_t length) { dead_ += length + 1; }
    // More bytes are dead than alive, and enough of them to be worth copying the living.
    bool wants_compaction() const;
    // Moves every living text into a fresh block: `relocate` is called with a function that stores a
    // text anew and answers its offset, and must pass it every living text, putting the new offsets in
    // place of the old.
    template <typename Relocate> void compact(Relocate relocate) {
        TextPool fresh;
        fresh.bytes_.reserve(bytes_.size() - dead_);
        relocate([this, &fresh](Offset offset, std::size_t length) {
            return fresh.store(std::string_view(at(offset), length));
        });
        *this = std::move(fresh);
    }
    void clear();

private:
    std::vector<char> bytes_;
    std::size_t dead_ = 0; // of the bytes, those released
};

} // namespace orv::stdctls
