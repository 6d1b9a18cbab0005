// The dialog manager's own data, shared by its files: what it keeps for each dialog window, and the
// creation of a dialog from a compiled template.
#pragma once

#include "rcdata.h"
#include "user/dialogs/dialog_units.h"
#include "windows.h"

#include <vector>

namespace orv::dialog {

struct DialogState {
    HFONT font = 0;          // WM_SETFONT's font, at first the template's (0: the system font)
    HFONT owned_font = 0;    // the font the dialog made from its template, deleted with it
    BaseUnits units{8, 16};  // pixels of 4 x-units and 8 y-units in the dialog's font
    int def_id = 0;          // DM_SETDEFID's id, or the first default push button of the template
    HWND focus = 0;          // the control to give the focus back to on activation
    bool ended = false;      // EndDialog was called
    int result = 0;          // EndDialog's result
    bool modal = false;      // run by DialogBox: a nested loop waits for the end
    HWND disabled_owner = 0; // the owner a modal dialog disabled, enabled again at its end
    HINSTANCE instance = 0;  // the module whose template it is
};

DialogState* Find(HWND dialog);

// The base units of dialogs in a font (0: the system font), from its average width and height.
BaseUnits UnitsOf(HFONT font);

// Creates the dialog window and its controls from the template, sends WM_INITDIALOG and applies its
// focus rule. Shows it when the template says WS_VISIBLE (or show is set). 0 when it cannot be made.
HWND CreateFromTemplate(HINSTANCE instance, const rc::Dialog& tmpl, HWND owner, DLGPROC proc, LPARAM param,
                        bool modal);
// Runs the nested message loop of a modal dialog until EndDialog; destroys it and answers its result.
int RunModal(HWND dialog);

// A function the 3-D look registers: called for every dialog made from a template, after its controls
// exist and before WM_INITDIALOG, with the template's module.
using DialogCreatedHook = void (*)(HWND dialog, HINSTANCE instance);
void SetDialogCreatedHook(DialogCreatedHook hook);
void CallDialogCreatedHook(HWND dialog, HINSTANCE instance);

// The focus given by the dialog manager (Tab, arrows, mnemonics, WM_NEXTDLGCTL, WM_INITDIALOG's
// TRUE): the whole text of an edit control is selected first, as Windows does.
void GiveFocus(HWND dialog, HWND control);
// Gives the focus to the next (or previous) tab stop after the focused control.
void FocusNextTabStop(HWND dialog, bool previous);
// Gives the default push button's look to `control` when it is a push button, else back to the button
// of the dialog's default id.
void UpdateDefaultLook(HWND dialog, HWND control);

// The dialog's controls in z-order (the template's order).
std::vector<HWND> Controls(HWND dialog);

// The owner a dialog gets: the top-level window of the one given (a child cannot own).
HWND TopLevelOwner(HWND owner);

// The dialog class (WC_DIALOG), one of the system's global classes.
void RegisterDialogClass();

} // namespace orv::dialog
