#include "user/stdctls/text_pool.h"

#include <limits>

namespace orv::stdctls {

bool TextPool::has_room(std::size_t length) const {
    return length < std::numeric_limits<Offset>::max() - bytes_.size();
}

TextPool::Offset TextPool::store(std::string_view text) {
    const auto offset = static_cast<Offset>(bytes_.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back('\0');
    return offset;
}

bool TextPool::wants_compaction() const {
    // Below a few kilobytes the copy would cost more than the memory it gives back.
    return dead_ > 4096 && dead_ > bytes_.size() - dead_;
}

void TextPool::clear() {
    // The block is kept: a list is mostly emptied to be filled again.
    bytes_.clear();
    dead_ = 0;
}

} // namespace orv::stdctls
