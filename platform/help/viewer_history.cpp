// History: a window beside the viewer listing the topics shown, the latest first; a double click or
// Enter on one shows it again.
#include "help/viewer.h"

namespace orv::help {

namespace {

constexpr int kListId = 10;
WNDPROC g_list_proc = nullptr; // the list box class's own procedure, which the subclass passes on to

HWND ListOf(HWND history) {
    return GetDlgItem(history, kListId);
}

void ShowChosen(HWND history) {
    Viewer* v = Viewer::ForWindow(history);
    const HWND list = ListOf(history);
    const LRESULT chosen = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (!v || chosen == LB_ERR) return;
    v->Show(static_cast<int>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(chosen), 0)));
}

// The list box as History uses it: Enter shows the topic chosen and Esc closes the window, as the
// window is no dialog that the program's loop would give those keys to.
LRESULT CALLBACK HistoryListProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_KEYDOWN && wparam == VK_RETURN) {
        ShowChosen(GetParent(hwnd));
        return 0;
    }
    if (msg == WM_KEYDOWN && wparam == VK_ESCAPE) {
        DestroyWindow(GetParent(hwnd));
        return 0;
    }
    return CallWindowProc(g_list_proc, hwnd, msg, wparam, lparam);
}

} // namespace

void Viewer::ShowHistory() {
    if (history_) {
        if (IsIconic(history_)) ShowWindow(history_, SW_RESTORE);
        SetActiveWindow(history_);
        return;
    }
    RECT f;
    GetWindowRect(frame_, &f);
    const int w = 260, h = 300;
    const int x = f.left >= w ? f.left - w : f.right;
    history_ = CreateWindow("HelpHistory", "Help History",
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, x,
                            f.top, w, h, frame_, 0, Module(), nullptr);
    if (!history_) return;
    RECT c;
    GetClientRect(history_, &c);
    const HWND list =
        CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 0, 0, c.right, c.bottom,
                     history_, static_cast<HMENU>(kListId), Module(), nullptr);
    if (!list) {
        DestroyWindow(history_);
        return;
    }
    SendMessage(list, WM_SETFONT, button_font_, 0);
    g_list_proc = reinterpret_cast<WNDPROC>(
        SetWindowLong(list, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(HistoryListProc)));
    RefillHistory();
    ShowWindow(history_, SW_SHOW);
    SetFocus(list);
}

void Viewer::RefillHistory() {
    if (!history_) return;
    const HWND list = ListOf(history_);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const int topic : nav_.History()) {
        const LRESULT at =
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(file_.topics[topic].title.c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), topic);
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

LRESULT CALLBACK Viewer::HistoryProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    Viewer* v = ForWindow(hwnd);
    switch (msg) {
    case WM_SIZE: MoveWindow(ListOf(hwnd), 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE); return 0;
    case WM_SETFOCUS: SetFocus(ListOf(hwnd)); return 0;
    case WM_COMMAND:
        if (HIWORD(lparam) == LBN_DBLCLK) ShowChosen(hwnd);
        return 0;
    case WM_DESTROY:
        if (v && v->history_ == hwnd) v->history_ = 0;
        return 0;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

} // namespace orv::help
