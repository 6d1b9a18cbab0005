// The caret: a block inverted on the screen over its window, blinking with the real clock; with the
// virtual clock it stays steady, so that screenshots of the same run look the same.
#include "user/caret.h"

#include "user/host/host.h"

#include "user/paint.h"
#include "user/window.h"

#include "wingdi.h"

namespace orv::user {

namespace {

struct Caret {
    HWND owner = 0;
    int width = 1;
    int height = 1;
    POINT pos{0, 0};
    int hidden = 1;     // 0 = shown; ShowCaret and HideCaret count
    bool drawn = false; // inverted on the screen now
    UINT blink = 500;
    DWORD next_blink = 0; // when it next turns on or off
};

Caret g_caret;

void Invert() {
    if (!IsWindow(g_caret.owner)) return;
    if (HDC hdc = GetDC(g_caret.owner)) {
        PatBlt(hdc, g_caret.pos.x, g_caret.pos.y, g_caret.width, g_caret.height, DSTINVERT);
        ReleaseDC(g_caret.owner, hdc);
    }
    g_caret.drawn = !g_caret.drawn;
}

void Erase() {
    if (g_caret.drawn) Invert();
}

void Draw() {
    if (!g_caret.drawn && g_caret.hidden == 0 && ReallyVisible(g_caret.owner)) Invert();
    g_caret.next_blink = GetTickCount() + g_caret.blink; // a caret that moved shows at once, whole
}

bool Blinks() {
    return g_caret.owner && g_caret.hidden == 0 && !orv::host::Current().virtual_clock();
}

} // namespace

void BlinkCaretIfDue() {
    if (!Blinks() || static_cast<std::int32_t>(GetTickCount() - g_caret.next_blink) < 0) return;
    if (g_caret.drawn || ReallyVisible(g_caret.owner)) Invert();
    g_caret.next_blink = GetTickCount() + g_caret.blink;
}

long CaretBlinkDue() {
    if (!Blinks()) return -1;
    const std::int32_t in = static_cast<std::int32_t>(g_caret.next_blink - GetTickCount());
    return in < 0 ? 0 : in;
}

void ForgetCaretOf(HWND hwnd) {
    if (g_caret.owner == hwnd) g_caret = Caret{};
}

void HideCaretWhilePainting(HWND hwnd) {
    if (g_caret.owner && IsDescendant(hwnd, g_caret.owner)) Erase();
}

void ShowCaretAfterPainting(HWND hwnd) {
    if (g_caret.owner && IsDescendant(hwnd, g_caret.owner)) Draw();
}

} // namespace orv::user

using namespace orv::user;

void CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!IsWindow(hwnd)) return;
    DestroyCaret();
    g_caret.owner = hwnd;
    g_caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    g_caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    g_caret.hidden = 1;
    g_caret.drawn = false;
}

void DestroyCaret() {
    Erase();
    const UINT blink = g_caret.blink;
    g_caret = Caret{};
    g_caret.blink = blink;
}

void HideCaret(HWND hwnd) {
    if (!g_caret.owner || (hwnd && hwnd != g_caret.owner)) return;
    if (g_caret.hidden++ == 0) Erase();
}

void ShowCaret(HWND hwnd) {
    if (!g_caret.owner || (hwnd && hwnd != g_caret.owner) || g_caret.hidden == 0) return;
    if (--g_caret.hidden == 0) Draw();
}

void SetCaretPos(int x, int y) {
    if (!g_caret.owner) return;
    Erase();
    g_caret.pos = POINT{x, y};
    if (g_caret.hidden == 0) Draw();
}

void GetCaretPos(LPPOINT point) {
    if (point) *point = g_caret.pos;
}

void SetCaretBlinkTime(UINT ms) {
    g_caret.blink = ms ? ms : 500;
}
UINT GetCaretBlinkTime() {
    return g_caret.blink;
}
