// "MsgBarClass": a one-line status strip showing its window text on the button face inside a thin
// sunken frame. Every bar shares one font, made with the first bar and deleted with the last.
#include "library.h"
#include "orvctls.h"

namespace orvctls {

namespace {

HFONT g_bar_font = 0; // "Arial", character height 12, while at least one bar exists
int g_bar_count = 0;  // message bars alive

constexpr char kBarHelp[] = "Message bar displays messages and status information";

void Created() {
    if (g_bar_count == 0)
        g_bar_font = CreateFont(-12, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    ++g_bar_count;
}

void Destroyed() {
    if (g_bar_count > 0) --g_bar_count;
    if (g_bar_count == 0 && g_bar_font) {
        DeleteObject(g_bar_font);
        g_bar_font = 0;
    }
}

// Drawn at once, not when the program next waits for input: a status must show during a long
// operation too.
void SetText(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    InvalidateRect(hwnd, nullptr, TRUE);
    DefWindowProc(hwnd, message, wparam, lparam);
    UpdateWindow(hwnd);
}

void Line(HDC dc, COLORREF colour, POINT from, POINT via, POINT to) {
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, from.x, from.y);
    LineTo(dc, via.x, via.y);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const int w = client.right;
    const int h = client.bottom;

    const HGDIOBJ old_font = SelectObject(dc, g_bar_font);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    GetWindowText(hwnd, g_text, kTextBufferSize);
    if (g_text[0]) {
        RECT text{12, (h - tm.tmHeight) / 2, w, h};
        DrawText(dc, g_text, -1, &text, DT_WORDBREAK | DT_NOPREFIX);
    }
    SelectObject(dc, old_font);

    // Sunken: shadow left and top, highlight right and bottom, each line leaving out its end point.
    Line(dc, GetSysColor(COLOR_BTNSHADOW), {7, h - 3}, {7, 2}, {w - 8, 2});
    Line(dc, GetSysColor(COLOR_BTNHIGHLIGHT), {w - 8, 4}, {w - 8, h - 3}, {8, h - 3});
    EndPaint(hwnd, &ps);
}

} // namespace

} // namespace orvctls

using namespace orvctls;

HWND MsgBarCreate(int x, int y, int width, int height, LPCSTR text, HWND parent, int id) {
    return CreateWindow("MsgBarClass", text, WS_CHILD | WS_VISIBLE | WS_BORDER, x, y, width, height, parent,
                        static_cast<HMENU>(id), InstanceOf(parent), nullptr);
}

LRESULT MESSAGEWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: Created(); return 0;
    case WM_DESTROY: Destroyed(); return 0;
    case WM_SETTEXT: SetText(hwnd, message, wparam, lparam); return 0;
    case WM_RBUTTONDOWN: BaloonHelp(hwnd, kBarHelp, MAKEPOINT(lparam).x, 0, 200); return 0;
    case WM_PAINT: Paint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}
