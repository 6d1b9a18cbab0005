/*
 * Computes menu geometry from items, font metrics and a text measure, without drawing anything.
 * MetricsFor turns the font size into spacing, which LayoutBar and LayoutPopup use to produce one
 * rectangle per item, in menu order, so an index means the same item in both lists. HitTest maps a
 * point back to such an index, and PlacePopup picks the screen position for a finished pop-up
 * size.
 */
#include "user/menus/menu_layout.h"

#include "user/menus/menu_text.h"

#include <algorithm>

namespace orv::menu {

// A font 16 high and 7 wide gives rows of 18, separators of 8 and a check column of 14.
// popup_border is not derived and keeps its default.
Metrics MetricsFor(int font_height, int ave_char_width) {
    Metrics m;
    m.font_height = font_height;
    m.bar_row_height = font_height + 2;
    m.bar_item_pad = ave_char_width;
    m.popup_item_height = font_height + 2;
    m.popup_separator_height = std::max(3, font_height / 2);
    m.popup_check_width = 2 * ave_char_width;
    m.popup_right_margin = 2 * ave_char_width;
    m.popup_accel_gap = 2 * ave_char_width;
    return m;
}

BarLayout LayoutBar(const Menu& menu, int width, const Metrics& metrics, const TextMeasure& measure) {
    BarLayout layout;
    const int h = metrics.bar_row_height;
    int x = 0, row = 0;
    for (const MenuItem& item : menu.items) {
        // A separator in the bar still takes up the padding on both sides.
        const int w = (item.is_separator() ? 0 : measure.width(DisplayText(SplitItemText(item.text).label))) +
                      2 * metrics.bar_item_pad;
        const bool forced = (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
        // An item that does not fit goes to the next row, unless it is the first of its row, which
        // stays (clipped) so that a narrow window never loops.
        if (x > 0 && (forced || x + w > width)) {
            ++row;
            x = 0;
        }
        layout.items.push_back(RECT{x, row * h, x + w, (row + 1) * h});
        x += w;
    }
    layout.rows = row + 1;
    // The extra pixel is the line under the bar. An empty menu still counts as one row, so rows of
    // 18 give a height of 19.
    layout.height = layout.rows * h + 1;
    return layout;
}

PopupLayout LayoutPopup(const Menu& menu, const Metrics& metrics, const TextMeasure& measure) {
    PopupLayout layout;
    const int border = metrics.popup_border;

    // First pass: split into columns and find each column's widest label and accelerator.
    struct Extent {
        int label = 0, accel = 0, height = 0;
    };
    std::vector<Extent> extents(1);
    layout.columns.resize(1);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        // A break flag on the first item is ignored, since it would leave an empty column before
        // it.
        if (i > 0 && (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
            extents.emplace_back();
            layout.columns.emplace_back();
            layout.columns.back().bar_break = (item.flags & MF_MENUBARBREAK) != 0;
        }
        // Taken after emplace_back, which may move the elements and invalidate an earlier
        // reference.
        Extent& e = extents.back();
        layout.column.push_back(static_cast<int>(extents.size()) - 1);
        if (item.is_separator()) {
            e.height += metrics.popup_separator_height;
            continue;
        }
        const ItemText parts = SplitItemText(item.text);
        e.label = std::max(e.label, measure.width(DisplayText(parts.label)));
        if (!parts.accelerator.empty()) e.accel = std::max(e.accel, measure.width(parts.accelerator));
        e.height += metrics.popup_item_height;
    }

    // Second pass: place the columns side by side, then the items down each column.
    int x = border, height = 0;
    for (std::size_t c = 0; c < extents.size(); ++c) {
        PopupColumn& col = layout.columns[c];
        if (col.bar_break) x += 1; // the dividing line
        const Extent& e = extents[c];
        col.left = x;
        col.label_x = x + metrics.popup_check_width;
        // The gap is added only if the column has accelerators. With label_x 15, a label of 40, a
        // gap of 14 and an accelerator of 30, this is 99.
        col.accel_right = col.label_x + e.label + (e.accel ? metrics.popup_accel_gap + e.accel : 0);
        col.right = col.accel_right + metrics.popup_right_margin;
        x = col.right;
        height = std::max(height, e.height);
    }
    // Each column keeps its own running y, starting below the border.
    std::vector<int> y(extents.size(), border);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const auto c = static_cast<std::size_t>(layout.column[i]);
        const int h =
            menu.items[i].is_separator() ? metrics.popup_separator_height : metrics.popup_item_height;
        layout.items.push_back(RECT{layout.columns[c].left, y[c], layout.columns[c].right, y[c] + h});
        y[c] += h;
    }
    layout.size = SIZE{x + border, height + 2 * border};
    return layout;
}

int HitTest(const std::vector<RECT>& items, POINT p) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RECT& r = items[i];
        // Right and bottom edges are excluded, so a point on the border of two adjoining items
        // hits only the later one.
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
}

POINT PlacePopup(SIZE size, RECT anchor, Anchor side, SIZE screen) {
    POINT at = side == Anchor::Below ? POINT{anchor.left, anchor.bottom} : POINT{anchor.right, anchor.top};
    if (at.x + size.cx > screen.cx) {
        // A cascade flips to the left of its parent; a drop-down slides left.
        at.x = side == Anchor::Right ? anchor.left - size.cx : screen.cx - size.cx;
    }
    if (at.y + size.cy > screen.cy) {
        at.y =
            side == Anchor::Below && anchor.top - size.cy >= 0 ? anchor.top - size.cy : screen.cy - size.cy;
    }
    // Done last, so a pop-up larger than the screen keeps its top-left corner visible.
    at.x = std::max(at.x, 0);
    at.y = std::max(at.y, 0);
    return at;
}

} // namespace orv::menu
