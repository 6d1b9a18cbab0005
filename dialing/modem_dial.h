// Dialing a number through the modem, in the modal dial dialog.
#pragma once

#include <windows.h>

// Answers 1 when the dialog ended (any failure already reported, a number text longer than 29
// characters refused), 3 when the line was busy and redial is on, 0 when the init or the dial command
// could not be written to the modem (the caller reports it), -1 without a dialog.
int DialNumber(HWND owner, LPCSTR number);

// The dial dialog's procedure; lParam of WM_INITDIALOG is the number text.
BOOL CALLBACK DIALDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
