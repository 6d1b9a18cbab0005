// The system menu's items and their states for each kind and state of window.
#include "user/menus/menu_system.h"

#include "windows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

using orv::menu::SystemMenuWindow;

// "R M S N X C": each item's first letter in upper case when enabled, lower case when grayed, "-" for the
// separator.
std::string States(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        char text[32] = {};
        GetMenuString(menu, i, text, sizeof text, MF_BYPOSITION);
        if (!out.empty()) out += ' ';
        if (state & MF_SEPARATOR) {
            out += '-';
            continue;
        }
        // The letter after "&": the mnemonic names the item.
        const char* amp = std::strchr(text, '&');
        const char letter = amp ? amp[1] : '?';
        out += (state & MF_GRAYED) ? static_cast<char>(std::tolower(letter))
                                   : static_cast<char>(std::toupper(letter));
    }
    return out;
}

struct SystemCase {
    const char* what;
    SystemMenuWindow window;
    const char* states;
};

TEST(SystemMenu, ItemsFollowTheWindowsStyleAndState) {
    const SystemCase cases[] = {
        {"normal sizable window", {true, true, true, false, false}, "r M S N X - C"},
        {"maximised", {true, true, true, false, true}, "R m s N x - C"},
        {"minimised", {true, true, true, true, false}, "R M s n X - C"},
        {"no maximise box, not sizable", {false, true, false, false, false}, "r M s N x - C"},
        {"a dialog box gets the short menu", {false, false, false, false, false}, "M - C"},
    };
    for (const SystemCase& c : cases) {
        const HMENU menu = orv::menu::MakeSystemMenu(orv::menu::WantsShortSystemMenu(c.window));
        orv::menu::UpdateSystemMenu(menu, c.window);
        EXPECT_EQ(States(menu), c.states) << c.what;
        DestroyMenu(menu);
    }
}

TEST(SystemMenu, ItemsSendTheirSystemCommandsAndCloseShowsItsKey) {
    const HMENU menu = orv::menu::MakeSystemMenu(false);
    const UINT commands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(GetMenuItemCount(menu), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GetMenuItemID(menu, i), commands[i]) << i;
    char text[32];
    GetMenuString(menu, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Close\tAlt+F4");
    // The update leaves Close as the program set it.
    EnableMenuItem(menu, SC_CLOSE, MF_GRAYED);
    orv::menu::UpdateSystemMenu(menu, {true, true, true, false, false});
    EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), MF_GRAYED);
    DestroyMenu(menu);
}

} // namespace
