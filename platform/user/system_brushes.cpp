// The brushes of the system colours, SetSysColors, and the default erasing and control colours.
#include "user/paint.h"
#include "user/system_colors.h"
#include "user/window.h"

#include <array>

#include "wingdi.h"

namespace orv::user {

namespace {

std::array<HBRUSH, kSysColorCount> g_brushes{};

// A class brush of 1 to COLOR_ENDCOLORS + 1 names a system colour (COLOR_x + 1), as in Windows.
HBRUSH RealBrush(HBRUSH b) {
    if (b >= 1 && b <= COLOR_ENDCOLORS + 1) return GetSysColorBrush(b - 1);
    return b;
}

} // namespace

LRESULT EraseWithClassBrush(HWND hwnd, HDC hdc) {
    Window* w = Find(hwnd);
    if (!w || !hdc || !w->cls->background) return 0;
    RECT r;
    GetClientRect(hwnd, &r);
    if (hwnd == Desktop()) r = w->client;
    FillRect(hdc, &r, RealBrush(w->cls->background));
    return 1;
}

LRESULT DefaultControlColor(HDC hdc, UINT type) {
    if (type == CTLCOLOR_SCROLLBAR) {
        SetBkColor(hdc, RGB(255, 255, 255));
        SetTextColor(hdc, RGB(0, 0, 0));
        return GetSysColorBrush(COLOR_SCROLLBAR);
    }
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

} // namespace orv::user

using namespace orv::user;

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSysColorCount) return 0;
    HBRUSH& b = g_brushes[static_cast<std::size_t>(index)];
    if (!b) b = CreateSolidBrush(GetSysColor(index));
    return b;
}

void SetSysColors(int count, const int* indices, const COLORREF* colors) {
    if (count <= 0 || !indices || !colors) return;
    for (int i = 0; i < count; ++i) {
        const int index = indices[i];
        if (index < 0 || index >= kSysColorCount) continue;
        SetSysColorInternal(index, colors[i]);
        HBRUSH& b = g_brushes[static_cast<std::size_t>(index)];
        if (b) DeleteObject(b);
        b = 0;
    }
    // Every top-level window hears of it, then everything is drawn again in the new colours.
    for (HWND top : TopLevelWindows())
        SendMessage(top, WM_SYSCOLORCHANGE, 0, 0);
    InvalidateWhole(Desktop(), true);
}
