// The dial settings dialog: the one place where the user changes the dial settings. OK keeps what
// the controls hold, in memory and in the settings file at once; Cancel leaves both as they were.
#include "dialing/dial_settings.h"
#include "dialing/dial_texts.h"
#include "shell/helpers.h"
#include "shell/program.h"

namespace {

// The controls of DIAL_SETUP_DIALOG.
constexpr int kPrefixEdit = 401;
constexpr int kRedialCheck = 403;
constexpr int kToneRadio = 404;
constexpr int kPulseRadio = 405;
constexpr int kInitEdit = 406;
constexpr int kSmartDialCheck = 407;
// The port buttons by port number; the template lists them COM1, COM3, COM2, COM4.
constexpr int kPortRadios[] = {410, 411, 412, 413};

void FillControls(HWND dialog, const DialSettings& s) {
    SendDlgItemMessage(dialog, kPrefixEdit, EM_LIMITTEXT, sizeof s.prefix - 1, 0);
    SendDlgItemMessage(dialog, kInitEdit, EM_LIMITTEXT, sizeof s.modem_init - 1, 0);
    SetDlgItemText(dialog, kPrefixEdit, s.prefix);
    SetDlgItemText(dialog, kInitEdit, s.modem_init);
    CheckDlgButton(dialog, kRedialCheck, s.redial_if_busy ? 1 : 0);
    CheckDlgButton(dialog, s.dial_type == 't' ? kToneRadio : kPulseRadio, 1);
    CheckDlgButton(dialog, kPortRadios[s.com - 1], 1);
    CheckDlgButton(dialog, kSmartDialCheck, s.smart_dial ? 1 : 0);
}

// OK: the record the controls make, kept and written.
void Keep(HWND dialog) {
    // Larger than the edits' limits; SettingsFromChoice cuts the texts to the record's fields.
    char prefix[8], init[64];
    GetDlgItemText(dialog, kPrefixEdit, prefix, sizeof prefix);
    GetDlgItemText(dialog, kInitEdit, init, sizeof init);
    const auto checked = [dialog](int id) { return IsDlgButtonChecked(dialog, id) != 0; };
    const DialSetupChoice choice{prefix,
                                 init,
                                 checked(kRedialCheck),
                                 checked(kSmartDialCheck),
                                 checked(kToneRadio),
                                 checked(kPortRadios[0]),
                                 checked(kPortRadios[1]),
                                 checked(kPortRadios[2])};
    g_dial_settings = SettingsFromChoice(choice);
    WriteDialSettings(g_dial_settings);
    EndDialog(dialog, 1);
}

} // namespace

BOOL CALLBACK DIALSETUPDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: FillControls(dialog, g_dial_settings); return TRUE;
    case WM_COMMAND:
        if (wparam == IDOK) {
            Keep(dialog);
            return TRUE;
        }
        if (wparam == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

int RunDialSettings(HWND owner) {
    SetMessageBarText(dial_text::kSettingsHint);
    return RunModalDialog(owner, "DIAL_SETUP_DIALOG", DIALSETUPDLGPROC);
}
