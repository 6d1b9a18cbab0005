// Scroll bars: the bars of a window with WS_VSCROLL or WS_HSCROLL, drawn in its non-client area beside
// the client area (the list box's and the edit control's, and those of any other window), and the
// "scrollbar" control class.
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

// The bars of every other window with WS_VSCROLL or WS_HSCROLL are DefWindowProc's: it draws them into
// the frame (PaintFrameBars, with the frame's window DC) and, for WM_SYSCOMMAND SC_VSCROLL or
// SC_HSCROLL, tracks a press on one in a loop of its own until the button comes up (TrackFrameBar,
// `screen` being the point of the press), sending WM_VSCROLL / WM_HSCROLL as a control's bars do.
// A window's bar state is forgotten when it is destroyed (ForgetWindowBars, at WM_NCDESTROY).
void PaintFrameBars(HWND hwnd, HDC window_dc);
void TrackFrameBar(HWND hwnd, int bar, POINT screen);
void ForgetWindowBars(HWND hwnd);

} // namespace orv::stdctls
