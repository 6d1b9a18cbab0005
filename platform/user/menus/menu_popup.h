// The windows that show open pop-up menus: top-level pop-ups of the menu class "#32768", never
// activated, painted by the session that opened them.
#pragma once

#include "wintypes.h"

namespace orv::menu {

inline constexpr const char* kPopupClass = "#32768";

// Made hidden, so that the session knows the window before its first paint; then shown without
// taking the activation from the owner.
HWND CreatePopupWindow(HWND owner, POINT at, SIZE size);
void ShowPopupWindow(HWND window);

// Implemented by the session: paints the pop-up that `window` shows.
void PaintPopupWindow(HWND window, HDC hdc);

} // namespace orv::menu
