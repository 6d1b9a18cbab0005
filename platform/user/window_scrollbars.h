// Where the scroll bars of a window's frame (WS_VSCROLL, WS_HSCROLL) lie. The frame reserves their
// room; stdctls/scroll_bars.h draws and tracks them.
#pragma once

#include "winuser.h"

namespace orv::user {

inline constexpr int kScrollHorz = 0; // SB_HORZ
inline constexpr int kScrollVert = 1; // SB_VERT

// Where a window's frame scroll bar lies, window coordinates; empty when it has none.
RECT ScrollBarRect(HWND hwnd, int bar);
// Draws the frame again (after SetScrollPos and the like).
void RedrawFrame(HWND hwnd);

} // namespace orv::user
