// The quick list window: up to ten favourite cards, kept in the book as quick list marks.
#pragma once

#include <windows.h>

inline constexpr UINT UM_ADDQUICK = WM_USER + 10; // wParam: the card index to add

// Opens the window owned by `owner`; the main window keeps the handle (0 when it cannot be made).
HWND OpenQuickList(HWND owner);

BOOL CALLBACK QUICKLISTDLGPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
