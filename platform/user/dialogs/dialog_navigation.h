// The order in which the dialog keyboard moves the focus: Tab and Shift+Tab over the controls that are
// tab stops, the arrow keys within a group (from a control with WS_GROUP up to the next one), and the
// mnemonics ("&F" in a control's text). These work on a list of the dialog's controls in z-order, so
// the dialog manager and its tests share them.
#pragma once

#include <span>
#include <string_view>

namespace orv::dialog {

struct NavControl {
    bool tabstop; // WS_TABSTOP
    bool group;   // WS_GROUP: starts a group
    bool visible; // WS_VISIBLE
    bool enabled; // not WS_DISABLED
};

// The next (or previous) tab stop after index `from`, wrapping; -1 as from starts at the first (or
// last) control itself. Only visible, enabled tab stops count; with none, from is returned.
int NextTabItem(std::span<const NavControl> controls, int from, bool previous);
// The next (or previous) visible, enabled control in from's group, wrapping within the group; from
// itself when it is alone.
int NextGroupItem(std::span<const NavControl> controls, int from, bool previous);
// First and one-past-last index of the group that holds index i.
int GroupFirst(std::span<const NavControl> controls, int i);
int GroupEnd(std::span<const NavControl> controls, int i);

// The mnemonic of a text: the character after a single "&", lower-cased; 0 when it has none ("&&"
// is a plain ampersand).
char MnemonicOf(std::string_view text);

} // namespace orv::dialog
