/*
 * Runs one table of item texts through the menu text functions. Each text is split at its first
 * tab, the label half then goes to the display, mnemonic and underline functions, and the
 * plain-text function gets the whole text, accelerator included.
 */
#include "user/menus/menu_text.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* text;
    const char* label;
    const char* accelerator;
    const char* shown;
    // Upper case whatever the label holds: "E&xit" gives 'X'. 0 when no single ampersand stands
    // before a character.
    char mnemonic;
    // Counts in the shown text, not in the label: in "Save && &Quit" the Q is at 9 in the label
    // but at 7 once the ampersands are resolved. -1 goes with a mnemonic of 0.
    int underline;
    const char* plain;
};

TEST(MenuText, ItemTextSplitsIntoLabelMnemonicAndAccelerator) {
    const TextCase cases[] = {
        {"&File", "&File", "", "File", 'F', 0, "File"},
        {"E&xit", "E&xit", "", "Exit", 'X', 1, "Exit"},
        {"Find &by Name...\tF5", "Find &by Name...", "F5", "Find by Name...", 'B', 5, "Find by Name..."},
        {"&Close\tAlt+F4", "&Close", "Alt+F4", "Close", 'C', 0, "Close"},
        {"Add to Quick List", "Add to Quick List", "", "Add to Quick List", 0, -1, "Add to Quick List"},
        {"Save && &Quit", "Save && &Quit", "", "Save & Quit", 'Q', 7, "Save & Quit"},
        {"A&&B", "A&&B", "", "A&B", 0, -1, "A&B"},
        {"Trailing&", "Trailing&", "", "Trailing", 0, -1, "Trailing"},
        {"&About Orvane Contalo...", "&About Orvane Contalo...", "", "About Orvane Contalo...", 'A', 0,
         "About Orvane Contalo..."},
        {"Tab\tin\ttwo", "Tab", "in\ttwo", "Tab", 0, -1, "Tab"},
        {"", "", "", "", 0, -1, ""},
    };
    for (const TextCase& c : cases) {
        const auto parts = orv::menu::SplitItemText(c.text);
        EXPECT_EQ(parts.label, c.label) << c.text;
        EXPECT_EQ(parts.accelerator, c.accelerator) << c.text;
        EXPECT_EQ(orv::menu::DisplayText(parts.label), c.shown) << c.text;
        EXPECT_EQ(orv::menu::Mnemonic(parts.label), c.mnemonic) << c.text;
        EXPECT_EQ(orv::menu::MnemonicIndex(parts.label), c.underline) << c.text;
        EXPECT_EQ(orv::menu::PlainText(c.text), c.plain) << c.text;
    }
}

} // namespace
