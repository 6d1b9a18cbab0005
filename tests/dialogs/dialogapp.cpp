// A small program for the dialog scenario tests: it runs one modal dialog, like the dial settings, and
// on OK prints what the user left in it (the prefix field, the check box, the chosen radio button);
// on Cancel it prints "cancelled". The template lives in a module of its own, compiled in.
#include <windows.h>

#include <cstdio>

namespace {

using orv::rc::DialogItem;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const DialogItem kItems[] = {
    {"static", "Pre&fix:", -1, 6, 8, 20, 10, kChild | SS_LEFT, 0},
    {"edit", "", 401, 30, 7, 30, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"button", "&Redial if busy", 403, 6, 23, 70, 12, kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {"button", "Dial &Type", 500, 7, 38, 72, 26, kChild | BS_GROUPBOX, 0},
    {"button", "Tone", 404, 12, 48, 30, 12, kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {"button", "Pulse", 405, 45, 48, 30, 12, kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, 0},
    {"button", "&OK", IDOK, 85, 5, 40, 14, kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"button", "&Cancel", IDCANCEL, 85, 24, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
};

const orv::rc::Dialog kDialogs[] = {
    {{"NAV_DIALOG", 0},
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     20,
     20,
     132,
     70,
     "Dial Test",
     8,
     "MS Sans Serif",
     "",
     "",
     kItems},
};

const orv::rc::Module kModule{"DIALOGAPP", orv::rc::ModuleKind::Library, {}, {}, {}, {}, kDialogs};
const HINSTANCE g_module = orv::RegisterModule(kModule);

BOOL CALLBACK NavDlgProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        CheckRadioButton(dialog, 404, 405, 404);
        return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    if (wparam == IDOK) {
        char prefix[16] = {};
        GetDlgItemText(dialog, 401, prefix, sizeof prefix);
        std::printf("prefix=%s redial=%u type=%s\n", prefix, IsDlgButtonChecked(dialog, 403),
                    IsDlgButtonChecked(dialog, 405) ? "pulse" : "tone");
        EndDialog(dialog, 1);
    } else if (wparam == IDCANCEL) {
        std::printf("cancelled\n");
        EndDialog(dialog, 0);
    }
    std::fflush(stdout);
    return TRUE;
}

} // namespace

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Ctl3dRegister(g_module);
    Ctl3dAutoSubclass(g_module);
    const int result = DialogBox(g_module, "NAV_DIALOG", 0, NavDlgProc);
    std::printf("result=%d\n", result);
    std::fflush(stdout);
    Ctl3dUnregister(g_module);
    return 0;
}
