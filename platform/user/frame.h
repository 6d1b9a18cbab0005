// The non-client area in the Windows 3.1 look: how big each part of a frame is, where the caption
// buttons sit, what a point of the frame hits, and drawing it.
#pragma once

#include "user/window.h"

namespace orv::user {

// Metrics of a window's frame, from its styles.
struct FrameLayout {
    int border = 0;      // thickness of the border on each side
    bool sizing = false; // a thick frame that sizes the window (not while maximized)
    int caption = 0;     // height of the caption band with the line under it, 0 when none
    int menu = 0;        // height of the menu bar with its line, 0 when none
    int vscroll = 0;     // width of the vertical scroll bar, 0 when none
    int hscroll = 0;     // height of the horizontal scroll bar, 0 when none
};

FrameLayout LayoutFrame(const Window& w, int window_width);
int BorderOf(DWORD style, DWORD ex_style);
bool HasCaption(DWORD style);

// The client rectangle for a window rectangle (both in the same coordinates).
RECT ClientRectFor(const Window& w, const RECT& window_rect);

// Parts of the caption, window coordinates; empty when the window lacks them.
RECT CaptionRect(const Window& w);
RECT SysBoxRect(const Window& w);
RECT MinBoxRect(const Window& w);
RECT MaxBoxRect(const Window& w);
RECT MenuRect(const Window& w);

// DefWindowProc's WM_NCHITTEST.
int FrameHitTest(HWND hwnd, POINT screen);

// DefWindowProc's WM_NCPAINT, and the drawing of a minimized window as its icon.
void PaintFrame(HWND hwnd);
bool FrameActive(HWND hwnd);
void SetFrameActive(HWND hwnd, bool active);

} // namespace orv::user
