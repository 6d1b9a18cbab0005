/*
 * Runs message boxes, dialogs and common dialogs between a disabling and an enabling call of
 * EnableOtherWindows, which keeps what it disabled in the stack g_disabled. Both calls of a pair
 * must name the same window, because the enabling call finds its entry by that handle. The
 * remaining functions lay out children, measure fonts, show the hourglass and answer dialog
 * messages, without touching that stack.
 */
#include "shell/helpers.h"

#include "shell/program.h"

#include <strings.h>

#include <vector>

namespace {

// One entry for each disabling call whose enabling call has not come yet, the innermost last.
struct DisabledSet {
    HWND window;               // the window whose modal box asked
    std::vector<HWND> windows; // what that call disabled (only windows that were enabled)
};
std::vector<DisabledSet> g_disabled;

HWND TopLevelOf(HWND hwnd) {
    while (hwnd && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD))
        hwnd = GetParent(hwnd);
    return hwnd;
}

// The windows a modal box of `window` keeps out of the way, 0 where a tool window is closed.
std::vector<HWND> OthersOf(HWND window) {
    // Any other window, the alphabet box included, gets an empty list, so its boxes disable
    // nothing.
    const ProgramWindows& w = g_windows;
    if (!window) return {};
    if (window == w.main) return {w.notes, w.alphabet, w.quick_list};
    if (window == w.notes) return {w.main, w.alphabet, w.quick_list};
    if (window == w.quick_list) return {w.main, w.notes, w.alphabet};
    return {};
}

} // namespace

void EnableOtherWindows(HWND window, BOOL enable) {
    if (!enable) {
        DisabledSet set{window, {}};
        for (HWND other : OthersOf(window)) {
            // A window that an outer box has already disabled is not recorded. If a second box
            // opens for the main window, its set stays empty, and closing it leaves the notes
            // disabled until the first box ends.
            if (!other || !IsWindowEnabled(other)) continue;
            EnableWindow(other, FALSE);
            set.windows.push_back(other);
        }
        // Pushed even when empty, so that the enabling call finds its own entry and not that of an
        // outer box of the same window.
        g_disabled.push_back(std::move(set));
        return;
    }
    for (auto it = g_disabled.rbegin(); it != g_disabled.rend(); ++it) {
        if (it->window != window) continue;
        // The list is moved out and its entry erased before any window is enabled, because
        // EnableWindow sends messages whose handlers could change g_disabled. next(it).base() is
        // the forward iterator to the element `it` stands on.
        const std::vector<HWND> windows = std::move(it->windows);
        g_disabled.erase(std::next(it).base());
        for (HWND other : windows)
            if (IsWindow(other)) EnableWindow(other, TRUE);
        return;
    }
}

void EnableOwnerSiblings(HWND dialog, BOOL enable) {
    EnableOtherWindows(TopLevelOf(GetWindow(dialog, GW_OWNER)), enable);
}

int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    const HWND top = TopLevelOf(owner);
    EnableOtherWindows(top, FALSE);
    const int chosen = MessageBox(top, text, caption, style);
    EnableOtherWindows(top, TRUE);
    return chosen;
}

int RunModalDialog(HWND owner, LPCSTR template_name, DLGPROC proc, LPARAM param) {
    // Resolved once, so that both calls use the same key; the dialog itself still gets `owner` as
    // given.
    const HWND top = TopLevelOf(owner);
    EnableOtherWindows(top, FALSE);
    const int result = DialogBoxParam(g_instance, template_name, owner, proc, param);
    EnableOtherWindows(top, TRUE);
    return result;
}

HCURSOR BeginWait(HWND window) {
    const HCURSOR hourglass = LoadCursor(0, IDC_WAIT);
    SetCapture(window);
    return SetCursor(hourglass);
}

void EndWait(HCURSOR previous) {
    SetCursor(previous);
    ReleaseCapture();
}

void FollowResize(HWND window, RECT* previous, int width, int height, LPCSTR stretched) {
    // Only the change in height counts for the buttons: from 200 to 230, dh is 30, so a button
    // moves down 30 and a stretched child grows by 30. With a left of 8 and a new width of 150,
    // the stretched child's right edge becomes 142.
    const int dh = height - (previous->bottom - previous->top);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Holds 15 characters and the terminator, so `stretched` must not be longer or it would
        // match no child.
        char name[16];
        GetClassName(child, name, sizeof name);
        RECT r;
        GetWindowRect(child, &r);
        // GetWindowRect answers in screen coordinates, but MoveWindow takes a child's place in its
        // parent's client area.
        MapWindowPoints(0, window, reinterpret_cast<POINT*>(&r), 2);
        const RECT placed =
            ::strcasecmp(name, stretched) == 0 ? Stretched(r, width, dh) : MovedWithBottom(r, dh);
        MoveWindow(child, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                   TRUE);
    }
    *previous = RECT{0, 0, width, height};
}

TEXTMETRIC FontMetrics(HWND window, HFONT font) {
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return tm;
}

BOOL DefaultDialogHandling(HWND, UINT message, WPARAM, LPARAM lparam) {
    switch (message) {
    case WM_SYSCOLORCHANGE: Ctl3dColorChange(); return FALSE;
    case WM_DLGBORDER:
        if (lparam) *reinterpret_cast<WORD*>(lparam) = CTL3D_NOBORDER;
        return TRUE;
    default: return FALSE;
    }
}

BOOL EndSettingsDialog(HWND dialog, WPARAM command, void (*keep)(HWND dialog)) {
    if (command != IDOK && command != IDCANCEL) return FALSE;
    // `keep` runs before EndDialog, while the controls it reads still exist.
    if (command == IDOK) keep(dialog);
    EndDialog(dialog, command == IDOK ? 1 : 0);
    return TRUE;
}

UINT CALLBACK COMMDLGHOOK(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) Ctl3dSubclassDlg(dialog, CTL3D_ALL);
    return static_cast<UINT>(DefaultDialogHandling(dialog, message, wparam, lparam));
}

BOOL RunCommonDialog(HWND owner, const std::function<BOOL(LPOFNHOOKPROC hook)>& show) {
    const FARPROC hook = MakeProcInstance(reinterpret_cast<FARPROC>(COMMDLGHOOK), g_instance);
    // `owner` is used as given, not traced to its top-level window, so it must be one that
    // OthersOf knows for anything to be disabled.
    EnableOtherWindows(owner, FALSE);
    const BOOL result = show(reinterpret_cast<LPOFNHOOKPROC>(hook));
    EnableOtherWindows(owner, TRUE);
    // Released only after `show` returns, since the dialog calls the hook for as long as it is up.
    FreeProcInstance(hook);
    return result;
}
