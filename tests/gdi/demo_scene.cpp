// The demo picture: text in each substituted face, lines, rectangles, a pattern brush and a
// transparent bitmap. gdi_demo writes it as a PNG; a test keeps its pixel hash.
#include "demo_scene.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Transparent(HDC target, HBITMAP bitmap, int x, int y, int w, int h, COLORREF transparent) {
    HDC s = CreateCompatibleDC(target), mask = CreateCompatibleDC(target), comp = CreateCompatibleDC(target);
    HBITMAP mask_bm = CreateBitmap(w, h, 1, 1, nullptr), comp_bm = CreateCompatibleBitmap(target, w, h);
    HGDIOBJ o1 = SelectObject(s, bitmap), o2 = SelectObject(mask, mask_bm), o3 = SelectObject(comp, comp_bm);
    SetBkColor(s, transparent);
    BitBlt(mask, 0, 0, w, h, s, 0, 0, SRCCOPY);
    BitBlt(comp, 0, 0, w, h, target, x, y, SRCCOPY);
    BitBlt(comp, 0, 0, w, h, mask, 0, 0, SRCAND);
    BitBlt(mask, 0, 0, w, h, mask, 0, 0, DSTINVERT);
    // Copy the picture so the original stays untouched, then black out its transparent part.
    HDC tmp = CreateCompatibleDC(target);
    HBITMAP tmp_bm = CreateCompatibleBitmap(target, w, h);
    HGDIOBJ o4 = SelectObject(tmp, tmp_bm);
    BitBlt(tmp, 0, 0, w, h, s, 0, 0, SRCCOPY);
    BitBlt(tmp, 0, 0, w, h, mask, 0, 0, SRCAND);
    BitBlt(comp, 0, 0, w, h, tmp, 0, 0, SRCPAINT);
    BitBlt(target, x, y, w, h, comp, 0, 0, SRCCOPY);
    SelectObject(tmp, o4), SelectObject(s, o1), SelectObject(mask, o2), SelectObject(comp, o3);
    DeleteObject(tmp_bm), DeleteObject(mask_bm), DeleteObject(comp_bm);
    DeleteDC(tmp), DeleteDC(s), DeleteDC(mask), DeleteDC(comp);
}

} // namespace

void DrawDemoScene(HDC dc, int W, int H) {
    RECT all{0, 0, W, H};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    // Text in each face, with its metrics.
    // Every Windows face name that stands for an installed face.
    const char* faces[] = {"System",      "MS Sans Serif", "Helv",     "MS Shell Dlg", "Arial",
                           "Helvetica",   "MS Serif",      "Tms Rmn",  "Times",        "Times New Roman",
                           "Courier New", "Courier",       "Terminal", "Fixedsys"};
    int y = 8;
    SetBkMode(dc, TRANSPARENT);
    for (const char* face : faces) {
        // The system font is the stock one: bold, in its 16-pixel cell.
        const bool system = std::strcmp(face, "System") == 0;
        HFONT font =
            system ? 0 : CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
        HGDIOBJ old = SelectObject(dc, system ? GetStockObject(SYSTEM_FONT) : font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        char line[160];
        std::snprintf(line, sizeof line, "%s: The quick brown fox \x96 caf\xe9 \x80 5 (h %d, a %d, avg %d)",
                      face, tm.tmHeight, tm.tmAscent, tm.tmAveCharWidth);
        TextOut(dc, 8, y, line, static_cast<int>(std::strlen(line)));
        y += tm.tmHeight + 4;
        SelectObject(dc, old);
        if (font) DeleteObject(font);
    }
    HFONT bold = CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ old_font = SelectObject(dc, bold);
    SetTextColor(dc, RGB(255, 0, 0));
    RECT balloon{8, y, 300, y + 60};
    DrawText(dc, "Red bold serif text wrapped by DrawText into the width of this rectangle, &mnemonic shown.",
             -1, &balloon, DT_WORDBREAK);
    SelectObject(dc, old_font);
    DeleteObject(bold);
    SetTextColor(dc, RGB(0, 0, 0));

    // The pictures go below the text.
    SetViewportOrg(dc, 0, 160);

    // Lines: a fan, a dotted line, a wide line.
    for (int i = 0; i <= 8; ++i) {
        MoveTo(dc, 340, 250);
        LineTo(dc, 340 + i * 30, 340 - i * 5);
    }
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
    HPEN wide = CreatePen(PS_SOLID, 4, RGB(0, 128, 0));
    HGDIOBJ old_pen = SelectObject(dc, dotted);
    MoveTo(dc, 340, 360);
    LineTo(dc, 620, 360);
    SelectObject(dc, wide);
    MoveTo(dc, 340, 375);
    LineTo(dc, 620, 375);

    // Rectangles and an ellipse.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, 8, 320, 108, 400);
    SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
    Ellipse(dc, 118, 320, 218, 400);
    RECT focus{228, 320, 328, 400};
    DrawFocusRect(dc, &focus);

    // A pattern brush of a yellow and white checkerboard.
    HBITMAP pattern = CreateBitmap(8, 8, 1, 32, nullptr);
    HDC pdc = CreateCompatibleDC(dc);
    HGDIOBJ old_p = SelectObject(pdc, pattern);
    for (int py = 0; py < 8; ++py)
        for (int px = 0; px < 8; ++px)
            SetPixel(pdc, px, py, (px + py) % 2 ? RGB(255, 255, 0) : RGB(255, 255, 255));
    SelectObject(pdc, old_p);
    DeleteDC(pdc);
    HBRUSH checker = CreatePatternBrush(pattern);
    SelectObject(dc, checker);
    Rectangle(dc, 8, 410, 208, 470);

    // A transparent bitmap: a red disc on light grey, drawn over stripes with the grey left out.
    for (int i = 0; i < 10; ++i) {
        RECT stripe{230 + i * 10, 410, 235 + i * 10, 470};
        FillRect(dc, &stripe, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    HBITMAP disc = CreateBitmap(48, 48, 1, 32, nullptr);
    HDC ddc = CreateCompatibleDC(dc);
    HGDIOBJ old_d = SelectObject(ddc, disc);
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192)), red = CreateSolidBrush(RGB(255, 0, 0));
    RECT d{0, 0, 48, 48};
    FillRect(ddc, &d, grey);
    SelectObject(ddc, red);
    SelectObject(ddc, GetStockObject(NULL_PEN));
    Ellipse(ddc, 4, 4, 45, 45);
    SelectObject(ddc, old_d);
    DeleteDC(ddc);
    Transparent(dc, disc, 250, 416, 48, 48, RGB(192, 192, 192));

    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    for (HGDIOBJ o : {HGDIOBJ(dotted), HGDIOBJ(wide), HGDIOBJ(checker), HGDIOBJ(pattern), HGDIOBJ(disc),
                      HGDIOBJ(grey), HGDIOBJ(red)})
        DeleteObject(o);
}
