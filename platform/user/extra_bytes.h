// The extra bytes of a window or a class (cbWndExtra, cbClsExtra), read and written at a byte offset as
// the Get/SetWindowWord/Long and Get/SetClassWord/Long functions do. An offset whose value would not
// lie wholly inside the bytes is refused.
#pragma once

#include "wintypes.h"

#include <cstring>
#include <optional>
#include <vector>

namespace orv::user {

template <typename T> std::optional<T> ReadExtra(const std::vector<BYTE>& bytes, int index) {
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > bytes.size()) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + index, sizeof value);
    return value;
}

template <typename T> bool WriteExtra(std::vector<BYTE>& bytes, int index, T value) {
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > bytes.size()) return false;
    std::memcpy(bytes.data() + index, &value, sizeof value);
    return true;
}

} // namespace orv::user
