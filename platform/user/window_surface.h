// Where windows draw. On one screen (headless, or the desktop window) every window draws on the screen
// bitmap, clipped to what of it no other window covers. Under native windows each top-level window
// with its children draws on a picture of its own, the size of its window rectangle, which the host
// shows as a window of the user's desktop: the program's windows then never share pixels, so the
// desktop may stack and move them as it likes without the platform painting anything again.
#pragma once

#include "user/rect_set.h"

#include <utility>
#include <vector>

namespace orv::user {

// True when the host shows each top-level window by itself (host::Host::native_windows).
bool SeparatePictures();

// The bitmap a window draws on, and the screen position of that bitmap's (0,0).
struct DrawTarget {
    HBITMAP bitmap = 0;
    POINT origin{0, 0};
};
DrawTarget DrawTargetOf(HWND hwnd);

// `screen` (screen coordinates) of what `hwnd` draws on changed: it is shown at the next presenting.
void NoteDrawn(HWND hwnd, const RECT& screen);
// The top-level windows whose pictures changed since the last call, each with the changed part
// (window coordinates).
std::vector<std::pair<HWND, RECT>> TakeChangedPictures();
// The picture of a top-level window under separate pictures; 0 when it has none yet.
HBITMAP PictureOf(HWND top);
// The window goes away, and its picture with it.
void ForgetPicture(HWND hwnd);

// The screen as the user sees it: under separate pictures the desktop with each visible top-level
// window's picture laid on it, bottom first (the icons of minimized windows are in the taskbar, not
// here); otherwise the screen bitmap itself. Valid until the next call.
HBITMAP ComposedScreen();

} // namespace orv::user
