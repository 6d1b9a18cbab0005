// The alphabet box: a modeless window with a button for each initial letter.
#pragma once

#include <windows.h>

// Opens the box owned by `owner`; the main window keeps the handle (0 when it cannot be made).
HWND OpenAlphabetBox(HWND owner);

BOOL CALLBACK ALPHADLGPROC(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
