// Where the items of a menu go: the rows of a window's menu bar for a given width (items wrap to a
// new row when the next one does not fit, as Windows does), and the columns of a pop-up (labels on
// the left, after room for the check mark; accelerator texts right-aligned in a column of their
// own). Pure geometry over a text measure, so it is tested without a screen.
#pragma once

#include "user/menus/menu_object.h"

#include <string_view>
#include <vector>

namespace orv::menu {

// The width of a shown text (markers removed) in the menu font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int width(std::string_view shown) const = 0;
};

// The spacing of menus, derived from the menu font.
struct Metrics {
    int font_height = 16;       // character cell height of the menu font
    int bar_row_height = 18;    // one row of the bar: the font height and a pixel above and below
    int bar_item_pad = 7;       // space left and right of a bar item's text
    int popup_item_height = 18; // a string item of a pop-up
    int popup_separator_height = 8;
    int popup_check_width = 14;  // room left of the labels for the check mark
    int popup_right_margin = 14; // room right of the longest text (and for a cascade arrow)
    int popup_accel_gap = 14;    // between the longest label and the accelerator column
    int popup_border = 1;        // the frame around a pop-up
};
Metrics MetricsFor(int font_height, int ave_char_width);

struct BarLayout {
    std::vector<RECT> items; // one per item, relative to the bar's top-left corner
    int rows = 1;
    int height = 0; // the rows and the line that separates the bar from the client area
};
BarLayout LayoutBar(const Menu& menu, int width, const Metrics& metrics, const TextMeasure& measure);

struct PopupColumn {
    int left = 0, right = 0; // the column's extent, relative to the pop-up window
    int label_x = 0;         // where the labels start
    int accel_right = 0;     // where the accelerator texts end
    bool bar_break = false;  // a vertical line separates it from the column before
};

struct PopupLayout {
    std::vector<RECT> items; // one per item, relative to the pop-up window's top-left corner
    std::vector<int> column; // the column index of each item
    std::vector<PopupColumn> columns;
    SIZE size{}; // of the whole pop-up window, frame included
};
PopupLayout LayoutPopup(const Menu& menu, const Metrics& metrics, const TextMeasure& measure);

// Rectangle arithmetic of the menu code.
constexpr RECT Offset(RECT r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
constexpr bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
constexpr bool IsEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The item under a point given relative to the layout's origin, or -1.
int HitTest(const std::vector<RECT>& items, POINT point);

// Where a pop-up of `size` opens next to `anchor` (screen coordinates): below it for a bar item,
// right of it for a cascade; moved or flipped to stay on the screen.
enum class Anchor { Below, Right };
POINT PlacePopup(SIZE size, RECT anchor, Anchor side, SIZE screen);

} // namespace orv::menu
