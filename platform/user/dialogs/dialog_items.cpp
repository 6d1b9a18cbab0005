// The dialog item functions: texts and numbers of controls, check boxes and radio buttons, the tab
// and group order, and the dialog-unit conversion.
#include "user/dialogs/dialog_internal.h"
#include "user/dialogs/dialog_navigation.h"

#include "user/stdctls/control_common.h"

#include <cstdio>
#include <cstdlib>

using namespace orv::dialog;

namespace {

// The controls of a dialog in z-order, as the keyboard walks them.
std::vector<NavControl> NavOf(const std::vector<HWND>& controls) {
    std::vector<NavControl> nav;
    for (HWND c : controls) {
        const DWORD style = orv::stdctls::ControlStyle(c);
        // The styles count, not whether the dialog shows yet: WM_INITDIALOG comes before it does.
        nav.push_back(NavControl{(style & WS_TABSTOP) != 0, (style & WS_GROUP) != 0,
                                 (style & WS_VISIBLE) != 0, (style & WS_DISABLED) == 0});
    }
    return nav;
}

int IndexOf(const std::vector<HWND>& controls, HWND control) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == control) return static_cast<int>(i);
    return -1;
}

} // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    const std::vector<HWND> controls = Controls(dialog);
    const int next = NextTabItem(NavOf(controls), IndexOf(controls, control), previous != 0);
    return next < 0 ? 0 : controls[static_cast<std::size_t>(next)];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    const std::vector<HWND> controls = Controls(dialog);
    const int from = IndexOf(controls, control);
    if (from < 0) return 0;
    return controls[static_cast<std::size_t>(NextGroupItem(NavOf(controls), from, previous != 0))];
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (const HWND c = GetDlgItem(dialog, id)) SetWindowText(c, text ? text : "");
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    const HWND c = GetDlgItem(dialog, id);
    if (!c) {
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    return GetWindowText(c, buffer, size);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    char text[16];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int16_t>(value)));
    else
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    if (translated) *translated = FALSE;
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    // Blanks may stand around the number; anything else makes it no number, as in Windows.
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (is_signed && *p == '-') {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9') return 0;
    long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        if (value > 65535) return 0;
    }
    while (*p == ' ')
        ++p;
    if (*p) return 0;
    if (negative) value = -value;
    if (is_signed ? (value < -32768 || value > 32767) : value > 65535) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    const HWND c = GetDlgItem(dialog, id);
    return c ? static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

void CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id) {
    for (HWND c : Controls(dialog)) {
        const int id = static_cast<std::int16_t>(GetDlgCtrlID(c));
        if (id >= first_id && id <= last_id)
            SendMessage(c, BM_SETCHECK, id == check_id ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wparam, LPARAM lparam) {
    const HWND c = GetDlgItem(dialog, id);
    return c ? SendMessage(c, msg, wparam, lparam) : 0;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    const DialogState* s = Find(dialog);
    if (!s || !rect) return FALSE;
    *rect = MapRect(*rect, s->units);
    return TRUE;
}

DWORD GetDialogBaseUnits() {
    // The base units of dialogs without a font of their own: those of the system font.
    const BaseUnits u = UnitsOf(0);
    return MAKELONG(static_cast<WORD>(u.x), static_cast<WORD>(u.y));
}
