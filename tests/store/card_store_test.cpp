#include "store_support.h"

namespace store_test {
namespace {

using orv::kernel::FailAllocationAfter;

class CardStoreTest : public StoreTest {};

TEST_F(CardStoreTest, TheArrayGrowsTwoCardsAtATime) {
    const int expected_capacity[] = {2, 2, 4, 4, 6};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(AddEntry({"Card " + std::to_string(i), "", "", ""}));
        EXPECT_EQ(theStore.card_capacity, expected_capacity[i]) << i;
        EXPECT_EQ(GlobalSize(theStore.cards), expected_capacity[i] * sizeof(Card));
    }
    EXPECT_EQ(CardCount(), 5);
}

TEST_F(CardStoreTest, AfterALoadOfTwentyTheNextAppendMakesRoomForTwentyTwo) {
    std::string book;
    for (int i = 0; i < 20; ++i)
        book += "Card " + std::to_string(i) + "\r\n555\r\nhome\r\n\r\n";
    WriteBytes(Path("twenty.ocf"), book);
    ASSERT_EQ(LoadBookFile(Path("twenty.ocf").c_str()), 1);
    EXPECT_EQ(CardCount(), 20);
    EXPECT_EQ(theStore.card_capacity, 20);
    ASSERT_TRUE(AddEntry({"Card 20", "", "", ""}));
    EXPECT_EQ(theStore.card_capacity, 22);
}

TEST_F(CardStoreTest, DeleteMovesLaterCardsDownAndKeepsTheBlock) {
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(AddEntry({name, "", "", ""}));
    const CardStoreSnapshot before = SnapshotCardStore();
    EXPECT_FALSE(DeleteCard(3));
    EXPECT_FALSE(DeleteCard(-1));
    EXPECT_EQ(SnapshotCardStore(), before);
    EXPECT_TRUE(DeleteCard(0));
    EXPECT_EQ(StoredEntries(), (std::vector<Entry>{{"B", "", "", ""}, {"C", "", "", ""}}));
    EXPECT_TRUE(DeleteCard(1));
    EXPECT_TRUE(DeleteCard(0));
    EXPECT_EQ(CardCount(), 0);
    EXPECT_NE(theStore.cards, 0);
    EXPECT_EQ(theStore.card_capacity, 4);
}

// The notes heap starts with one 120-byte text, so that spans at 100 and beyond lie inside it.
struct Placement {
    std::vector<NotesHole> released; // given back first, in this order
    int text_length;                 // then this much text is placed
    DWORD offset;                    // where it goes
    std::vector<NotesHole> holes;    // and the holes left
};

TEST_F(CardStoreTest, NotesGoToTheFirstHoleThatFits) {
    const Placement cases[] = {
        {{{100, 3}}, 2, 100, {{102, 1}}},
        {{{100, 3}}, 3, 100, {}},
        {{{100, 9}}, 10, 128, {{100, 9}}},              // too short: the end of the heap (120 rounded to 128)
        {{{0, 5}, {50, 20}}, 4, 0, {{4, 1}, {50, 20}}}, // first fit, not best fit
        {{{10, 0}, {20, 4}}, 3, 20, {{10, 0}, {23, 1}}}, // a 0-length hole is never taken by text
        {{{10, 0}, {20, 4}}, 0, 10, {{20, 4}}},          // but an empty text takes it and removes it
        {{{20, 4}}, 0, 20, {{20, 4}}},                   // an empty text leaves a longer hole as it was
    };
    for (const auto& c : cases) {
        ClearCardStore();
        DWORD first;
        ASSERT_TRUE(StoreNotes(std::string(120, 'x').c_str(), &first));
        EXPECT_EQ(first, 0u);
        EXPECT_EQ(theStore.heap_size, GlobalSize(theStore.heap));
        for (const auto& h : c.released)
            ASSERT_TRUE(ReleaseNotes(h.offset, h.length));
        DWORD offset = 0xDEAD;
        ASSERT_TRUE(StoreNotes(std::string(static_cast<std::size_t>(c.text_length), 'n').c_str(), &offset));
        EXPECT_EQ(offset, c.offset) << c.text_length;
        const auto holes = SnapshotCardStore().holes;
        ASSERT_EQ(holes.size(), c.holes.size()) << c.text_length;
        for (std::size_t i = 0; i < holes.size(); ++i) {
            // Packed fields are copied out before they are compared.
            const DWORD offset_got = holes[i].offset, offset_wanted = c.holes[i].offset;
            const int length_got = holes[i].length, length_wanted = c.holes[i].length;
            EXPECT_EQ(offset_got, offset_wanted) << c.text_length << " hole " << i;
            EXPECT_EQ(length_got, length_wanted) << c.text_length << " hole " << i;
        }
    }
}

TEST_F(CardStoreTest, TheHoleListGrowsThreeAtATimeAndStopsAtItsCount) {
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(ReleaseNotes(static_cast<DWORD>(i), 1));
    EXPECT_EQ(theStore.hole_capacity, 9);
    // Far beyond any real session: the list refuses rather than let its 16-bit count wrap.
    for (int i = 7; i < kMaxHoles; ++i)
        ASSERT_TRUE(ReleaseNotes(static_cast<DWORD>(i), 1)) << i;
    EXPECT_EQ(theStore.hole_count, kMaxHoles);
    EXPECT_FALSE(ReleaseNotes(0, 1));
    EXPECT_EQ(theStore.hole_count, kMaxHoles);
}

TEST_F(CardStoreTest, ReadNotesNeedsNotes) {
    ASSERT_TRUE(AddEntry({"With", "", "", "some notes"}));
    ASSERT_TRUE(AddEntry({"Without", "", "", ""}));
    Card card;
    char out[32] = "untouched";
    GetCard(1, &card);
    EXPECT_FALSE(ReadNotes(&card, out));
    EXPECT_STREQ(out, "untouched");
    GetCard(0, &card);
    EXPECT_TRUE(ReadNotes(&card, out));
    EXPECT_STREQ(out, "some notes");
    // A damaged Card pointing past the heap is not followed.
    card.notes_offset = theStore.heap_size - 2;
    EXPECT_FALSE(ReadNotes(&card, out));
}

TEST_F(CardStoreTest, AFailedStoreNotesLeavesEverythingAsItWas) {
    ASSERT_TRUE(AddEntry({"A", "", "", std::string(40, 'a')}));
    ASSERT_TRUE(ReleaseNotes(0, 5));
    ASSERT_TRUE(ReleaseNotes(10, 9));
    const CardStoreSnapshot before = SnapshotCardStore();
    FailAllocationAfter(0);
    DWORD offset;
    EXPECT_FALSE(StoreNotes("ten bytes!", &offset));
    EXPECT_EQ(SnapshotCardStore(), before);
}

TEST_F(CardStoreTest, ClearEmptiesEverything) {
    ASSERT_TRUE(AddEntry({"A", "", "", "notes"}));
    ASSERT_TRUE(ReleaseNotes(0, 1));
    ASSERT_TRUE(AddQuickMark(0));
    ClearCardStore();
    EXPECT_EQ(SnapshotCardStore(), CardStoreSnapshot{});
}

TEST_F(CardStoreTest, QuickMarksFollowADeletedCard) {
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(AddEntry({"C" + std::to_string(i), "", "", ""}));
    for (int mark : {5, 2, 0})
        ASSERT_TRUE(AddQuickMark(mark));
    EXPECT_FALSE(AddQuickMark(2)); // no index twice
    EXPECT_FALSE(AddQuickMark(6)); // no card
    ASSERT_TRUE(DeleteCard(2));
    FixQuickMarksAfterDelete(2);
    EXPECT_EQ(StoredMarks(), (std::vector<int>{4, 0}));
    EXPECT_TRUE(IsQuickMark(4));
    EXPECT_FALSE(IsQuickMark(2));
    EXPECT_TRUE(RemoveQuickMark(4));
    EXPECT_EQ(StoredMarks(), (std::vector<int>{0}));
}

TEST_F(CardStoreTest, TheQuickListHoldsTen) {
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(AddEntry({"C" + std::to_string(i), "", "", ""}));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(AddQuickMark(i));
    EXPECT_FALSE(AddQuickMark(10));
    EXPECT_EQ(QuickMarkCount(), 10);
}

} // namespace
} // namespace store_test
