/*
 * Splits an item's text at its first tab and interprets the "&" markers of the label.
 * MnemonicIndex counts shown characters, not label characters, so its result is an index into what
 * DisplayText returns. Mnemonic depends on that, so both must treat "&&" and a trailing "&" alike.
 */
#include "user/menus/menu_text.h"

#include <cctype>

namespace orv::menu {

ItemText SplitItemText(std::string_view text) {
    const auto tab = text.find('\t');
    if (tab == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, tab)), std::string(text.substr(tab + 1))};
}

std::string DisplayText(std::string_view label) {
    std::string shown;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 == label.size()) break; // a trailing "&" marks nothing
            ++i;
        }
        shown += label[i];
    }
    return shown;
}

// For "A&&B&C" the count passes A, the plain "&" and B, so the answer is 3, the C of "A&BC".
int MnemonicIndex(std::string_view label) {
    int shown = 0;
    for (std::size_t i = 0; i < label.size(); ++i, ++shown) {
        if (label[i] != '&') continue;
        if (i + 1 == label.size()) return -1;
        if (label[i + 1] != '&') return shown;
        ++i; // "&&" is a plain "&"
    }
    return -1;
}

char Mnemonic(std::string_view label) {
    const int index = MnemonicIndex(label);
    if (index < 0) return 0;
    const std::string shown = DisplayText(label);
    return static_cast<char>(
        std::toupper(static_cast<unsigned char>(shown[static_cast<std::size_t>(index)])));
}

std::string PlainText(std::string_view text) {
    return DisplayText(SplitItemText(text).label);
}

} // namespace orv::menu
