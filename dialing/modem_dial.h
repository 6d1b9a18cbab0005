// Dialing a number through the modem, in the modal dial dialog.
#pragma once

#include <windows.h>

// Answers 1 when the dialog ended (any failure already reported), 3 when the line was busy and redial
// is on, 0 when the modem could not be told anything (the caller reports it), -1 without a dialog.
int DialNumber(HWND owner, LPCSTR number);
