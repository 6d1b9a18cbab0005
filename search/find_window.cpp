// FINDWNDPROC and EDITSUBCLASSWNDPROC: the find window, a small pop-up with one edit field that the
// main window opens on a letter or digit typed over the card list. Every change of the text selects
// the first card whose line begins with it. Enter or Esc closes the window on the card found; the
// arrow keys close it and move on in the list; losing activation, to a click elsewhere too, closes it
// (a balloon explaining the find window itself borrows the activation without closing it).
#include "search/find_window.h"

#include "cardlist/card_list.h"
#include "search/placement.h"
#include "shell/helpers.h"
#include "shell/program.h"

namespace {

constexpr int kEditId = 10;
constexpr int kWidth = 150;
constexpr UINT kLentTimer = 1; // while a window of its own has the activation
constexpr UINT kLentCheckMs = 100;

HWND g_edit = 0;                       // the edit field
WNDPROC g_edit_class_proc = nullptr;   // its own procedure, which the subclass hands the rest
FARPROC g_subclass_instance = nullptr; // the callable instance of EDITSUBCLASSWNDPROC
bool g_closing = false;                // the close is under way: it is not asked for twice

// Selects the first card whose line begins with the text, from the top of the list. The text is read
// into a buffer of its own, as the card list draws its lines with the shared one.
void SearchText() {
    char text[kTextBufferSize];
    GetWindowText(g_edit, text, sizeof text);
    SendMessage(g_windows.card_list, UM_SELECTTEXT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
}

LRESULT Create(HWND hwnd) {
    g_closing = false;
    const HFONT font = static_cast<HFONT>(GetStockObject(OEM_FIXED_FONT));
    const int h = FontMetrics(hwnd, font).tmHeight;

    // Just below the card list, 30 pixels in, or on the screen's bottom edge.
    const int height = 2 * GetSystemMetrics(SM_CYDLGFRAME) + h + 13;
    RECT list;
    GetWindowRect(g_windows.card_list, &list);
    MoveWindow(hwnd, list.left + 30, TopBelow(list.bottom, height, GetSystemMetrics(SM_CYSCREEN)), kWidth,
               height, FALSE);

    // The window's text is the key that opened it.
    char typed[2];
    GetWindowText(hwnd, typed, sizeof typed);
    g_edit = CreateWindow("edit", typed, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 2, 2,
                          kWidth - 2 * GetSystemMetrics(SM_CXDLGFRAME) - 6, h + 7, hwnd,
                          static_cast<HMENU>(kEditId), g_instance, nullptr);
    if (!g_edit) return -1;
    Ctl3dSubclassCtl(g_edit);
    SendMessage(g_edit, WM_SETFONT, font, 0);
    // The caret goes after the typed key, so that the next key goes on from it.
    SendMessage(g_edit, WM_KEYDOWN, VK_RIGHT, 0);
    SearchText();

    g_edit_class_proc = reinterpret_cast<WNDPROC>(GetWindowLong(g_edit, GWL_WNDPROC));
    g_subclass_instance = MakeProcInstance(reinterpret_cast<FARPROC>(EDITSUBCLASSWNDPROC), g_instance);
    SetWindowLong(g_edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_subclass_instance));
    SetMessageBarText("Search continues as you type");
    return 0;
}

bool OwnedBy(HWND window, HWND owner) {
    return window && GetWindow(window, GW_OWNER) == owner;
}

void CloseSelf(HWND hwnd) {
    g_closing = true;
    PostMessage(hwnd, WM_CLOSE, 0, 0);
}

void Destroy() {
    g_closing = true;
    if (g_edit) DestroyWindow(g_edit);
    g_edit = 0;
    if (g_subclass_instance) FreeProcInstance(g_subclass_instance);
    g_subclass_instance = nullptr;
}

// The main window takes the keyboard and the key; the find window, no longer active, closes itself.
void HandToMainWindow(UINT message, WPARAM key, LPARAM lparam) {
    SetFocus(g_windows.main);
    SendMessage(g_windows.main, message, key, lparam);
}

} // namespace

LRESULT CALLBACK FINDWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return Create(hwnd);
    case WM_DESTROY:
        KillTimer(hwnd, kLentTimer);
        Destroy();
        return 0;
    case WM_SETFOCUS:
        if (g_edit) SetFocus(g_edit);
        return 0;
    case WM_COMMAND:
        if (wparam == kEditId && HIWORD(lparam) == EN_CHANGE) {
            SearchText();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (wparam != WA_INACTIVE) {
            KillTimer(hwnd, kLentTimer);
            break;
        }
        if (g_closing) break;
        // The balloon of a right click on the find window takes the activation and is owned by it:
        // the find window lends it the activation and stays, so that the balloon is seen.
        if (OwnedBy(static_cast<HWND>(LOWORD(lparam)), hwnd)) {
            SetTimer(hwnd, kLentTimer, kLentCheckMs, nullptr);
            return 0;
        }
        CloseSelf(hwnd);
        return 0;
    case WM_TIMER:
        if (wparam != kLentTimer) break;
        // The lent activation went on elsewhere (a click outside closed the balloon): close as the
        // find window does on any loss of activation.
        if (const HWND active = GetActiveWindow(); active != hwnd && !OwnedBy(active, hwnd)) {
            KillTimer(hwnd, kLentTimer);
            CloseSelf(hwnd);
        }
        return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK EDITSUBCLASSWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_SYSKEYDOWN) {
        HandToMainWindow(message, wparam, lparam);
        return 0;
    }
    if (message == WM_KEYDOWN) {
        switch (wparam) {
        case VK_RETURN:
        case VK_ESCAPE:
            // The card found so far stays selected.
            DestroyWindow(GetParent(hwnd));
            return 0;
        case VK_UP:
        case VK_DOWN: HandToMainWindow(message, wparam, lparam); return 0;
        case VK_F1:
            DestroyWindow(GetParent(hwnd));
            SendMessage(g_windows.main, message, wparam, lparam);
            return 0;
        default: break;
        }
    }
    return CallWindowProc(g_edit_class_proc, hwnd, message, wparam, lparam);
}
