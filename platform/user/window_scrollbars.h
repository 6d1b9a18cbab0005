// The scroll bars of a window's frame (WS_VSCROLL, WS_HSCROLL) plug in here: the scroll bar code
// (SetScrollRange, SetScrollPos and the tracking that sends WM_VSCROLL/WM_HSCROLL) fills the table.
// Without it the frame reserves their room and draws them plain, with no thumb.
#pragma once

#include "winuser.h"

namespace orv::user {

inline constexpr int kScrollHorz = 0; // SB_HORZ
inline constexpr int kScrollVert = 1; // SB_VERT

struct ScrollBarLayer {
    // Draws the bar `bar` of `hwnd` into `hdc` (a DC of the whole window) inside `rect` (window
    // coordinates).
    void (*paint)(HWND hwnd, int bar, HDC hdc, const RECT& rect) = nullptr;
    // WM_SYSCOMMAND SC_VSCROLL / SC_HSCROLL: the left button went down on the bar at `screen`; track
    // it until the button comes up, sending the window its scroll messages.
    void (*track)(HWND hwnd, int bar, POINT screen) = nullptr;
};

ScrollBarLayer& ScrollBars();

// Where a window's frame scroll bar lies, window coordinates; empty when it has none.
RECT ScrollBarRect(HWND hwnd, int bar);
// Draws the frame again (after SetScrollPos and the like).
void RedrawFrame(HWND hwnd);

} // namespace orv::user
