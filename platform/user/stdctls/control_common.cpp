/*
 * Gives the control classes their common ground: class registration, messages to the parent, and
 * text and frames in the parent's or the system's colours. The only state kept here is the set of
 * handles with the 3-D look, which SetThreeD writes and ThreeD reads and prunes. ControlBrush
 * leaves its colours set in the DC for the caller to draw with, while DrawLabel and FontHeight put
 * back what they change.
 */
#include "user/stdctls/control_common.h"

#include <algorithm>
#include <set>

namespace orv::stdctls {

namespace {
std::set<HWND>& ThreeDControls() {
    static std::set<HWND> controls;
    return controls;
}
} // namespace

void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, HCURSOR cursor, int background) {
    WNDCLASS wc{};
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hCursor = cursor;
    // A background of 0 registers the class without a brush, so Windows erases nothing for it.
    wc.hbrBackground = background ? static_cast<HBRUSH>(background) : 0;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

void NotifyParent(HWND control, UINT code) {
    const HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELPARAM(control, code));
}

DWORD ControlStyle(HWND control) {
    return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

HBRUSH ControlBrush(HWND control, HDC dc, UINT ctlcolor) {
    const HWND parent = GetParent(control);
    HBRUSH brush = 0;
    if (parent)
        brush = static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, dc, MAKELPARAM(control, ctlcolor)));
    // A parent that answers with a brush has had its chance to set the DC's colours, so they are
    // left as they are.
    if (brush) return brush;
    // Windows' own choice: window text on the window colour; scroll bars in their colour.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(ctlcolor == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_WINDOW);
}

HFONT ControlFont(HFONT set) {
    return set ? set : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int FontHeight(HWND control, HFONT set) {
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, ControlFont(set));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The old font goes back in before the DC is released, so the control's font is not left
    // selected in it.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return std::max(1, tm.tmHeight);
}

void SetThreeD(HWND control, bool on) {
    if (on)
        ThreeDControls().insert(control);
    else
        ThreeDControls().erase(control);
}

bool ThreeD(HWND control) {
    auto& set = ThreeDControls();
    const auto it = set.find(control);
    if (it == set.end()) return false;
    // A handle whose window is gone (and may come back as another window) no longer counts.
    if (!IsWindow(control)) {
        // Forgetting the handle here keeps a later window with the same handle from inheriting the
        // look.
        set.erase(it);
        return false;
    }
    return true;
}

void FillColor(HDC dc, const RECT& r, int sys_color) {
    FillRect(dc, &r, GetSysColorBrush(sys_color));
}

void FillColorRef(HDC dc, const RECT& r, COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Both the top right and bottom left corners take the second colour. For 0,0,10,10 the top strip
// spans x 0 to 9 and the left strip y 0 to 9, while the bottom and right strips run the full 10.
void Bevel(HDC dc, const RECT& r, int top_left_color, int bottom_right_color) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    FillColor(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, top_left_color);
    FillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, top_left_color);
    FillColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right_color);
    FillColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottom_right_color);
}

void DrawLabel(HDC dc, LPCSTR text, RECT r, UINT format, bool enabled) {
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    COLORREF old_color = 0;
    if (!enabled) old_color = SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text, -1, &r, format);
    if (!enabled) SetTextColor(dc, old_color);
    SetBkMode(dc, old_mode);
}

// DT_CALCRECT draws nothing and resizes r instead. The width matters when format breaks lines, and
// the font is the one selected in dc.
SIZE MeasureLabel(HDC dc, LPCSTR text, UINT format, int width) {
    RECT r{0, 0, width, 0};
    DrawText(dc, text, -1, &r, format | DT_CALCRECT);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

std::string WindowText(HWND hwnd) {
    const int n = GetWindowTextLength(hwnd);
    // One byte more than the length leaves room for the terminator, which the resize to the copied
    // count cuts off again.
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    const int got = GetWindowText(hwnd, s.data(), n + 1);
    s.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
    return s;
}

POINT PointOf(LPARAM lparam) {
    return MAKEPOINT(lparam);
}

} // namespace orv::stdctls
