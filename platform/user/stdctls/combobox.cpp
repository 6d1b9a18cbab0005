// The "combobox" class as a drop-down list (CBS_DROPDOWNLIST): a field that shows the selected line
// and a button that drops a list box below it. The lines live in that list box, a pop-up owned by the
// combo box that stays hidden while the list is closed; the CB_ requests are passed on to it as their
// LB_ twins. While the list is down the combo box keeps the focus and the mouse capture, so a click
// anywhere else closes it. The list is a pop-up, so its owner is the dialog: it notifies no one, and the
// combo box watches its selection itself.
#include "user/dialogs/dialog_focus.h"
#include "user/stdctls/control_common.h"
#include "user/stdctls/stdctls.h"

#include <algorithm>
#include <cstring>

namespace orv::stdctls {

namespace {

struct ComboState {
    HWND list = 0;              // the drop-down list box (pop-up, hidden while closed)
    int dropped_height = 0;     // pixels of the list when it is down
    int field_height = 0;       // pixels of the combo box itself
    bool dropped = false;       // the list is down
    bool focus = false;         // has the keyboard focus
    bool pressed = false;       // the button is drawn pressed (mouse down on the closed box)
    bool moved_in_list = false; // since dropping, the pointer went into the list with the button down
    int saved_selection = -1;   // selection when the list dropped, for Esc
    HFONT font = 0;             // WM_SETFONT's font; 0 = the system font
    DWORD list_bars = 0;        // WS_VSCROLL / WS_HSCROLL asked for: they belong to the list, not the box
};

StateTable<ComboState> g_states;

LRESULT ToList(const ComboState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
    return s.list ? SendMessage(s.list, msg, wparam, lparam) : CB_ERR;
}
int Selection(const ComboState& s) {
    return static_cast<int>(ToList(s, LB_GETCURSEL, 0, 0));
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- the list ----

void SelectAndNotify(HWND hwnd, ComboState& s, int index) {
    if (index < 0 || index == Selection(s)) return;
    ToList(s, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Redraw(hwnd);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

void DropDown(HWND hwnd, ComboState& s) {
    if (s.dropped || !s.list) return;
    NotifyParent(hwnd, CBN_DROPDOWN);
    RECT w;
    GetWindowRect(hwnd, &w);
    int top = w.bottom;
    // A list that would leave the screen drops upwards instead.
    if (top + s.dropped_height > GetSystemMetrics(SM_CYSCREEN)) top = std::max(0, w.top - s.dropped_height);
    SetWindowPos(s.list, HWND_TOP, w.left, top, w.right - w.left, s.dropped_height,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    s.dropped = true;
    s.moved_in_list = false;
    s.saved_selection = Selection(s);
    const int sel = Selection(s);
    if (sel >= 0) ToList(s, LB_SETTOPINDEX, static_cast<WPARAM>(sel), 0);
    SetCapture(hwnd);
    Redraw(hwnd);
}

void CloseUp(HWND hwnd, ComboState& s, bool accept) {
    if (!s.dropped) return;
    s.dropped = false;
    s.pressed = false;
    ShowWindow(s.list, SW_HIDE);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (!accept && s.saved_selection != Selection(s)) {
        ToList(s, LB_SETCURSEL, static_cast<WPARAM>(static_cast<WORD>(s.saved_selection)), 0);
        NotifyParent(hwnd, CBN_SELCHANGE);
    }
    NotifyParent(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    NotifyParent(hwnd, CBN_CLOSEUP);
    Redraw(hwnd);
}

// Where a point of the combo box's client area lies in the dropped list.
enum class Over { Field, List, ListBar, Elsewhere };

Over WhereIs(HWND hwnd, const ComboState& s, POINT client, POINT* in_list) {
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    RECT lw;
    GetWindowRect(s.list, &lw);
    if (s.dropped && PtInRect(&lw, screen)) {
        POINT p = screen;
        ScreenToClient(s.list, &p);
        *in_list = p;
        RECT lc;
        GetClientRect(s.list, &lc);
        return PtInRect(&lc, p) ? Over::List : Over::ListBar;
    }
    RECT c;
    GetClientRect(hwnd, &c);
    return PtInRect(&c, client) ? Over::Field : Over::Elsewhere;
}

int ListLineAt(const ComboState& s, POINT p) {
    const int count = static_cast<int>(ToList(s, LB_GETCOUNT, 0, 0));
    const int height = std::max(1, static_cast<int>(ToList(s, LB_GETITEMHEIGHT, 0, 0)));
    const int index = static_cast<int>(ToList(s, LB_GETTOPINDEX, 0, 0)) + p.y / height;
    return count > 0 ? std::clamp(index, 0, count - 1) : -1;
}

// A press on the dropped list's scroll bar scrolls it: arrows a line, the track a page.
void ScrollListAt(const ComboState& s, POINT in_list) {
    RECT lw;
    GetWindowRect(s.list, &lw);
    const int y = in_list.y, height = lw.bottom - lw.top, arrow = GetSystemMetrics(SM_CYVSCROLL);
    UINT code = y < arrow             ? SB_LINEUP
                : y >= height - arrow ? SB_LINEDOWN
                : y < height / 2      ? SB_PAGEUP
                                      : SB_PAGEDOWN;
    SendMessage(s.list, WM_VSCROLL, static_cast<WPARAM>(code), 0);
    SendMessage(s.list, WM_VSCROLL, SB_ENDSCROLL, 0);
}

// ---- mouse ----

void MouseDown(HWND hwnd, ComboState& s, LPARAM lparam) {
    if (!s.dropped) {
        if (GetFocus() != hwnd) SetFocus(hwnd);
        if (!IsWindow(hwnd)) return;
        s.pressed = true;
        DropDown(hwnd, s);
        return;
    }
    POINT in_list{};
    switch (WhereIs(hwnd, s, PointOf(lparam), &in_list)) {
    case Over::List:
        s.moved_in_list = true;
        SelectAndNotify(hwnd, s, ListLineAt(s, in_list));
        break;
    case Over::ListBar: ScrollListAt(s, in_list); break;
    default: CloseUp(hwnd, s, true); break;
    }
}

void MouseMove(HWND hwnd, ComboState& s, WPARAM keys, LPARAM lparam) {
    if (!s.dropped) return;
    POINT in_list{};
    if (WhereIs(hwnd, s, PointOf(lparam), &in_list) != Over::List) return;
    // The selection follows the pointer over the list while the button is down, as it does in Windows.
    if (keys & MK_LBUTTON) {
        s.moved_in_list = true;
        SelectAndNotify(hwnd, s, ListLineAt(s, in_list));
    }
}

void MouseUp(HWND hwnd, ComboState& s, LPARAM lparam) {
    const bool was_pressed = s.pressed;
    s.pressed = false;
    if (!s.dropped) return Redraw(hwnd);
    POINT in_list{};
    const Over where = WhereIs(hwnd, s, PointOf(lparam), &in_list);
    // The release of the press that dropped the list leaves it down, unless the press dragged into it.
    if (where == Over::List && (s.moved_in_list || !was_pressed))
        CloseUp(hwnd, s, true);
    else
        Redraw(hwnd);
}

// ---- keyboard ----

void KeyDown(HWND hwnd, ComboState& s, WPARAM key, bool alt) {
    if ((key == VK_F4 && !alt) || (alt && (key == VK_DOWN || key == VK_UP))) {
        if (s.dropped)
            CloseUp(hwnd, s, true);
        else
            DropDown(hwnd, s);
        return;
    }
    if (alt) return;
    if (s.dropped) {
        if (key == VK_RETURN) return CloseUp(hwnd, s, true);
        if (key == VK_ESCAPE) return CloseUp(hwnd, s, false);
        // The list moves its selection itself; it tells no one, so the combo box compares.
        const int before = Selection(s);
        SendMessage(s.list, WM_KEYDOWN, key, 0);
        if (Selection(s) != before) {
            Redraw(hwnd);
            NotifyParent(hwnd, CBN_SELCHANGE);
        }
        return;
    }
    const int count = static_cast<int>(ToList(s, LB_GETCOUNT, 0, 0));
    if (count == 0) return;
    const int sel = Selection(s);
    int target = sel;
    switch (key) {
    case VK_UP:
    case VK_LEFT: target = sel < 0 ? 0 : sel - 1; break;
    case VK_DOWN:
    case VK_RIGHT: target = sel < 0 ? 0 : sel + 1; break;
    case VK_PRIOR: target = sel - 8; break;
    case VK_NEXT: target = sel + 8; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return;
    }
    SelectAndNotify(hwnd, s, std::clamp(target, 0, count - 1));
}

void CharTyped(HWND hwnd, ComboState& s, WPARAM ch) {
    if (ch < ' ') return;
    const char text[2] = {static_cast<char>(ch), 0};
    const int found =
        static_cast<int>(ToList(s, LB_FINDSTRING, static_cast<WPARAM>(static_cast<WORD>(Selection(s))),
                                reinterpret_cast<LPARAM>(text)));
    SelectAndNotify(hwnd, s, found);
}

LRESULT DialogCode(const ComboState& s, LPARAM lparam) {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    const MSG* msg = reinterpret_cast<const MSG*>(lparam);
    // While the list is down, Enter and Esc close it rather than the dialog.
    if (s.dropped && msg && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

// ---- drawing ----

void PaintButton(HDC dc, RECT r, bool pressed) {
    FillColor(dc, r, COLOR_BTNFACE);
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
    if (pressed)
        Bevel(dc, r, COLOR_BTNSHADOW, COLOR_BTNFACE);
    else {
        Bevel(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
        FillColor(dc, RECT{r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW);
        FillColor(dc, RECT{r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW);
    }
    // A down arrow over a short bar.
    const int cx = (r.left + r.right) / 2 + (pressed ? 1 : 0),
              cy = (r.top + r.bottom) / 2 - 2 + (pressed ? 1 : 0);
    for (int i = 0; i < 4; ++i)
        FillColor(dc, RECT{cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1}, COLOR_BTNTEXT);
    FillColor(dc, RECT{cx - 3, cy + 5, cx + 4, cy + 6}, COLOR_BTNTEXT);
}

void Paint(HWND hwnd, ComboState& s) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const HGDIOBJ old_font = SelectObject(dc, ControlFont(s.font));
    const HBRUSH brush = ControlBrush(hwnd, dc, CTLCOLOR_EDIT);
    // With the 3-D look the whole box sits in a sunken ring.
    RECT inner = client;
    if (ThreeD(hwnd)) {
        Bevel(dc, inner, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        InflateRect(&inner, -1, -1);
    }
    const RECT button{std::max(inner.left, inner.right - GetSystemMetrics(SM_CXVSCROLL)), inner.top,
                      inner.right, inner.bottom};
    RECT field = inner;
    field.right = button.left + 1;
    FillRect(dc, &field, brush);
    FrameRect(dc, &field, GetSysColorBrush(COLOR_WINDOWFRAME));
    PaintButton(dc, button, s.pressed && s.dropped);
    RECT text = field;
    InflateRect(&text, -2, -2);
    const int sel = Selection(s);
    std::string line;
    if (sel >= 0) {
        line.resize(static_cast<std::size_t>(
                        std::max<LRESULT>(0, ToList(s, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0))) +
                    1);
        const LRESULT n =
            ToList(s, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(line.data()));
        line.resize(static_cast<std::size_t>(std::max<LRESULT>(0, n)));
    }
    const bool enabled = IsWindowEnabled(hwnd) != 0;
    if (s.focus && !s.dropped) {
        FillColor(dc, text, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    RECT label = text;
    label.left += 1;
    DrawLabel(dc, line.c_str(), label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, enabled);
    if (s.focus && !s.dropped) DrawFocusRect(dc, &text);
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

// ---- creation ----

// The list's height for a box given `height` in all: the rest below the field, at least one line.
int DroppedHeightFor(const ComboState& s, int height) {
    return std::max(height - s.field_height, static_cast<int>(ToList(s, LB_GETITEMHEIGHT, 0, 0)) + 2);
}

// A height given to the box (a template's, MoveWindow's) counts the list dropped below it: the field
// keeps the height of its font, and the list drops by the rest.
void KeepFieldHeight(ComboState& s, WINDOWPOS* pos) {
    if ((pos->flags & SWP_NOSIZE) || s.field_height == 0 || pos->cy == s.field_height) return;
    s.dropped_height = DroppedHeightFor(s, pos->cy);
    pos->cy = s.field_height;
}

void FitField(HWND hwnd, ComboState& s) {
    s.field_height = FontHeight(hwnd, s.font) + 8;
    RECT w;
    GetWindowRect(hwnd, &w);
    SetWindowPos(hwnd, 0, 0, 0, w.right - w.left, s.field_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Create(HWND hwnd, ComboState& s, const CREATESTRUCT* cs) {
    const DWORD style = ControlStyle(hwnd);
    DWORD list_style = WS_POPUP | WS_BORDER | s.list_bars | LBS_NOINTEGRALHEIGHT;
    if (style & CBS_SORT) list_style |= LBS_SORT;
    // FIXME: owner-drawn combo boxes are drawn as plain ones; nothing here asks for them.
    list_style |= LBS_HASSTRINGS;
    if (style & CBS_DISABLENOSCROLL) list_style |= LBS_DISABLENOSCROLL;
    s.list = CreateWindowEx(0, "listbox", "", list_style, 0, 0, std::max(1, cs->cx), 10, hwnd, 0,
                            cs->hInstance, nullptr);
    if (!s.list) return -1;
    FitField(hwnd, s);
    s.dropped_height = DroppedHeightFor(s, cs->cy);
    return 0;
}

void Focus(HWND hwnd, ComboState& s, bool gained) {
    s.focus = gained;
    if (!gained) CloseUp(hwnd, s, true);
    Redraw(hwnd);
    NotifyParent(hwnd, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
    if (gained) orv::dialog::ControlFocused(hwnd);
}

LRESULT SetCurSel(HWND hwnd, ComboState& s, WPARAM wparam) {
    const LRESULT r = ToList(s, LB_SETCURSEL, wparam, 0);
    Redraw(hwnd);
    return r;
}

// ---- requests ----

// A change of the lines passed to the list; the field shows the selection anew.
LRESULT ChangeList(HWND hwnd, ComboState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
    const LRESULT r = ToList(s, msg, wparam, lparam);
    // The list's own out-of-space notice goes to its owner window, not to this box: the parent hears
    // it from the box, as the box's.
    if (r == LB_ERRSPACE) NotifyParent(hwnd, static_cast<UINT>(static_cast<WORD>(CBN_ERRSPACE)));
    Redraw(hwnd);
    return msg == LB_RESETCONTENT ? CB_OKAY : r;
}

LRESULT ShowDropDown(HWND hwnd, ComboState& s, bool show) {
    if (show)
        DropDown(hwnd, s);
    else
        CloseUp(hwnd, s, true);
    return TRUE;
}

LRESULT DroppedRect(HWND hwnd, const ComboState& s, LPARAM lparam) {
    if (!lparam) return CB_OKAY;
    RECT* r = reinterpret_cast<RECT*>(lparam);
    GetWindowRect(hwnd, r);
    r->bottom = r->top + s.field_height + s.dropped_height;
    return CB_OKAY;
}

// The window text of a drop-down list is its selected line.
std::string SelectedText(const ComboState& s) {
    const int sel = Selection(s);
    if (sel < 0) return {};
    std::string line(static_cast<std::size_t>(
                         std::max<LRESULT>(0, ToList(s, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0))) +
                         1,
                     '\0');
    ToList(s, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(line.data()));
    line.resize(std::strlen(line.c_str()));
    return line;
}

LRESULT GetText(const ComboState& s, WPARAM size, LPARAM lparam) {
    if (!lparam || size == 0) return 0;
    const std::string line = SelectedText(s);
    const std::size_t n = std::min<std::size_t>(line.size(), size - 1u);
    char* out = reinterpret_cast<char*>(lparam);
    std::memcpy(out, line.c_str(), n);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

void SetFont(HWND hwnd, ComboState& s, WPARAM font, LPARAM redraw) {
    s.font = static_cast<HFONT>(font);
    ToList(s, WM_SETFONT, font, 0);
    FitField(hwnd, s);
    if (redraw) Redraw(hwnd);
}

void Destroy(ComboState& s) {
    if (s.list) DestroyWindow(s.list);
    s.list = 0;
}

LRESULT Dispatch(HWND hwnd, ComboState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_CREATE: return Create(hwnd, s, reinterpret_cast<const CREATESTRUCT*>(lparam));
    case WM_DESTROY: Destroy(s); return 0;
    case WM_WINDOWPOSCHANGING:
        KeepFieldHeight(s, reinterpret_cast<WINDOWPOS*>(lparam));
        return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_PAINT: Paint(hwnd, s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETFONT: SetFont(hwnd, s, wparam, lparam); return 0;
    case WM_GETFONT: return s.font;
    case WM_GETDLGCODE: return DialogCode(s, lparam);
    case WM_SETFOCUS: Focus(hwnd, s, true); return 0;
    case WM_KILLFOCUS: Focus(hwnd, s, false); return 0;
    case WM_CANCELMODE: CloseUp(hwnd, s, true); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: MouseDown(hwnd, s, lparam); return 0;
    case WM_MOUSEMOVE: MouseMove(hwnd, s, wparam, lparam); return 0;
    case WM_LBUTTONUP: MouseUp(hwnd, s, lparam); return 0;
    case WM_KEYDOWN: KeyDown(hwnd, s, wparam, false); return 0;
    case WM_SYSKEYDOWN:
        // The default handling still hears the key, so that Alt's release does not open the menu.
        if (wparam == VK_DOWN || wparam == VK_UP) KeyDown(hwnd, s, wparam, true);
        return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_CHAR: CharTyped(hwnd, s, wparam); return 0;
    case CB_ADDSTRING: return ChangeList(hwnd, s, LB_ADDSTRING, wparam, lparam);
    case CB_INSERTSTRING: return ChangeList(hwnd, s, LB_INSERTSTRING, wparam, lparam);
    case CB_DELETESTRING: return ChangeList(hwnd, s, LB_DELETESTRING, wparam, lparam);
    case CB_RESETCONTENT: return ChangeList(hwnd, s, LB_RESETCONTENT, 0, 0);
    case CB_GETCOUNT: return ToList(s, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL: return ToList(s, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL: return SetCurSel(hwnd, s, wparam);
    case CB_GETLBTEXT: return ToList(s, LB_GETTEXT, wparam, lparam);
    case CB_GETLBTEXTLEN: return ToList(s, LB_GETTEXTLEN, wparam, lparam);
    case CB_FINDSTRING: return ToList(s, LB_FINDSTRING, wparam, lparam);
    case CB_FINDSTRINGEXACT: return ToList(s, LB_FINDSTRINGEXACT, wparam, lparam);
    case CB_SELECTSTRING: return ChangeList(hwnd, s, LB_SELECTSTRING, wparam, lparam);
    case CB_GETITEMDATA: return ToList(s, LB_GETITEMDATA, wparam, lparam);
    case CB_SETITEMDATA: return ToList(s, LB_SETITEMDATA, wparam, lparam);
    case CB_SETITEMHEIGHT: return ToList(s, LB_SETITEMHEIGHT, wparam, lparam);
    case CB_GETITEMHEIGHT: return ToList(s, LB_GETITEMHEIGHT, wparam, lparam);
    case CB_SHOWDROPDOWN: return ShowDropDown(hwnd, s, wparam != 0);
    case CB_GETDROPPEDSTATE: return s.dropped;
    case CB_GETDROPPEDCONTROLRECT: return DroppedRect(hwnd, s, lparam);
    case WM_GETTEXT: return GetText(s, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(SelectedText(s).size());
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

LRESULT CALLBACK ComboBoxWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCCREATE) {
        ComboState& s = g_states.make(hwnd);
        // The scroll bars of the template are the dropped list's; the box itself has none.
        const DWORD style = ControlStyle(hwnd);
        s.list_bars = style & (WS_VSCROLL | WS_HSCROLL);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style & ~(WS_VSCROLL | WS_HSCROLL)));
        if (!GetClassWord(hwnd, GCW_HCURSOR)) SetClassWord(hwnd, GCW_HCURSOR, LoadCursor(0, IDC_ARROW));
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    ComboState* s = g_states.get(hwnd);
    if (!s) return DefWindowProc(hwnd, msg, wparam, lparam);
    if (msg == WM_NCDESTROY) {
        g_states.drop(hwnd);
        SetThreeD(hwnd, false);
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    return Dispatch(hwnd, *s, msg, wparam, lparam);
}

} // namespace

void RegisterComboBoxClass() {
    RegisterControlClass("ComboBox", ComboBoxWndProc, CS_DBLCLKS);
}

} // namespace orv::stdctls
