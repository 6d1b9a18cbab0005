// The dialog keyboard: IsDialogMessage's Tab and Shift+Tab over the tab stops, the arrow keys within a
// group, Enter for the default button, Esc for Cancel and the mnemonics, for a dialog or any other
// window that holds controls (a program's tool window); and the default push button's look, which
// follows the focus in a dialog.
#include "user/dialogs/dialog_focus.h"
#include "user/dialogs/dialog_internal.h"
#include "user/dialogs/dialog_navigation.h"
#include "user/dialogs/dialog_words.h"

#include "user/stdctls/control_common.h"
#include "user/stdctls/text_fold.h"

#include <algorithm>

namespace orv::dialog {

namespace {

UINT CodeOf(HWND control, const MSG* msg = nullptr) {
    return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsPushButton(HWND control) {
    return (CodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

UINT ButtonType(HWND control) {
    return orv::stdctls::ControlStyle(control) & 0x0F;
}

void SetButtonType(HWND button, UINT type) {
    if (ButtonType(button) != type) SendMessage(button, BM_SETSTYLE, type, TRUE);
}

bool Usable(HWND control) {
    const DWORD style = orv::stdctls::ControlStyle(control);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

void Command(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control, BN_CLICKED));
}

void PressEnter(HWND dialog) {
    const HWND focus = GetFocus();
    // A focused push button is the default one for as long as it has the focus (in a window that is no
    // dialog it keeps its plain look, and is still the one pressed).
    if (focus && IsChild(dialog, focus) && IsPushButton(focus)) {
        Command(dialog, GetDlgCtrlID(focus), focus);
        return;
    }
    const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(def) == DC_HASDEFID) {
        const HWND button = GetDlgItem(dialog, LOWORD(def));
        if (button && !IsWindowEnabled(button)) return;
        Command(dialog, LOWORD(def), button);
        return;
    }
    Command(dialog, IDOK, GetDlgItem(dialog, IDOK));
}

void PressEscape(HWND dialog) {
    Command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
}

void MoveInGroup(HWND dialog, HWND focus, bool previous) {
    const HWND next = GetNextDlgGroupItem(dialog, focus, previous);
    if (!next || next == focus) return;
    GiveFocus(dialog, next);
    // Arrows onto an automatic radio button check it, as a click would.
    if ((CodeOf(next) & DLGC_RADIOBUTTON) && ButtonType(next) == BS_AUTORADIOBUTTON)
        SendMessage(next, BM_CLICK, 0, 0);
}

// A radio button of a group reached by its label's mnemonic: the checked one of the group.
HWND CheckedInGroup(HWND dialog, HWND radio) {
    for (HWND c = radio;;) {
        if ((CodeOf(c) & DLGC_RADIOBUTTON) && SendMessage(c, BM_GETCHECK, 0, 0)) return c;
        c = GetNextDlgGroupItem(dialog, c, FALSE);
        if (!c || c == radio) return radio;
    }
}

// The control a static's or a group box's mnemonic leads to: the next one that takes input.
HWND AfterLabel(HWND dialog, HWND label) {
    const std::vector<HWND> controls = Controls(dialog);
    const auto it = std::find(controls.begin(), controls.end(), label);
    for (auto c = it == controls.end() ? controls.end() : it + 1; c != controls.end(); ++c) {
        if (!Usable(*c) || (CodeOf(*c) & DLGC_STATIC)) continue;
        return (CodeOf(*c) & DLGC_RADIOBUTTON) ? CheckedInGroup(dialog, *c) : *c;
    }
    return 0;
}

bool Mnemonic(HWND dialog, char key) {
    const char wanted = static_cast<char>(orv::stdctls::FoldCase(static_cast<unsigned char>(key)));
    if (!wanted) return false;
    const std::vector<HWND> controls = Controls(dialog);
    if (controls.empty()) return false;
    // The search starts after the focused control, so that a repeated letter moves on among equals.
    const HWND focus = GetFocus();
    std::size_t start = 0;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == focus || IsChild(controls[i], focus)) start = i + 1;
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const HWND c = controls[(start + k) % controls.size()];
        if (!Usable(c)) continue;
        const UINT code = CodeOf(c);
        if (!(code & (DLGC_STATIC | DLGC_BUTTON))) continue;
        if ((code & DLGC_STATIC) && (orv::stdctls::ControlStyle(c) & SS_NOPREFIX)) continue;
        if (MnemonicOf(orv::stdctls::WindowText(c)) != wanted) continue;
        if (code & DLGC_STATIC) {
            if (const HWND target = AfterLabel(dialog, c)) GiveFocus(dialog, target);
            return true;
        }
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) GiveFocus(dialog, c);
        SendMessage(c, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

// Keys the dialog takes; true when it took the message.
bool KeyDown(HWND dialog, const MSG* msg, UINT code) {
    const HWND focus = GetFocus();
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        // A dialog hears the move as WM_NEXTDLGCTL, as its procedure may want to; any other window
        // with controls gets the same move directly.
        if (IsDialog(dialog))
            SendMessage(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, 0);
        else
            FocusNextTabStop(dialog, GetKeyState(VK_SHIFT) < 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        if (focus && IsChild(dialog, focus))
            MoveInGroup(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
        return true;
    case VK_RETURN: PressEnter(dialog); return true;
    case VK_ESCAPE: PressEscape(dialog); return true;
    default: return false;
    }
}

} // namespace

void GiveFocus(HWND dialog, HWND control) {
    if (!control) return;
    if (CodeOf(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    if (DialogState* s = Find(dialog)) s->focus = control;
    SetFocus(control);
}

void FocusNextTabStop(HWND dialog, bool previous) {
    const HWND next = GetNextDlgTabItem(dialog, GetFocus(), previous);
    if (next && IsChild(dialog, next)) GiveFocus(dialog, next);
}

void UpdateDefaultLook(HWND dialog, HWND control) {
    const DialogState* s = Find(dialog);
    if (!s) return;
    HWND holder = control && IsPushButton(control) ? control : 0;
    if (!holder && s->def_id) {
        const HWND def = GetDlgItem(dialog, s->def_id);
        if (def && IsPushButton(def)) holder = def;
    }
    for (HWND c : Controls(dialog)) {
        if (c == holder || !IsPushButton(c)) continue;
        if (ButtonType(c) == BS_DEFPUSHBUTTON) SetButtonType(c, BS_PUSHBUTTON);
    }
    if (holder && ButtonType(holder) == BS_PUSHBUTTON) SetButtonType(holder, BS_DEFPUSHBUTTON);
}

void ControlFocused(HWND control) {
    const HWND dialog = DialogOf(control);
    if (!dialog) return;
    if (DialogState* s = Find(dialog)) s->focus = control;
    UpdateDefaultLook(dialog, control);
}

} // namespace orv::dialog

using namespace orv::dialog;

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !dialog || !IsWindow(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    const UINT code = CodeOf(msg->hwnd, msg);
    bool taken = false;
    if (!(code & DLGC_WANTMESSAGE)) {
        switch (msg->message) {
        case WM_KEYDOWN: taken = KeyDown(dialog, msg, code); break;
        case WM_CHAR:
            // Plain letters are mnemonics only where the focus does not take characters.
            if (!(code & DLGC_WANTCHARS) && msg->wParam > ' ')
                taken = Mnemonic(dialog, static_cast<char>(msg->wParam));
            break;
        case WM_SYSCHAR: taken = Mnemonic(dialog, static_cast<char>(msg->wParam)); break;
        default: break;
        }
    }
    if (!taken) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return TRUE;
}
