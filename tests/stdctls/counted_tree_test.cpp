// The counted tree against a plain vector: a seeded series of inserts and erases at random places
// that grows it through several levels of nodes and shrinks it back to nothing, checking positions,
// the in-order walk and the binary search on the way.
#include "user/stdctls/counted_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using orv::stdctls::CountedTree;

void ExpectSame(CountedTree<int>& tree, const std::vector<int>& model) {
    ASSERT_EQ(tree.size(), model.size());
    std::vector<int> walked;
    tree.for_each([&](int& v) { walked.push_back(v); });
    ASSERT_EQ(walked, model);
    for (std::size_t i = 0; i < model.size(); i += 97)
        ASSERT_EQ(tree[i], model[i]) << "at " << i;
}

TEST(CountedTree, InsertsAndErasesAtAnyPlaceAsAVectorDoes) {
    std::mt19937 rng(20);
    CountedTree<int> tree;
    std::vector<int> model;
    int next = 0;
    // Up to about 9,000 values (three levels of nodes), then down to none, then up again a little.
    for (const auto& [steps, grow] : {std::pair{12000, 0.8}, std::pair{12000, 0.2}, std::pair{3000, 0.7}}) {
        for (int step = 0; step < steps; ++step) {
            if (model.empty() || std::uniform_real_distribution<>(0, 1)(rng) < grow) {
                const std::size_t at = rng() % (model.size() + 1);
                tree.insert(at, next);
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), next);
                ++next;
            } else {
                const std::size_t at = rng() % model.size();
                tree.erase(at);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            }
            if (step % 1000 == 0) ExpectSame(tree, model);
        }
        ExpectSame(tree, model);
    }
}

TEST(CountedTree, ErasingFromTheFrontAndTheBackEmptiesIt) {
    CountedTree<int> tree;
    std::vector<int> model;
    for (int i = 0; i < 5000; ++i) {
        tree.insert(tree.size(), i);
        model.push_back(i);
    }
    while (!model.empty()) {
        const bool front = model.size() % 2 == 0;
        tree.erase(front ? 0 : tree.size() - 1);
        model.erase(front ? model.begin() : model.end() - 1);
        if (model.size() % 500 == 0) ExpectSame(tree, model);
    }
    EXPECT_TRUE(tree.empty());
    tree.insert(0, 7);
    EXPECT_EQ(tree[0], 7);
}

TEST(CountedTree, PartitionPointAndFindFromAgreeWithTheVector) {
    CountedTree<int> tree;
    std::vector<int> model;
    // Even numbers in order, inserted from the middle out so that nodes split everywhere.
    for (int i = 0; i < 6000; ++i) {
        const int v = 2 * ((i % 2 == 0) ? 3000 + i / 2 : 2999 - i / 2);
        const auto at =
            static_cast<std::size_t>(std::lower_bound(model.begin(), model.end(), v) - model.begin());
        tree.insert(at, v);
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), v);
    }
    for (int x : {-1, 0, 1, 2, 127, 128, 4095, 6000, 11998, 11999, 20000}) {
        const auto below = [x](int v) { return v < x; };
        EXPECT_EQ(
            tree.partition_point(below),
            static_cast<std::size_t>(std::partition_point(model.begin(), model.end(), below) - model.begin()))
            << x;
        for (std::size_t from : {std::size_t{0}, std::size_t{63}, std::size_t{64}, std::size_t{5999}}) {
            const auto at_least = [x](int v) { return v >= x; };
            const auto expected =
                std::find_if(model.begin() + static_cast<std::ptrdiff_t>(from), model.end(), at_least);
            EXPECT_EQ(tree.find_from(from, at_least), static_cast<std::size_t>(expected - model.begin()))
                << x << " from " << from;
        }
    }
    EXPECT_EQ(tree.find_from(tree.size(), [](int) { return true; }), tree.size());
    EXPECT_EQ(CountedTree<int>().partition_point([](int) { return true; }), 0u);
}

} // namespace
