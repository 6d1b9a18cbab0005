// ALPHADLGPROC: the alphabet box, a modeless window with a button for each initial letter. A letter
// selects the first card whose line begins with it and hands the keyboard to the main window's Dial
// button, ready to dial.
#include "search/alphabet_box.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "search/placement.h"
#include "shell/helpers.h"
#include "shell/program.h"

namespace {

void CheckViewItem(UINT check) {
    CheckMenuItem(GetMenu(g_windows.main), kCmdAlphabetBox, MF_BYCOMMAND | check);
}

// Just below the main window, 30 pixels in from its left; on the screen's bottom edge when below
// would be off the screen.
void PlaceBelowMainWindow(HWND box) {
    RECT main, r;
    GetWindowRect(g_windows.main, &main);
    GetWindowRect(box, &r);
    const int height = r.bottom - r.top;
    MoveWindow(box, main.left + 30, TopBelow(main.bottom, height, GetSystemMetrics(SM_CYSCREEN)),
               r.right - r.left, height, FALSE);
}

// Every letter button has the same id; the letter is the one after the "&" of the pressed button.
void LetterPressed(HWND button) {
    char text[4];
    if (GetWindowText(button, text, sizeof text) < 2 || text[0] != '&') return;
    const char letter[2] = {text[1], '\0'};
    if (SendMessage(g_windows.card_list, UM_SELECTTEXT, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>(letter)) < 0)
        return;
    g_bar.focus = static_cast<WORD>(SlotOf(kCmdDial));
    SetFocus(g_windows.main);
}

} // namespace

BOOL CALLBACK ALPHADLGPROC(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        CheckViewItem(MF_CHECKED);
        PlaceBelowMainWindow(box);
        return TRUE;
    case WM_COMMAND:
        if (wparam == IDCANCEL)
            DestroyWindow(box);
        else
            LetterPressed(static_cast<HWND>(LOWORD(lparam)));
        return TRUE;
    case WM_ACTIVATE:
        if (wparam != WA_INACTIVE)
            SetMessageBarText("Select letter and press <Spacebar> to search for entry");
        return FALSE;
    case WM_DESTROY:
        CheckViewItem(MF_UNCHECKED);
        g_windows.alphabet = 0;
        return FALSE;
    default: return DefaultDialogHandling(box, message, wparam, lparam);
    }
}

HWND OpenAlphabetBox(HWND owner) {
    return CreateDialog(g_instance, "ALPHA_DIALOG", owner, ALPHADLGPROC);
}
