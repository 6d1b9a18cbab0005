// CONFIGUREBUTTONSDLGPROC: the button configuration dialog. Six lists choose the action of each place
// of the bar and a seventh the action of a double click (or Enter) on the card list; OK keeps the
// choices and writes them at once, and the main window then builds the bar anew.
#include "cardlist/button_bar.h"
#include "shell/helpers.h"
#include "shell/program.h"

#include <iterator>

namespace {

constexpr int kFirstButtonList = 100; // the lists of Button1 to Button6 are 100 to 105
constexpr int kDoubleClickList = 106;
constexpr int kActionCount = static_cast<int>(std::size(kButtonActions));

// The list position of an action; "None", the last, for a code that is no action.
int ListPosition(int code) {
    for (int i = 0; i < kActionCount; ++i)
        if (kButtonActions[i].code == code) return i;
    return kActionCount - 1;
}

// The action chosen in a list; 0 ("None") when nothing is chosen.
WORD ChosenAction(HWND dialog, int list) {
    const LRESULT position = SendDlgItemMessage(dialog, list, CB_GETCURSEL, 0, 0);
    return position >= 0 && position < kActionCount ? kButtonActions[position].code : 0;
}

int ActionOfList(int list) {
    return list == kDoubleClickList ? g_bar.double_click : g_bar.slots[list - kFirstButtonList];
}

void FillLists(HWND dialog) {
    for (int list = kFirstButtonList; list <= kDoubleClickList; ++list) {
        for (const ButtonAction& action : kButtonActions)
            SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(action.name));
        SendDlgItemMessage(dialog, list, CB_SETCURSEL, static_cast<WPARAM>(ListPosition(ActionOfList(list))),
                           0);
    }
}

void KeepChoices(HWND dialog) {
    for (int i = 0; i < kButtonSlots; ++i) {
        g_bar.slots[i] = ChosenAction(dialog, kFirstButtonList + i);
        WriteSettingInt("Buttons", kButtonKeys[i], g_bar.slots[i]);
    }
    g_bar.double_click = ChosenAction(dialog, kDoubleClickList);
    WriteSettingInt("Buttons", "Double click", g_bar.double_click);
}

} // namespace

BOOL CALLBACK CONFIGUREBUTTONSDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: FillLists(dialog); return TRUE;
    case WM_COMMAND:
        if (EndSettingsDialog(dialog, wparam, KeepChoices)) return TRUE;
        break;
    default: break;
    }
    return DefaultDialogHandling(dialog, message, wparam, lparam);
}

int RunButtonConfiguration(HWND owner) {
    SetMessageBarText("Assign actions to buttons");
    return RunModalDialog(owner, "BUTTONS_DIALOG", CONFIGUREBUTTONSDLGPROC);
}
