// CARDSLISTBOXSUBCLASSWNDPROC: how the card list box differs from a plain list box. Keys that are
// main window commands go there, Enter runs the double-click action, a double click on the notes icon
// opens the notes, a right click explains what is under the pointer, a selection made by program code
// is reported like the user's, and the selected card can be dragged onto a button or the quick list.
#include "cardlist/button_bar.h"
#include "cardlist/card_list.h"
#include "cardlist/display.h"
#include "search/quick_list.h"
#include "shell/main_keys.h"
#include "shell/program.h"
#include "store/card_store.h"

#include <orvctls.h>

#include <cctype>
#include <cstdio>
#include <strings.h>

namespace {

// ---- The drag ----

// 0: no drag; 1: armed by a press on the selected line; each move adds one, and 100 goes back to 3,
// so that past the first move the count never falls below 3 while the drag lasts.
BYTE g_drag = 0;
HCURSOR g_saved_cursor = 0; // shown again when the drag ends
bool g_cursors_loaded = false;
HCURSOR g_drag_cursor = 0;
HCURSOR g_drop_cursor = 0;
HCURSOR g_forbid_cursor = 0;

LRESULT PassOn(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return CallWindowProc(g_listbox_class_proc, hwnd, message, wparam, lparam);
}

// What lies under the pointer, for the drag.
enum class Under { QuickListBox, QuickListOther, DropButton, CardList, Other };

// A graphical push button of the main window whose action may take a dropped card: every action but
// Add and Exit, which do not work on a card.
bool IsDropButton(HWND child) {
    char name[16];
    GetClassName(child, name, sizeof name);
    const int id = GetDlgCtrlID(child);
    return ::strcasecmp(name, "GPBClass") == 0 && id != 1 && id != 100;
}

// The child of the main window that holds `hwnd`, 0 when hwnd is not inside the main window.
HWND MainWindowChildOf(HWND hwnd) {
    while (hwnd && GetParent(hwnd) != g_windows.main) {
        if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) return 0;
        hwnd = GetParent(hwnd);
    }
    return hwnd;
}

Under UnderPointer(POINT screen, HWND* window) {
    const HWND under = WindowFromPoint(screen);
    *window = under;
    if (const HWND quick = g_windows.quick_list) {
        if (under && under == GetDlgItem(quick, kCardListBoxId)) return Under::QuickListBox;
        if (under && (under == quick || IsChild(quick, under))) return Under::QuickListOther;
    }
    const HWND child = MainWindowChildOf(under);
    *window = child;
    if (child && IsDropButton(child)) return Under::DropButton;
    if (child && child == g_windows.card_list) return Under::CardList;
    return Under::Other;
}

HCURSOR DragCursorFor(Under under) {
    switch (under) {
    case Under::QuickListBox:
    case Under::DropButton: return g_drop_cursor;
    case Under::QuickListOther: return g_forbid_cursor;
    default: break;
    }
    // On the first move only a drop target shows; the list keeps its cursor until the hand moves on.
    if (g_drag < 3) return g_saved_cursor;
    return under == Under::CardList ? g_drag_cursor : g_forbid_cursor;
}

POINT ScreenPoint(HWND hwnd, LPARAM lparam) {
    POINT p = MAKEPOINT(lparam);
    ClientToScreen(hwnd, &p);
    return p;
}

void ArmDrag(HWND hwnd, LPARAM lparam) {
    const LRESULT line = CallWindowProc(g_listbox_class_proc, hwnd, LB_GETCURSEL, 0, 0);
    if (line < 0) return;
    RECT r;
    CallWindowProc(g_listbox_class_proc, hwnd, LB_GETITEMRECT, static_cast<WPARAM>(line),
                   reinterpret_cast<LPARAM>(&r));
    if (!PtInRect(&r, MAKEPOINT(lparam))) return;
    g_drag = 1;
    SetCapture(hwnd);
    g_saved_cursor = GetCursor();
    SetMessageBarText(g_windows.quick_list ? "Drag 'n' drop on buttons below or quick list window"
                                           : "Drag 'n' drop on buttons below");
}

// Ends the drag without a drop: the cursor comes back and the mouse is let go.
void EndDrag(HWND hwnd) {
    if (g_cursors_loaded) {
        // The loaded cursors belong to the program's module and are shared by every load of them, so
        // they are not destroyed here.
        SetCursor(g_saved_cursor);
        ClipCursor(nullptr);
        g_cursors_loaded = false;
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    g_drag = 0;
}

// A drag whose capture was taken away (a box came up, a window was disabled) never sees its button
// go up: it ends here, so that the list does not swallow keys for ever.
bool DragLost(HWND hwnd) {
    if (g_drag == 0 || GetCapture() == hwnd) return false;
    EndDrag(hwnd);
    return true;
}

LRESULT ButtonDown(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    if (CardCount() == 0) return PassOn(hwnd, WM_LBUTTONDOWN, wparam, lparam);
    // The list selects the line under the pointer at once and does not follow the mouse itself.
    PassOn(hwnd, WM_LBUTTONDOWN, wparam, lparam);
    if (!IsWindow(hwnd)) return 0;
    PassOn(hwnd, WM_LBUTTONUP, wparam, lparam);
    ArmDrag(hwnd, lparam);
    return 0;
}

LRESULT DragMove(HWND hwnd, LPARAM lparam) {
    if (!g_cursors_loaded) {
        g_drag_cursor = LoadCursor(g_instance, "DRAG_CURSOR");
        g_drop_cursor = LoadCursor(g_instance, "DROP_CURSOR");
        g_forbid_cursor = LoadCursor(g_instance, "FORBID_CURSOR");
        g_cursors_loaded = true;
    }
    g_drag = g_drag + 1 == 100 ? 3 : g_drag + 1;
    HWND window;
    SetCursor(DragCursorFor(UnderPointer(ScreenPoint(hwnd, lparam), &window)));
    return 0;
}

LRESULT Drop(HWND hwnd, LPARAM lparam) {
    EndDrag(hwnd);
    SetFocus(g_windows.main);
    HWND window;
    switch (UnderPointer(ScreenPoint(hwnd, lparam), &window)) {
    case Under::QuickListBox:
        SendMessage(g_windows.quick_list, UM_ADDQUICK,
                    static_cast<WPARAM>(SendMessage(g_windows.card_list, UM_GETSELCARD, 0, 0)), 0);
        break;
    case Under::DropButton:
        // The button reports a click, and the main window runs its action on the selected card.
        SendMessage(window, WM_COMMAND, 0, 0);
        break;
    default: break;
    }
    return 0;
}

// ---- Keys ----

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

LRESULT KeyDown(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    if (wparam == VK_RETURN) {
        // Enter is the double click's action, exactly as a double click reports it.
        SendMessage(g_windows.card_list, WM_COMMAND, kCardListBoxId, MAKELPARAM(hwnd, LBN_DBLCLK));
        if (!IsWindow(hwnd)) return 0;
        return PassOn(hwnd, WM_KEYDOWN, wparam, lparam);
    }
    if (IsMainWindowCommandKey(wparam)) {
        SendMessage(g_windows.main, WM_KEYDOWN, wparam, lparam);
        return 0;
    }
    return PassOn(hwnd, WM_KEYDOWN, wparam, lparam);
}

// ---- Focus hint and balloons ----

const char* DoubleClickVerb(int action) {
    switch (action) {
    case 1: return "add entry";
    case 2: return "edit entry";
    case 3: return "delete entry";
    case 4: return "print entry";
    case 5: return "view notes";
    case 7: return "dial entry's phone#";
    case 9: return "find entry by phone#";
    case 10: return "find entry by name";
    case 12: return "find entry by notes";
    default: return "... undefined";
    }
}

void ShowFocusHint() {
    g_bar.focus = static_cast<WORD>(SlotOf(kCardListId));
    std::snprintf(g_text, sizeof g_text, "Press <Enter> to %s", DoubleClickVerb(g_bar.double_click));
    SetMessageBarText(g_text);
}

bool PointInLine(HWND hwnd, LRESULT line, POINT p) {
    RECT r;
    return CallWindowProc(g_listbox_class_proc, hwnd, LB_GETITEMRECT, static_cast<WPARAM>(line),
                          reinterpret_cast<LPARAM>(&r)) != LB_ERR &&
           PtInRect(&r, p);
}

// The line under the point among the visible ones, or -1.
LRESULT VisibleLineAt(HWND hwnd, POINT p) {
    const auto request = [hwnd](UINT message, WPARAM wparam = 0) {
        return CallWindowProc(g_listbox_class_proc, hwnd, message, wparam, 0);
    };
    RECT client;
    GetClientRect(hwnd, &client);
    const LRESULT top = request(LB_GETTOPINDEX);
    const LRESULT height = request(LB_GETITEMHEIGHT);
    const LRESULT count = request(LB_GETCOUNT);
    const LRESULT end = top + (height > 0 ? client.bottom / height : 0) + 1;
    for (LRESULT line = top; line < (end < count ? end : count); ++line)
        if (PointInLine(hwnd, line, p)) return line;
    return -1;
}

void ShowBalloon(HWND hwnd, LPARAM lparam) {
    const POINT p = MAKEPOINT(lparam);
    const auto balloon = [&](LPCSTR text, int width) { BaloonHelp(hwnd, text, p.x, p.y, width); };
    if (CardCount() == 0) {
        balloon("List of phone book entries is located here. Currently it is empty. Click Add button to add "
                "new entry, or 'File/Open' to open existent phone book file.",
                300);
        return;
    }
    if (g_display_flags.show_notes_icon && static_cast<unsigned>(p.x) <= 15) {
        balloon(" Notes icon tells if there are any notes attached to the correspondent list entry.\r\n"
                "Red cross over the icon means: no notes.",
                230);
        return;
    }
    const LRESULT selected = CallWindowProc(g_listbox_class_proc, hwnd, LB_GETCURSEL, 0, 0);
    if (selected >= 0 && PointInLine(hwnd, selected, p)) {
        balloon("This is a selected entry. You can drag 'n' drop it onto the buttons at the bottom of the "
                "window to perform an operation.",
                210);
        return;
    }
    const LRESULT line = VisibleLineAt(hwnd, p);
    if (line < 0) {
        balloon("List of phone book entries", 120);
        return;
    }
    Card card;
    GetCard(static_cast<int>(
                CallWindowProc(g_listbox_class_proc, hwnd, LB_GETITEMDATA, static_cast<WPARAM>(line), 0)),
            &card);
    std::snprintf(
        g_text, sizeof g_text,
        "This is phone book entry with %.24s. Select it, then use buttons below to do something with it.",
        card.name);
    balloon(g_text, 200);
}

} // namespace

LRESULT CALLBACK CARDSLISTBOXSUBCLASSWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (IsKeyMessage(message) && g_drag != 0 && !DragLost(hwnd)) return 0;
    switch (message) {
    case WM_SETFOCUS: ShowFocusHint(); break;
    case WM_KEYDOWN: return KeyDown(hwnd, wparam, lparam);
    case WM_KEYUP:
        if (IsLetterOrDigitKey(wparam)) return 0;
        break;
    case WM_CHAR:
        if (wparam < 0x80 && std::isalnum(wparam)) return 0;
        break;
    case WM_MOUSEMOVE:
        if (g_drag != 0 && !DragLost(hwnd)) return DragMove(hwnd, lparam);
        break;
    case WM_LBUTTONDOWN: return ButtonDown(hwnd, wparam, lparam);
    case WM_LBUTTONUP:
        if (g_drag != 0 && !DragLost(hwnd)) return Drop(hwnd, lparam);
        break;
    case WM_CANCELMODE:
        if (g_drag != 0) EndDrag(hwnd);
        break;
    case WM_LBUTTONDBLCLK:
        if (g_display_flags.show_notes_icon && static_cast<unsigned>(MAKEPOINT(lparam).x) < 15) {
            SendMessage(g_windows.main, WM_COMMAND, kCmdNotes, 0);
            return 0;
        }
        break;
    case WM_RBUTTONDOWN:
        ShowBalloon(hwnd, lparam);
        if (!IsWindow(hwnd)) return 0;
        break;
    case LB_SETCURSEL: {
        // A selection set by program code is told to the card list window like the user's; the
        // caller still learns the line selected, or LB_ERR.
        const LRESULT line = PassOn(hwnd, message, wparam, lparam);
        SendMessage(g_windows.card_list, WM_COMMAND, kCardListBoxId, MAKELPARAM(hwnd, LBN_SELCHANGE));
        return line;
    }
    default: break;
    }
    return PassOn(hwnd, message, wparam, lparam);
}
