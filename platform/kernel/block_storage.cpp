#include "kernel/block_storage.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace orv::kernel {

namespace {

// Under AddressSanitizer (GCC says so by a macro, clang by a feature) every block stays in the
// heap, where each access is checked.
#if defined(__SANITIZE_ADDRESS__)
#define ORV_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_CHECKED_HEAP 1
#endif
#endif
#if defined(ORV_CHECKED_HEAP)
constexpr std::size_t kMappedFrom = std::numeric_limits<std::size_t>::max();
#else
constexpr std::size_t kMappedFrom = std::size_t{256} << 10;
#endif
constexpr std::size_t kPage = 4096;
// Freed mappings kept for later blocks: enough for the card array and the notes heap of two of the
// biggest books, a handful at most.
constexpr std::size_t kKeptBytes = std::size_t{64} << 20;
constexpr std::size_t kKeptMappings = 4;

struct Mapping {
    std::byte* at = nullptr;
    std::size_t length = 0;
};

// The kept mappings, in a plain array that is never destroyed: blocks still alive at exit are freed
// by destructors that may run after those of any container here.
struct KeptMappings {
    Mapping at[kKeptMappings];
    std::size_t count = 0;
};
constinit KeptMappings g_kept;

std::size_t Pages(std::size_t bytes) {
    return (bytes + kPage - 1) / kPage * kPage;
}

// A mapping of at least `bytes`: the shortest kept one that is long enough, else a new one. A block
// that takes a longer one holds all of it, which a growing block soon needs.
Mapping Map(std::size_t bytes) {
    const std::size_t length = Pages(bytes);
    Mapping* const kept = g_kept.at;
    Mapping* const end = kept + g_kept.count;
    Mapping* best = end;
    for (Mapping* it = kept; it != end; ++it)
        if (it->length >= length && (best == end || it->length < best->length)) best = it;
    if (best != end) {
        const Mapping m = *best;
        *best = end[-1];
        --g_kept.count;
        return m;
    }
    void* at = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return {};
    return {static_cast<std::byte*>(at), length};
}

void Unmap(const Mapping& m) {
    std::size_t held = m.length;
    for (std::size_t i = 0; i < g_kept.count; ++i)
        held += g_kept.at[i].length;
    if (g_kept.count < kKeptMappings && held <= kKeptBytes)
        g_kept.at[g_kept.count++] = m;
    else
        munmap(m.at, m.length);
}

} // namespace

BlockStorage::BlockStorage(std::size_t bytes) {
    if (bytes >= kMappedFrom) {
        const Mapping m = Map(bytes);
        data_ = m.at;
        reserved_ = m.length;
        mapped_ = data_ != nullptr;
        return;
    }
    // malloc never returns a pointer for 0 bytes portably, so every block holds at least one byte.
    data_ = static_cast<std::byte*>(std::malloc(std::max<std::size_t>(bytes, 1)));
    reserved_ = data_ ? bytes : 0;
}

BlockStorage::BlockStorage(BlockStorage&& other) noexcept
    : data_(other.data_), reserved_(other.reserved_), mapped_(other.mapped_) {
    other.data_ = nullptr;
    other.reserved_ = 0;
    other.mapped_ = false;
}

BlockStorage& BlockStorage::operator=(BlockStorage&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        reserved_ = other.reserved_;
        mapped_ = other.mapped_;
        other.data_ = nullptr;
        other.reserved_ = 0;
        other.mapped_ = false;
    }
    return *this;
}

BlockStorage::~BlockStorage() {
    release();
}

void BlockStorage::release() {
    if (mapped_)
        Unmap({data_, reserved_});
    else
        std::free(data_);
    data_ = nullptr;
    reserved_ = 0;
    mapped_ = false;
}

bool BlockStorage::resize(std::size_t bytes) {
    if (mapped_) {
        // A mapping stays a mapping, also when it shrinks below the size that makes one.
        const std::size_t length = Pages(std::max<std::size_t>(bytes, 1));
        void* at = mremap(data_, reserved_, length, MREMAP_MAYMOVE);
        if (at == MAP_FAILED) return false;
        data_ = static_cast<std::byte*>(at);
        reserved_ = length;
        return true;
    }
    if (bytes >= kMappedFrom) {
        const Mapping m = Map(bytes);
        if (!m.at) return false;
        std::memcpy(m.at, data_, std::min(reserved_, bytes));
        std::free(data_);
        data_ = m.at;
        reserved_ = m.length;
        mapped_ = true;
        return true;
    }
    void* grown = std::realloc(data_, std::max<std::size_t>(bytes, 1));
    if (!grown) return false;
    data_ = static_cast<std::byte*>(grown);
    reserved_ = bytes;
    return true;
}

} // namespace orv::kernel
