// The desktop: the window under all others, painted in the background colour, with the icons of
// minimized windows and their titles.
#pragma once

#include "user/window.h"

namespace orv::user {

std::shared_ptr<WindowClass> DesktopClass();
// The place for the icon of a window being minimized: its old place, else the first free slot along the
// bottom of its parent's client area.
POINT IconPlace(HWND hwnd);
// The area of the icon title under a minimized window, screen coordinates.
RECT IconTitleRect(HWND hwnd);
RECT IconTitleRectAt(const RECT& icon_screen_rect);
// The desktop draws the title there anew; nothing under native windows, whose desktop is not ours.
void InvalidateIconTitle(const RECT& title);

} // namespace orv::user
