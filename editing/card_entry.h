// The card entry dialog, the one place where cards are added and edited.
#pragma once

#include <windows.h>

// The store step, which the dialog sends itself from OK and Next: validate the fields and store the
// card. wParam and lParam 0.
inline constexpr UINT UM_STORECARD = WM_USER + 15;

// Runs the dialog modally for `owner`: a target index below the card count edits that card, the card
// count itself adds cards (Next adds several in a row). Answers 1 when the dialog was closed with OK
// after the card was stored, or after the user gave up on a card that memory could not hold; 0 for
// Cancel or Close (cards stored with Next stay stored). Callers that edit treat 1 as a change.
int RunFillCard(HWND owner, int target_index);

// Edit of the main window and of the notes window: the dialog on a card, and when it answers a change,
// the book marked changed and the card's own line shown and selected again. Answers the dialog's answer.
int EditCard(HWND owner, int card_index);

BOOL CALLBACK FILLCARDDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
