// Scroll bars as the list box and the edit control use them: the bars of a window with WS_VSCROLL or
// WS_HSCROLL, drawn in its non-client area beside the client area, and the "scrollbar" control class.
// Both keep a range and a position, draw in the Windows 3.1 look, and turn mouse presses into
// WM_VSCROLL / WM_HSCROLL messages.
#pragma once

#include "windows.h"

namespace orv::stdctls {

// A control whose window procedure wants non-client scroll bars passes every message here first; when
// it answers true the message was the bars' and *result is its answer. It handles WM_NCCALCSIZE (room
// for the bars), WM_NCPAINT (draws them), WM_NCHITTEST (HTVSCROLL / HTHSCROLL) and the mouse while a
// press on a bar is tracked.
bool ScrollBarMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* result);

// Redraws a window's bar at once (after SetScrollPos, SetScrollRange or a change of its state).
void RepaintBar(HWND hwnd, int bar);

} // namespace orv::stdctls
