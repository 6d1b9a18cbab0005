// The parts of a menu item's text: "&Open...\tCtrl+O" is the label "&Open...", whose mnemonic is
// 'O' and which is shown as "Open..." with the O underlined, and the accelerator text "Ctrl+O",
// shown in a column of its own at the right of the pop-up.
#pragma once

#include <string>
#include <string_view>

namespace orv::menu {

struct ItemText {
    std::string label;       // up to the first tab, "&" markers kept
    std::string accelerator; // after the first tab, or empty
};

ItemText SplitItemText(std::string_view text);

// The text as shown: each "&" marker dropped, "&&" shown as one "&".
std::string DisplayText(std::string_view label);

// The mnemonic letter in upper case (the character after a lone "&"), or 0 when there is none.
char Mnemonic(std::string_view label);

// The position in DisplayText(label) of the underlined character, or -1.
int MnemonicIndex(std::string_view label);

// The text as the automation driver names an item: "&" markers dropped and nothing from a tab on.
std::string PlainText(std::string_view text);

} // namespace orv::menu
