// Menu geometry with a font of 8-pixel characters: bar rows and wrapping, pop-up columns, hit tests
// and pop-up placement at the screen's edges.
#include "user/menus/menu_layout.h"

#include "windows.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace orv::menu;

// Stands in for a real font so that the widths below can be worked out by hand, at 8 pixels for
// each character it is given.
struct FixedFont : TextMeasure {
    int width(std::string_view shown) const override { return 8 * static_cast<int>(shown.size()); }
};

// font 16 high, characters 8 wide: rows of 18, pad 8 each side of a bar item.
const Metrics kMetrics = MetricsFor(16, 8);

Menu MakeMenu(std::initializer_list<std::pair<UINT, const char*>> items) {
    Menu menu;
    for (auto [flags, text] : items) {
        MenuItem item;
        item.flags = flags;
        // A separator is listed with a null text, which must not be assigned to a string.
        if (text) item.text = text;
        menu.items.push_back(item);
    }
    return menu;
}

// RECTs compared as arrays, so a mismatch prints its four numbers.
std::array<int, 4> Edges(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// "&File" is 4 shown characters: 32 + 16 = 48 wide; "&Entry" 56; "&View" 48; "&Settings" 80; "&Help" 48.
const Menu kMainBar = MakeMenu({{MF_POPUP, "&File"},
                                {MF_POPUP, "&Entry"},
                                {MF_POPUP, "&View"},
                                {MF_POPUP, "&Settings"},
                                {MF_POPUP, "&Help"}});

struct BarCase {
    int width;
    int rows;
    std::vector<RECT> items;
};

TEST(MenuLayout, BarItemsWrapToNewRowsWhenTheWindowIsNarrow) {
    // The five items add up to 48 + 56 + 48 + 80 + 48 = 280, so a width of 280 just fits and 279
    // sends the last item to a second row. At 150 the first two take 104 and the third would reach
    // 152, so it wraps; the next row holds 48 + 80 = 128 and the last item wraps again.
    const BarCase cases[] = {
        {400, 1, {{0, 0, 48, 18}, {48, 0, 104, 18}, {104, 0, 152, 18}, {152, 0, 232, 18}, {232, 0, 280, 18}}},
        {280, 1, {{0, 0, 48, 18}, {48, 0, 104, 18}, {104, 0, 152, 18}, {152, 0, 232, 18}, {232, 0, 280, 18}}},
        {279, 2, {{0, 0, 48, 18}, {48, 0, 104, 18}, {104, 0, 152, 18}, {152, 0, 232, 18}, {0, 18, 48, 36}}},
        {150, 3, {{0, 0, 48, 18}, {48, 0, 104, 18}, {0, 18, 48, 36}, {48, 18, 128, 36}, {0, 36, 48, 54}}},
        // Narrower than any item: one item a row, none lost.
        {20, 5, {{0, 0, 48, 18}, {0, 18, 56, 36}, {0, 36, 48, 54}, {0, 54, 80, 72}, {0, 72, 48, 90}}},
    };
    for (const BarCase& c : cases) {
        const BarLayout layout = LayoutBar(kMainBar, c.width, kMetrics, FixedFont{});
        EXPECT_EQ(layout.rows, c.rows) << "width " << c.width;
        EXPECT_EQ(layout.height, c.rows * 18 + 1) << "rows and the line under them";
        ASSERT_EQ(layout.items.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(Edges(layout.items[i]), Edges(c.items[i])) << c.width << " " << i;
    }
}

TEST(MenuLayout, AnEmptyBarStillTakesOneRowAndABreakStartsANewOne) {
    EXPECT_EQ(LayoutBar(Menu{}, 300, kMetrics, FixedFont{}).height, 19);
    // Both items need 96 pixels of the 300, so the second row comes from the break flag and not
    // from the width.
    const Menu broken = MakeMenu({{MF_POPUP, "&File"}, {MF_POPUP | MF_MENUBREAK, "&Edit"}});
    const BarLayout layout = LayoutBar(broken, 300, kMetrics, FixedFont{});
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(Edges(layout.items[1]), Edges(RECT{0, 18, 48, 36}));
}

TEST(MenuLayout, HitTestFindsTheItemUnderThePoint) {
    // At this width the fifth item is alone on the second row. Right and bottom edges are
    // exclusive: x = 47 is still in the first item and 48 is in the second, while y = 18 already
    // belongs to the second row. The points giving -1 lie beside a row's items or below both rows.
    const BarLayout layout = LayoutBar(kMainBar, 279, kMetrics, FixedFont{});
    const std::pair<POINT, int> cases[] = {
        {{0, 0}, 0},   {{47, 17}, 0},  {{48, 0}, 1},  {{231, 5}, 3}, {{232, 5}, -1} /* past the row's end */,
        {{10, 18}, 4}, {{48, 20}, -1}, {{-1, 5}, -1}, {{5, 36}, -1},
    };
    for (auto [point, index] : cases)
        EXPECT_EQ(HitTest(layout.items, point), index) << point.x << "," << point.y;
}

TEST(MenuLayout, PopupPutsLabelsAfterTheCheckRoomAndAcceleratorsInTheirOwnColumn) {
    // Labels: "Find by Name..." 15 chars = 120; accelerators "F5" 16, "Alt+F4" 48.
    const Menu popup = MakeMenu(
        {{0, "&Add..."}, {MF_SEPARATOR, nullptr}, {0, "Find &by Name...\tF5"}, {0, "&Close\tAlt+F4"}});
    const PopupLayout layout = LayoutPopup(popup, kMetrics, FixedFont{});
    ASSERT_EQ(layout.columns.size(), 1u);
    const PopupColumn& col = layout.columns[0];
    // From left to right: a border of 1, 16 for the check mark, the widest label at 120, a gap of
    // 16, the widest accelerator at 48, and 16 more on the right. That puts accel_right at 201 and
    // the column's right edge at 217.
    EXPECT_EQ(col.left, 1);
    EXPECT_EQ(col.label_x, 1 + 16);
    EXPECT_EQ(col.accel_right, 17 + 120 + 16 + 48);
    EXPECT_EQ(col.right, col.accel_right + 16);
    EXPECT_EQ(Edges(layout.items[0]), Edges(RECT{1, 1, col.right, 19}));
    // Rows are 18 high and the separator 8, so the tops run 1, 19, 27 and 45.
    EXPECT_EQ(Edges(layout.items[1]), Edges(RECT{1, 19, col.right, 27})) << "a separator is half a line";
    EXPECT_EQ(Edges(layout.items[3]), Edges(RECT{1, 45, col.right, 63}));
    EXPECT_EQ(layout.size.cx, col.right + 1);
    EXPECT_EQ(layout.size.cy, 63 + 1);
}

TEST(MenuLayout, PopupWithoutAcceleratorsHasNoAcceleratorColumn) {
    const Menu popup = MakeMenu({{0, "&New"}, {0, "E&xit"}});
    const PopupLayout layout = LayoutPopup(popup, kMetrics, FixedFont{});
    // The widest label shows 4 characters, 32 pixels; the gap of 16 before accelerators is left
    // out when there are none.
    EXPECT_EQ(layout.columns[0].accel_right, layout.columns[0].label_x + 32);
}

TEST(MenuLayout, MenuBreaksStartNewPopupColumns) {
    const Menu popup = MakeMenu({{0, "One"}, {0, "Two"}, {MF_MENUBARBREAK, "Three"}, {MF_MENUBREAK, "4"}});
    const PopupLayout layout = LayoutPopup(popup, kMetrics, FixedFont{});
    ASSERT_EQ(layout.columns.size(), 3u);
    EXPECT_EQ(layout.column, (std::vector<int>{0, 0, 1, 2}));
    EXPECT_TRUE(layout.columns[1].bar_break);
    EXPECT_FALSE(layout.columns[2].bar_break);
    EXPECT_EQ(layout.columns[1].left, layout.columns[0].right + 1) << "room for the dividing line";
    // A plain break has no dividing line, so this column begins right where the last one ends.
    EXPECT_EQ(layout.columns[2].left, layout.columns[1].right);
    EXPECT_EQ(layout.items[2].top, 1) << "a new column starts at the top";
    // The first column has two rows, the others one: 2 * 18 plus a border above and below makes
    // 38.
    EXPECT_EQ(layout.size.cy, 2 * 18 + 2) << "the tallest column";
}

struct PlaceCase {
    const char* what;
    RECT anchor;
    Anchor side;
    POINT expected;
};

TEST(MenuLayout, PopupsStayOnTheScreen) {
    const SIZE screen{640, 480}, size{100, 200};
    // The pop-up is 100 by 200 on a screen of 640 by 480. Below an item it slides sideways, 640 -
    // 100 = 540, but flips vertically: 418 + 200 passes 480, so it ends at the item's top, 400 -
    // 200 = 200. A cascade does the reverse: it flips to the left side, 500 - 100 = 400, and
    // slides up to 480 - 200 = 280.
    const PlaceCase cases[] = {
        {"below a bar item", {10, 20, 50, 38}, Anchor::Below, {10, 38}},
        {"slides left at the right edge", {600, 20, 630, 38}, Anchor::Below, {540, 38}},
        {"flips above at the bottom", {10, 400, 50, 418}, Anchor::Below, {10, 200}},
        {"cascade to the right", {100, 50, 200, 68}, Anchor::Right, {200, 50}},
        {"cascade flips left", {500, 50, 600, 68}, Anchor::Right, {400, 50}},
        {"cascade moves up at the bottom", {100, 400, 200, 418}, Anchor::Right, {200, 280}},
    };
    for (const PlaceCase& c : cases) {
        const POINT at = PlacePopup(size, c.anchor, c.side, screen);
        EXPECT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_EQ(at.y, c.expected.y) << c.what;
    }
}

} // namespace
