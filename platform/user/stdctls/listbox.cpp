// The "listbox" class: a single-selection list of lines, sorted or in the order added, drawn by the
// list itself or by its parent (LBS_OWNERDRAWFIXED), with a vertical scroll bar, keyboard and mouse
// selection and the LBN_ notifications. The lines themselves live in ListBoxItems; this file is the
// window around them.
#include "user/dialogs/dialog_focus.h"
#include "user/paint.h"
#include "user/stdctls/control_common.h"
#include "user/stdctls/listbox_items.h"
#include "user/stdctls/listbox_view.h"
#include "user/stdctls/scroll_bars.h"
#include "user/stdctls/stdctls.h"

#include <cstring>
#include <optional>
#include <vector>

namespace orv::stdctls {

namespace {

struct ListBoxState {
    std::optional<ListBoxItems> items; // the lines, selection and top line (made at WM_CREATE)
    DWORD style = 0;                   // the LBS_ bits it was created with
    HFONT font = 0;                    // WM_SETFONT's font; 0 = the system font
    int item_height = 16;              // pixels of every line
    bool focus = false;                // has the keyboard focus (the caret line shows its rectangle)
    bool redraw = true;                // WM_SETREDRAW: changes repaint only while this holds
    bool tracking = false;             // the left button is down and the list follows the pointer
    int caret = 0;                     // the line with the focus rectangle
    std::vector<int> tabs;             // LB_SETTABSTOPS, in pixels; empty = every 8 characters
};

StateTable<ListBoxState> g_states;

bool OwnerDraw(const ListBoxState& s) {
    return (s.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
bool HasStrings(const ListBoxState& s) {
    return !OwnerDraw(s) || (s.style & LBS_HASSTRINGS);
}

int ClientHeight(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom - r.top;
}
int Visible(HWND hwnd, const ListBoxState& s) {
    return VisibleLines(ClientHeight(hwnd), s.item_height);
}

int SignedIndex(WPARAM w) {
    return static_cast<std::int16_t>(w);
}

LPCSTR TextArg(LPARAM lparam) {
    return lparam ? reinterpret_cast<LPCSTR>(lparam) : "";
}

// ---- the scroll bar and repainting ----

void UpdateScrollBar(HWND hwnd, ListBoxState& s) {
    if (!(s.style & WS_VSCROLL) || !s.redraw) return;
    const int visible = Visible(hwnd, s), count = s.items->count();
    const int max_top = MaxTop(count, visible);
    if (max_top > 0) {
        ShowScrollBar(hwnd, SB_VERT, TRUE);
        EnableScrollBar(hwnd, SB_VERT, ESB_ENABLE_BOTH);
        SetScrollRange(hwnd, SB_VERT, 0, max_top, FALSE);
        SetScrollPos(hwnd, SB_VERT, s.items->top(), TRUE);
    } else if (s.style & LBS_DISABLENOSCROLL) {
        SetScrollRange(hwnd, SB_VERT, 0, 0, FALSE);
        EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH);
    } else {
        SetScrollRange(hwnd, SB_VERT, 0, 0, FALSE);
        ShowScrollBar(hwnd, SB_VERT, FALSE);
    }
}

void Changed(HWND hwnd, ListBoxState& s) {
    s.items->set_top(ClampTop(s.items->top(), s.items->count(), Visible(hwnd, s)));
    UpdateScrollBar(hwnd, s);
    if (s.redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

void SetTop(HWND hwnd, ListBoxState& s, int top) {
    top = ClampTop(top, s.items->count(), Visible(hwnd, s));
    if (top == s.items->top()) return;
    s.items->set_top(top);
    if (!s.redraw) return;
    // Only the top line moved: the bar's range and state stand as the last change of the lines or of
    // the size set them (a change with redrawing off sets them when it comes on again). The bar is
    // drawn with the lines at the next painting, so that a list scrolled line by line (a search as
    // the user types, a key held down) draws its bar once, not at every line.
    if ((s.style & WS_VSCROLL) && MaxTop(s.items->count(), Visible(hwnd, s)) > 0) {
        SetScrollPos(hwnd, SB_VERT, top, FALSE);
        user::InvalidateFrame(hwnd);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

void ShowLine(HWND hwnd, ListBoxState& s, int index) {
    if (index >= 0) SetTop(hwnd, s, TopShowing(s.items->top(), index, Visible(hwnd, s)));
}

RECT LineRect(HWND hwnd, const ListBoxState& s, int index) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int y = (index - s.items->top()) * s.item_height;
    return RECT{0, y, client.right, y + s.item_height};
}

// ---- drawing ----

void SendDrawItem(HWND hwnd, const ListBoxState& s, HDC dc, int index, UINT action) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemID = static_cast<UINT>(index);
    dis.itemAction = action;
    const bool valid = s.items->valid(index);
    dis.itemState = (valid && s.items->selection() == index ? ODS_SELECTED : 0) |
                    (s.focus && (s.caret == index || !valid) ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = LineRect(hwnd, s, valid ? index : 0);
    dis.itemData = valid ? static_cast<DWORD>(s.items->data(index)) : 0;
    SendMessage(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void DrawLine(HWND hwnd, const ListBoxState& s, HDC dc, int index) {
    const RECT r = LineRect(hwnd, s, index);
    const bool selected = s.items->selection() == index;
    if (selected) {
        FillColor(dc, r, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    const std::string_view text(s.items->text(index), s.items->text_length(index));
    SetBkMode(dc, TRANSPARENT);
    if (s.style & LBS_USETABSTOPS) {
        TabbedTextOut(dc, r.left + 2, r.top, text.data(), static_cast<int>(text.size()),
                      static_cast<int>(s.tabs.size()), s.tabs.empty() ? nullptr : s.tabs.data(), r.left + 2);
    } else {
        TextOut(dc, r.left + 2, r.top, text.data(), static_cast<int>(text.size()));
    }
    if (selected) SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    if (s.focus && s.caret == index) DrawFocusRect(dc, &r);
}

void Paint(HWND hwnd, ListBoxState& s) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const HGDIOBJ old_font = SelectObject(dc, ControlFont(s.font));
    const HBRUSH brush = ControlBrush(hwnd, dc, CTLCOLOR_LISTBOX);
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    FillRect(dc, &client, brush);
    const int count = s.items->count();
    const int last = std::min(count, s.items->top() + Visible(hwnd, s) + 1);
    for (int i = s.items->top(); i < last; ++i) {
        if (OwnerDraw(s))
            SendDrawItem(hwnd, s, dc, i, ODA_DRAWENTIRE);
        else
            DrawLine(hwnd, s, dc, i);
    }
    // An empty list still shows where the focus is: the parent is asked to draw the focus for no line.
    if (count == 0 && s.focus) {
        if (OwnerDraw(s))
            SendDrawItem(hwnd, s, dc, -1, ODA_FOCUS);
        else {
            const RECT r = LineRect(hwnd, s, 0);
            DrawFocusRect(dc, &r);
        }
    }
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

void RedrawLine(HWND hwnd, const ListBoxState& s, int index) {
    if (!s.redraw) return;
    if (index < 0 && s.items->count() > 0) return;
    const RECT r = LineRect(hwnd, s, index < 0 ? 0 : index);
    InvalidateRect(hwnd, &r, TRUE);
}

// ---- selection ----

void Notify(HWND hwnd, const ListBoxState& s, UINT code) {
    if (s.style & LBS_NOTIFY) NotifyParent(hwnd, code);
}

// Selects a line for the user: shows it, repaints what changed and tells the parent.
void UserSelect(HWND hwnd, ListBoxState& s, int index) {
    if (!s.items->valid(index)) return;
    const int old = s.items->selection();
    const int old_caret = s.caret;
    s.caret = index;
    ShowLine(hwnd, s, index);
    if (old == index) {
        if (old_caret != index) {
            RedrawLine(hwnd, s, old_caret);
            RedrawLine(hwnd, s, index);
        }
        return;
    }
    s.items->select(index);
    RedrawLine(hwnd, s, old);
    RedrawLine(hwnd, s, old_caret);
    RedrawLine(hwnd, s, index);
    Notify(hwnd, s, LBN_SELCHANGE);
}

LRESULT SetCurSel(HWND hwnd, ListBoxState& s, WPARAM wparam) {
    const int index = SignedIndex(wparam);
    const int old = s.items->selection();
    const bool ok = s.items->select(index);
    if (ok && index >= 0) {
        s.caret = index;
        ShowLine(hwnd, s, index);
    }
    RedrawLine(hwnd, s, old);
    RedrawLine(hwnd, s, s.items->selection());
    // -1 clears the selection and answers LB_ERR, as Windows does.
    return ok && index >= 0 ? index : LB_ERR;
}

// ---- lines ----

// A new line goes to the index given (LB_INSERTSTRING), or without one to its sorted place or the end
// (LB_ADDSTRING).
LRESULT AddLine(HWND hwnd, ListBoxState& s, std::optional<int> insert_at, LPARAM lparam) {
    const bool strings = HasStrings(s);
    const LPCSTR text = strings ? TextArg(lparam) : "";
    const LPARAM data = strings ? 0 : lparam;
    const int r = insert_at ? s.items->insert(*insert_at, text, data) : s.items->add(text, data);
    if (r == ListBoxItems::kErrSpace) {
        NotifyParent(hwnd, static_cast<UINT>(static_cast<WORD>(LBN_ERRSPACE)));
        return LB_ERRSPACE;
    }
    if (r < 0) return LB_ERR;
    if (s.items->selection() >= 0) s.caret = s.items->selection();
    // A line more never moves the top line out of range, so with redrawing off (a refill) there is
    // nothing to do until WM_SETREDRAW turns it on again.
    if (s.redraw) Changed(hwnd, s);
    return r;
}

// The owner of an owner-drawn list hears of every line that goes (deleted, reset or destroyed with the
// list), so that it can free what the line's item data holds.
void TellDeleted(HWND hwnd, HWND parent, UINT id, int index, LPARAM data) {
    DELETEITEMSTRUCT dis{ODT_LISTBOX, id, static_cast<UINT>(index), hwnd, static_cast<DWORD>(data)};
    SendMessage(parent, WM_DELETEITEM, id, reinterpret_cast<LPARAM>(&dis));
}

void TellDeleted(HWND hwnd, const ListBoxState& s, int index) {
    if (OwnerDraw(s))
        TellDeleted(hwnd, GetParent(hwnd), static_cast<UINT>(GetDlgCtrlID(hwnd)), index,
                    s.items->data(index));
}

// From the last line to the first, as Windows does.
void TellAllDeleted(HWND hwnd, const ListBoxState& s) {
    if (!OwnerDraw(s)) return;
    const HWND parent = GetParent(hwnd);
    const auto id = static_cast<UINT>(GetDlgCtrlID(hwnd));
    const std::vector<LPARAM> data = s.items->all_data();
    for (int i = s.items->count() - 1; i >= 0; --i)
        TellDeleted(hwnd, parent, id, i, data[static_cast<std::size_t>(i)]);
}

LRESULT DeleteLine(HWND hwnd, ListBoxState& s, WPARAM wparam) {
    const int index = SignedIndex(wparam);
    if (!s.items->valid(index)) return LB_ERR;
    TellDeleted(hwnd, s, index);
    const int left = s.items->remove(index);
    if (s.caret > index) --s.caret;
    if (s.caret >= left) s.caret = std::max(0, left - 1);
    Changed(hwnd, s);
    return left;
}

LRESULT ResetContent(HWND hwnd, ListBoxState& s) {
    TellAllDeleted(hwnd, s);
    s.items->clear();
    s.caret = 0;
    Changed(hwnd, s);
    return LB_OKAY;
}

LRESULT GetText(const ListBoxState& s, WPARAM wparam, LPARAM lparam) {
    const int index = SignedIndex(wparam);
    if (!s.items->valid(index) || !lparam) return LB_ERR;
    if (!HasStrings(s)) {
        const DWORD data = static_cast<DWORD>(s.items->data(index));
        std::memcpy(reinterpret_cast<void*>(lparam), &data, sizeof data);
        return sizeof data;
    }
    const std::size_t length = s.items->text_length(index);
    std::memcpy(reinterpret_cast<char*>(lparam), s.items->text(index), length + 1);
    return static_cast<LRESULT>(length);
}

LRESULT GetTextLen(const ListBoxState& s, WPARAM wparam) {
    const int index = SignedIndex(wparam);
    if (!s.items->valid(index)) return LB_ERR;
    return HasStrings(s) ? static_cast<LRESULT>(s.items->text_length(index)) : 4;
}

LRESULT Find(const ListBoxState& s, WPARAM wparam, LPARAM lparam, bool exact) {
    const int after = SignedIndex(wparam);
    if (!HasStrings(s)) return s.items->find_data(after, lparam);
    return exact ? s.items->find_exact(after, TextArg(lparam)) : s.items->find_prefix(after, TextArg(lparam));
}

LRESULT SelectString(HWND hwnd, ListBoxState& s, WPARAM wparam, LPARAM lparam) {
    const LRESULT found = Find(s, wparam, lparam, false);
    if (found < 0) return LB_ERR;
    return SetCurSel(hwnd, s, static_cast<WPARAM>(found));
}

LRESULT GetItemRect(HWND hwnd, const ListBoxState& s, WPARAM wparam, LPARAM lparam) {
    const int index = SignedIndex(wparam);
    // Windows answers the rectangle of line 0 of an empty list too.
    if (!(s.items->valid(index) || (index == 0 && s.items->count() == 0)) || !lparam) return LB_ERR;
    *reinterpret_cast<RECT*>(lparam) = LineRect(hwnd, s, index);
    return LB_OKAY;
}

LRESULT SetTopIndex(HWND hwnd, ListBoxState& s, WPARAM wparam) {
    const int index = SignedIndex(wparam);
    if (!s.items->valid(index)) return LB_ERR;
    SetTop(hwnd, s, index);
    return LB_OKAY;
}

LRESULT SetItemHeight(HWND hwnd, ListBoxState& s, LPARAM lparam) {
    const int height = static_cast<std::int16_t>(LOWORD(lparam));
    if (height <= 0 || height > 255) return LB_ERR;
    s.item_height = height;
    Changed(hwnd, s);
    return LB_OKAY;
}

LRESULT SetTabStops(HWND hwnd, ListBoxState& s, WPARAM count, LPARAM lparam) {
    // Tab stops come in dialog units: quarters of the font's average character width.
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, ControlFont(s.font));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    const int unit = std::max(1, tm.tmAveCharWidth);
    s.tabs.clear();
    const int* stops = reinterpret_cast<const int*>(lparam);
    if (count == 1 && stops) {
        for (int x = stops[0]; x > 0 && x < 4000; x += stops[0])
            s.tabs.push_back(x * unit / 4);
    } else {
        for (WPARAM i = 0; stops && i < count; ++i)
            s.tabs.push_back(stops[i] * unit / 4);
    }
    return TRUE;
}

// ---- input ----

// The line under a point; above or below the list, the line just beyond its edge, so that dragging
// there scrolls the list a line at a time.
int LineAt(const ListBoxState& s, POINT p) {
    if (s.items->count() == 0) return -1;
    const int index = p.y < 0 ? s.items->top() - 1 : s.items->top() + p.y / s.item_height;
    return std::clamp(index, 0, s.items->count() - 1);
}

void MouseDown(HWND hwnd, ListBoxState& s, LPARAM lparam, bool double_click) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (!IsWindow(hwnd)) return;
    UserSelect(hwnd, s, LineAt(s, PointOf(lparam)));
    if (double_click) {
        Notify(hwnd, s, LBN_DBLCLK);
        return;
    }
    s.tracking = true;
    SetCapture(hwnd);
}

void MouseMove(HWND hwnd, ListBoxState& s, LPARAM lparam) {
    if (!s.tracking) return;
    UserSelect(hwnd, s, LineAt(s, PointOf(lparam)));
}

void MouseUp(HWND hwnd, ListBoxState& s) {
    if (!s.tracking) return;
    s.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

void KeyDown(HWND hwnd, ListBoxState& s, WPARAM key) {
    ListKey k;
    switch (key) {
    case VK_UP:
    case VK_LEFT: k = ListKey::Up; break;
    case VK_DOWN:
    case VK_RIGHT: k = ListKey::Down; break;
    case VK_PRIOR: k = ListKey::PageUp; break;
    case VK_NEXT: k = ListKey::PageDown; break;
    case VK_HOME: k = ListKey::Home; break;
    case VK_END: k = ListKey::End; break;
    default: return;
    }
    UserSelect(hwnd, s, ListKeyTarget(k, s.items->selection(), s.items->count(), Visible(hwnd, s)));
}

// A typed character selects the next line that begins with it, as Windows does.
void CharTyped(HWND hwnd, ListBoxState& s, WPARAM ch) {
    if (!HasStrings(s) || ch < ' ') return;
    const char text[2] = {static_cast<char>(ch), 0};
    const int found = s.items->find_prefix(s.items->selection(), text);
    if (found >= 0) UserSelect(hwnd, s, found);
}

void VScroll(HWND hwnd, ListBoxState& s, WPARAM code, LPARAM lparam) {
    const int top = s.items->top(), page = std::max(1, Visible(hwnd, s) - 1);
    switch (code) {
    case SB_LINEUP: SetTop(hwnd, s, top - 1); break;
    case SB_LINEDOWN: SetTop(hwnd, s, top + 1); break;
    case SB_PAGEUP: SetTop(hwnd, s, top - page); break;
    case SB_PAGEDOWN: SetTop(hwnd, s, top + page); break;
    case SB_TOP: SetTop(hwnd, s, 0); break;
    case SB_BOTTOM: SetTop(hwnd, s, s.items->count()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTop(hwnd, s, static_cast<std::int16_t>(LOWORD(lparam))); break;
    default: break;
    }
}

void Focus(HWND hwnd, ListBoxState& s, bool gained) {
    s.focus = gained;
    if (OwnerDraw(s) && s.redraw) {
        const HDC dc = GetDC(hwnd);
        const HGDIOBJ old_font = SelectObject(dc, ControlFont(s.font));
        SendDrawItem(hwnd, s, dc, s.items->count() ? s.caret : -1, ODA_FOCUS);
        SelectObject(dc, old_font);
        ReleaseDC(hwnd, dc);
    } else {
        RedrawLine(hwnd, s, s.items->count() ? s.caret : -1);
    }
    if (!gained) MouseUp(hwnd, s);
    Notify(hwnd, s, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
    if (gained) orv::dialog::ControlFocused(hwnd);
}

// ---- creation and font ----

void MeasureOwnerDrawn(HWND hwnd, ListBoxState& s) {
    RECT client;
    GetClientRect(hwnd, &client);
    MEASUREITEMSTRUCT mis{ODT_LISTBOX,
                          static_cast<UINT>(GetDlgCtrlID(hwnd)),
                          0,
                          static_cast<UINT>(client.right),
                          static_cast<UINT>(s.item_height),
                          0};
    SendMessage(GetParent(hwnd), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    if (mis.itemHeight > 0) s.item_height = static_cast<int>(mis.itemHeight);
}

// Without LBS_NOINTEGRALHEIGHT the list is made as tall as a whole number of lines.
void FitIntegralHeight(HWND hwnd, const ListBoxState& s) {
    if (s.style & LBS_NOINTEGRALHEIGHT) return;
    const int client = ClientHeight(hwnd);
    const int extra = client % s.item_height;
    if (extra == 0 || client < s.item_height) return;
    RECT w;
    GetWindowRect(hwnd, &w);
    SetWindowPos(hwnd, 0, 0, 0, w.right - w.left, w.bottom - w.top - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Create(HWND hwnd, ListBoxState& s) {
    s.style = ControlStyle(hwnd);
    s.items.emplace((s.style & LBS_SORT) != 0, HasStrings(s));
    s.item_height = FontHeight(hwnd, 0);
    if (OwnerDraw(s)) MeasureOwnerDrawn(hwnd, s);
    FitIntegralHeight(hwnd, s);
    UpdateScrollBar(hwnd, s);
    return 0;
}

void SetFont(HWND hwnd, ListBoxState& s, WPARAM font, LPARAM redraw) {
    s.font = static_cast<HFONT>(font);
    if (!OwnerDraw(s)) s.item_height = FontHeight(hwnd, s.font);
    Changed(hwnd, s);
    if (!redraw) ValidateRect(hwnd, nullptr);
}

LRESULT SetRedraw(HWND hwnd, ListBoxState& s, WPARAM on) {
    s.redraw = on != 0;
    if (s.redraw) {
        s.items->set_top(ClampTop(s.items->top(), s.items->count(), Visible(hwnd, s)));
        UpdateScrollBar(hwnd, s);
    }
    return DefWindowProc(hwnd, WM_SETREDRAW, on, 0);
}

LRESULT Dispatch(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_CREATE: return Create(hwnd, s);
    case WM_PAINT: Paint(hwnd, s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY:
        TellAllDeleted(hwnd, s);
        s.items->clear();
        return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_SIZE: Changed(hwnd, s); return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFONT: SetFont(hwnd, s, wparam, lparam); return 0;
    case WM_GETFONT: return s.font;
    case WM_SETREDRAW: return SetRedraw(hwnd, s, wparam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: Focus(hwnd, s, true); return 0;
    case WM_KILLFOCUS: Focus(hwnd, s, false); return 0;
    case WM_LBUTTONDOWN: MouseDown(hwnd, s, lparam, false); return 0;
    case WM_LBUTTONDBLCLK: MouseDown(hwnd, s, lparam, true); return 0;
    case WM_MOUSEMOVE: MouseMove(hwnd, s, lparam); return 0;
    case WM_LBUTTONUP: MouseUp(hwnd, s); return 0;
    case WM_KEYDOWN: KeyDown(hwnd, s, wparam); return 0;
    case WM_CHAR: CharTyped(hwnd, s, wparam); return 0;
    case WM_VSCROLL: VScroll(hwnd, s, wparam, lparam); return 0;
    case LB_ADDSTRING: return AddLine(hwnd, s, std::nullopt, lparam);
    case LB_INSERTSTRING: return AddLine(hwnd, s, SignedIndex(wparam), lparam);
    case LB_DELETESTRING: return DeleteLine(hwnd, s, wparam);
    case LB_RESETCONTENT: return ResetContent(hwnd, s);
    case LB_GETCOUNT: return s.items->count();
    case LB_GETTEXT: return GetText(s, wparam, lparam);
    case LB_GETTEXTLEN: return GetTextLen(s, wparam);
    case LB_GETITEMDATA:
        return s.items->valid(SignedIndex(wparam)) ? s.items->data(SignedIndex(wparam)) : LB_ERR;
    case LB_SETITEMDATA: return s.items->set_data(SignedIndex(wparam), lparam) ? LB_OKAY : LB_ERR;
    case LB_GETCURSEL: return s.items->selection() >= 0 ? s.items->selection() : LB_ERR;
    case LB_SETCURSEL: return SetCurSel(hwnd, s, wparam);
    case LB_GETSEL:
        return s.items->valid(SignedIndex(wparam)) ? s.items->selection() == SignedIndex(wparam) : LB_ERR;
    case LB_FINDSTRING: return Find(s, wparam, lparam, false);
    case LB_FINDSTRINGEXACT: return Find(s, wparam, lparam, true);
    case LB_SELECTSTRING: return SelectString(hwnd, s, wparam, lparam);
    case LB_GETITEMRECT: return GetItemRect(hwnd, s, wparam, lparam);
    case LB_GETTOPINDEX: return s.items->top();
    case LB_SETTOPINDEX: return SetTopIndex(hwnd, s, wparam);
    case LB_SETITEMHEIGHT: return SetItemHeight(hwnd, s, lparam);
    case LB_GETITEMHEIGHT: return s.item_height;
    case LB_SETTABSTOPS: return SetTabStops(hwnd, s, wparam, lparam);
    case LB_GETCARETINDEX: return s.caret;
    case LB_SETCARETINDEX:
        if (!s.items->valid(SignedIndex(wparam))) return LB_ERR;
        s.caret = SignedIndex(wparam);
        ShowLine(hwnd, s, s.caret);
        return LB_OKAY;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

LRESULT CALLBACK ListBoxWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCCREATE) {
        g_states.make(hwnd);
        if (!GetClassWord(hwnd, GCW_HCURSOR)) SetClassWord(hwnd, GCW_HCURSOR, LoadCursor(0, IDC_ARROW));
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    ListBoxState* s = g_states.get(hwnd);
    if (!s) return DefWindowProc(hwnd, msg, wparam, lparam);
    LRESULT result = 0;
    if (ScrollBarMessage(hwnd, msg, wparam, lparam, &result)) return result;
    if (msg == WM_NCDESTROY) {
        g_states.drop(hwnd);
        SetThreeD(hwnd, false);
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    // Until WM_CREATE has made the lines, requests find an empty list.
    if (!s->items && msg != WM_CREATE)
        return msg >= LB_ADDSTRING && msg <= LB_FINDSTRINGEXACT ? LB_ERR
                                                                : DefWindowProc(hwnd, msg, wparam, lparam);
    return Dispatch(hwnd, *s, msg, wparam, lparam);
}

} // namespace

void RegisterListBoxClass() {
    RegisterControlClass("ListBox", ListBoxWndProc, CS_DBLCLKS);
}

} // namespace orv::stdctls
