// The find window: the small pop-up that the main window opens when a letter or digit is typed over
// the card list, selecting the first card that begins with what is typed.
#pragma once

#include <windows.h>

inline constexpr char kFindWndClass[] = "FindWndClass";

LRESULT CALLBACK FINDWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// The find window's edit field: Enter, Esc, the arrow keys, F1 and Alt keys end the search.
LRESULT CALLBACK EDITSUBCLASSWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
