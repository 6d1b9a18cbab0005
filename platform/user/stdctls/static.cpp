// The "static" class: text (left, centred, right, with or without the "&" mnemonic prefix), an icon
// named by the window text, and filled or framed rectangles. Statics take no input: the mouse goes
// through them to the window beneath.
#include "user/stdctls/control_common.h"
#include "user/stdctls/stdctls.h"

#include "gdi/surface.h"

namespace orv::stdctls {

namespace {

// What one static control remembers between messages; its text stays with the window and is not
// kept here.
struct StaticState {
    HFONT font = 0;         // WM_SETFONT's font; 0 = the system font
    HICON icon = 0;         // SS_ICON: the icon shown, 0 when its name found none
    HINSTANCE instance = 0; // the module whose resources name the icon
};

// A window has an entry from WM_NCCREATE until WM_NCDESTROY.
StateTable<StaticState> g_states;

// The low four style bits hold one number, not flags, so a type is compared whole and never tested
// bit by bit.
UINT TypeOf(HWND hwnd) {
    return ControlStyle(hwnd) & 0x0F;
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
}

// An icon static is as large as its icon, wherever its template put the corner.
void FitIcon(HWND hwnd, HICON icon) {
    // An icon without data, such as 0, leaves the window at its present size.
    const orv::gdi::IconInfo* info = orv::gdi::IconData(icon);
    if (!info) return;
    SetWindowPos(hwnd, 0, 0, 0, info->width, info->height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The program's own resources are searched before the system's icons. An empty name keeps the icon
// already shown, but a name found in neither place sets the icon to 0 and nothing is drawn.
void LoadNamedIcon(HWND hwnd, StaticState& s, LPCSTR name) {
    if (!name || !*name) return;
    HICON icon = LoadIcon(s.instance, name);
    if (!icon) icon = LoadIcon(0, name);
    s.icon = icon;
    FitIcon(hwnd, icon);
}

// The previous icon goes back to the sender and is not destroyed here.
LRESULT SetIcon(HWND hwnd, StaticState& s, HICON icon) {
    const HICON old = s.icon;
    s.icon = icon;
    FitIcon(hwnd, icon);
    Redraw(hwnd);
    return old;
}

UINT TextFormat(HWND hwnd) {
    const DWORD style = ControlStyle(hwnd);
    UINT format = DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    switch (style & 0x0F) {
    case SS_CENTER: return format | DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT: return format | DT_RIGHT | DT_WORDBREAK;
    case SS_SIMPLE:
    // These two types stay on one line; the other text types break at words to fit the width.
    case SS_LEFTNOWORDWRAP: return format | DT_LEFT | DT_SINGLELINE;
    default: return format | DT_LEFT | DT_WORDBREAK;
    }
}

// The control's font is selected only for the drawing, and the old one is put back before Paint
// ends with the DC.
void PaintText(HWND hwnd, HDC dc, const StaticState& s, const RECT& client) {
    const HGDIOBJ old_font = SelectObject(dc, ControlFont(s.font));
    const HBRUSH brush = ControlBrush(hwnd, dc, CTLCOLOR_STATIC);
    FillRect(dc, &client, brush);
    const std::string text = WindowText(hwnd);
    DrawLabel(dc, text.c_str(), client, TextFormat(hwnd), IsWindowEnabled(hwnd));
    SelectObject(dc, old_font);
}

// This relies on the order of the SS_ values: the three filled types come before SS_BLACKFRAME,
// the three framed ones from there on. SS_GRAYFRAME, for example, takes the shadow colour and is
// drawn as an outline.
void PaintShape(HDC dc, UINT type, const RECT& client) {
    int color = COLOR_WINDOWFRAME;
    if (type == SS_GRAYRECT || type == SS_GRAYFRAME) color = COLOR_BTNSHADOW;
    if (type == SS_WHITERECT || type == SS_WHITEFRAME) color = COLOR_WINDOW;
    if (type >= SS_BLACKFRAME)
        FrameRect(dc, &client, GetSysColorBrush(color));
    else
        FillColor(dc, client, color);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    // StaticWndProc has already found the state before it calls here, so the pointer is not null.
    const StaticState& s = *g_states.get(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    const UINT type = TypeOf(hwnd);
    if (type == SS_ICON) {
        FillRect(dc, &client, ControlBrush(hwnd, dc, CTLCOLOR_STATIC));
        if (s.icon) DrawIcon(dc, 0, 0, s.icon);
    } else if (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) {
        PaintShape(dc, type, client);
    } else {
        PaintText(hwnd, dc, s, client);
    }
    EndPaint(hwnd, &ps);
}

LRESULT Create(HWND hwnd, StaticState& s, const CREATESTRUCT* cs) {
    // The instance must be stored first, as LoadNamedIcon looks the name up in it.
    s.instance = cs->hInstance;
    if (TypeOf(hwnd) == SS_ICON) LoadNamedIcon(hwnd, s, cs->lpszName);
    return 0;
}

LRESULT SetText(HWND hwnd, StaticState& s, WPARAM wparam, LPARAM lparam) {
    // The default procedure stores the new text; for an icon static that text is also the name of
    // the next icon to show.
    const LRESULT r = DefWindowProc(hwnd, WM_SETTEXT, wparam, lparam);
    if (TypeOf(hwnd) == SS_ICON) LoadNamedIcon(hwnd, s, reinterpret_cast<LPCSTR>(lparam));
    Redraw(hwnd);
    return r;
}

LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg == WM_NCCREATE) {
        g_states.make(hwnd);
        // The cursor belongs to the class, so the first static created sets it for all later ones.
        if (!GetClassWord(hwnd, GCW_HCURSOR)) SetClassWord(hwnd, GCW_HCURSOR, LoadCursor(0, IDC_ARROW));
        return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    // Messages that arrive before WM_NCCREATE or after the state is dropped get the default
    // handling.
    StaticState* s = g_states.get(hwnd);
    if (!s) return DefWindowProc(hwnd, msg, wparam, lparam);
    switch (msg) {
    case WM_CREATE: return Create(hwnd, *s, reinterpret_cast<const CREATESTRUCT*>(lparam));
    case WM_NCDESTROY:
        // From here on s points to nothing and must not be used.
        g_states.drop(hwnd);
        SetThreeD(hwnd, false);
        return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT: Paint(hwnd); return 0;
    // Claims the background as erased, so it is not filled twice; the text and icon branches of
    // Paint fill it themselves.
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETTEXT: return SetText(hwnd, *s, wparam, lparam);
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wparam);
        // The sender of WM_SETFONT says in lparam whether to redraw at once.
        if (lparam) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return s->font;
    case STM_SETICON: return SetIcon(hwnd, *s, static_cast<HICON>(wparam));
    case STM_GETICON: return s->icon;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
    }
}

} // namespace

void RegisterStaticClass() {
    RegisterControlClass("Static", StaticWndProc, 0);
}

} // namespace orv::stdctls
