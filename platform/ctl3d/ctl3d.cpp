// The 3-D look. A treated dialog is subclassed: it answers WM_CTLCOLOR with the button-face grey for
// its ground, texts and buttons. Its controls are marked, and then draw themselves in the look: fields
// (edit, list box, combo box) sunken, check boxes and radio buttons sunken, group boxes etched. A dialog with
// a thick frame gets a raised 3-D frame unless it answers the border query (WM_DLGBORDER) with
// CTL3D_NOBORDER.
#include "ctl3d.h"
#include "windows.h"

#include "user/dialogs/dialog_internal.h"
#include "user/stdctls/control_common.h"

#include <map>
#include <set>
#include <strings.h>

namespace {

using orv::stdctls::Bevel;
using orv::stdctls::FillColor;

struct Treated {
    WNDPROC original = nullptr; // the window's own procedure, every message goes on to it
    bool dialog = false;        // a dialog (grey ground, field frames, border) or a single field
};

std::set<HINSTANCE> g_registered;  // modules between Ctl3dRegister and Ctl3dUnregister
std::set<HINSTANCE> g_auto;        // modules whose dialogs are all treated
std::map<HWND, Treated> g_treated; // subclassed windows

enum class Kind { Button, Edit, ListBox, Combo, Static, Other };

Kind KindOf(HWND hwnd) {
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    if (strcasecmp(name, "button") == 0) return Kind::Button;
    if (strcasecmp(name, "edit") == 0) return Kind::Edit;
    if (strcasecmp(name, "listbox") == 0) return Kind::ListBox;
    if (strcasecmp(name, "combobox") == 0) return Kind::Combo;
    if (strcasecmp(name, "static") == 0) return Kind::Static;
    return Kind::Other;
}

bool Wanted(Kind kind, WORD kinds) {
    switch (kind) {
    case Kind::Button: return kinds & CTL3D_BUTTONS;
    case Kind::Edit: return kinds & CTL3D_EDITS;
    case Kind::ListBox: return kinds & CTL3D_LISTBOXES;
    case Kind::Combo: return kinds & CTL3D_COMBOS;
    case Kind::Static: return kinds & (CTL3D_STATICTEXTS | CTL3D_STATICFRAMES);
    default: return false;
    }
}

LRESULT CallOriginal(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    const auto it = g_treated.find(hwnd);
    if (it == g_treated.end() || !it->second.original) return DefWindowProc(hwnd, msg, wparam, lparam);
    return CallWindowProc(it->second.original, hwnd, msg, wparam, lparam);
}

bool IsField(HWND hwnd) {
    const Kind kind = KindOf(hwnd);
    return kind == Kind::Edit || kind == Kind::ListBox || kind == Kind::Combo;
}

bool WantsBorder(HWND dialog) {
    WORD answer = 0xFFFF; // stays so when nobody answers
    SendMessage(dialog, WM_DLGBORDER, 0, reinterpret_cast<LPARAM>(&answer));
    return answer != CTL3D_NOBORDER;
}

// The raised 3-D frame in the band between the window's edge and its client area.
void PaintBorder(HWND dialog) {
    RECT w;
    GetWindowRect(dialog, &w);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    const int band = origin.x - w.left;
    if (band < 3) return;
    const int width = w.right - w.left, height = w.bottom - w.top;
    const HDC dc = GetWindowDC(dialog);
    const RECT outer{0, 0, width, height};
    for (const RECT& side : {RECT{0, 0, width, band}, RECT{0, 0, band, height},
                             RECT{width - band, 0, width, height}, RECT{0, height - band, width, height}})
        FillColor(dc, side, COLOR_BTNFACE);
    Bevel(dc, outer, COLOR_BTNFACE, COLOR_WINDOWFRAME);
    RECT inner = outer;
    InflateRect(&inner, -1, -1);
    Bevel(dc, inner, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    ReleaseDC(dialog, dc);
}

bool HasThickFrame(HWND dialog) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE));
    const DWORD ex = static_cast<DWORD>(GetWindowLong(dialog, GWL_EXSTYLE));
    return (ex & WS_EX_DLGMODALFRAME) || (style & WS_THICKFRAME) || (style & WS_CAPTION) == WS_DLGFRAME;
}

LRESULT DialogColor(HWND dialog, WPARAM wparam, LPARAM lparam) {
    const UINT kind = HIWORD(lparam);
    if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || kind == CTLCOLOR_SCROLLBAR)
        return CallOriginal(dialog, WM_CTLCOLOR, wparam, lparam);
    const HDC dc = static_cast<HDC>(wparam);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT CALLBACK Ctl3dDialogProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_CTLCOLOR: return DialogColor(hwnd, wparam, lparam);
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
        const LRESULT r = CallOriginal(hwnd, msg, wparam, lparam);
        if (IsWindowVisible(hwnd) && HasThickFrame(hwnd) && WantsBorder(hwnd)) PaintBorder(hwnd);
        return r;
    }
    case WM_NCDESTROY: {
        const LRESULT r = CallOriginal(hwnd, msg, wparam, lparam);
        g_treated.erase(hwnd);
        return r;
    }
    default: return CallOriginal(hwnd, msg, wparam, lparam);
    }
}

void Subclass(HWND hwnd, WNDPROC proc, bool dialog) {
    if (g_treated.count(hwnd)) return;
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC));
    g_treated[hwnd] = Treated{original, dialog};
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

// Marks one control for the look; a field then draws its frame sunken, one pixel wider than its
// border, so its frame is worked out again.
void TreatControl(HWND control) {
    orv::stdctls::SetThreeD(control, true);
    if (IsField(control))
        SetWindowPos(control, 0, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(control, nullptr, TRUE);
}

// The system's own dialogs, which run for whichever program calls them: message boxes (instance 0)
// and the common dialogs of COMMDLG.
bool IsSystemDialog(HINSTANCE instance) {
    return instance == 0 || instance == GetModuleHandle("COMMDLG");
}

void DialogCreated(HWND dialog, HINSTANCE instance) {
    // A system dialog takes the look when any program asked for its dialogs to have it.
    const bool wanted = IsSystemDialog(instance) ? !g_auto.empty() : g_auto.count(instance) > 0;
    if (wanted) Ctl3dSubclassDlg(dialog, CTL3D_ALL);
}

} // namespace

BOOL Ctl3dRegister(HINSTANCE instance) {
    g_registered.insert(instance);
    return TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE instance) {
    if (!g_registered.count(instance)) return FALSE;
    g_auto.insert(instance);
    orv::dialog::SetDialogCreatedHook(DialogCreated); // the dialogs made from now on take the look
    return TRUE;
}

BOOL Ctl3dSubclassDlg(HWND dialog, WORD kinds) {
    if (!IsWindow(dialog)) return FALSE;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (Wanted(KindOf(c), kinds)) TreatControl(c);
    Subclass(dialog, Ctl3dDialogProc, true);
    InvalidateRect(dialog, nullptr, TRUE);
    return TRUE;
}

BOOL Ctl3dSubclassCtl(HWND control) {
    if (!IsWindow(control) || KindOf(control) == Kind::Other) return FALSE;
    TreatControl(control);
    return TRUE;
}

BOOL Ctl3dColorChange() {
    for (const auto& [hwnd, treated] : g_treated)
        InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL Ctl3dUnregister(HINSTANCE instance) {
    g_auto.erase(instance);
    return g_registered.erase(instance) ? TRUE : FALSE;
}

BOOL Ctl3dEnabled() {
    return TRUE;
}

WORD Ctl3dGetVer() {
    return 0x0200;
}
