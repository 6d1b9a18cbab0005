// Drawing menus in the Windows 3.1 look: the bar in the menu colour with a black line under it, the
// selected item in the highlight colours, grayed items in gray text, mnemonics underlined, check
// marks left of the labels, accelerator texts right-aligned in their column, an arrow on items that
// open a cascade, and a black frame around each pop-up.
#pragma once

#include "user/menus/menu_layout.h"

namespace orv::menu {

// The bar of `menu` laid out as `layout`, its top-left corner at `origin` in DC coordinates, `width`
// wide; `selected` is the highlighted item (-1 for none).
void PaintBar(HDC hdc, POINT origin, int width, const Menu& menu, const BarLayout& layout, int selected);

// A whole pop-up window's face.
void PaintPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, int selected);

} // namespace orv::menu
