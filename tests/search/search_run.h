// What the scenarios of the search windows share: books written from a few cards, and lookups in a
// dump by caption, by handle and by focus.
#pragma once

#include "orvcards_run.h"

#include <string>
#include <vector>

namespace orvcards_test {

struct TestCard {
    std::string name;
    std::string phone;
    std::string notes;  // "" for none; lines end with "\n"
    bool quick = false; // marked for the quick list
};

// The phone book file's text of the cards, in file order.
std::string BookText(const std::vector<TestCard>& cards);

// The top-level window with that caption, nullptr when there is none.
const json* TopLevel(const json& dump, const std::string& caption);
// The window, at any depth below `window`, with that handle; nullptr when there is none.
const json* Holding(const json& window, int hwnd);
// Whether the focus lies in `window` or one of its children.
bool HasFocus(const json& dump, const json& window);
// Whether the main window's View item of that text is checked.
bool ViewItemChecked(const json& dump, const std::string& item);
// The texts of a list box's lines.
std::vector<std::string> Items(const json& list);
// The text of the card list's selected line, "" when none is selected.
std::string SelectedLine(const json& dump);

} // namespace orvcards_test
