// Where the scroll bars of a window's frame (WS_VSCROLL, WS_HSCROLL) lie. The standard controls draw
// and track their own (stdctls/scroll_bars.h); for other windows the frame reserves their room and
// draws them plain.
// FIXME: a window other than a standard control gets no thumb and no tracking on its frame's bars.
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
