// A module compiled from roundtrip/roundtrip.rc and linked in, read back through the registry: the
// compiler's output keeps every text byte for byte, numbered names, classes, nested menus and None.
#include <gtest/gtest.h>

#include <string>

#include "roundtrip/roundtrip_ids.h"
#include "windows.h"

namespace {

// Looks the module up by its name on each call, so no test depends on another having run first; a
// zero handle means no module of that name is loaded.
HINSTANCE Module() {
    return GetModuleHandle("ROUNDTRIP");
}

TEST(RoundTrip, TextsSurviveByteForByte) {
    // Stops here when the module is absent, so that this is reported as such and not as a missing
    // dialog.
    ASSERT_NE(Module(), 0);
    const orv::rc::Dialog* dialog = orv::FindDialogResource(Module(), "ODD_TEXT_DIALOG");
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->caption, "Quote \" back\\slash caf\xE9 ?\?= end");
    EXPECT_STREQ(dialog->class_name, "OddClass");
    EXPECT_STREQ(dialog->menu, "ODD_MENU");
    EXPECT_EQ(dialog->style, WS_POPUP | WS_CAPTION);
    EXPECT_EQ(dialog->ex_style, WS_EX_DLGMODALFRAME);
    EXPECT_EQ(dialog->point_size, 0); // no FONT: the system font, and no DS_SETFONT
    ASSERT_EQ(dialog->items.size(), 3u);
    EXPECT_STREQ(dialog->items[0].text, "Tab\there\nand ?\"?/ there");
    EXPECT_EQ(dialog->items[0].id, IDC_FIELD);
    EXPECT_STREQ(dialog->items[1].class_name, "OddClass");
    // The macro expands to (1001 + 1), so the id must come out as 1002.
    EXPECT_EQ(dialog->items[1].id, IDC_OWNER);
    // The low 16 bits of a window style belong to the control's class; 0x1234 must survive there
    // beside the WS_ bits in the high half.
    EXPECT_EQ(dialog->items[1].style, WS_CHILD | WS_VISIBLE | 0x1234);
    EXPECT_EQ(dialog->items[1].ex_style, WS_EX_TRANSPARENT);
    EXPECT_STREQ(dialog->items[2].text, "PHONE_ICON");
}

TEST(RoundTrip, NumberedResourcesAreFoundByNumber) {
    EXPECT_NE(orv::FindDialogResource(Module(), MAKEINTRESOURCE(IDD_NUMBERED)), nullptr);
    EXPECT_EQ(orv::FindDialogResource(Module(), "IDD_NUMBERED"), nullptr); // the name was only a #define
    // "#5" is the text form of the number 5. The comparison below is of pointers: both forms must
    // reach the same object, not an equal copy.
    const orv::rc::Icon* cursor = orv::FindCursorResource(Module(), "#5");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor, orv::FindCursorResource(Module(), MAKEINTRESOURCE(5)));
    EXPECT_TRUE(cursor->cursor);
    EXPECT_EQ(cursor->hot_x, 1);
    EXPECT_EQ(cursor->hot_y, 1);
}

TEST(RoundTrip, MenusNestInsidePopups) {
    // The dialog spells its menu's name in capitals; resource names ignore case, so lower case
    // must do here.
    const orv::rc::Menu* menu = orv::FindMenuResource(Module(), "odd_menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 1u);
    const orv::rc::MenuItem& outer = menu->items[0];
    // The counts are asserted before the children are indexed, since a missing child would
    // otherwise be read out of bounds.
    ASSERT_EQ(outer.count, 2);
    const orv::rc::MenuItem& inner = outer.items[0];
    EXPECT_STREQ(inner.text, "&Inner");
    // Flags are compared whole, so a stray extra bit fails as well as a missing one.
    EXPECT_EQ(inner.flags, MF_POPUP | MF_GRAYED);
    ASSERT_EQ(inner.count, 1);
    EXPECT_STREQ(inner.items[0].text, "&Deep");
    EXPECT_EQ(inner.items[0].id, 3);
    EXPECT_EQ(inner.items[0].flags, MF_CHECKED);
    EXPECT_EQ(outer.items[1].flags, MF_SEPARATOR);
}

TEST(RoundTrip, NoneIsTransparentInIconsAndGreyInBitmaps) {
    const orv::rc::Bitmap* bitmap = orv::FindBitmapResource(Module(), "HALF_BITMAP");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(std::vector<std::uint32_t>(bitmap->pixels.begin(), bitmap->pixels.end()),
              (std::vector<std::uint32_t>{orv::rc::kNoneColour, 0xFF0000, 0x0000FF, orv::rc::kNoneColour}));
    EXPECT_EQ(std::vector<std::uint8_t>(bitmap->none.begin(), bitmap->none.end()),
              (std::vector<std::uint8_t>{1, 0, 0, 1}));
    const orv::rc::Icon* icon = orv::FindIconResource(Module(), "HALF_ICON");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->cursor);
    EXPECT_EQ(icon->hot_x, 0); // an icon has no hot spot, whatever its picture says
    // A None pixel has colour 0 and mask 1: by the Windows rule, screen AND mask, then XOR colour,
    // it leaves the screen as it was. The bitmap above stores a real colour there instead.
    EXPECT_EQ(std::vector<std::uint32_t>(icon->colour.begin(), icon->colour.end()),
              (std::vector<std::uint32_t>{0, 0xFF0000, 0x0000FF, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(icon->mask.begin(), icon->mask.end()),
              (std::vector<std::uint8_t>{1, 0, 0, 1}));
}

} // namespace
