// Every operation that allocates is run with its 1st, 2nd, ... allocation failing until it
// succeeds; after each failure the store (and the book on disk) must be exactly as promised.
#include "store_support.h"

#include <functional>

namespace store_test {
namespace {

using orv::kernel::ClearAllocationFailures;
using orv::kernel::FailAllocationAfter;

// Runs `op` with allocation n failing, for n = 0, 1, ... until it succeeds; `after_failure` checks
// each failed attempt. Returns how many attempts failed.
template <typename Op, typename Check> int Sweep(Op op, Check after_failure) {
    for (int n = 0; n < 100000; ++n) {
        FailAllocationAfter(n);
        const bool ok = op();
        ClearAllocationFailures();
        if (ok) return n;
        after_failure(n);
        if (::testing::Test::HasFatalFailure()) return n;
    }
    ADD_FAILURE() << "never succeeded";
    return 0;
}

void FillBook(int cards) {
    for (int i = 0; i < cards; ++i) {
        const std::string notes = i % 3 ? std::string(60 + i * 7, 'n') + "\r\nline two" : "";
        ASSERT_TRUE(AddEntry({"Card " + std::to_string(i), "555-01" + std::to_string(i), "work", notes}));
        if (i % 9 == 0) {
            ASSERT_TRUE(AddQuickMark(i));
        }
    }
}

class OutOfMemory : public StoreTest {};

TEST_F(OutOfMemory, AFailedLoadLeavesTheStoreEmpty) {
    FillBook(45); // past the first 20 cards, with notes that outgrow the first heap
    ASSERT_EQ(SaveBookFile(Path("book.ocf").c_str()), 1);
    ClearCardStore();
    ASSERT_EQ(LoadBookFile(Path("book.ocf").c_str()), 1);
    const CardStoreSnapshot loaded = SnapshotCardStore();
    ClearCardStore();

    const int failures = Sweep(
        [&] {
            ClearCardStore();
            const int result = LoadBookFile(Path("book.ocf").c_str());
            EXPECT_NE(result, -1);
            return result == 1;
        },
        [&](int n) { EXPECT_EQ(SnapshotCardStore(), CardStoreSnapshot{}) << "allocation " << n; });
    EXPECT_GE(failures, 10); // heap, array, array growth, heap growth, trim
    EXPECT_EQ(SnapshotCardStore(), loaded);
}

TEST_F(OutOfMemory, AFailedSaveLeavesTheBookOnDiskAndTheStore) {
    FillBook(12);
    const std::string old_book = "Old Card\r\n1\r\nhome\r\n\r\n";
    WriteBytes(Path("book.ocf"), old_book);
    const CardStoreSnapshot before = SnapshotCardStore();
    const int failures = Sweep(
        [&] {
            const int result = SaveBookFile(Path("book.ocf").c_str());
            EXPECT_NE(result, -1);
            return result == 1;
        },
        [&](int n) {
            EXPECT_EQ(ReadBytes(Path("book.ocf")), old_book) << "allocation " << n;
            EXPECT_EQ(FilesInDir(), 1u) << "allocation " << n;
            EXPECT_EQ(SnapshotCardStore(), before) << "allocation " << n;
        });
    EXPECT_EQ(failures, 12); // one notes buffer per card
    ClearCardStore();
    ASSERT_EQ(LoadBookFile(Path("book.ocf").c_str()), 1);
    EXPECT_EQ(StoredEntries().size(), 12u);
}

TEST_F(OutOfMemory, AppendStoreAndReleaseChangeNothingWhenTheyFail) {
    struct Case {
        const char* what;
        int cards_before; // a full array of this many cards (0: none yet)
        std::function<bool()> op;
    } cases[] = {
        {"AppendCard on an empty store", 0,
         [] {
             Card card = MakeCard({"New", "1", "", ""});
             return AppendCard(&card) == TRUE;
         }},
        {"AppendCard on a full array", 4,
         [] {
             Card card = MakeCard({"New", "1", "", ""});
             return AppendCard(&card) == TRUE;
         }},
        {"StoreNotes at the heap's end", 4,
         [] {
             DWORD offset;
             return StoreNotes(std::string(500, 's').c_str(), &offset) == TRUE;
         }},
        {"StoreNotes on an empty store", 0,
         [] {
             DWORD offset;
             return StoreNotes("first", &offset) == TRUE;
         }},
        {"ReleaseNotes on a full hole list", 4, [] { return ReleaseNotes(3, 2) == TRUE; }},
        {"ReleaseNotes on an empty store", 0, [] { return ReleaseNotes(0, 0) == TRUE; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCardStore();
        FillBook(c.cards_before);
        if (c.cards_before) {
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(ReleaseNotes(static_cast<DWORD>(i), 1)); // a full list of three
            ASSERT_EQ(theStore.card_count, theStore.card_capacity);
        }
        const CardStoreSnapshot before = SnapshotCardStore();
        const int failures =
            Sweep(c.op, [&](int n) { EXPECT_EQ(SnapshotCardStore(), before) << "allocation " << n; });
        EXPECT_GE(failures, 1);
        EXPECT_EQ(CheckCardStore(), "");
    }
}

} // namespace
} // namespace store_test
