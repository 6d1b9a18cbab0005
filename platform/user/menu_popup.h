// The windows that show open pop-up menus: top-level pop-ups of the menu class "#32768", never
// activated, painted by the session that opened them.
#pragma once

#include "wintypes.h"

namespace orv::menu {

inline constexpr const char* kPopupClass = "#32768";

HWND CreatePopupWindow(HWND owner, POINT at, SIZE size);

// Implemented by the session: paints the pop-up that `window` shows.
void PaintPopupWindow(HWND window, HDC hdc);

} // namespace orv::menu
