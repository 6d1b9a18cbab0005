// A queue of bytes of fixed capacity, as a port's input and output queues are: what does not fit is
// refused, never grown into.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orv::comm {

class ByteQueue {
public:
    explicit ByteQueue(std::size_t capacity) : ring_(capacity) {}

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return ring_.size(); }
    std::size_t room() const { return ring_.size() - size_; }
    bool empty() const { return size_ == 0; }
    void clear() { head_ = size_ = 0; }

    // Appends as many of the bytes as fit; the count appended.
    std::size_t push(const char* bytes, std::size_t count) {
        const std::size_t n = std::min(count, room());
        for (std::size_t i = 0; i < n; ++i)
            ring_[(head_ + size_ + i) % ring_.size()] = bytes[i];
        size_ += n;
        return n;
    }

    // Copies at most `count` bytes from the front without taking them; the count copied.
    std::size_t peek(char* out, std::size_t count) const {
        const std::size_t n = std::min(count, size_);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = ring_[(head_ + i) % ring_.size()];
        return n;
    }

    // Drops `count` bytes (at most all) from the front.
    void drop(std::size_t count) {
        const std::size_t n = std::min(count, size_);
        if (n) head_ = (head_ + n) % ring_.size();
        size_ -= n;
    }

    std::size_t pop(char* out, std::size_t count) {
        const std::size_t n = peek(out, count);
        drop(n);
        return n;
    }

private:
    std::vector<char> ring_;
    std::size_t head_ = 0; // where the front byte is
    std::size_t size_ = 0;
};

} // namespace orv::comm
