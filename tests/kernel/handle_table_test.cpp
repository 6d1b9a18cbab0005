/*
 * Checks a table that owns objects and hands out numbers for them, made of a slot index in the low
 * bits and a generation above it. Adding, looking up and removing are run in turn to show that a
 * number dies with its object, even once the slot is taken again.
 */
#include "kernel/handle_table.h"

#include <gtest/gtest.h>

namespace {

using Table = orv::HandleTable<int, 12>;

TEST(HandleTable, HandlesAreNonZeroAndFindTheirObject) {
    Table t;
    const auto a = t.add(std::make_unique<int>(1));
    const auto b = t.add(std::make_unique<int>(2));
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(*t.get(a), 1);
    EXPECT_EQ(*t.get(b), 2);
    EXPECT_EQ(t.get(0), nullptr);
    // Never a small number such as a class brush's COLOR_x + 1.
    EXPECT_GE(a, 1u << 12);
    EXPECT_EQ(t.get(a & Table::kIndexMask), nullptr);
}

TEST(HandleTable, GenerationsWrapWithoutEverGivingAHandleBelowTheIndexRange) {
    // Ten rounds of add and remove pass the three generations more than once, and a wrap to
    // generation zero would give a handle below 16384.
    orv::HandleTable<int, 14> t; // 3 generations
    for (int round = 0; round < 10; ++round) {
        const auto h = t.add(std::make_unique<int>(round));
        ASSERT_GE(h, 1u << 14);
        ASSERT_TRUE(t.remove(h));
    }
}

TEST(HandleTable, AFreedHandleIsStaleEvenWhenItsSlotIsReused) {
    Table t;
    const auto a = t.add(std::make_unique<int>(1));
    ASSERT_TRUE(t.remove(a));
    EXPECT_EQ(t.get(a), nullptr);
    EXPECT_FALSE(t.remove(a));
    const auto again = t.add(std::make_unique<int>(3));
    // The low bits show the same slot; the generation above them tells the two handles apart.
    EXPECT_EQ(again & Table::kIndexMask, a & Table::kIndexMask);
    EXPECT_NE(again, a);
    EXPECT_EQ(t.get(a), nullptr);
    EXPECT_EQ(*t.get(again), 3);
}

TEST(HandleTable, RefusesWhenFull) {
    orv::HandleTable<int, 4> t; // 15 slots
    for (std::size_t i = 0; i < decltype(t)::kCapacity; ++i)
        ASSERT_NE(t.add(std::make_unique<int>(0)), 0);
    EXPECT_EQ(t.add(std::make_unique<int>(0)), 0);
    EXPECT_EQ(t.size(), decltype(t)::kCapacity);
}

} // namespace
