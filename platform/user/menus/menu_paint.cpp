/*
 * Paints the menu bar and the pop-ups from a menu's items and rectangles laid out beforehand;
 * nothing is measured here except text widths. Both painters select the menu font, fill the
 * background, then go through the items, drawing each highlight before its text, and at the end
 * put the old font back. Bar rectangles are shifted by the bar's origin, while pop-up rectangles
 * are used as they are, relative to the window's corner.
 */
#include "user/menus/menu_paint.h"

#include "user/menus/menu_font.h"
#include "user/menus/menu_text.h"
#include "windows.h"

namespace orv::menu {
namespace {

void Fill(HDC hdc, const RECT& r, COLORREF color) {
    // An empty or inverted rectangle draws nothing; PatBlt would take a negative width or height
    // as a mirrored area.
    if (r.right <= r.left || r.bottom <= r.top) return;
    const HBRUSH brush = CreateSolidBrush(color);
    const HGDIOBJ old = SelectObject(hdc, brush);
    PatBlt(hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, PATCOPY);
    // The brush must leave the DC before it is deleted, since GDI objects may not be deleted while
    // selected.
    SelectObject(hdc, old);
    DeleteObject(brush);
}

// Small pictures drawn pixel by pixel, '#' in the text colour.
constexpr const char* kCheckMark[] = {
    "......#", ".....##", "#...##.", "##.##..", ".###...", "..#....",
};
constexpr const char* kCascadeArrow[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};

template <std::size_t N>
void DrawPicture(HDC hdc, int x, int y, const char* const (&rows)[N], COLORREF color) {
    for (std::size_t r = 0; r < N; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] == '#') SetPixel(hdc, x + c, y + static_cast<int>(r), color);
}

// A label at (x, y) (the top of the text cell) with its mnemonic underlined.
void DrawLabel(HDC hdc, int x, int y, std::string_view label, COLORREF color) {
    const MenuFont& font = MenuFont::Get();
    const std::string shown = DisplayText(label);
    SetTextColor(hdc, color);
    TextOut(hdc, x, y, shown.c_str(), static_cast<int>(shown.size()));
    const int index = MnemonicIndex(label);
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // The underline spans the difference between two prefix widths: for index 2 it runs from the
    // width of the first two characters to the width of the first three.
    const int left = x + font.width(std::string_view(shown).substr(0, at));
    const int right = x + font.width(std::string_view(shown).substr(0, at + 1));
    Fill(hdc, RECT{left, y + font.ascent() + 1, right, y + font.ascent() + 2}, color);
}

COLORREF TextColor(const MenuItem& item, bool selected) {
    // Tested before the selection, so a grayed item keeps its gray text even on the highlight.
    if (!item.is_enabled()) return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

} // namespace

void PaintBar(HDC hdc, POINT origin, int width, const Menu& menu, const BarLayout& layout, int selected) {
    const Metrics& m = MenuFont::Get().metrics();
    const HGDIOBJ old_font = SelectObject(hdc, MenuFont::Get().font());
    SetBkMode(hdc, TRANSPARENT);
    // The last row is kept for the line: with origin.y 20 and height 19, bottom is 38, the
    // background fills rows 20 to 37 and the line takes row 38.
    const int bottom = origin.y + layout.height - 1;
    Fill(hdc, RECT{origin.x, origin.y, origin.x + width, bottom}, GetSysColor(COLOR_MENU));
    // Stops at the shorter list, so items and rectangles that differ in number are never read past
    // their ends.
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.is_separator()) continue;
        RECT r = layout.items[i];
        r = Offset(r, origin.x, origin.y);
        const bool highlighted = static_cast<int>(i) == selected;
        if (highlighted) Fill(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
        // Centres the text in its row: a row of 18 with a font of 13 leaves 5, so the text starts
        // 2 below the top.
        const int y = r.top + (m.bar_row_height - m.font_height) / 2;
        DrawLabel(hdc, r.left + m.bar_item_pad, y, SplitItemText(item.text).label,
                  TextColor(item, highlighted));
    }
    Fill(hdc, RECT{origin.x, bottom, origin.x + width, bottom + 1}, GetSysColor(COLOR_WINDOWFRAME));
    SelectObject(hdc, old_font);
}

void PaintPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, int selected) {
    const MenuFont& font = MenuFont::Get();
    const Metrics& m = font.metrics();
    const HGDIOBJ old_font = SelectObject(hdc, font.font());
    SetBkMode(hdc, TRANSPARENT);
    const int cx = layout.size.cx, cy = layout.size.cy;
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // The background covers the whole window first, so the four one-pixel frame edges have to come
    // after it.
    Fill(hdc, RECT{0, 0, cx, cy}, GetSysColor(COLOR_MENU));
    Fill(hdc, RECT{0, 0, cx, 1}, frame);
    Fill(hdc, RECT{0, cy - 1, cx, cy}, frame);
    Fill(hdc, RECT{0, 0, 1, cy}, frame);
    Fill(hdc, RECT{cx - 1, 0, cx, cy}, frame);
    for (const PopupColumn& col : layout.columns)
        if (col.bar_break) Fill(hdc, RECT{col.left - 1, 1, col.left, cy - 1}, frame);

    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const RECT& r = layout.items[i];
        const PopupColumn& col = layout.columns[static_cast<std::size_t>(layout.column[i])];
        if (item.is_separator()) {
            const int y = (r.top + r.bottom) / 2;
            Fill(hdc, RECT{r.left, y, r.right, y + 1}, GetSysColor(COLOR_MENUTEXT));
            continue;
        }
        const bool highlighted = static_cast<int>(i) == selected;
        // Filled before the label, because the transparent background mode leaves the text cell
        // showing whatever is already there.
        if (highlighted) Fill(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
        const COLORREF color = TextColor(item, highlighted);
        const int y = r.top + (m.popup_item_height - m.font_height) / 2;
        const ItemText parts = SplitItemText(item.text);
        DrawLabel(hdc, col.label_x, y, parts.label, color);
        if (!parts.accelerator.empty()) {
            SetTextColor(hdc, color);
            // Right-aligned by subtracting the width: with accel_right 120 and a text 30 wide, it
            // starts at 90.
            const int x = col.accel_right - font.width(parts.accelerator);
            TextOut(hdc, x, y, parts.accelerator.c_str(), static_cast<int>(parts.accelerator.size()));
        }
        // Both pictures start 3 above the middle: for a row from 20 to 38, mid is 29 and the
        // seven-row arrow covers 26 to 32, centred on it.
        const int mid = (r.top + r.bottom) / 2;
        if (item.is_checked())
            DrawPicture(hdc, col.left + (m.popup_check_width - 7) / 2, mid - 3, kCheckMark, color);
        if (item.is_popup())
            DrawPicture(hdc, col.right - m.popup_right_margin / 2 - 2, mid - 3, kCascadeArrow, color);
    }
    SelectObject(hdc, old_font);
}

} // namespace orv::menu
