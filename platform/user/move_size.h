// Moving and sizing a window with the mouse, and pressing the caption buttons: small modal loops that
// own the mouse until the button comes up.
#pragma once

#include "winuser.h"

namespace orv::user {

// WM_SYSCOMMAND SC_MOVE / SC_SIZE: `command` carries the hit-test code in its low four bits (SC_SIZE +
// 1..8 for the edges and corners, SC_MOVE + HTCAPTION), `start` is the screen point of the press.
void RunMoveSize(HWND hwnd, WPARAM command, POINT start);
// The left button went down on a caption button; true when it came up on the same button.
bool TrackCaptionButton(HWND hwnd, int hit);
// The caption button drawn pressed now, or HTNOWHERE.
int PressedCaptionButton(HWND hwnd);

} // namespace orv::user
