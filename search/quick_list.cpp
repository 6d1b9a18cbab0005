// QUICKLISTDLGPROC: the quick list window, up to ten favourite cards by name. The list itself is the
// card store's quick list marks, saved with the book; the window shows them sorted, adds and removes
// them, selects a card in the card list when its name is clicked, and dials it.
#include "search/quick_list.h"

#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "shell/helpers.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <cstdio>

namespace {

constexpr int kListId = 10;
constexpr int kRemoveButton = 3;
constexpr int kMinTrackSize = 100;
// "quick_list_x" holds this while no place has been stored: the template's place serves.
constexpr int kNoStoredPlace = -1000;

HFONT g_font = 0;         // made from the display font; the list's while the window is open
RECT g_previous_client{}; // the client area before the last resize

LRESULT ListRequest(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SendDlgItemMessage(window, kListId, message, wparam, lparam);
}

void Warn(HWND window, LPCSTR text) {
    ShowMessageBox(window, text, kProductTitle, MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// A dialog procedure answers a message through the dialog's result word.
BOOL Answer(HWND window, LRESULT result) {
    SetWindowLong(window, DWL_MSGRESULT, result);
    return TRUE;
}

void CheckViewItem(UINT check) {
    CheckMenuItem(GetMenu(g_windows.main), kCmdQuickList, MF_BYCOMMAND | check);
}

// ---- Opening and closing ----

int ReadPlace(LPCSTR key, int fallback) {
    return GetPrivateProfileInt("Location", key, fallback, kIniFile);
}

void Open(HWND window) {
    CheckViewItem(MF_CHECKED);
    GetClientRect(window, &g_previous_client);
    const int x = ReadPlace("quick_list_x", kNoStoredPlace), y = ReadPlace("quick_list_y", -32768),
              width = ReadPlace("quick_list_width", 150), height = ReadPlace("quick_list_height", 250);
    if (x != kNoStoredPlace && PlaceCanBeSeen(x, y, width, height))
        MoveWindow(window, x, y, width, height, FALSE);
    SendMessage(window, UM_SETFONT, 0, 0);
    SendMessage(window, UM_REFILL, 0, 0);
}

void Destroy(HWND window) {
    CheckViewItem(MF_UNCHECKED);
    ListRequest(window, WM_SETFONT, 0, 0);
    if (g_font) DeleteObject(g_font);
    g_font = 0;
    g_windows.quick_list = 0;
    WriteWindowPlace(window, {"quick_list_x", "quick_list_y", "quick_list_width", "quick_list_height"});
}

// The current font stays when no new one can be made.
void MakeFont(HWND window, WPARAM redraw) {
    const HFONT font = CreateFontIndirect(&g_display_font);
    if (!font) return;
    ListRequest(window, WM_SETFONT, font, MAKELPARAM(redraw != 0, 0));
    if (g_font) DeleteObject(g_font);
    g_font = font;
}

// ---- The marks ----

LRESULT AddLine(HWND window, int card_index) {
    Card card;
    GetCard(card_index, &card);
    const LRESULT line = ListRequest(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(card.name));
    if (line >= 0) ListRequest(window, LB_SETITEMDATA, static_cast<WPARAM>(line), card_index);
    return line;
}

void Refill(HWND window) {
    ListRequest(window, LB_RESETCONTENT);
    for (int i = 0; i < QuickMarkCount(); ++i)
        AddLine(window, QuickMark(i));
}

void Add(HWND window, int card_index) {
    if (card_index < 0 || card_index >= CardCount()) {
        MessageBeep(0);
        return;
    }
    if (QuickMarkCount() >= kMaxQuickMarks) {
        Warn(window, "The quick list is already full.");
        return;
    }
    Card card;
    GetCard(card_index, &card);
    // One line per name, whatever the letter case: two cards of one name could not be told apart.
    if (ListRequest(window, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>(card.name)) >= 0) {
        // Not in the shared text buffer: the card list draws its lines with it while the box comes up.
        char text[64];
        std::snprintf(text, sizeof text, "%.24s is already in the quick list.", card.name);
        Warn(window, text);
        return;
    }
    if (!AddQuickMark(card_index)) return;
    const LRESULT line = AddLine(window, card_index);
    if (line >= 0) ListRequest(window, LB_SETCURSEL, static_cast<WPARAM>(line));
    g_book.changed = true;
}

void Remove(HWND window) {
    const LRESULT line = ListRequest(window, LB_GETCURSEL);
    if (line < 0) {
        Warn(window, "Select the entry you want to delete, first.");
        return;
    }
    RemoveQuickMark(static_cast<int>(ListRequest(window, LB_GETITEMDATA, static_cast<WPARAM>(line))));
    ListRequest(window, LB_DELETESTRING, static_cast<WPARAM>(line));
    g_book.changed = true;
}

// ---- Commands ----

void Dial() {
    SetActiveWindow(g_windows.main);
    SendMessage(g_windows.main, WM_COMMAND, kCmdDial, 0);
}

// The card of the clicked name is selected in the card list by its card index, so that another card
// whose line begins with the same name never stands in for it (and is never dialed in its place).
void SelectInCardList(HWND window) {
    const LRESULT line = ListRequest(window, LB_GETCURSEL);
    if (line < 0) return;
    SendMessage(g_windows.card_list, UM_SELECTCARD,
                static_cast<WPARAM>(ListRequest(window, LB_GETITEMDATA, static_cast<WPARAM>(line))), 0);
}

BOOL QuickListCommand(HWND window, WPARAM id, LPARAM lparam) {
    switch (id) {
    case IDOK: Dial(); return TRUE;
    case kRemoveButton: Remove(window); return TRUE;
    case IDCANCEL: DestroyWindow(window); return TRUE;
    case kListId:
        if (HIWORD(lparam) == LBN_DBLCLK) SendMessage(window, WM_COMMAND, IDOK, 0);
        if (HIWORD(lparam) == LBN_SELCHANGE) SelectInCardList(window);
        return TRUE;
    default: return FALSE;
    }
}

} // namespace

BOOL CALLBACK QUICKLISTDLGPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: Open(window); return TRUE;
    case WM_DESTROY: Destroy(window); return FALSE;
    case UM_SETFONT: MakeFont(window, wparam); return Answer(window, 0);
    case UM_REFILL: Refill(window); return Answer(window, 1);
    case UM_ADDQUICK: Add(window, static_cast<std::int16_t>(wparam)); return Answer(window, 1);
    case WM_COMMAND: return QuickListCommand(window, wparam, lparam);
    case WM_SIZE:
        // Minimized, the window has no client area to lay its children out in.
        if (wparam == SIZE_MINIMIZED) return FALSE;
        FollowResize(window, &g_previous_client, LOWORD(lparam), HIWORD(lparam), "listbox");
        return Answer(window, 1);
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = POINT{kMinTrackSize, kMinTrackSize};
        return TRUE;
    case WM_ACTIVATE:
        if (wparam != WA_INACTIVE) SetMessageBarText("Use quick list to find those entries in full list");
        return FALSE;
    default: return DefaultDialogHandling(window, message, wparam, lparam);
    }
}

HWND OpenQuickList(HWND owner) {
    return CreateDialog(g_instance, "QUICK_LIST_DIALOG", owner, QUICKLISTDLGPROC);
}
