// Test and debug controls of the global memory manager: make allocations fail so that every
// "not enough memory" path can be exercised, move blocks on every reallocation so that a pointer
// kept past GlobalUnlock shows up, and look at what the manager holds.
#pragma once

#include <cstdint>

namespace orv::kernel {

// Lets `count` more allocations succeed and fails the one after them (count 0: the very next one).
// An allocation is any GlobalAlloc or size-changing GlobalReAlloc, shrinking included. With
// `sticky` every later allocation fails too, until ClearAllocationFailures.
void FailAllocationAfter(long count, bool sticky = false);

// Fails every allocation that would make the blocks' total size exceed `bytes`.
void SetAllocationBudget(std::uint64_t bytes);

// Back to normal: no countdown, no budget.
void ClearAllocationFailures();

// The number of allocations made or refused so far (for sizing failure sweeps).
long AllocationCount();

// Debug option: every reallocation moves the block to new memory and frees the old, even when it
// could stay where it is (a block locked at the time stays unless GMEM_MOVEABLE allows the move).
void SetMoveOnReAlloc(bool on);

// What the manager holds: the sizes GlobalSize reports, and the memory really reserved for the
// blocks (including the spare room kept behind a block so that growth in small steps is cheap). The
// memory that freed large blocks leave for later ones belongs to no block and is not counted.
struct MemoryFigures {
    std::uint64_t blocks = 0;
    std::uint64_t reported_bytes = 0;
    std::uint64_t reserved_bytes = 0;
};
MemoryFigures CurrentMemoryFigures();

} // namespace orv::kernel
