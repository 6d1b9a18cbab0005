// BlockStorage: the bytes behind one global memory block. A small block lives in the C library's
// heap. A block of 256 KB or more gets a mapping of its own, which grows by moving its pages
// (mremap), never by copying them, and faults in only the pages it touches. When such a block is
// freed its mapping is kept, up to a bound, for the next large block: a book loaded after another
// then finds its pages already there instead of faulting thousands of them in afresh, which on a
// busy machine costs more than reading the file. (The C library would unmap it, or, once it has
// raised its own limit, copy the block at every step of its growth.)
#pragma once

#include <cstddef>

namespace orv::kernel {

class BlockStorage {
public:
    // Room for `bytes` (at least one); no room at all (data() null) when memory ran out.
    explicit BlockStorage(std::size_t bytes);
    BlockStorage(BlockStorage&& other) noexcept;
    BlockStorage& operator=(BlockStorage&& other) noexcept;
    BlockStorage(const BlockStorage&) = delete;
    BlockStorage& operator=(const BlockStorage&) = delete;
    ~BlockStorage();

    // Room for `bytes` instead, keeping as many of the first bytes as fit; false (and the room as it
    // was) when memory ran out. The bytes may move.
    bool resize(std::size_t bytes);

    std::byte* data() const { return data_; }
    // The bytes really held: at least those asked for (a mapping holds whole pages).
    std::size_t reserved() const { return reserved_; }

private:
    void release();

    std::byte* data_ = nullptr;
    std::size_t reserved_ = 0;
    bool mapped_ = false; // a mapping of its own rather than heap memory
};

} // namespace orv::kernel
