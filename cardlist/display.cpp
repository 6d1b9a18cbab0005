// DISPLAYSETTINGSDLGPROC, the display settings dialog with the three display flags, and the font
// chooser: the platform's font dialog on the display font description.
#include "cardlist/display.h"

#include "shell/helpers.h"
#include "shell/program.h"

#include <commdlg.h>

DisplayFlags g_display_flags;
LOGFONT g_display_font;

namespace {

struct FlagBox {
    int id;          // its check box in DISPLAY_SETTINGS_DIALOG
    const char* key; // in section "Display"
    BYTE DisplayFlags::*flag;
};

// In the order the keys are written.
constexpr FlagBox kFlagBoxes[] = {
    {101, "show_phone_type", &DisplayFlags::show_phone_type},
    {102, "columns", &DisplayFlags::columns},
    {103, "show_notes_icon", &DisplayFlags::show_notes_icon},
};

void ShowFlags(HWND dialog) {
    for (const FlagBox& box : kFlagBoxes)
        CheckDlgButton(dialog, box.id, g_display_flags.*box.flag ? BST_CHECKED : BST_UNCHECKED);
}

void KeepFlags(HWND dialog) {
    for (const FlagBox& box : kFlagBoxes) {
        g_display_flags.*box.flag = IsDlgButtonChecked(dialog, box.id) == BST_CHECKED ? 1 : 0;
        WriteSettingInt("Display", box.key, g_display_flags.*box.flag);
    }
}

} // namespace

BOOL CALLBACK DISPLAYSETTINGSDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: ShowFlags(dialog); return TRUE;
    case WM_COMMAND:
        if (EndSettingsDialog(dialog, wparam, KeepFlags)) return TRUE;
        break;
    default: break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

int RunDisplaySettings(HWND owner) {
    SetMessageBarText("Set phone book display options");
    return RunModalDialog(owner, "DISPLAY_SETTINGS_DIALOG", DISPLAYSETTINGSDLGPROC);
}

BOOL ChooseDisplayFont(HWND owner) {
    SetMessageBarText("Select font for phone book text");
    // Screen fonts only, from the description as it stands, a face, style and size of the lists; no
    // colours or effects, which the windows showing cards would not use.
    CHOOSEFONT cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = owner;
    cf.lpLogFont = &g_display_font;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST | CF_ENABLEHOOK;
    cf.nFontType = SCREEN_FONTTYPE;
    return RunCommonDialog(owner, [&cf](LPCFHOOKPROC hook) {
        cf.lpfnHook = hook;
        return ChooseFont(&cf);
    });
}
