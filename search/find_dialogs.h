// The three find dialogs: by any part of the name, by the start of the phone#, by any part of the
// notes. Each runs modally for `owner` and answers 1 when it found and selected a card, else 0.
#pragma once

#include <windows.h>

int RunFindByName(HWND owner);
int RunFindByPhone(HWND owner);
int RunFindByNotes(HWND owner);

// The dialogs' procedures, on the one template FIND_BY_PHONE_DIALOG.
BOOL CALLBACK FINDBYPHONEDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK FINDBYNAMEDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK FINDBYNOTESDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
