// Drawing frames in the Windows 3.1 look: black outer line, the thick frame's band in the border
// colour with the corner ticks, the dialog frame in the caption colour, the caption band with its
// centred bold title, the system-menu box with its bar, and the raised minimize and maximize
// buttons with their black triangles.
#include "user/frame.h"

#include "user/desktop.h"
#include "user/move_size.h"
#include "user/paint.h"
#include "user/stdctls/scroll_bars.h"
#include "user/window_menu.h"

#include "wingdi.h"

namespace orv::user {

namespace {

void Fill(HDC hdc, int l, int t, int r, int b, int color) {
    const RECT rc{l, t, r, b};
    FillRect(hdc, &rc, GetSysColorBrush(color));
}

void Frame(HDC hdc, int l, int t, int r, int b, int color) {
    const RECT rc{l, t, r, b};
    FrameRect(hdc, &rc, GetSysColorBrush(color));
}

// A triangle of black rows centred at (cx, cy): pointing up or down, `rows` rows high.
void Triangle(HDC hdc, int cx, int cy, int rows, bool up) {
    for (int i = 0; i < rows; ++i) {
        const int half = up ? i : rows - 1 - i;
        Fill(hdc, cx - half, cy + i, cx + half + 1, cy + i + 1, COLOR_BTNTEXT);
    }
}

void CaptionButton(HDC hdc, const RECT& box, bool left_line, bool pressed,
                   int kind /* 0 min, 1 max, 2 restore */) {
    RECT r = box;
    // The black line that parts the button from the caption.
    if (left_line) {
        Fill(hdc, r.left, r.top, r.left + 1, r.bottom, COLOR_WINDOWFRAME);
        ++r.left;
    } else {
        Fill(hdc, r.right - 1, r.top, r.right, r.bottom, COLOR_WINDOWFRAME);
        --r.right;
    }
    Fill(hdc, r.left, r.top, r.right, r.bottom, COLOR_BTNFACE);
    const int shadow = pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    const int light = pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    Fill(hdc, r.left, r.top, r.right - 1, r.top + 1, light);
    Fill(hdc, r.left, r.top, r.left + 1, r.bottom - 1, light);
    Fill(hdc, r.left + 1, r.bottom - 1, r.right, r.bottom, shadow);
    Fill(hdc, r.right - 1, r.top + 1, r.right, r.bottom, shadow);
    Fill(hdc, r.left + 2, r.bottom - 2, r.right, r.bottom - 1, shadow);
    Fill(hdc, r.right - 2, r.top + 2, r.right - 1, r.bottom, shadow);
    const int off = pressed ? 1 : 0;
    const int cx = (r.left + r.right) / 2 - 1 + off, cy = (r.top + r.bottom) / 2 + off;
    if (kind == 0) Triangle(hdc, cx, cy - 2, 4, false);
    if (kind == 1) Triangle(hdc, cx, cy - 3, 4, true);
    if (kind == 2) {
        Triangle(hdc, cx, cy - 6, 4, true);
        Triangle(hdc, cx, cy + 1, 4, false);
    }
}

void SysBox(HDC hdc, const RECT& box) {
    Fill(hdc, box.left, box.top, box.right - 1, box.bottom, COLOR_BTNFACE);
    Fill(hdc, box.right - 1, box.top, box.right, box.bottom, COLOR_WINDOWFRAME);
    // The bar: a small white bar with a black outline and a grey shadow, as a space bar.
    const int w = box.right - box.left - 1;
    const int l = box.left + (w - 13) / 2, t = (box.top + box.bottom) / 2 - 2;
    Fill(hdc, l + 1, t + 1, l + 14, t + 4, COLOR_BTNSHADOW);
    Frame(hdc, l, t, l + 13, t + 3, COLOR_WINDOWFRAME);
    Fill(hdc, l + 1, t + 1, l + 12, t + 2, COLOR_BTNHIGHLIGHT);
}

void Caption(HWND hwnd, const Window& w, HDC hdc, bool active) {
    const RECT band = CaptionRect(w);
    if (RectEmpty(band)) return;
    Fill(hdc, band.left, band.top, band.right, band.bottom,
         active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(hdc, band.left, band.bottom, band.right, band.bottom + 1, COLOR_WINDOWFRAME); // the line under it
    RECT text = band;
    const RECT sys = SysBoxRect(w), mn = MinBoxRect(w), mx = MaxBoxRect(w);
    if (!RectEmpty(sys)) {
        SysBox(hdc, sys);
        text.left = sys.right;
    }
    const int pressed = PressedCaptionButton(hwnd);
    if (!RectEmpty(mx)) {
        CaptionButton(hdc, mx, true, pressed == HTMAXBUTTON, (w.style & WS_MAXIMIZE) ? 2 : 1);
        text.right = mx.left;
    }
    if (!RectEmpty(mn)) {
        CaptionButton(hdc, mn, true, pressed == HTMINBUTTON, 0);
        text.right = mn.left;
    }
    const HGDIOBJ old_font = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(hdc, w.text.c_str(), static_cast<int>(w.text.size()), &text,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, old_font);
}

void Borders(const Window& w, HDC hdc, int width, int height, bool active) {
    const int b = BorderOf(w.style, w.ex_style);
    if (b <= 0) return;
    Frame(hdc, 0, 0, width, height, COLOR_WINDOWFRAME);
    if (b == 1) return;
    const bool thick = (w.style & WS_THICKFRAME) != 0;
    const int band = thick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                           : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(hdc, 1, 1, width - 1, b - 1, band);
    Fill(hdc, 1, height - b + 1, width - 1, height - 1, band);
    Fill(hdc, 1, b - 1, b - 1, height - b + 1, band);
    Fill(hdc, width - b + 1, b - 1, width - 1, height - b + 1, band);
    Frame(hdc, b - 1, b - 1, width - b + 1, height - b + 1, COLOR_WINDOWFRAME);
    if (!thick || (w.style & WS_MAXIMIZE)) return;
    // The ticks that mark where the corners' sizing zones end.
    const int cx = GetSystemMetrics(SM_CXSIZE), cy = GetSystemMetrics(SM_CYSIZE);
    Fill(hdc, cx, 0, cx + 1, b, COLOR_WINDOWFRAME);
    Fill(hdc, width - cx - 1, 0, width - cx, b, COLOR_WINDOWFRAME);
    Fill(hdc, cx, height - b, cx + 1, height, COLOR_WINDOWFRAME);
    Fill(hdc, width - cx - 1, height - b, width - cx, height, COLOR_WINDOWFRAME);
    Fill(hdc, 0, cy, b, cy + 1, COLOR_WINDOWFRAME);
    Fill(hdc, 0, height - cy - 1, b, height - cy, COLOR_WINDOWFRAME);
    Fill(hdc, width - b, cy, width, cy + 1, COLOR_WINDOWFRAME);
    Fill(hdc, width - b, height - cy - 1, width, height - cy, COLOR_WINDOWFRAME);
}

void PaintIcon(HWND hwnd, const Window& w) {
    if (!w.cls->icon) return; // the program paints an icon of its own in WM_PAINT
    const HDC hdc = GetWindowDC(hwnd);
    if (!hdc) return;
    const RECT all{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
    FillRect(hdc, &all, GetSysColorBrush(COLOR_BACKGROUND));
    DrawIcon(hdc, 0, 0, w.cls->icon);
    ReleaseDC(hwnd, hdc);
}

} // namespace

bool FrameActive(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && w->frame_active;
}

void SetFrameActive(HWND hwnd, bool active) {
    Window* w = Find(hwnd);
    if (!w || w->frame_active == active) return;
    w->frame_active = active;
    if (w->style & WS_MINIMIZE) InvalidateIconTitle(IconTitleRect(hwnd)); // the title shows activation
    if (!ReallyVisible(hwnd)) return;
    PaintFrame(hwnd); // at once, as Windows does: the caption colour is the feedback of activation
}

void PaintFrame(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !ReallyVisible(hwnd)) return;
    w->frame_pending = false;
    if (w->style & WS_MINIMIZE) {
        PaintIcon(hwnd, *w);
        return;
    }
    const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    if (RectEqual(w->rect, w->client)) return; // no frame at all
    const HDC hdc = GetWindowDC(hwnd);
    if (!hdc) return;
    const RECT c = RectOffset(w->client, -w->rect.left, -w->rect.top);
    ExcludeClipRect(hdc, c.left, c.top, c.right, c.bottom);
    // A child with a caption shows itself active when its top-level window is.
    const HWND top = TopLevelOf(hwnd);
    const bool active = (w->style & WS_CHILD) ? FrameActive(top) : FrameActive(hwnd);
    Borders(*w, hdc, width, height, active);
    Caption(hwnd, *w, hdc, active);
    const RECT menu = MenuRect(*w);
    if (!RectEmpty(menu) && Menus().paint_bar) Menus().paint_bar(hwnd, w->menu, hdc, menu);
    orv::stdctls::PaintFrameBars(hwnd, hdc);
    ReleaseDC(hwnd, hdc);
}

} // namespace orv::user
