// CountedTree: a sequence of small values that is read, written, grown and shrunk by position in
// O(log n) steps, and searched by binary search when its values are in order. It is a B+ tree whose
// inner nodes count the values below each child and keep a copy of each child's first value:
// positions are found by walking down the counts, a binary search walks down the copies without
// touching the nodes it passes by, and a value goes in or out by moving at most one node's worth of
// neighbours. A list box of tens of thousands of lines keeps them in one, so that adding a line in
// its sorted place costs little more than finding that place.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace orv::stdctls {

template <typename T> class CountedTree {
    // Values are moved about by plain copies, nodes hold arrays of them.
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);

public:
    CountedTree() = default;
    CountedTree(CountedTree&&) noexcept = default;
    CountedTree& operator=(CountedTree&&) noexcept = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const T& operator[](std::size_t index) const {
        assert(index < size_);
        const Node* node = root_.get();
        while (!node->leaf) {
            const Inner& inner = AsInner(*node);
            node = inner.child[inner.child_holding(index)].get();
        }
        return AsLeaf(*node).values[index];
    }

    // Calls change(value) on the value at index, which it may change, in one walk down the tree.
    template <typename Change> void change(std::size_t index, Change change) {
        assert(index < size_);
        change_in(*root_, index, change);
    }

    // Puts value at index (0 to size), moving the values from there on one place up.
    void insert(std::size_t index, const T& value) {
        assert(index <= size_);
        if (!root_) root_ = NodePtr(new Leaf);
        if (NodePtr split = insert_into(*root_, index, value)) {
            auto root = std::make_unique<Inner>();
            root->adopt(0, std::move(root_));
            root->adopt(1, std::move(split));
            root_ = NodePtr(root.release());
        }
        ++size_;
    }

    // Takes the value at index out, moving the values after it one place down.
    void erase(std::size_t index) {
        assert(index < size_);
        erase_from(*root_, index);
        --size_;
        // A root left with one child hands the tree to it, so the tree is never taller than needed.
        while (!root_->leaf && root_->n == 1)
            root_ = std::move(AsInner(*root_).child[0]);
    }

    void clear() {
        root_.reset();
        size_ = 0;
    }

    // The first index whose value fails `holds`, when `holds` is true for a prefix of the values and
    // false for the rest (as "comes before x" is for values in order); size() when it holds for all.
    template <typename Holds> std::size_t partition_point(Holds holds) const {
        if (!root_) return 0;
        std::size_t offset = 0;
        const Node* node = root_.get();
        while (!node->leaf) {
            const Inner& inner = AsInner(*node);
            // The last child whose first value still holds contains the boundary, or ends at it.
            const auto k =
                std::partition_point(inner.first.begin() + 1, inner.first.begin() + inner.n, holds) -
                inner.first.begin() - 1;
            for (std::ptrdiff_t j = 0; j < k; ++j)
                offset += inner.count[static_cast<std::size_t>(j)];
            node = inner.child[static_cast<std::size_t>(k)].get();
        }
        const Leaf& leaf = AsLeaf(*node);
        const T* end = std::partition_point(leaf.values.data(), leaf.values.data() + leaf.n, holds);
        return offset + static_cast<std::size_t>(end - leaf.values.data());
    }

    // The index of the first value from `index` on, in order, for which found(value) holds; size()
    // when none does.
    template <typename Found> std::size_t find_from(std::size_t index, Found found) const {
        std::size_t at = size_;
        if (index < size_) find_in(*root_, index, 0, found, at);
        return at;
    }

    // Calls visit(value) for every value in order; visit may change the value.
    template <typename Visit> void for_each(Visit visit) {
        if (root_) visit_all(*root_, visit);
    }
    template <typename Visit> void for_each(Visit visit) const {
        find_from(0, [&visit](const T& value) {
            visit(value);
            return false;
        });
    }

private:
    // Leaves of 64 list box lines make 2 KB, inner nodes of 32 children a little more: 32,767 lines
    // stand in three levels, and a move inside a node stays short.
    static constexpr int kLeafValues = 64;
    static constexpr int kInnerChildren = 32;

    struct Node {
        explicit Node(bool is_leaf) : leaf(is_leaf) {}
        bool leaf;
        int n = 0; // values of a leaf, children of an inner node; only the root is ever empty
    };
    struct Leaf;
    struct Inner;
    struct Delete {
        void operator()(Node* node) const {
            if (node->leaf)
                delete static_cast<Leaf*>(node);
            else
                delete static_cast<Inner*>(node);
        }
    };
    using NodePtr = std::unique_ptr<Node, Delete>;

    struct Leaf : Node {
        Leaf() : Node(true) {}
        std::array<T, kLeafValues> values;
    };

    struct Inner : Node {
        Inner() : Node(false) {}
        std::array<NodePtr, kInnerChildren> child;
        std::array<std::size_t, kInnerChildren> count{}; // values below each child
        std::array<T, kInnerChildren> first;             // each child's first value

        // The child that holds the value at index, which is made relative to that child.
        std::size_t child_holding(std::size_t& index) const {
            std::size_t k = 0;
            while (k + 1 < static_cast<std::size_t>(this->n) && index >= count[k])
                index -= count[k++];
            return k;
        }
        // Places a node as child k, moving the children from k on one place up.
        void adopt(int k, NodePtr node) {
            const int end = this->n;
            std::move_backward(child.begin() + k, child.begin() + end, child.begin() + end + 1);
            std::copy_backward(count.begin() + k, count.begin() + end, count.begin() + end + 1);
            std::copy_backward(first.begin() + k, first.begin() + end, first.begin() + end + 1);
            count[k] = Total(*node);
            first[k] = FirstOf(*node);
            child[k] = std::move(node);
            ++this->n;
        }
        // Takes child k out (destroying it), moving the children after it one place down.
        void drop(int k) {
            const int end = this->n;
            std::move(child.begin() + k + 1, child.begin() + end, child.begin() + k);
            std::copy(count.begin() + k + 1, count.begin() + end, count.begin() + k);
            std::copy(first.begin() + k + 1, first.begin() + end, first.begin() + k);
            child[end - 1].reset();
            --this->n;
        }
        // After child k changed below: its count and its first value again.
        void refresh(int k) {
            count[k] = Total(*child[k]);
            if (child[k]->n > 0) first[k] = FirstOf(*child[k]);
        }
    };

    static Leaf& AsLeaf(Node& node) { return static_cast<Leaf&>(node); }
    static const Leaf& AsLeaf(const Node& node) { return static_cast<const Leaf&>(node); }
    static Inner& AsInner(Node& node) { return static_cast<Inner&>(node); }
    static const Inner& AsInner(const Node& node) { return static_cast<const Inner&>(node); }

    static std::size_t Total(const Node& node) {
        if (node.leaf) return static_cast<std::size_t>(node.n);
        const Inner& inner = AsInner(node);
        std::size_t total = 0;
        for (int k = 0; k < inner.n; ++k)
            total += inner.count[k];
        return total;
    }

    static const T& FirstOf(const Node& node) {
        return node.leaf ? AsLeaf(node).values[0] : AsInner(node).first[0];
    }

    template <typename Change> static void change_in(Node& node, std::size_t index, Change& change) {
        if (node.leaf) {
            change(AsLeaf(node).values[index]);
            return;
        }
        Inner& inner = AsInner(node);
        const std::size_t k = inner.child_holding(index);
        change_in(*inner.child[k], index, change);
        if (index == 0) inner.first[k] = FirstOf(*inner.child[k]); // only a first value has copies
    }

    // Inserts below node; a full node splits, and the new right half comes back for the parent to
    // adopt.
    static NodePtr insert_into(Node& node, std::size_t index, const T& value) {
        if (node.leaf) {
            Leaf& leaf = AsLeaf(node);
            if (leaf.n < kLeafValues) {
                insert_value(leaf, index, value);
                return nullptr;
            }
            NodePtr right(new Leaf);
            Leaf& half = AsLeaf(*right);
            half.n = kLeafValues / 2;
            std::copy(leaf.values.begin() + kLeafValues / 2, leaf.values.end(), half.values.begin());
            leaf.n = kLeafValues / 2;
            if (index <= static_cast<std::size_t>(leaf.n))
                insert_value(leaf, index, value);
            else
                insert_value(half, index - static_cast<std::size_t>(leaf.n), value);
            return right;
        }
        Inner& inner = AsInner(node);
        // An index at the very end goes into the last child, not past it.
        const std::size_t k = inner.child_holding(index);
        NodePtr split = insert_into(*inner.child[k], index, value);
        const int at = static_cast<int>(k);
        if (!split) {
            ++inner.count[k];
            inner.first[k] = FirstOf(*inner.child[k]);
            return nullptr;
        }
        inner.refresh(at);
        if (inner.n < kInnerChildren) {
            inner.adopt(at + 1, std::move(split));
            return nullptr;
        }
        auto right = std::make_unique<Inner>();
        for (int j = kInnerChildren / 2; j < kInnerChildren; ++j)
            right->adopt(right->n, std::move(inner.child[j]));
        inner.n = kInnerChildren / 2;
        if (at + 1 <= inner.n)
            inner.adopt(at + 1, std::move(split));
        else
            right->adopt(at + 1 - inner.n, std::move(split));
        return NodePtr(right.release());
    }

    static void insert_value(Leaf& leaf, std::size_t index, const T& value) {
        const auto at = leaf.values.begin() + static_cast<std::ptrdiff_t>(index);
        std::copy_backward(at, leaf.values.begin() + leaf.n, leaf.values.begin() + leaf.n + 1);
        *at = value;
        ++leaf.n;
    }

    static void erase_from(Node& node, std::size_t index) {
        if (node.leaf) {
            Leaf& leaf = AsLeaf(node);
            const auto at = leaf.values.begin() + static_cast<std::ptrdiff_t>(index);
            std::copy(at + 1, leaf.values.begin() + leaf.n, at);
            --leaf.n;
            return;
        }
        Inner& inner = AsInner(node);
        const std::size_t k = inner.child_holding(index);
        erase_from(*inner.child[k], index);
        inner.refresh(static_cast<int>(k));
        rebalance(inner, static_cast<int>(k));
    }

    // A child that fell below a quarter of its room joins a neighbour when both fit in one node, or
    // else shares the neighbour's entries evenly; so every node but the root stays at least a quarter
    // full and the tree's height stays logarithmic.
    static void rebalance(Inner& parent, int k) {
        Node& child = *parent.child[k];
        const int room = child.leaf ? kLeafValues : kInnerChildren;
        if (child.n >= room / 4 || parent.n < 2) return;
        const int left = k > 0 ? k - 1 : k;
        Node& a = *parent.child[left];
        Node& b = *parent.child[left + 1];
        if (a.n + b.n <= room) {
            move_front(a, b, b.n);
            parent.refresh(left);
            parent.drop(left + 1);
            return;
        }
        if (a.n > b.n)
            move_back(a, b, (a.n - b.n) / 2);
        else
            move_front(a, b, (b.n - a.n) / 2);
        parent.refresh(left);
        parent.refresh(left + 1);
    }

    // Moves the first `moved` entries of b to the end of a (a and b are neighbours of one kind).
    static void move_front(Node& a, Node& b, int moved) {
        if (a.leaf) {
            Leaf& la = AsLeaf(a);
            Leaf& lb = AsLeaf(b);
            std::copy(lb.values.begin(), lb.values.begin() + moved, la.values.begin() + la.n);
            std::copy(lb.values.begin() + moved, lb.values.begin() + lb.n, lb.values.begin());
            la.n += moved;
            lb.n -= moved;
            return;
        }
        Inner& ia = AsInner(a);
        Inner& ib = AsInner(b);
        for (int j = 0; j < moved; ++j)
            ia.adopt(ia.n, std::move(ib.child[j]));
        const int n = ib.n;
        std::move(ib.child.begin() + moved, ib.child.begin() + n, ib.child.begin());
        std::copy(ib.count.begin() + moved, ib.count.begin() + n, ib.count.begin());
        std::copy(ib.first.begin() + moved, ib.first.begin() + n, ib.first.begin());
        ib.n -= moved;
    }

    // Moves the last `moved` entries of a to the front of b.
    static void move_back(Node& a, Node& b, int moved) {
        if (a.leaf) {
            Leaf& la = AsLeaf(a);
            Leaf& lb = AsLeaf(b);
            std::copy_backward(lb.values.begin(), lb.values.begin() + lb.n, lb.values.begin() + lb.n + moved);
            std::copy(la.values.begin() + la.n - moved, la.values.begin() + la.n, lb.values.begin());
            la.n -= moved;
            lb.n += moved;
            return;
        }
        Inner& ia = AsInner(a);
        Inner& ib = AsInner(b);
        for (int j = 0; j < moved; ++j)
            ib.adopt(0, std::move(ia.child[ia.n - 1 - j]));
        ia.n -= moved;
    }

    template <typename Found>
    static bool find_in(const Node& node, std::size_t index, std::size_t offset, Found& found,
                        std::size_t& at) {
        if (node.leaf) {
            const Leaf& leaf = AsLeaf(node);
            for (std::size_t j = index; j < static_cast<std::size_t>(leaf.n); ++j) {
                if (found(leaf.values[j])) {
                    at = offset + j;
                    return true;
                }
            }
            return false;
        }
        const Inner& inner = AsInner(node);
        std::size_t within = index;
        std::size_t k = inner.child_holding(within);
        offset += index - within;
        for (; k < static_cast<std::size_t>(inner.n); ++k) {
            if (find_in(*inner.child[k], within, offset, found, at)) return true;
            offset += inner.count[k];
            within = 0;
        }
        return false;
    }

    template <typename Visit> static void visit_all(Node& node, Visit& visit) {
        if (node.leaf) {
            Leaf& leaf = AsLeaf(node);
            for (int j = 0; j < leaf.n; ++j)
                visit(leaf.values[j]);
            return;
        }
        Inner& inner = AsInner(node);
        for (int k = 0; k < inner.n; ++k) {
            visit_all(*inner.child[k], visit);
            inner.first[k] = FirstOf(*inner.child[k]);
        }
    }

    NodePtr root_;
    std::size_t size_ = 0;
};

} // namespace orv::stdctls
