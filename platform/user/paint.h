// Painting: update regions, the visible parts of windows, and the DCs over the screen bitmap.
#pragma once

#include "user/window.h"

namespace orv::user {

// Marks every window that shows part of `screen` (screen coordinates) for repainting there: client
// parts with erasing, frames with WM_NCPAINT. Used when windows move, appear or go away. `top` is the
// top-level window the area lies in, when it lies in one: under separate pictures (native windows)
// top-level windows show nothing of each other, so only it and its descendants are marked.
void InvalidateScreenArea(const RECT& screen, HWND top = 0);
// Marks a window whole (frame and client) and, with `children`, its descendants.
void InvalidateWhole(HWND hwnd, bool children);
// Marks a window's frame for WM_NCPAINT at the next painting, as a change of its scroll bars does:
// a series of changes between two paintings then costs one.
void InvalidateFrame(HWND hwnd);
// The parts of a window on screen that no other window covers, screen coordinates. `client` limits it
// to the client area; children are left out when the window has WS_CLIPCHILDREN (or `clip_children`).
Region VisibleRegion(HWND hwnd, bool client, bool clip_children);

LRESULT PaintDesktopBackground(HWND desktop, HDC hdc);
void PaintDesktop(HWND desktop);

// The screen bitmap changed inside `screen`: tell the host at the next idle moment.
void NoteScreenChanged(const RECT& screen);
void PresentScreen();

} // namespace orv::user
