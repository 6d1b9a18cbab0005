// Painting the desktop: its background colour and, under each minimized window's icon, its title
// (highlighted in the caption colours while that window is active).
#include "user/desktop.h"
#include "user/frame.h"
#include "user/paint.h"
#include "user/system_colors.h"
#include "user/window_surface.h"

#include "wingdi.h"

namespace orv::user {

LRESULT PaintDesktopBackground(HWND desktop, HDC hdc) {
    return EraseWithClassBrush(desktop, hdc);
}

void PaintDesktop(HWND desktop) {
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(desktop, &ps);
    // Under native windows the desktop's taskbar shows the minimized windows, not this desktop.
    if (hdc && !SeparatePictures()) {
        const HGDIOBJ old_font = SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
        for (HWND top : TopLevelWindows()) {
            Window* w = Find(top);
            if (!w || !(w->style & WS_VISIBLE) || !(w->style & WS_MINIMIZE)) continue;
            RECT r = IconTitleRect(top);
            const bool active = w->frame_active;
            RECT measure = r;
            DrawText(hdc, w->text.c_str(), static_cast<int>(w->text.size()), &measure,
                     DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            const int tw = measure.right - measure.left;
            const int cx = (r.left + r.right) / 2;
            RECT back{cx - tw / 2 - 2, r.top, cx + (tw + 1) / 2 + 2, r.bottom};
            if (active) FillRect(hdc, &back, GetSysColorBrush(COLOR_ACTIVECAPTION));
            SetBkMode(hdc, TRANSPARENT);
            SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
            DrawText(hdc, w->text.c_str(), static_cast<int>(w->text.size()), &back,
                     DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        }
        SelectObject(hdc, old_font);
    }
    EndPaint(desktop, &ps);
}

} // namespace orv::user
