/*
 * Holds the one shared menu font, built on the first Get, with a memory DC that stays open for
 * measuring text.
 */
#include "user/menus/menu_font.h"

#include "windows.h"

namespace orv::menu {

const MenuFont& MenuFont::Get() {
    static const MenuFont font;
    return font;
}

MenuFont::MenuFont() {
    font_ = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    measure_dc_ = CreateCompatibleDC(0);
    // GetTextMetrics and GetTextExtentPoint measure the font selected in the DC, so this comes
    // first.
    SelectObject(measure_dc_, font_);
    TEXTMETRIC tm{};
    GetTextMetrics(measure_dc_, &tm);
    ascent_ = tm.tmAscent;
    metrics_ = MetricsFor(tm.tmHeight, tm.tmAveCharWidth);
}

int MenuFont::width(std::string_view shown) const {
    if (shown.empty()) return 0;
    SIZE size{};
    GetTextExtentPoint(measure_dc_, shown.data(), static_cast<int>(shown.size()), &size);
    return size.cx;
}

} // namespace orv::menu
