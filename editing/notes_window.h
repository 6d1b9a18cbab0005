// The notes window: a modeless window showing the notes of the selected card, which follows the
// selection of the card list, opens the card entry dialog on its card and dials a number selected in
// the notes.
#pragma once

#include <windows.h>

inline constexpr UINT UM_SHOWNOTES = WM_USER + 8; // wParam: the card index whose notes to show

// The read-only field that holds the notes; a search selects its finds there with EM_SETSEL.
inline constexpr int kNotesTextId = 15;

// Opens the window for a card, owned by `owner`; 0 when the card has no notes (the user is told) or
// the window cannot be made. The main window keeps the handle. When the window is open already, it
// shows the card and is answered.
HWND OpenNotesWindow(HWND owner, int card_index);

BOOL CALLBACK NOTESDLGPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
