// The one message queue of the task, and what the files that feed it offer to GetMessage.
#pragma once

#include "winuser.h"

#include <functional>
#include <optional>

namespace orv::user {

// Input after hit-testing, waiting to be retrieved (input.cpp cooks raw input into it).
void QueueInput(const MSG& msg);
// Cooks the oldest raw input event into the input queue; false when there is none.
bool CookNextInput();
// A retrieved key or mouse message updates the state GetKeyState reports.
void NoteRetrievedInput(const MSG& msg);

// paint.cpp: a window (matching the filter) that needs WM_PAINT, parents before children; 0 if none.
HWND FindWindowToPaint(HWND filter);
// timer.cpp: the WM_TIMER of a due timer (matching the filter); with `remove` the timer is rearmed.
bool TakeDueTimer(HWND filter, bool remove, MSG* out);
// Drops the posted messages and timers of a window being destroyed.
void ForgetWindowMessages(HWND hwnd);
void ForgetWindowTimers(HWND hwnd);

// A button press waits among the raw input (the second half of a double click, say); where.
bool PressWaiting();
std::optional<POINT> WaitingPress();

// A press on `target` (hit-test code `hit`, button message `message`) in an inactive top-level window:
// WM_MOUSEACTIVATE, and activation unless the window declines it. True when the press is eaten.
bool ActivateByClick(HWND target, int hit, UINT message);

// What the desktop did to a window (native windows), applied in its turn among the raw input.
void QueueDesktopEvent(std::function<void()> apply);
// A press of the left button on a window's frame that the desktop took (to move or size the window)
// still counts as the first click of a double click; whether a press there now would be the second.
void NoteFrameClick(HWND hwnd, POINT screen);
bool PressMakesDoubleClick(HWND hwnd, POINT screen);

// The cursor position and the time stamp new messages get.
POINT CursorPos();
void SetCursorPosInternal(POINT p);

// TranslateMessage's characters are the next messages retrieved.
void PostFront(const MSG& msg);

// hooks.cpp: the WH_MOUSE chain, true when a hook swallowed the message; and the first hook of a
// kind's chain, 0 when there is none.
bool CallMouseHooks(UINT message, MOUSEHOOKSTRUCT& data, bool remove);
LRESULT CallHooks(int kind, int code, WPARAM wparam, LPARAM lparam);

} // namespace orv::user
