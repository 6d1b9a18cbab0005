// The notes window: a modeless window showing the notes of the selected card.
#pragma once

#include <windows.h>

inline constexpr UINT UM_SHOWNOTES = WM_USER + 8; // wParam: the card index whose notes to show

// Opens the window for a card, owned by `owner`; 0 when the card has no notes (the user is told) or
// the window cannot be made. The main window keeps the handle.
HWND OpenNotesWindow(HWND owner, int card_index);
