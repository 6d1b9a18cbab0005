// "BaloonHelpClass": a pop-up note with a sentence in red bold serif type over a checkered ground and
// a pointing figure in its corner. It sizes itself to the sentence when created and looks after itself
// from then on: a click on it, Esc, Enter or Space, or another window becoming active closes it.
#include <algorithm>
#include <cstring>

#include "library.h"
#include "orvctls.h"

namespace orvctls {

namespace {

constexpr int kClosingOffset = 0; // 16 bits: 1 once the balloon is being closed or destroyed
constexpr int kMinimumSize = 35;  // room for the figure
constexpr int kTextLeft = 35;     // the text rectangle inside the client rectangle
constexpr int kTextTop = 3;
constexpr int kTextRight = 5;
constexpr int kTextBottom = 3;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

HFONT MakeFont() {
    return CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman");
}

RECT TextRect(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return RECT{r.left + kTextLeft, r.top + kTextTop, r.right - kTextRight, r.bottom - kTextBottom};
}

// The text as a sentence. The buffer holds 249 characters; a longer text loses its end so that the
// full stop still fits.
void CompleteSentence(HWND hwnd) {
    GetWindowText(hwnd, g_text, kTextBufferSize);
    std::size_t length = std::strlen(g_text);
    if (length > 0 && g_text[length - 1] == '.') return;
    if (length > kTextBufferSize - 2) length = kTextBufferSize - 2;
    g_text[length] = '.';
    g_text[length + 1] = '\0';
    SetWindowText(hwnd, g_text);
}

// The caller's width fixes the wrapping width (width - 40); the height follows from the text.
void Create(HWND hwnd) {
    SetWindowWord(hwnd, kClosingOffset, 0);
    const HDC dc = GetDC(hwnd);
    const HFONT font = MakeFont();
    const HGDIOBJ old_font = SelectObject(dc, font);
    RECT text = TextRect(hwnd);
    CompleteSentence(hwnd);
    DrawText(dc, g_text, -1, &text, kTextFormat | DT_CALCRECT);
    const int width = std::max(text.right - text.left + 2 * GetSystemMetrics(SM_CXBORDER) + 40, kMinimumSize);
    const int height = std::max(text.bottom - text.top + 2 * GetSystemMetrics(SM_CYBORDER) + 6, kMinimumSize);
    SetWindowPos(hwnd, 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    SelectObject(dc, old_font);
    DeleteObject(font);
    ReleaseDC(hwnd, dc);
}

// The checkered ground inside a black one-pixel frame: a rectangle in the DC's default pen, filled
// with the pattern.
LRESULT EraseBackground(HWND hwnd, HDC dc) {
    const HBITMAP pattern = LoadBitmap(g_library_instance, "HELP_BKGND_BITMAP");
    const HBRUSH brush = CreatePatternBrush(pattern);
    const HGDIOBJ old_brush = SelectObject(dc, brush);
    DeleteObject(pattern);
    RECT r;
    GetClientRect(hwnd, &r);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
    return 1;
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    const HICON figure = LoadIcon(g_library_instance, "LUARROW_ICON");
    DrawIcon(dc, 3, 3, figure);
    DestroyIcon(figure);

    GetWindowText(hwnd, g_text, kTextBufferSize);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 0, 0));
    const HFONT font = MakeFont();
    const HGDIOBJ old_font = SelectObject(dc, font);
    RECT text = TextRect(hwnd);
    DrawText(dc, g_text, -1, &text, kTextFormat | DT_NOCLIP);
    SelectObject(dc, old_font);
    DeleteObject(font);
    EndPaint(hwnd, &ps);
}

LRESULT Activate(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (wparam != WA_INACTIVE || GetWindowWord(hwnd, kClosingOffset) != 0)
        return DefWindowProc(hwnd, message, wparam, lparam);
    // Posted, not destroyed here: the activation change that told us is still under way.
    SetWindowWord(hwnd, kClosingOffset, 1);
    PostMessage(hwnd, WM_CLOSE, 0, 0);
    return 0;
}

LRESULT KeyDown(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (wparam != VK_ESCAPE && wparam != VK_RETURN && wparam != VK_SPACE)
        return DefWindowProc(hwnd, message, wparam, lparam);
    DestroyWindow(hwnd);
    return 0;
}

} // namespace

} // namespace orvctls

using namespace orvctls;

HWND BaloonHelp(HWND hwnd, LPCSTR text, int x, int y, int width) {
    POINT at{x, y};
    ClientToScreen(hwnd, &at);
    return CreateWindow("BaloonHelpClass", text, WS_POPUP | WS_VISIBLE, at.x, at.y, width, 1, hwnd, 0,
                        InstanceOf(hwnd), nullptr);
}

LRESULT BALOONHELPWNDPROC(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: Create(hwnd); return 0;
    case WM_ERASEBKGND: return EraseBackground(hwnd, static_cast<HDC>(wparam));
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: DestroyWindow(hwnd); return 0;
    case WM_KEYDOWN: return KeyDown(hwnd, message, wparam, lparam);
    case WM_ACTIVATE: return Activate(hwnd, message, wparam, lparam);
    case WM_DESTROY: SetWindowWord(hwnd, kClosingOffset, 1); return 0;
    default: return DefWindowProc(hwnd, message, wparam, lparam);
    }
}
