// What the common dialogs share: their module, the error of the last call, the hook's turn at a
// message, the Help button, and running one of the module's templates.
#pragma once

#include "commdlg.h"
#include "windows.h"

namespace orv::commdlg {

// The instance of COMMDLG, whose resources are the dialogs' templates and pictures.
HINSTANCE Module();

// What CommDlgExtendedError answers next; every call of a dialog sets it.
void SetError(DWORD code);

// A message goes to the hook first; the dialog leaves alone what the hook answers TRUE.
inline bool HookTakes(LPOFNHOOKPROC hook, HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    return hook && hook(dialog, msg, wparam, lparam) != 0;
}

// The Help button: HELPMSGSTRING to the owner, with the dialog and the caller's structure.
void SendHelp(HWND dialog, HWND owner, const void* data);

// Runs the module's template modally with `param` for WM_INITDIALOG; the dialog's result, or -1 (with
// the error set) when it could not be made.
int RunTemplate(WORD template_id, HWND owner, DLGPROC proc, LPARAM param);

// A control's text as a string, and a list box's line.
std::string ItemText(HWND dialog, int id);
std::string ListLine(HWND list, int line);

// The height of an owner-drawn list's lines: the dialog font's cell, and at least `least` pixels.
UINT LineHeight(HWND dialog, int least);

// A message box over the dialog, with its caption.
int Warn(HWND dialog, const std::string& text, LPCSTR caption, UINT type = MB_OK | MB_ICONEXCLAMATION);

} // namespace orv::commdlg
