// Native windows: the host shows each top-level window of the platform as a window of the user's
// desktop, whose window manager moves, stacks, activates and minimizes them. This is USER's side of
// it, the window manager's policy: which windows the desktop shows and how (native_windows.cpp), and
// what the desktop's own doings mean for the platform's windows (desktop_requests.cpp). The host only
// carries them out.
#pragma once

#include "user/window.h"

namespace orv::user {

// A window the desktop must not manage: a top-level window without a caption that has an owner (a
// menu, the drop-down of a combo box, a balloon, a find box). It is placed exactly where the platform
// says, gets no decoration or taskbar entry, and never the desktop's keyboard.
bool IsPopupWindow(const Window& w);
// The window whose desktop window has the keyboard while `hwnd` is active: itself, or for a pop-up its
// nearest owner that is not one.
HWND KeyboardWindowFor(HWND hwnd);

// Tells the host what to show and shows the pictures that changed (PresentScreen's native half).
void PresentWindows();

// The window the desktop last said has the keyboard (0: another program).
HWND DesktopKeyboard();
void SetDesktopKeyboard(HWND hwnd);

} // namespace orv::user
