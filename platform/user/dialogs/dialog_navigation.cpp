/*
 * Pure index arithmetic over control flags, with no window calls; callers turn the resulting index
 * back into a control. The group walk first finds its bounds, then wraps inside them, while the
 * tab walk wraps over the whole list.
 */
#include "user/dialogs/dialog_navigation.h"

#include "user/stdctls/text_fold.h"

namespace orv::dialog {

namespace {
bool Usable(const NavControl& c) {
    return c.visible && c.enabled;
}
} // namespace

int NextTabItem(std::span<const NavControl> controls, int from, bool previous) {
    const int n = static_cast<int>(controls.size());
    if (n == 0) return -1;
    // Stepping back adds n - 1 so the remainder stays non-negative: with n = 5, index 0 goes to 4.
    const int step = previous ? n - 1 : 1;
    // With no control to start from, the walk begins at the first (last) control itself.
    int i = from < 0 ? (previous ? 0 : n - 1) : from;
    for (int k = 0; k < n; ++k) {
        i = (i + step) % n;
        // A start of -1 never matches here, so all n controls get tested.
        if (i == from) break;
        const NavControl& c = controls[static_cast<std::size_t>(i)];
        if (c.tabstop && Usable(c)) return i;
    }
    return from;
}

int GroupFirst(std::span<const NavControl> controls, int i) {
    // Index 0 starts a group even without the flag.
    while (i > 0 && !controls[static_cast<std::size_t>(i)].group)
        --i;
    return i;
}

int GroupEnd(std::span<const NavControl> controls, int i) {
    const int n = static_cast<int>(controls.size());
    int j = GroupFirst(controls, i) + 1;
    while (j < n && !controls[static_cast<std::size_t>(j)].group)
        ++j;
    return j;
}

int NextGroupItem(std::span<const NavControl> controls, int from, bool previous) {
    if (from < 0 || from >= static_cast<int>(controls.size())) return from;
    const int first = GroupFirst(controls, from);
    const int size = GroupEnd(controls, from) - first;
    for (int k = 1; k < size; ++k) {
        // With first = 3, size = 4, from = 4, going back: (1 + 3) % 4 = 0, so index 3.
        const int offset = ((from - first) + (previous ? size - k : k)) % size;
        if (Usable(controls[static_cast<std::size_t>(first + offset)])) return first + offset;
    }
    return from;
}

char MnemonicOf(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // Skips the pair's second ampersand, so "A&&B&C" gives "c".
            ++i;
            continue;
        }
        return static_cast<char>(stdctls::FoldCase(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

} // namespace orv::dialog
