// The dialog manager: the dialog class and DefDlgProc, dialogs made from compiled templates (dialog
// units in the template's font), modeless dialogs and modal ones (a nested message loop that
// EndDialog ends, with only the owner disabled meanwhile).
#include "user/dialogs/dialog_internal.h"

#include "user/dialogs/dialog_focus.h"
#include "user/dialogs/dialog_words.h"
#include "user/proc_value.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace orv::dialog {

namespace {

std::map<HWND, std::unique_ptr<DialogState>>& States() {
    static std::map<HWND, std::unique_ptr<DialogState>> states;
    return states;
}

DialogCreatedHook g_created_hook = nullptr;

// Messages whose answer is the dialog procedure's own return value rather than DWL_MSGRESULT.
bool AnswersDirectly(UINT msg) {
    return msg == WM_CTLCOLOR || msg == WM_COMPAREITEM || msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM ||
           msg == WM_QUERYDRAGICON || msg == WM_INITDIALOG;
}

HWND FirstTabStop(HWND dialog) {
    return GetNextDlgTabItem(dialog, 0, FALSE);
}

void SaveFocus(HWND dialog, DialogState& s) {
    const HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) s.focus = focus;
}

void RestoreFocus(HWND dialog, DialogState& s) {
    if (!s.focus || !IsWindow(s.focus) || !IsChild(dialog, s.focus)) s.focus = FirstTabStop(dialog);
    if (s.focus && IsWindowEnabled(s.focus)) SetFocus(s.focus);
}

LRESULT EraseBackground(HWND dialog, HDC dc) {
    HBRUSH brush =
        static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELPARAM(dialog, CTLCOLOR_DLG)));
    // Without an answer a dialog is drawn on the window colour, as Windows 3.1 draws it.
    if (!brush) brush = GetSysColorBrush(COLOR_WINDOW);
    RECT r;
    GetClientRect(dialog, &r);
    FillRect(dc, &r, brush);
    return 1;
}

LRESULT NextControl(HWND dialog, WPARAM wparam, LPARAM lparam) {
    const HWND target = static_cast<HWND>(wparam);
    if (!LOWORD(lparam))
        FocusNextTabStop(dialog, wparam != 0);
    else if (target && IsChild(dialog, target))
        GiveFocus(dialog, target);
    return 0;
}

LRESULT SetDefId(HWND dialog, DialogState& s, WPARAM id) {
    s.def_id = id;
    const HWND focus = GetFocus();
    UpdateDefaultLook(dialog, focus && IsChild(dialog, focus) ? focus : 0);
    return TRUE;
}

LRESULT DefaultHandling(HWND dialog, DialogState* s, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (!s) return DefWindowProc(dialog, msg, wparam, lparam);
    switch (msg) {
    case WM_ERASEBKGND: return EraseBackground(dialog, static_cast<HDC>(wparam));
    case WM_CLOSE: {
        // The system menu's Close (and Alt+F4) is a press of Cancel, while Cancel can be pressed.
        const HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if (!cancel || IsWindowEnabled(cancel))
            PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
        return 0;
    }
    case DM_GETDEFID:
        return s->def_id ? static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s->def_id), DC_HASDEFID)) : 0;
    case DM_SETDEFID: return SetDefId(dialog, *s, wparam);
    case WM_NEXTDLGCTL: return NextControl(dialog, wparam, lparam);
    case WM_SETFOCUS: RestoreFocus(dialog, *s); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE)
            SaveFocus(dialog, *s);
        else
            RestoreFocus(dialog, *s);
        return 0;
    case WM_SHOWWINDOW:
        if (!wparam) SaveFocus(dialog, *s);
        return DefWindowProc(dialog, msg, wparam, lparam);
    case WM_GETFONT: return s->font;
    case WM_SETFONT: s->font = static_cast<HFONT>(wparam); return 0;
    case WM_NCDESTROY: {
        if (s->owned_font) DeleteObject(s->owned_font);
        const LRESULT r = DefWindowProc(dialog, msg, wparam, lparam);
        States().erase(dialog);
        return r;
    }
    default: return DefWindowProc(dialog, msg, wparam, lparam);
    }
}

// ---- making a dialog ----

HFONT MakeFont(const rc::Dialog& t) {
    if (t.point_size <= 0) return 0;
    // Dialog fonts are bold, as Windows 3.1 makes them.
    return CreateFont(-MulDivRound(t.point_size, 96, 72), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                      t.face && *t.face ? t.face : "System");
}

RECT PlaceWindow(const rc::Dialog& t, HWND owner, BaseUnits units, DWORD style, DWORD ex_style) {
    RECT r{0, 0, XToPixels(t.cx, units), YToPixels(t.cy, units)};
    AdjustWindowRectEx(&r, style, FALSE, ex_style);
    POINT origin{XToPixels(t.x, units), YToPixels(t.y, units)};
    // A template's position counts from the owner's client area, unless it asks for the screen.
    if (owner && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
    // The position is that of the client area; the frame lies around it.
    OffsetRect(&r, origin.x, origin.y);
    // Keep the whole dialog on the screen.
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    if (r.right > sw) OffsetRect(&r, sw - r.right, 0);
    if (r.bottom > sh) OffsetRect(&r, 0, sh - r.bottom);
    if (r.left < 0) OffsetRect(&r, -r.left, 0);
    if (r.top < 0) OffsetRect(&r, 0, -r.top);
    return r;
}

} // namespace

BaseUnits UnitsOf(HFONT font) {
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const DWORD extent = GetTextExtent(dc, kAlphabet, 52);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    const BaseUnits u = BaseUnitsFromFont(LOWORD(extent), tm.tmHeight);
    return BaseUnits{std::max(1, u.x), std::max(1, u.y)};
}

namespace {

bool MakeControls(HWND dialog, const rc::Dialog& t, HINSTANCE instance, DialogState& s) {
    for (const rc::DialogItem& item : t.items) {
        const RECT r = MapRect(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, s.units);
        const HWND control = CreateWindowEx(
            item.ex_style, item.class_name, item.text, item.style | WS_CHILD, r.left, r.top, r.right - r.left,
            r.bottom - r.top, dialog, static_cast<HMENU>(static_cast<WORD>(item.id)), instance, nullptr);
        if (!control) return false;
        if (s.font) SendMessage(control, WM_SETFONT, s.font, FALSE);
        if (s.def_id == 0 && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            s.def_id = static_cast<WORD>(item.id);
    }
    return true;
}

} // namespace

DialogState* Find(HWND dialog) {
    const auto it = States().find(dialog);
    return it == States().end() ? nullptr : it->second.get();
}

void SetDialogCreatedHook(DialogCreatedHook hook) {
    g_created_hook = hook;
}
void CallDialogCreatedHook(HWND dialog, HINSTANCE instance) {
    if (g_created_hook) g_created_hook(dialog, instance);
}

HWND TopLevelOwner(HWND owner) {
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD))
        owner = GetParent(owner);
    return owner;
}

HWND CreateFromTemplate(HINSTANCE instance, const rc::Dialog& t, HWND owner, DLGPROC proc, LPARAM param,
                        bool modal) {
    owner = TopLevelOwner(owner);
    const HFONT font = MakeFont(t);
    const BaseUnits units = UnitsOf(font);
    const DWORD style = t.style & ~WS_VISIBLE;
    const DWORD ex_style = t.ex_style | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    const RECT r = PlaceWindow(t, owner, units, style, ex_style);
    const LPCSTR cls = t.class_name && *t.class_name ? t.class_name : WC_DIALOG;
    const HWND dialog = CreateWindowEx(ex_style, cls, t.caption, style, r.left, r.top, r.right - r.left,
                                       r.bottom - r.top, owner, 0, instance, nullptr);
    DialogState* s = dialog ? Find(dialog) : nullptr;
    // A dialog class of the program's must leave room for the dialog's window words, as in Windows.
    if (!s || GetClassWord(dialog, GCW_CBWNDEXTRA) < DLGWINDOWEXTRA) {
        if (dialog) DestroyWindow(dialog);
        if (font) DeleteObject(font);
        return 0;
    }
    s->font = font;
    s->owned_font = font;
    s->units = units;
    s->modal = modal;
    s->instance = instance;
    if (font) SendMessage(dialog, WM_SETFONT, font, FALSE);
    if (!MakeControls(dialog, t, instance, *s)) {
        DestroyWindow(dialog);
        return 0;
    }
    SetDialogProc(dialog, proc);
    CallDialogCreatedHook(dialog, instance);
    const HWND first = FirstTabStop(dialog);
    const LRESULT take_default = SendMessage(dialog, WM_INITDIALOG, first, param);
    s = Find(dialog);
    if (!s) return 0; // the procedure destroyed its dialog
    // TRUE lets the dialog manager focus the first tab stop; FALSE keeps the focus the procedure set.
    if (take_default && first) {
        s->focus = first;
        GiveFocus(dialog, first);
    } else {
        SaveFocus(dialog, *s);
    }
    if ((t.style & WS_VISIBLE) && !s->ended) ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

int RunModal(HWND dialog) {
    DialogState* s = Find(dialog);
    if (!s) return -1;
    const HWND owner = GetWindow(dialog, GW_OWNER);
    // Only the owner is disabled; the program disables any others it wants out of the way itself.
    if (!s->ended && owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        s->disabled_owner = owner;
    }
    if (!s->ended) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    MSG msg{};
    while ((s = Find(dialog)) && !s->ended) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            // WM_QUIT ends the dialog and goes on to the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    s = Find(dialog);
    const int result = s ? s->result : 0;
    if (s && s->disabled_owner) {
        EnableWindow(s->disabled_owner, TRUE);
        s->disabled_owner = 0;
    }
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

HWND DialogOf(HWND control) {
    for (HWND w = control ? GetParent(control) : 0; w; w = GetParent(w)) {
        if (Find(w)) return w;
        if (!(GetWindowLong(w, GWL_STYLE) & WS_CHILD)) break;
    }
    return 0;
}

namespace {

LRESULT CALLBACK DialogClassProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    return DefDlgProc(dialog, msg, wparam, lparam);
}

} // namespace

void RegisterDialogClass() {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DialogClassProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = WC_DIALOG;
    RegisterClass(&wc);
}

bool IsDialog(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

DLGPROC DialogProc(HWND dialog) {
    // Through FARPROC, the type any procedure may stand as, and back to the type it was set as.
    const WNDPROC proc = user::ResolveProc(GetWindowLong(dialog, DWL_DLGPROC));
    return reinterpret_cast<DLGPROC>(reinterpret_cast<FARPROC>(proc));
}

void SetDialogProc(HWND dialog, DLGPROC proc) {
    SetWindowLong(dialog, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
}

} // namespace orv::dialog

using namespace orv::dialog;

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCCREATE && !Find(dialog)) States()[dialog] = std::make_unique<DialogState>();
    DialogState* s = Find(dialog);
    // A modal dialog destroyed without EndDialog still gives its owner back, whatever its procedure does
    // with the message.
    if (msg == WM_DESTROY && s && s->disabled_owner) {
        EnableWindow(s->disabled_owner, TRUE);
        s->disabled_owner = 0;
    }
    if (const DLGPROC proc = s ? DialogProc(dialog) : nullptr) {
        const BOOL handled = proc(dialog, msg, wparam, lparam);
        s = Find(dialog);
        if (handled) {
            if (AnswersDirectly(msg)) return handled;
            return IsWindow(dialog) ? GetWindowLong(dialog, DWL_MSGRESULT) : 0;
        }
        if (!IsWindow(dialog)) return 0;
    }
    return DefaultHandling(dialog, s, msg, wparam, lparam);
}

void EndDialog(HWND dialog, int result) {
    DialogState* s = Find(dialog);
    if (!s) return;
    s->ended = true;
    s->result = result;
    // The owner comes back before the dialog goes, so that it is the one activated.
    if (s->disabled_owner) {
        EnableWindow(s->disabled_owner, TRUE);
        s->disabled_owner = 0;
    }
    ShowWindow(dialog, SW_HIDE);
    // Wake the modal loop if it waits for a message.
    PostMessage(dialog, WM_NULL, 0, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    const orv::rc::Dialog* t = orv::FindDialogResource(instance, name);
    if (!t) return -1;
    const HWND dialog = CreateFromTemplate(instance, *t, owner, proc, param, true);
    if (!dialog) return -1;
    return RunModal(dialog);
}

int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, name, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
    const orv::rc::Dialog* t = orv::FindDialogResource(instance, name);
    return t ? CreateFromTemplate(instance, *t, owner, proc, param, false) : 0;
}

HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, name, owner, proc, 0);
}
