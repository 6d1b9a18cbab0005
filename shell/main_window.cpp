#include "shell/main_window.h"

#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "help/rbutton_hook.h"
#include "search/find_window.h"
#include "shell/book.h"
#include "shell/help_file.h"
#include "shell/helpers.h"
#include "shell/main_keys.h"
#include "shell/program.h"
#include "shell/settings.h"
#include "store/card_store.h"

#include <orvctls.h>
#include <shellapi.h>

#include <string>

namespace {

// ---- Creation and placing the children ----

LRESULT Create(HWND hwnd) {
    g_windows.main = hwnd;
    g_windows.mouse_hook = InstallHelpHook();
    ClearCardStore();
    g_bar.focus = 0;
    g_book = Book{};

    RECT client;
    GetClientRect(hwnd, &client);
    MeasureButtons();
    const Placement list = CardListArea(client.right, client.bottom);
    g_windows.card_list =
        CreateWindow(kListcardsWndClass, "Card List", WS_CHILD | WS_VISIBLE | WS_BORDER, list.x, list.y,
                     list.width, list.height, hwnd, static_cast<HMENU>(kCardListId), g_instance, nullptr);
    if (!g_windows.card_list) return -1;
    BuildButtonBar(hwnd);
    g_windows.message_bar =
        MsgBarCreate(0, client.bottom - 20, client.right, 20, nullptr, hwnd, kMessageBarId);
    SetFocus(hwnd);
    SendMessage(hwnd, WM_COMMAND, kCmdNew, 0);
    // A book dropped from the file manager opens as the Open command would open it.
    DragAcceptFiles(hwnd, TRUE);
    return 0;
}

void Place(HWND hwnd, int w, int h) {
    PlaceButtonBar(hwnd, w, h);
    if (g_windows.message_bar) MoveWindow(g_windows.message_bar, 0, h - 20, w, 20, TRUE);
}

// ---- Keys ----

void Command(HWND hwnd, WPARAM command) {
    SendMessage(hwnd, WM_COMMAND, command, 0);
}

// A typed letter or digit opens the find window, which selects cards as the user types on. The focus
// ring moves to the Dial button first, so that the keyboard lands there, ready to dial, afterwards.
void OpenFindWindow(HWND hwnd, WPARAM key) {
    g_bar.focus = static_cast<WORD>(SlotOf(kCmdDial));
    const char text[2] = {static_cast<char>(key), '\0'};
    CreateWindowEx(WS_EX_DLGMODALFRAME, kFindWndClass, text, WS_POPUP | WS_VISIBLE, 30, 150, 156, 26, hwnd, 0,
                   g_instance, nullptr);
}

// Answers whether the key was the main window's.
bool KeyDown(HWND hwnd, WPARAM key, LPARAM lparam, LRESULT* result) {
    *result = 0;
    if (IsListMoveKey(key)) {
        *result = SendMessage(g_windows.card_list, WM_KEYDOWN, key, lparam);
        return true;
    }
    switch (key) {
    case VK_TAB: StepFocusRing(hwnd, GetKeyState(VK_SHIFT) < 0 ? -1 : 1); return true;
    case VK_LEFT: StepFocusRing(hwnd, -1); return true;
    case VK_RIGHT: StepFocusRing(hwnd, 1); return true;
    case VK_INSERT: Command(hwnd, kCmdAdd); return true;
    case VK_DELETE: Command(hwnd, kCmdDelete); return true;
    case VK_F1: Command(hwnd, kCmdHelpContents); return true;
    case VK_F5: Command(hwnd, kCmdFindByName); return true;
    case VK_F6: Command(hwnd, kCmdFindByPhone); return true;
    case VK_F7: Command(hwnd, kCmdFindByNotes); return true;
    default: break;
    }
    if (!IsLetterOrDigitKey(key) || CardCount() <= 1 || GetKeyState(VK_CONTROL) < 0) return false;
    OpenFindWindow(hwnd, key);
    return true;
}

// ---- Balloons ----

void ClientBalloon(HWND hwnd, LPARAM lparam) {
    const POINT at = MAKEPOINT(lparam);
    BaloonHelp(hwnd, "Orvane Contalo for Windows 3.1", at.x, at.y, 150);
}

LPCSTR FrameBalloonText(HWND hwnd, WPARAM hit) {
    switch (static_cast<int>(hit)) {
    case HTCAPTION: return "Window caption. Click on it and drag it to move the window.";
    case HTSYSMENU: return "System menu. All system and window specific commands are here.";
    case HTMENU: return "Menu bar. All program commands are here.";
    case HTMINBUTTON:
        return IsZoomed(hwnd) ? nullptr
                              : "Minimize button. Click on this button  to reduce the window to an icon.";
    case HTMAXBUTTON:
        return IsZoomed(hwnd) ? nullptr
                              : "Maximize button. Click on this button to resize the window to full screen.";
    default: break;
    }
    if (hit >= HTSIZEFIRST && hit <= HTSIZELAST) return "Drag the border to resize the window.";
    return nullptr;
}

void FrameBalloon(HWND hwnd, WPARAM hit, LPARAM lparam) {
    const LPCSTR text = FrameBalloonText(hwnd, hit);
    if (!text) return;
    POINT at = MAKEPOINT(lparam);
    ScreenToClient(hwnd, &at);
    BaloonHelp(hwnd, text, at.x, at.y, 210);
}

// ---- A book dropped from the file manager ----

// The first file of the drop is opened; a drop while a dialog or a long operation runs is let go, as
// the Open command could not be chosen then either.
void DropFiles(HWND hwnd, HDROP drop) {
    const UINT length = DragQueryFile(drop, 0, nullptr, 0);
    std::string name(length, '\0');
    if (length) DragQueryFile(drop, 0, name.data(), static_cast<UINT>(length + 1));
    DragFinish(drop);
    if (name.empty() || !IsWindowEnabled(hwnd)) return;
    OpenDroppedBook(hwnd, name.c_str());
}

// ---- Shutdown ----

// While a modal phase has the main window disabled (a dialog, a message box, a print job, a dial), the
// program cannot close: the running operation still uses the store and the windows.
bool InModalPhase(HWND hwnd) {
    return !IsWindowEnabled(hwnd);
}

LRESULT Close(HWND hwnd) {
    if (InModalPhase(hwnd)) return -1;
    WriteStartupKeys();
    const bool unnamed = g_book.file_name[0] == '\0';
    if (!AskSaveChanges(hwnd)) return -1;
    // The save question may just have given an unnamed book its name: that book opens next time.
    if (unnamed && g_book.file_name[0] != '\0') WriteStartupFile(g_book.file_name);
    SendMessage(hwnd, UM_CLOSEFILE, 1, 0);
    SetMessageBarText("Exiting program...");
    DestroyWindow(hwnd);
    return 0;
}

LRESULT QueryEndSession(HWND hwnd) {
    if (InModalPhase(hwnd)) return FALSE;
    return SendMessage(hwnd, WM_CLOSE, 0, 0) == -1 ? FALSE : TRUE;
}

void Destroy(HWND hwnd) {
    // Each tool window clears its own handle, and writes its own place, as it goes.
    for (HWND tool : {g_windows.alphabet, g_windows.notes, g_windows.quick_list})
        if (tool) DestroyWindow(tool);
    ClearCardStore();
    WriteMainWindowPlace(hwnd);
    QuitHelp(hwnd);
    RemoveHelpHook(g_windows.mouse_hook);
    g_windows.mouse_hook = 0;
    PostQuitMessage(0);
}

LRESULT Default(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (DefaultDialogHandling(hwnd, message, wparam, lparam)) return TRUE;
    return DefWindowProc(hwnd, message, wparam, lparam);
}

} // namespace

LRESULT CALLBACK MAINWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return Create(hwnd);
    case WM_SIZE:
        if (wparam == SIZE_MINIMIZED) break;
        Place(hwnd, LOWORD(lparam), HIWORD(lparam));
        return 0;
    case WM_SETFOCUS: StepFocusRing(hwnd, 0); return 0;
    case WM_KEYDOWN: {
        LRESULT result;
        if (KeyDown(hwnd, wparam, lparam, &result)) return result;
        break;
    }
    case WM_COMMAND:
        if (RunCommand(hwnd, wparam)) return 0;
        break;
    case WM_RBUTTONDOWN: ClientBalloon(hwnd, lparam); return 0;
    case WM_NCRBUTTONDOWN: FrameBalloon(hwnd, wparam, lparam); return 0;
    case WM_DROPFILES: DropFiles(hwnd, static_cast<HDROP>(wparam)); return 0;
    case WM_CLOSE: return Close(hwnd);
    case WM_QUERYENDSESSION: return QueryEndSession(hwnd);
    case WM_DESTROY: Destroy(hwnd); return 0;
    case UM_CLOSEFILE: return CloseBook(hwnd, wparam != 0);
    case UM_LOADFILE: return LoadBook(hwnd, reinterpret_cast<LPCSTR>(lparam));
    default: break;
    }
    return Default(hwnd, message, wparam, lparam);
}
