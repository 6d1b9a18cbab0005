// The menu objects through the API: building, changing and querying menus, and what each call
// answers for items that are there and items that are not.
#include "windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The answer of GetMenuState and GetMenuItemID when there is no such item, -1 seen as unsigned.
constexpr UINT kNoState = static_cast<UINT>(-1);

// A bar with two pop-ups, the shape of a program's main menu:
//   "&File": "&New" 110, "&Open..." 101, separator, "E&xit" 100
//   "&View": "&Quick List" 251, "&Notes\tF4" 5
struct SampleMenu {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU view = CreatePopupMenu();

    // Building the menus through the calls under test means that a fault in AppendMenu shows up in
    // nearly every test here.
    SampleMenu() {
        AppendMenu(file, MF_STRING, 110, "&New");
        AppendMenu(file, MF_STRING, 101, "&Open...");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, 100, "E&xit");
        AppendMenu(view, MF_STRING, 251, "&Quick List");
        AppendMenu(view, MF_STRING, 5, "&Notes\tF4");
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, view, "&View");
    }
    // Destroying the bar takes the pop-ups still attached to it along. A test that detaches one
    // has to destroy it itself.
    ~SampleMenu() { DestroyMenu(bar); }
    // A copy would hold the same handles and destroy the bar a second time.
    SampleMenu(const SampleMenu&) = delete;
    SampleMenu& operator=(const SampleMenu&) = delete;

    std::string Text(HMENU menu, UINT item, UINT flags) {
        // The preset text exposes a call that reports a length without writing to the buffer.
        char buffer[64] = "unchanged";
        const int n = GetMenuString(menu, item, buffer, sizeof buffer, flags);
        return n == 0 ? std::string() : std::string(buffer);
    }
    std::string Texts(HMENU menu) {
        std::string all;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (i) all += "|";
            // Separators have no text, so they are written as "-" to keep their place in the
            // compared string.
            all += GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR ? "-" : Text(menu, i, MF_BYPOSITION);
        }
        return all;
    }
};

// The sample menu is a base class, so tests use bar, file and view directly, and each test starts
// with newly built menus.
struct MenuFixture : ::testing::Test, SampleMenu {};

TEST_F(MenuFixture, QueriesAnswerWhatWasBuilt) {
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(bar, 1), view);
    EXPECT_EQ(GetSubMenu(bar, 2), 0);
    EXPECT_EQ(GetSubMenu(file, 0), 0) << "a string item has no pop-up";
    EXPECT_EQ(GetMenuItemID(file, 1), 101);
    EXPECT_EQ(GetMenuItemID(file, 2), 0) << "a separator's id is 0";
    EXPECT_EQ(GetMenuItemID(bar, 0), kNoState) << "a pop-up item has no command";
    EXPECT_EQ(GetMenuItemID(file, 9), kNoState);
    EXPECT_EQ(GetMenuItemID(file, -1), kNoState);
    EXPECT_EQ(Texts(file), "&New|&Open...|-|E&xit");
    EXPECT_EQ(Text(bar, 5, MF_BYCOMMAND), "&Notes\tF4") << "by command searches the pop-ups";
    // The item count goes in the high byte and the flags in the low one, so two items give 2 << 8.
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), (2u << 8) | MF_POPUP) << "a pop-up answers its count";
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
}

TEST_F(MenuFixture, GetMenuStringCutsToTheBufferAndAnswersTheLength) {
    char buffer[5] = "....";
    // Five bytes hold four characters and the terminator, and the count leaves the terminator out.
    // With a size of 0, nothing can be stored and the answer is 0.
    EXPECT_EQ(GetMenuString(file, 101, buffer, sizeof buffer, MF_BYCOMMAND), 4);
    EXPECT_STREQ(buffer, "&Ope");
    EXPECT_EQ(GetMenuString(file, 999, buffer, sizeof buffer, MF_BYCOMMAND), 0);
    EXPECT_EQ(GetMenuString(file, 101, buffer, 0, MF_BYCOMMAND), 0);
}

// CheckMenuItem and EnableMenuItem answer the previous state, or -1 for a missing item; the new
// state shows in GetMenuState.
struct StateCase {
    const char* what;
    // Gets the bar alone; a case that needs a pop-up by position fetches it with GetSubMenu.
    std::function<BOOL(HMENU bar)> call;
    BOOL answer;
    UINT id;    // the item looked at afterwards, by command
    UINT state; // its state then
};

TEST(Menu, ItemStateChangesAnswerThePreviousState) {
    // Calls by command go through the bar and must find items inside its pop-ups. Flags without
    // MF_BYPOSITION mean by command. Where the call is expected to answer -1, the item looked at
    // afterwards is an existing one, which shows that the failed call changed nothing there. Cases
    // with two calls return the second answer, since the first one only sets up the state.
    const StateCase cases[] = {
        {"check by command in a pop-up",
         [](HMENU m) { return CheckMenuItem(m, 251, MF_BYCOMMAND | MF_CHECKED); }, MF_UNCHECKED, 251,
         MF_CHECKED},
        {"check by position",
         [](HMENU m) { return CheckMenuItem(GetSubMenu(m, 0), 1, MF_BYPOSITION | MF_CHECKED); }, MF_UNCHECKED,
         101, MF_CHECKED},
        {"check twice answers checked",
         [](HMENU m) {
             CheckMenuItem(m, 5, MF_CHECKED);
             return CheckMenuItem(m, 5, MF_CHECKED);
         },
         MF_CHECKED, 5, MF_CHECKED},
        {"uncheck",
         [](HMENU m) {
             CheckMenuItem(m, 5, MF_CHECKED);
             return CheckMenuItem(m, 5, MF_UNCHECKED);
         },
         MF_CHECKED, 5, MF_UNCHECKED},
        {"check a missing item", [](HMENU m) { return CheckMenuItem(m, 999, MF_CHECKED); }, -1, 5,
         MF_UNCHECKED},
        {"check past the end by position",
         [](HMENU m) { return CheckMenuItem(m, 7, MF_BYPOSITION | MF_CHECKED); }, -1, 5, MF_UNCHECKED},
        {"gray", [](HMENU m) { return EnableMenuItem(m, 100, MF_GRAYED); }, MF_ENABLED, 100, MF_GRAYED},
        {"disable", [](HMENU m) { return EnableMenuItem(m, 100, MF_DISABLED); }, MF_ENABLED, 100,
         MF_DISABLED},
        {"enable a grayed item",
         [](HMENU m) {
             EnableMenuItem(m, 100, MF_GRAYED);
             return EnableMenuItem(m, 100, MF_ENABLED);
         },
         MF_GRAYED, 100, MF_ENABLED},
        {"graying keeps the check",
         [](HMENU m) {
             CheckMenuItem(m, 110, MF_CHECKED);
             return EnableMenuItem(m, 110, MF_GRAYED);
         },
         MF_ENABLED, 110, MF_CHECKED | MF_GRAYED},
        {"enable a missing item", [](HMENU m) { return EnableMenuItem(m, 998, MF_GRAYED); }, -1, 110,
         MF_ENABLED},
        {"a stale menu", [](HMENU) { return CheckMenuItem(0x7FF, 5, MF_CHECKED); }, -1, 5, MF_UNCHECKED},
    };
    for (const StateCase& c : cases) {
        // A new menu for each case, so a check or gray state set by one cannot reach the next.
        SampleMenu fresh;
        EXPECT_EQ(c.call(fresh.bar), c.answer) << c.what;
        EXPECT_EQ(GetMenuState(fresh.bar, c.id, MF_BYCOMMAND), c.state) << c.what;
    }
}

// Inserting, modifying and removing items: the item texts of the File pop-up afterwards.
struct EditCase {
    const char* what;
    // Gets both handles, as some edits name an item inside the pop-up through the bar and others
    // work on the pop-up directly.
    std::function<BOOL(HMENU bar, HMENU file)> call;
    BOOL answer;
    const char* texts;
};

TEST(Menu, EditingItemsChangesThePopup) {
    // An item inserted by command goes before the one named: 100 given through the bar puts a
    // second separator ahead of "E&xit". The File pop-up has positions 0 to 3, so deleting
    // position 4 fails, and removing position 2 takes the separator. Edits that answer FALSE must
    // leave the texts as they were built.
    const EditCase cases[] = {
        {"insert by position", [](HMENU, HMENU f) { return InsertMenu(f, 1, MF_BYPOSITION, 7, "&Dial"); },
         TRUE, "&New|&Dial|&Open...|-|E&xit"},
        {"insert at -1 appends",
         [](HMENU, HMENU f) { return InsertMenu(f, static_cast<UINT>(-1), MF_BYPOSITION, 7, "&Dial"); }, TRUE,
         "&New|&Open...|-|E&xit|&Dial"},
        {"insert by command through the bar goes before that item",
         [](HMENU b, HMENU) { return InsertMenu(b, 100, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr); }, TRUE,
         "&New|&Open...|-|-|E&xit"},
        {"insert before a missing command fails",
         [](HMENU, HMENU f) { return InsertMenu(f, 999, MF_BYCOMMAND, 7, "&Dial"); }, FALSE,
         "&New|&Open...|-|E&xit"},
        {"modify text and id",
         [](HMENU b, HMENU) { return ModifyMenu(b, 101, MF_BYCOMMAND | MF_STRING, 102, "&Load..."); }, TRUE,
         "&New|&Load...|-|E&xit"},
        {"modify a missing item fails", [](HMENU b, HMENU) { return ModifyMenu(b, 999, MF_STRING, 1, "x"); },
         FALSE, "&New|&Open...|-|E&xit"},
        {"delete by command", [](HMENU b, HMENU) { return DeleteMenu(b, 101, MF_BYCOMMAND); }, TRUE,
         "&New|-|E&xit"},
        {"remove by position", [](HMENU, HMENU f) { return RemoveMenu(f, 2, MF_BYPOSITION); }, TRUE,
         "&New|&Open...|E&xit"},
        {"delete a missing item fails", [](HMENU, HMENU f) { return DeleteMenu(f, 4, MF_BYPOSITION); }, FALSE,
         "&New|&Open...|-|E&xit"},
        {"bitmap items are refused", [](HMENU, HMENU f) { return AppendMenu(f, MF_BITMAP, 3, nullptr); },
         FALSE, "&New|&Open...|-|E&xit"},
        {"a stale pop-up is refused", [](HMENU, HMENU f) { return AppendMenu(f, MF_POPUP, 0x7FF, "&More"); },
         FALSE, "&New|&Open...|-|E&xit"},
        {"a menu cannot hold itself", [](HMENU, HMENU f) { return AppendMenu(f, MF_POPUP, f, "&Me"); }, FALSE,
         "&New|&Open...|-|E&xit"},
    };
    for (const EditCase& c : cases) {
        SampleMenu fresh;
        EXPECT_EQ(c.call(fresh.bar, fresh.file), c.answer) << c.what;
        // Read from the pop-up itself, even when the edit went through the bar.
        EXPECT_EQ(fresh.Texts(fresh.file), c.texts) << c.what;
    }
}

TEST_F(MenuFixture, DeleteMenuDestroysThePopupAndRemoveMenuKeepsIt) {
    EXPECT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(view)) << "removed, so still the caller's";
    EXPECT_EQ(GetMenuItemCount(view), 2);
    // Position 0 is still the File item, as the removal above took the one after it.
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(GetMenuItemCount(bar), 0);
    // No longer part of the bar, so the fixture's destructor would not reach it.
    DestroyMenu(view);
}

TEST_F(MenuFixture, ModifyingAPopupItemDestroysTheOldPopup) {
    // The new item is a plain string, so nothing would refer to the old pop-up any longer; it is
    // destroyed along with the item it belonged to.
    EXPECT_TRUE(ModifyMenu(bar, 1, MF_BYPOSITION | MF_STRING, 77, "&Plain"));
    EXPECT_FALSE(IsMenu(view));
    EXPECT_EQ(GetMenuItemID(bar, 1), 77);
}

TEST_F(MenuFixture, DestroyingTheBarDestroysItsPopupsAndTheirHandlesGoStale) {
    const HMENU old_file = file;
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(old_file));
    EXPECT_FALSE(DestroyMenu(bar)) << "a second destroy is refused";
    EXPECT_EQ(GetMenuItemCount(old_file), -1);
    EXPECT_EQ(GetMenuState(old_file, 0, MF_BYPOSITION), kNoState);
    EXPECT_FALSE(AppendMenu(old_file, MF_STRING, 1, "x"));
    const HMENU reused = CreateMenu(); // may take the freed slot, never the old handle
    EXPECT_NE(reused, old_file);
    EXPECT_NE(reused, bar);
    // Asked again after the new menu exists, since a reused slot must not bring the old handle
    // back to life.
    EXPECT_EQ(GetMenuItemCount(old_file), -1);
    DestroyMenu(reused);
    bar = CreateMenu(); // for the fixture's destructor
}

TEST(Menu, APopupInsideItsOwnChildNeitherLoopsNorIsFreedTwice) {
    HMENU outer = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(outer, MF_POPUP, inner, "&Inner"));
    // Closes a circle, outer to inner and back to outer. A menu put directly into itself is
    // refused, but this longer way round is accepted, so searching and destroying have to cope
    // with it.
    ASSERT_TRUE(AppendMenu(inner, MF_POPUP, outer, "&Outer"));
    // The id is in neither menu, so the search has to go through both and still come to an end.
    EXPECT_EQ(GetMenuState(outer, 4242, MF_BYCOMMAND), kNoState);
    // Destroying outer reaches inner, which leads back to outer; the circle must end there with
    // both destroyed once.
    EXPECT_TRUE(DestroyMenu(outer));
    EXPECT_FALSE(IsMenu(inner));
}

} // namespace
