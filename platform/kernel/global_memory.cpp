// The global memory manager: movable blocks behind handles, with the failure hooks that tests use
// to reach every "not enough memory" path.
//
// A block keeps spare room behind its reported size after it has grown, so that a caller growing
// it a few bytes at a time (the card array grows by two cards) does not copy the whole block on
// every step: growth past the reserve reserves a quarter more than asked, which keeps a long
// series of small steps linear. GlobalSize reports the asked size rounded up to the 16-byte
// granule, never the reserve, so callers that place data at the reported end waste nothing.
// Where the bytes live is BlockStorage's choice: the heap for small blocks, a mapping of their own
// for large ones.
#include "kernel/block_storage.h"
#include "kernel/handle_table.h"
#include "kernel/memory_hooks.h"
#include "winkernel.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace orv::kernel {
namespace {

constexpr DWORD kGranule = 16;

DWORD RoundToGranule(DWORD bytes) {
    const std::uint64_t rounded = (std::uint64_t{bytes} + kGranule - 1) / kGranule * kGranule;
    return rounded > 0xFFFFFFF0u ? 0xFFFFFFF0u : static_cast<DWORD>(rounded);
}

struct Block {
    explicit Block(BlockStorage storage) : data(std::move(storage)) {}
    BlockStorage data;  // never without room; reserved() at least size
    DWORD size = 0;     // what GlobalSize reports
    UINT flags = 0;     // the GMEM_ flags it was made with
    unsigned locks = 0; // GlobalLock count
};

class GlobalHeap {
public:
    HGLOBAL allocate(UINT flags, DWORD bytes) {
        const DWORD size = RoundToGranule(bytes);
        if (!admit(0, size)) return 0;
        BlockStorage storage(size);
        if (!storage.data()) return 0;
        auto block = std::make_unique<Block>(std::move(storage));
        block->size = size;
        block->flags = flags;
        if (flags & GMEM_ZEROINIT) std::memset(block->data.data(), 0, size);
        const HGLOBAL handle = blocks_.add(std::move(block));
        if (handle) total_ += size;
        return handle;
    }

    HGLOBAL reallocate(HGLOBAL handle, DWORD bytes, UINT flags) {
        Block* block = blocks_.get(handle);
        if (!block) return 0;
        if (flags & GMEM_MODIFY) {
            block->flags = (block->flags & ~GMEM_MOVEABLE) | (flags & GMEM_MOVEABLE);
            return handle;
        }
        const DWORD size = RoundToGranule(bytes);
        if (size == block->size && !move_on_realloc_) return handle;
        if (!admit(block->size, size)) return 0;

        const bool may_move = block->locks == 0 || (flags & GMEM_MOVEABLE);
        // Counted in size_t: near 4 GB a quarter more no longer fits in 32 bits.
        const std::size_t with_spare = std::size_t{size} + size / 4;
        if (move_on_realloc_ && may_move) {
            if (!move(*block, size, size)) return 0;
        } else if (size > block->data.reserved()) {
            if (!may_move) return 0; // a locked block that must stay where it is cannot grow
            if (!resize_in_place_or_move(*block, with_spare)) return 0;
        } else if (size < block->size && block->data.reserved() > with_spare + 4096) {
            // A block that shrank far keeps no large reserve: give the memory back. (One that grows
            // into room it already has keeps it: that may be a freed block's memory, taken again.)
            resize_in_place_or_move(*block, size);
        }
        if ((flags & GMEM_ZEROINIT) && size > block->size)
            std::memset(block->data.data() + block->size, 0, size - block->size);
        total_ = total_ - block->size + size;
        block->size = size;
        return handle;
    }

    void* lock(HGLOBAL handle) {
        Block* block = blocks_.get(handle);
        if (!block) return nullptr;
        ++block->locks;
        return block->data.data();
    }

    BOOL unlock(HGLOBAL handle) {
        Block* block = blocks_.get(handle);
        if (!block || block->locks == 0) return FALSE;
        --block->locks;
        return block->locks > 0 ? TRUE : FALSE;
    }

    DWORD size(HGLOBAL handle) const {
        const Block* block = blocks_.get(handle);
        return block ? block->size : 0;
    }

    HGLOBAL release(HGLOBAL handle) {
        const Block* block = blocks_.get(handle);
        if (!block) return handle;
        total_ -= block->size;
        blocks_.remove(handle);
        return 0;
    }

    void fail_after(long count, bool sticky) {
        fail_after_ = count;
        sticky_ = sticky;
    }
    void set_budget(std::uint64_t bytes) { budget_ = bytes; }
    void clear_failures() {
        fail_after_ = -1;
        sticky_ = false;
        budget_ = 0;
    }
    long allocations() const { return allocations_; }
    void set_move_on_realloc(bool on) { move_on_realloc_ = on; }

    MemoryFigures figures() const {
        MemoryFigures f;
        blocks_.for_each([&](std::uint16_t, const Block& b) {
            ++f.blocks;
            f.reported_bytes += b.size;
            f.reserved_bytes += b.data.reserved();
        });
        return f;
    }

private:
    // Counts one allocation and decides whether the failure hooks let it through.
    bool admit(DWORD old_size, DWORD new_size) {
        ++allocations_;
        if (fail_after_ == 0) {
            if (!sticky_) fail_after_ = -1;
            return false;
        }
        if (fail_after_ > 0) --fail_after_;
        if (budget_ != 0 && new_size > old_size && total_ - old_size + new_size > budget_) return false;
        return true;
    }

    static bool resize_in_place_or_move(Block& block, std::size_t reserve) {
        return block.data.resize(reserve);
    }

    static bool move(Block& block, DWORD size, std::size_t reserve) {
        BlockStorage moved(reserve);
        if (!moved.data()) return false;
        std::memcpy(moved.data(), block.data.data(), std::min<std::size_t>(block.size, size));
        block.data = std::move(moved);
        return true;
    }

    HandleTable<Block, 13> blocks_;
    std::uint64_t total_ = 0; // sum of the reported sizes of all blocks
    long allocations_ = 0;
    long fail_after_ = -1; // allocations to let through before failing; -1: none fails
    bool sticky_ = false;
    std::uint64_t budget_ = 0; // 0: no budget
    bool move_on_realloc_ = false;
};

GlobalHeap& Heap() {
    static GlobalHeap heap;
    return heap;
}

} // namespace

void FailAllocationAfter(long count, bool sticky) {
    Heap().fail_after(count, sticky);
}
void SetAllocationBudget(std::uint64_t bytes) {
    Heap().set_budget(bytes);
}
void ClearAllocationFailures() {
    Heap().clear_failures();
}
long AllocationCount() {
    return Heap().allocations();
}
void SetMoveOnReAlloc(bool on) {
    Heap().set_move_on_realloc(on);
}
MemoryFigures CurrentMemoryFigures() {
    return Heap().figures();
}

} // namespace orv::kernel

using orv::kernel::Heap;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    return Heap().allocate(flags, bytes);
}
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags) {
    return Heap().reallocate(block, bytes, flags);
}
void* GlobalLock(HGLOBAL block) {
    return Heap().lock(block);
}
BOOL GlobalUnlock(HGLOBAL block) {
    return Heap().unlock(block);
}
DWORD GlobalSize(HGLOBAL block) {
    return Heap().size(block);
}
HGLOBAL GlobalFree(HGLOBAL block) {
    return Heap().release(block);
}

HLOCAL LocalAlloc(UINT flags, UINT bytes) {
    return Heap().allocate(flags, bytes);
}
HLOCAL LocalReAlloc(HLOCAL block, UINT bytes, UINT flags) {
    return Heap().reallocate(block, bytes, flags);
}
void* LocalLock(HLOCAL block) {
    return Heap().lock(block);
}
BOOL LocalUnlock(HLOCAL block) {
    return Heap().unlock(block);
}
UINT LocalSize(HLOCAL block) {
    return static_cast<UINT>(std::min<DWORD>(Heap().size(block), 0xFFFF));
}
HLOCAL LocalFree(HLOCAL block) {
    return Heap().release(block);
}

void hmemcpy(void* destination, const void* source, long bytes) {
    if (bytes > 0) std::memmove(destination, source, static_cast<std::size_t>(bytes));
}
