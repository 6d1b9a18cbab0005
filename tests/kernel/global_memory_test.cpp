/*
 * Exercises the global memory calls through handles: allocate, lock for a pointer, write, unlock,
 * reallocate, free. Content is read back through the pointer and sizes through the allocator's own
 * answers, so lost bytes and wrong bookkeeping both show. Hooks make allocations fail, set a
 * budget or force a move; the fixture switches failures and forced moves off after a test. The
 * second half repeats the growth checks with blocks of megabytes.
 */
#include "kernel/memory_hooks.h"
#include "winkernel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace orv::kernel;

class GlobalMemory : public ::testing::Test {
protected:
    // Runs after an early ASSERT too, so a failing test cannot leave its switches on for the next
    // one.
    void TearDown() override {
        ClearAllocationFailures();
        SetMoveOnReAlloc(false);
    }
};

TEST_F(GlobalMemory, SizeIsRoundedUpToTheGranule) {
    // Sizes go up to a multiple of 16: 17 becomes 32, and 70001 becomes 4376 * 16 = 70016. Zero
    // stays zero but still gets a non-zero handle.
    struct Case {
        DWORD asked, reported;
    } cases[] = {{0, 0}, {1, 16}, {16, 16}, {17, 32}, {2000, 2000}, {70000, 70000}, {70001, 70016}};
    for (const auto& c : cases) {
        const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, c.asked);
        ASSERT_NE(h, 0) << c.asked;
        EXPECT_EQ(GlobalSize(h), c.reported) << c.asked;
        EXPECT_EQ(GlobalFree(h), 0);
    }
}

TEST_F(GlobalMemory, ReallocationKeepsTheContentAndZeroesWhatGrows) {
    const HGLOBAL h = GlobalAlloc(GHND, 100);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p[i], 0);
    std::memset(p, 0xAB, 100);
    GlobalUnlock(h);
    // The sizes run 120, 180, 270 and on to 265510. The handle must stay the same, but the pointer
    // is fetched anew after a step because the bytes may have moved.
    for (DWORD size = 120; size < 300000; size = size * 3 / 2) {
        ASSERT_EQ(GlobalReAlloc(h, size, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
        p = static_cast<unsigned char*>(GlobalLock(h));
        EXPECT_EQ(p[0], 0xAB);
        EXPECT_EQ(p[99], 0xAB);
        // Zeroing has to cover the rounding as well: for 120 the block reports 128, and byte 127
        // is the one read.
        EXPECT_EQ(p[GlobalSize(h) - 1], 0) << size;
        std::memset(p + 100, 0, GlobalSize(h) - 100);
        GlobalUnlock(h);
    }
    ASSERT_EQ(GlobalReAlloc(h, 50, 0), h);
    EXPECT_EQ(GlobalSize(h), 64u);
    EXPECT_EQ(static_cast<unsigned char*>(GlobalLock(h))[49], 0xAB);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalMemory, LockCountsNestAndAStaleHandleIsRefused) {
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_NE(GlobalLock(h), nullptr);
    EXPECT_NE(GlobalLock(h), nullptr);
    // TRUE means still locked: two locks less one leaves one. The second unlock reaches zero, and
    // the third finds nothing to release; both answer FALSE.
    EXPECT_EQ(GlobalUnlock(h), TRUE);
    EXPECT_EQ(GlobalUnlock(h), FALSE);
    EXPECT_EQ(GlobalUnlock(h), FALSE);
    EXPECT_EQ(GlobalFree(h), 0);
    // A freed handle fails in each call's own way; GlobalFree reports failure by giving the handle
    // back, where 0 means success.
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalReAlloc(h, 20, GMEM_MOVEABLE), 0);
    EXPECT_EQ(GlobalFree(h), h);
}

TEST_F(GlobalMemory, ALockedBlockGrowsOnlyWhenAllowedToMove) {
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    GlobalLock(h);
    // Without GMEM_MOVEABLE a locked block must stay where its holder's pointer leads, so growing
    // to 1 MB is refused and the size is kept. With the flag it may move despite the lock.
    EXPECT_EQ(GlobalReAlloc(h, 1 << 20, 0), 0);
    EXPECT_EQ(GlobalSize(h), 16u);
    EXPECT_EQ(GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE), h);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalMemory, TheCountdownFailsExactlyTheChosenAllocation) {
    struct Case {
        // The number of allocations that still succeed. With {2, false}, steps 0 and 1 pass, step
        // 2 fails and step 3 passes again; sticky would fail step 3 too.
        long after;
        bool sticky;
        bool expected[4];
    } cases[] = {
        {0, false, {false, true, true, true}},
        {2, false, {true, true, false, true}},
        {1, true, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        // Allocated before the countdown is set, so it uses up no step.
        const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
        FailAllocationAfter(c.after, c.sticky);
        for (int i = 0; i < 4; ++i) {
            // Alternate fresh blocks and reallocations: both count.
            if (i % 2 == 0) {
                const HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 8);
                EXPECT_EQ(other != 0, c.expected[i]) << c.after << " " << i;
                GlobalFree(other);
            } else {
                const DWORD before = GlobalSize(h);
                const bool grew = GlobalReAlloc(h, before + 16, GMEM_MOVEABLE) != 0;
                EXPECT_EQ(grew, c.expected[i]) << c.after << " " << i;
                EXPECT_EQ(GlobalSize(h), grew ? before + 16 : before);
            }
        }
        ClearAllocationFailures();
        GlobalFree(h);
    }
}

TEST_F(GlobalMemory, TheBudgetRefusesGrowthPastItButNotShrinking) {
    // The budget is relative to what is already counted. In rounded sizes 800 + 304 = 1104 exceeds
    // 1000, and so does growing to 1104; after the shrink, 400 + 304 = 704 fits.
    const auto base = CurrentMemoryFigures().reported_bytes;
    SetAllocationBudget(base + 1000);
    const HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 800);
    ASSERT_NE(a, 0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 300), 0);
    EXPECT_EQ(GlobalReAlloc(a, 1100, GMEM_MOVEABLE), 0);
    EXPECT_EQ(GlobalReAlloc(a, 400, GMEM_MOVEABLE), a);
    const HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 300);
    EXPECT_NE(b, 0);
    GlobalFree(a);
    GlobalFree(b);
}

TEST_F(GlobalMemory, AHugeBlockHasAllTheBytesItReports) {
    // The spare room behind a growing block is a quarter more than asked; near 4 GB that sum no
    // longer fits in 32 bits. (Costs a second and some memory under the sanitizers.)
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    // With its quarter this is 5033164800, which cut to 32 bits would be 738197504, far less than
    // the size reported.
    ASSERT_EQ(GlobalReAlloc(h, 0xF0000000u, GMEM_MOVEABLE), h);
    const auto figures = CurrentMemoryFigures();
    EXPECT_GE(figures.reserved_bytes, figures.reported_bytes);
    static_cast<unsigned char*>(GlobalLock(h))[GlobalSize(h) - 1] = 1;
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalMemory, MoveOnReallocGivesEveryReallocationNewMemory) {
    SetMoveOnReAlloc(true);
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 64);
    void* before = GlobalLock(h);
    std::memcpy(before, "kept", 5);
    GlobalUnlock(h);
    ASSERT_EQ(GlobalReAlloc(h, 48, GMEM_MOVEABLE), h);
    void* after = GlobalLock(h);
    EXPECT_NE(before, after);
    EXPECT_STREQ(static_cast<char*>(after), "kept");
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalMemory, GrowthInSmallStepsKeepsTheReserveSmall) {
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 256);
    // Ends at 256 * 20001 = 5120256 bytes. A reserve doubled from 256 would stand at 8388608 by
    // then, past the limit of about 6.4 million.
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(GlobalReAlloc(h, GlobalSize(h) + 256, GMEM_MOVEABLE), h);
    const auto figures = CurrentMemoryFigures();
    EXPECT_EQ(GlobalSize(h), 256u * 20001);
    EXPECT_LE(figures.reserved_bytes, figures.reported_bytes * 5 / 4 + 4096);
    GlobalFree(h);
}

} // namespace

namespace {

// Blocks of megabytes live in mappings of their own (not under AddressSanitizer, which checks heap
// memory only); a freed one's mapping serves the next.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLargeBlocksAreMapped = false;
#else
constexpr bool kLargeBlocksAreMapped = true;
#endif

class LargeBlocks : public GlobalMemory {};

TEST_F(LargeBlocks, GrowInSmallStepsKeepingTheContentAndZeroingWhatGrows) {
    // A freed block full of 0xFF leaves its memory for the next one, which must still read zeros.
    const HGLOBAL dirty = GlobalAlloc(GMEM_MOVEABLE, 8u << 20);
    std::memset(GlobalLock(dirty), 0xFF, 8u << 20);
    GlobalUnlock(dirty);
    GlobalFree(dirty);

    const HGLOBAL h = GlobalAlloc(GHND, 1000);
    auto* start = static_cast<unsigned char*>(GlobalLock(h));
    // The period of 251 does not divide a page, so data displaced by 4096 bytes would be off by 80
    // and noticed.
    for (DWORD i = 0; i < 1000; ++i)
        start[i] = static_cast<unsigned char>(i % 251);
    GlobalUnlock(h);
    for (DWORD size = 1000; size < (6u << 20); size += size / 3 + 4096) {
        const DWORD grown = size + size / 3 + 4096;
        ASSERT_EQ(GlobalReAlloc(h, grown, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
        auto* p = static_cast<unsigned char*>(GlobalLock(h));
        // What was written before is there, and the new part is zero.
        for (DWORD i = 0; i < size; i += 997)
            ASSERT_EQ(p[i], static_cast<unsigned char>(i % 251)) << "at " << i << " of " << grown;
        for (DWORD i = size; i < grown; i += 997)
            ASSERT_EQ(p[i], 0) << "at " << i << " of " << grown;
        // The fill stops at grown, not at the rounded size. A block of 5429 reports 5440, and the
        // next pass expects byte 5429, in that rounding, to be zero.
        for (DWORD i = 0; i < grown; ++i)
            p[i] = static_cast<unsigned char>(i % 251);
        GlobalUnlock(h);
    }
    GlobalFree(h);
}

TEST_F(LargeBlocks, ABookLoadedAfterAnotherFindsTheFreedMemory) {
    if (!kLargeBlocksAreMapped) GTEST_SKIP() << "every block is in the heap under the sanitizer";
    const HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 8u << 20);
    void* first_bytes = GlobalLock(first);
    GlobalUnlock(first);
    GlobalFree(first);
    // The next block starts small and grows in small steps, as the card array does, past the size
    // that gives it a mapping: it takes the freed one and keeps all of it as it grows.
    const HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 2000);
    for (DWORD size = 2000; size < (3u << 20); size += 256)
        ASSERT_EQ(GlobalReAlloc(next, size, GMEM_MOVEABLE), next);
    EXPECT_EQ(GlobalLock(next), first_bytes);
    GlobalUnlock(next);
    EXPECT_GE(CurrentMemoryFigures().reserved_bytes, 8u << 20);
    GlobalFree(next);
}

TEST_F(LargeBlocks, ABlockThatShrinksFarGivesItsMemoryBack) {
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 6u << 20);
    const auto before = CurrentMemoryFigures();
    ASSERT_EQ(GlobalReAlloc(h, 300000, GMEM_MOVEABLE), h);
    const auto after = CurrentMemoryFigures();
    // Keeping the old 6 MB as spare room for later growth would fail here.
    EXPECT_LE(after.reserved_bytes, before.reserved_bytes - (5u << 20));
    EXPECT_EQ(GlobalSize(h), 300000u);
    GlobalFree(h);
}

} // namespace
