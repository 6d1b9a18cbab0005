// helpdemo: a small program that asks the platform for help as a program does, for scenario tests to
// drive. Its command line is "FILE [KEYWORD [CONTEXT]]" (the help file, default orvcards.hlp); its
// Help menu calls WinHelp with each command, F1 opens the contents, and the line in its window tells
// what the last call answered. Closing it tells help that it is no longer needed (HELP_QUIT).
#include "windows.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr int kContents = 1;
constexpr int kIndex = 2;
constexpr int kKey = 3;
constexpr int kContext = 4;
constexpr int kHelpOnHelp = 5;
constexpr int kQuit = 6;
constexpr int kExit = 7;
constexpr int kAnswer = 20; // the line that shows WinHelp's last answer

std::string g_file = "orvcards.hlp";
std::string g_keyword = "search";
long g_context = 1;

void Ask(HWND hwnd, UINT command, LONG_PTR data, const char* what) {
    const BOOL answer = WinHelp(hwnd, g_file.c_str(), command, data);
    const std::string text = std::string(what) + (answer ? ": TRUE" : ": FALSE");
    SetWindowText(GetDlgItem(hwnd, kAnswer), text.c_str());
}

void Command(HWND hwnd, WPARAM id) {
    switch (id) {
    case kContents: Ask(hwnd, HELP_CONTENTS, 0, "HELP_CONTENTS"); break;
    case kIndex: Ask(hwnd, HELP_INDEX, 0, "HELP_INDEX"); break;
    case kKey: Ask(hwnd, HELP_KEY, reinterpret_cast<LONG_PTR>(g_keyword.c_str()), "HELP_KEY"); break;
    case kContext: Ask(hwnd, HELP_CONTEXT, g_context, "HELP_CONTEXT"); break;
    case kHelpOnHelp: Ask(hwnd, HELP_HELPONHELP, 0, "HELP_HELPONHELP"); break;
    case kQuit: Ask(hwnd, HELP_QUIT, 0, "HELP_QUIT"); break;
    case kExit: DestroyWindow(hwnd); break;
    default: break;
    }
}

HMENU MakeMenu() {
    const HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, kContents, "&Contents\tF1");
    AppendMenu(help, MF_STRING, kIndex, "&Index");
    AppendMenu(help, MF_STRING, kKey, "&Keyword");
    AppendMenu(help, MF_STRING, kContext, "Con&text");
    AppendMenu(help, MF_STRING, kHelpOnHelp, "&How to Use Help");
    AppendMenu(help, MF_STRING, kQuit, "&Quit Help");
    AppendMenu(help, MF_SEPARATOR, 0, nullptr);
    AppendMenu(help, MF_STRING, kExit, "E&xit");
    const HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, help, "&Help");
    return bar;
}

LRESULT CALLBACK DEMOWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE:
        CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 8, 8, 360, 20, hwnd, static_cast<HMENU>(kAnswer), 0,
                     nullptr);
        return 0;
    case WM_KEYDOWN:
        if (wparam == VK_F1) Command(hwnd, kContents);
        return 0;
    case WM_COMMAND: Command(hwnd, wparam); return 0;
    case WM_DESTROY:
        WinHelp(hwnd, g_file.c_str(), HELP_QUIT, 0);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show) {
    std::istringstream args(command_line ? command_line : "");
    std::string file, keyword;
    if (args >> file) g_file = file;
    if (args >> keyword) g_keyword = keyword;
    args >> g_context;

    WNDCLASS wc{};
    wc.lpfnWndProc = DEMOWNDPROC;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "HelpDemoClass";
    if (!RegisterClass(&wc)) return 1;
    const HWND main = CreateWindow("HelpDemoClass", "Help Demo", WS_OVERLAPPEDWINDOW, 20, 20, 380, 140, 0,
                                   MakeMenu(), instance, nullptr);
    if (!main) return 1;
    ShowWindow(main, show);
    UpdateWindow(main);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
