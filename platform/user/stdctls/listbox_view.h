// The arithmetic of a list box's window onto its lines: how many lines show, how far the top line may
// go, which top keeps a line in view, and where each navigation key moves the selection.
#pragma once

#include <algorithm>

namespace orv::stdctls {

// Whole lines that fit; at least one, so that a list shorter than a line still moves line by line.
constexpr int VisibleLines(int client_height, int item_height) {
    return item_height <= 0 ? 1 : std::max(1, client_height / item_height);
}

constexpr int MaxTop(int count, int visible) {
    return std::max(0, count - visible);
}

constexpr int ClampTop(int top, int count, int visible) {
    return std::clamp(top, 0, MaxTop(count, visible));
}

// The top line that shows `index` while moving the view as little as possible.
constexpr int TopShowing(int top, int index, int visible) {
    if (index < top) return index;
    if (index >= top + visible) return index - visible + 1;
    return top;
}

enum class ListKey { Up, Down, PageUp, PageDown, Home, End };

// The line a key selects from `current` (-1: none selected, when every key but End starts at the top).
constexpr int ListKeyTarget(ListKey key, int current, int count, int visible) {
    if (count <= 0) return -1;
    if (current < 0) return key == ListKey::End ? count - 1 : 0;
    const int page = std::max(1, visible - 1);
    int target = current;
    switch (key) {
    case ListKey::Up: target = current - 1; break;
    case ListKey::Down: target = current + 1; break;
    case ListKey::PageUp: target = current - page; break;
    case ListKey::PageDown: target = current + page; break;
    case ListKey::Home: target = 0; break;
    case ListKey::End: target = count - 1; break;
    }
    return std::clamp(target, 0, count - 1);
}

} // namespace orv::stdctls
