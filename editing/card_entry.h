// The card entry dialog, where cards are added and edited.
#pragma once

#include <windows.h>

// Runs the dialog modally for `owner`: a target index below the card count edits that card, the card
// count itself adds cards. Answers 1 when a card was stored (the caller refreshes the list), else 0.
int RunFillCard(HWND owner, int target_index);
