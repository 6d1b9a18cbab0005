// The font menus are drawn in (the system font, as in Windows 3.1), its text measure and the menu
// spacing that follows from it.
#pragma once

#include "user/menus/menu_layout.h"

namespace orv::menu {

class MenuFont final : public TextMeasure {
public:
    static const MenuFont& Get();

    HFONT font() const { return font_; }
    const Metrics& metrics() const { return metrics_; }
    int ascent() const { return ascent_; }
    int width(std::string_view shown) const override;

private:
    MenuFont();
    HFONT font_ = 0;
    HDC measure_dc_ = 0; // a memory DC with the font selected, kept for measuring
    int ascent_ = 0;
    Metrics metrics_;
};

} // namespace orv::menu
