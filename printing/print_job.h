// Printing one card, or every line of the card list in its order, on the default printer, with the
// "Printing..." box and its Cancel up while the job runs.
#pragma once

#include <windows.h>

// A card index of 0 or more prints that card, a negative one the whole book. Answers 1 when the job
// failed or was cancelled, else 0 (also when there was no printer, which has its own message).
int PrintCards(HWND owner, int card_index);

// A device context of the default printer that WIN.INI names, or 0.
HDC OpenDefaultPrinter();

// The "Printing..." box, PRINT_DIALOG.
BOOL CALLBACK PRINTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

namespace print_job {
// The abort procedure the printer's driver calls while it works on each page: it lets the program's
// messages through, the Cancel button's too, and answers FALSE once the user cancelled. It lives in a
// namespace because the platform's type of abort procedures holds its name at the global scope.
BOOL CALLBACK ABORTPROC(HDC dc, int error);
} // namespace print_job
