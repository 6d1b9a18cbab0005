// A dialog's window words: the DLGWINDOWEXTRA bytes of its class hold DWL_MSGRESULT (a procedure's
// answer to a message whose result is not its BOOL), DWL_DLGPROC (the dialog procedure) and DWL_USER
// (the program's). The procedure is kept there as the 32-bit stand-in of user/proc_value.h, as the
// 16-bit API keeps a far pointer, so a program reads and replaces it with Get/SetWindowLong.
#pragma once

#include "wintypes.h"

namespace orv::dialog {

// True for a window the dialog manager runs: one whose procedure hands its creation to DefDlgProc.
bool IsDialog(HWND hwnd);

// The dialog procedure in DWL_DLGPROC, or none.
DLGPROC DialogProc(HWND dialog);
void SetDialogProc(HWND dialog, DLGPROC proc);

} // namespace orv::dialog
