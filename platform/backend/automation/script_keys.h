// Key names of automation scripts, and the keys a US keyboard types each character with.
#pragma once

#include <optional>
#include <string_view>

namespace orv::script {

struct KeyStroke {
    int vk;             // virtual-key code
    bool shift = false; // modifiers held while the key goes down
    bool ctrl = false;
    bool alt = false;

    bool operator==(const KeyStroke&) const = default;
};

// "A", "F4", "PageDown", "Shift+Tab", "Ctrl+Alt+Delete"; letters and names in any case. "Alt" alone
// is a key too (pressed and released, it selects the menu bar), as are "Shift" and "Ctrl".
std::optional<KeyStroke> ParseKey(std::string_view name);

// The key (and Shift) that types a Windows-1252 character on a US keyboard; none for characters it
// has no key for (those are typed as bare characters, as an input method would).
std::optional<KeyStroke> KeyForCharacter(char c);

} // namespace orv::script
