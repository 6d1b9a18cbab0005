// WinMain: the program's life from its start to the end of its message loop. A second copy asks
// whether to go on; the classes are registered; the settings are read; the main window is made and
// shown; the start-up book and the tool windows of the last run come back; the first run shows the
// introduction; then the one message loop runs.
#include "cardlist/card_list.h"
#include "search/find_window.h"
#include "shell/about_boxes.h"
#include "shell/helpers.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "store/card_store.h"

#include <cstdio>
#include <cstring>

namespace {

// Another copy runs for this Windows directory: answers whether this one goes on. No brings the first
// copy's main window forward instead.
bool GoOnAsSecondCopy() {
    if (ShowMessageBox(0, "The program is already running.\nLoad another copy of the program?", kProductTitle,
                       MB_ICONQUESTION | MB_YESNO) != IDYES) {
        const HWND first = FindWindow(kMainWndClass, nullptr);
        if (first && GetWindowText(first, g_text, sizeof g_text) >= 0 &&
            std::strncmp(g_text, kProductTitle, 10) == 0) {
            SetActiveWindow(first);
            if (IsIconic(first)) ShowWindow(first, SW_RESTORE);
        }
        return false;
    }
    ShowMessageBox(
        0,
        "Be careful if you decide to modify files you will use, because someone else may be modifying "
        "them too.  Make sure you do not overwrite each other's data.",
        kProductTitle, MB_ICONEXCLAMATION | MB_OK);
    return true;
}

bool RegisterOneClass(HINSTANCE instance, LPCSTR name, WNDPROC proc, UINT style, HICON icon, HBRUSH ground,
                      LPCSTR menu) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = ground;
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    if (RegisterClass(&wc)) return true;
    std::fprintf(stderr, "orvcards: cannot register the window class %s\n", name);
    return false;
}

} // namespace

bool RegisterProgramClasses(HINSTANCE instance) {
    constexpr UINT kRedrawOnSize = CS_HREDRAW | CS_VREDRAW;
    return RegisterOneClass(instance, kMainWndClass, MAINWNDPROC, kRedrawOnSize,
                            LoadIcon(instance, "ROLODEX1_ICON"), static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1),
                            "MAIN_MENU") &&
           RegisterOneClass(instance, kListcardsWndClass, LISTCARDSDLGPROC, kRedrawOnSize, 0,
                            static_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr) &&
           RegisterOneClass(instance, kFindWndClass, FINDWNDPROC, 0, 0,
                            static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), nullptr);
}

namespace {

void Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    SendMessage(g_windows.main, message, wparam, lparam);
}

// The book of the command line, or else the one open at the last exit with its selected line.
void OpenStartupBook(LPCSTR command_line) {
    if (command_line && *command_line) {
        Send(UM_LOADFILE, 0, reinterpret_cast<LPARAM>(command_line));
        return;
    }
    // One byte more than a name may have, so that a longer key reaches the load whole and is refused
    // there rather than cut into another name.
    static char name[kFileNameSize + 1];
    GetPrivateProfileString("Start-up", "file", "", name, sizeof name, kIniFile);
    if (name[0] == '\0') return;
    Send(UM_LOADFILE, 0, reinterpret_cast<LPARAM>(name));
    const int item = GetPrivateProfileInt("Start-up", "item", -1, kIniFile);
    if (item >= 0) SendMessage(g_card_list_box, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void ReopenToolWindows() {
    if (GetPrivateProfileInt("Start-up", "alphabet_box", 0, kIniFile)) Send(WM_COMMAND, kCmdAlphabetBox);
    if (GetPrivateProfileInt("Start-up", "notes_dlg_box", 0, kIniFile) && g_book.file_name[0] &&
        CardCount() > 0) {
        if (SendMessage(g_card_list_box, LB_GETCURSEL, 0, 0) < 0)
            SendMessage(g_card_list_box, LB_SETCURSEL, 0, 0);
        Send(WM_COMMAND, kCmdNotes);
    }
    if (GetPrivateProfileInt("Start-up", "quick_list_box", 0, kIniFile)) Send(WM_COMMAND, kCmdQuickList);
}

// Until the main window has once been closed the Start-up file key is absent: the first run.
void IntroduceOnFirstRun() {
    char first[2];
    GetPrivateProfileString("Start-up", "file", "^", first, sizeof first, kIniFile);
    if (first[0] == '^' && ShowIntroduction(g_windows.main)) Send(WM_COMMAND, kCmdHelpContents);
}

int RunMessageLoop() {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        if (g_windows.alphabet && IsDialogMessage(g_windows.alphabet, &msg)) continue;
        if (g_windows.notes && IsDialogMessage(g_windows.notes, &msg)) continue;
        if (g_windows.quick_list && IsDialogMessage(g_windows.quick_list, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace

bool StartMainWindow(LPCSTR command_line, int show) {
    const MainWindowPlace place = ReadSettings(show);
    // The children clipped out of the main window's own painting: the message bar draws itself at once
    // when its text changes, and a later erase of the main window must not wipe it out.
    if (!CreateWindow(kMainWndClass, kProductTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.x, place.y,
                      place.width, place.height, 0, 0, g_instance, nullptr)) {
        std::fprintf(stderr, "orvcards: cannot create the main window\n");
        return false;
    }
    ShowWindow(g_windows.main, place.show);
    OpenStartupBook(command_line);
    ReopenToolWindows();
    if (GetActiveWindow() != g_windows.main) SetActiveWindow(g_windows.main);
    IntroduceOnFirstRun();
    return true;
}

int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    g_instance = instance;
    if (previous && !GoOnAsSecondCopy()) return 0;
    // Each copy is a process of its own with its own window classes.
    if (!RegisterProgramClasses(instance)) return 1;
    Ctl3dRegister(instance);
    Ctl3dAutoSubclass(instance);
    const int code = StartMainWindow(command_line, show) ? RunMessageLoop() : 1;
    Ctl3dUnregister(instance);
    return code;
}
