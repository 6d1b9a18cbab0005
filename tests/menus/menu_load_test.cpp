// Menus loaded from a module's compiled MENU resources keep the items, ids and states written.
#include "user/menus/menu_query.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace orv::rc;

// MF_END marks the last item of this list. The count given for the list in kBar has to match its
// length.
constexpr std::array<MenuItem, 4> kFile{{
    {"&New", 110, 0, nullptr, 0},
    {"", 0, MF_SEPARATOR, nullptr, 0},
    {"&Print All", 8, MF_GRAYED, nullptr, 0},
    {"E&xit", 100, MF_CHECKED | MF_END, nullptr, 0},
}};
// Declared ahead of kView, which points to it; inner lists come before the outer ones.
constexpr std::array<MenuItem, 1> kMore{{{"&Deep", 7, 0, nullptr, 0}}};
constexpr std::array<MenuItem, 2> kView{{
    {"&Notes\tF4", 5, 0, nullptr, 0},
    {"&More", 0, MF_POPUP, kMore.data(), 1},
}};
constexpr std::array<MenuItem, 2> kBar{{
    {"&File", 0, MF_POPUP, kFile.data(), 4},
    {"&View", 0, MF_POPUP, kView.data(), 2},
}};
// One menu goes by name and the other by the number 9 with a null name, so both ways of finding a
// resource are covered.
constexpr std::array<Menu, 2> kMenus{{{{"MAIN_MENU", 0}, kBar}, {{nullptr, 9}, kView}}};
const Module kModule{"MENULOADTEST", ModuleKind::Library, {}, {}, {}, kMenus, {}};
// Runs before main starts the tests. It must stay below kModule, since objects in one file are
// initialized from top to bottom.
const HINSTANCE instance = orv::RegisterModule(kModule);

TEST(LoadMenu, BuildsTheTreeTheResourceDescribes) {
    const HMENU menu = LoadMenu(instance, "main_menu"); // resource names ignore case
    ASSERT_NE(menu, 0);
    const auto tree = orv::menu::MenuTree(menu);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].text, "&File");
    ASSERT_EQ(tree[0].items.size(), 4u);
    EXPECT_EQ(tree[0].items[0].id, 110);
    EXPECT_TRUE(tree[0].items[1].separator);
    EXPECT_TRUE(tree[0].items[2].grayed);
    EXPECT_FALSE(tree[0].items[2].checked);
    EXPECT_TRUE(tree[0].items[3].checked);
    EXPECT_EQ(GetMenuState(menu, 100, MF_BYCOMMAND), MF_CHECKED) << "the end mark is not kept as a state";
    EXPECT_EQ(tree[1].items[0].text, "&Notes\tF4");
    ASSERT_EQ(tree[1].items[1].items.size(), 1u);
    EXPECT_EQ(tree[1].items[1].items[0].id, 7);
    EXPECT_TRUE(DestroyMenu(menu));
}

TEST(LoadMenu, FindsNumberedMenusAndRefusesUnknownOnes) {
    // The numbered menu is built from kView, the same list that serves as a pop-up in the named
    // one.
    const HMENU menu = LoadMenu(instance, MAKEINTRESOURCE(9));
    ASSERT_NE(menu, 0);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    DestroyMenu(menu);
    EXPECT_EQ(LoadMenu(instance, "NO_SUCH_MENU"), 0);
    // The name exists, so the refusal is due to the zero instance.
    EXPECT_EQ(LoadMenu(0, "MAIN_MENU"), 0);
}

} // namespace
