/*
 * Carries two print options between g_print_flags and the dialog's controls: the flags set the
 * controls when the dialog opens, and StoreFlags, handed to EndSettingsDialog, reads the controls
 * back and saves both values.
 */
#include "printing/print_settings.h"

#include "shell/helpers.h"
#include "shell/program.h"

PrintFlags g_print_flags;

namespace {

// PRINT_SETTINGS_DIALOG's controls.
constexpr int kPrintNotesBox = 101;
constexpr int kOneEntryAPage = 103;
constexpr int kContinuous = 104;

void ShowFlags(HWND dialog) {
    CheckDlgButton(dialog, kPrintNotesBox, g_print_flags.print_notes ? 1 : 0);
    // Checks one button and clears the others with ids from 103 to 104, so the two ids must remain
    // the ends of that range.
    CheckRadioButton(dialog, kOneEntryAPage, kContinuous,
                     g_print_flags.continuous ? kContinuous : kOneEntryAPage);
}

void StoreFlags(HWND dialog) {
    g_print_flags.print_notes = IsDlgButtonChecked(dialog, kPrintNotesBox) ? 1 : 0;
    // The other radio button is not read: unless this one is checked, 0 is stored.
    g_print_flags.continuous = IsDlgButtonChecked(dialog, kContinuous) ? 1 : 0;
    WriteSettingInt("Print", "print_notes", g_print_flags.print_notes);
    WriteSettingInt("Print", "continuous", g_print_flags.continuous);
}

} // namespace

BOOL CALLBACK PRINTSETTINGSDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: ShowFlags(dialog); return TRUE;
    case WM_COMMAND:
        if (EndSettingsDialog(dialog, wparam, StoreFlags)) return TRUE;
        break;
    default: break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

int RunPrintSettings(HWND owner) {
    SetMessageBarText("Set printing options");
    return RunModalDialog(owner, "PRINT_SETTINGS_DIALOG", PRINTSETTINGSDLGPROC);
}
