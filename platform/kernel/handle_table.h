// HandleTable: the objects of one kind (windows, GDI objects, memory blocks, ...) behind 16-bit
// handles. A handle is a slot index in its low bits and the slot's generation in its high bits, so a
// handle kept after its object was freed no longer matches and is refused, never followed.
// Generations start at 1, so every handle is at least 1 << IndexBits: no handle can be mistaken for
// the small numbers the API passes where a handle may stand (a class brush of COLOR_x + 1).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace orv {

template <typename T, unsigned IndexBits = 12> class HandleTable {
    static_assert(IndexBits >= 4 && IndexBits <= 15);

public:
    static constexpr std::uint16_t kIndexMask = (1u << IndexBits) - 1;
    static constexpr unsigned kGenerations = (1u << (16 - IndexBits)) - 1; // 1 .. 2^(16 - IndexBits) - 1
    static constexpr std::size_t kCapacity = kIndexMask; // slot 0 is never used, so no handle is 0

    // Takes ownership of the object; returns its handle, or 0 when every slot is in use.
    std::uint16_t add(std::unique_ptr<T> object) {
        std::uint16_t index;
        if (!free_.empty()) {
            index = free_.front();
            free_.pop_front();
        } else {
            if (slots_.size() == 0) slots_.emplace_back(); // slot 0
            if (slots_.size() > kCapacity) return 0;
            index = static_cast<std::uint16_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.object = std::move(object);
        ++live_;
        return handle_of(index, slot.generation);
    }

    // The object behind a live handle, or nullptr for 0, a freed handle or a handle never given.
    T* get(std::uint16_t handle) const {
        const std::uint16_t index = handle & kIndexMask;
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        if (!slot.object || handle_of(index, slot.generation) != handle) return nullptr;
        return slot.object.get();
    }

    bool contains(std::uint16_t handle) const { return get(handle) != nullptr; }

    // Frees the object and retires the handle; false when the handle is not live.
    bool remove(std::uint16_t handle) {
        if (!get(handle)) return false;
        const std::uint16_t index = handle & kIndexMask;
        Slot& slot = slots_[index];
        std::unique_ptr<T> doomed = std::move(slot.object);
        slot.generation = static_cast<std::uint16_t>(slot.generation % kGenerations + 1);
        free_.push_back(index);
        --live_;
        return true; // the object is destroyed here, after the table is consistent again
    }

    std::size_t size() const { return live_; }

    // Calls f(handle, object) for every live object, in slot order.
    template <typename F> void for_each(F&& f) const {
        for (std::size_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].object)
                f(handle_of(static_cast<std::uint16_t>(i), slots_[i].generation), *slots_[i].object);
    }

private:
    struct Slot {
        std::unique_ptr<T> object;    // null while the slot is free
        std::uint16_t generation = 1; // bumped on every free, so old handles stop matching
    };

    static std::uint16_t handle_of(std::uint16_t index, std::uint16_t generation) {
        return static_cast<std::uint16_t>((generation << IndexBits) | index);
    }

    std::vector<Slot> slots_;
    std::deque<std::uint16_t> free_; // freed slot indices, oldest reused first, so generations wrap late
    std::size_t live_ = 0;
};

} // namespace orv
