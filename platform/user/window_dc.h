// DCs over the screen bitmap for windows, through GDI's window DCs: the window manager computes what
// part of the screen a window may draw on, GDI draws there.
#pragma once

#include "user/rect_set.h"

namespace orv::user {

// A DC of `hwnd` whose logical (0,0) is `origin` (screen coordinates), clipped to `visible` (screen
// coordinates), drawing on what the window draws on (window_surface.h).
HDC MakeWindowDC(HWND hwnd, POINT origin, Region visible);
void FreeWindowDC(HDC hdc);

} // namespace orv::user
