// Frame geometry. A caption band is SM_CYCAPTION - 1 pixels of caption colour and one line under it;
// each caption button is a square of the band's height with a line on its inner side. Thick frames are
// SM_CXFRAME wide; dialog frames SM_CXDLGFRAME; a plain border one pixel.
#include "user/frame.h"
#include "user/window_menu.h"

namespace orv::user {

bool HasCaption(DWORD style) {
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; testing for
    // non-zero would give a caption to a window with a plain border.
    return (style & WS_CAPTION) == WS_CAPTION;
}

int BorderOf(DWORD style, DWORD ex_style) {
    if (style & WS_MINIMIZE) return 0;
    if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    // The order of the tests decides between combined styles: a thick frame wins over a dialog
    // frame, and that over a plain border. A captioned window without either has both WS_CAPTION
    // bits, fails the WS_DLGFRAME comparison and gets the plain border.
    if ((ex_style & WS_EX_DLGMODALFRAME) || ((style & WS_CAPTION) == WS_DLGFRAME))
        return GetSystemMetrics(SM_CXDLGFRAME);
    if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

FrameLayout LayoutFrame(const Window& w, int window_width) {
    FrameLayout f;
    if (w.style & WS_MINIMIZE) return f; // an icon is all client
    f.border = BorderOf(w.style, w.ex_style);
    f.sizing = (w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE);
    if (HasCaption(w.style)) f.caption = GetSystemMetrics(SM_CYCAPTION);
    // The bar is measured for the width between the borders, so f.border must be set first. A
    // child window gets no bar whatever its menu field holds, and the height stays 0 while no
    // bar_height function is set.
    if (!(w.style & WS_CHILD) && w.menu && Menus().bar_height)
        f.menu = Menus().bar_height(w.hwnd, w.menu, window_width - 2 * f.border);
    if (w.style & WS_VSCROLL) f.vscroll = GetSystemMetrics(SM_CXVSCROLL);
    if (w.style & WS_HSCROLL) f.hscroll = GetSystemMetrics(SM_CYHSCROLL);
    return f;
}

RECT ClientRectFor(const Window& w, const RECT& wr) {
    const FrameLayout f = LayoutFrame(w, wr.right - wr.left);
    // A window 200 x 100 at the origin with border 4, caption 20 and a vertical bar of 16 has the
    // client area (4, 24, 180, 96).
    RECT c{wr.left + f.border, wr.top + f.border + f.caption + f.menu, wr.right - f.border - f.vscroll,
           wr.bottom - f.border - f.hscroll};
    // A window smaller than its frame gets an empty client area rather than an inverted one.
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

namespace {

int Width(const Window& w) {
    return w.rect.right - w.rect.left;
}
int BandHeight() {
    return GetSystemMetrics(SM_CYCAPTION) - 1;
}

} // namespace

RECT CaptionRect(const Window& w) {
    const FrameLayout f = LayoutFrame(w, Width(w));
    if (!f.caption) return RECT{0, 0, 0, 0};
    // Stops one pixel short of f.caption, leaving out the line under the band. With border 4 and
    // SM_CYCAPTION 20, the band covers rows 4 to 22, the line is row 23, and the menu or client
    // area starts at 24.
    return RECT{f.border, f.border, Width(w) - f.border, f.border + BandHeight()};
}

RECT SysBoxRect(const Window& w) {
    if (!(w.style & WS_SYSMENU) || !HasCaption(w.style) || (w.style & WS_MINIMIZE)) return RECT{0, 0, 0, 0};
    const RECT c = CaptionRect(w);
    return RECT{c.left, c.top, c.left + BandHeight(), c.bottom};
}

RECT MaxBoxRect(const Window& w) {
    if (!(w.style & WS_MAXIMIZEBOX) || !HasCaption(w.style) || (w.style & WS_MINIMIZE))
        return RECT{0, 0, 0, 0};
    const RECT c = CaptionRect(w);
    return RECT{c.right - BandHeight(), c.top, c.right, c.bottom};
}

RECT MinBoxRect(const Window& w) {
    if (!(w.style & WS_MINIMIZEBOX) || !HasCaption(w.style) || (w.style & WS_MINIMIZE))
        return RECT{0, 0, 0, 0};
    const RECT c = CaptionRect(w);
    // The minimize box sits left of the maximize box, or takes its place at the right end when
    // there is none. With c.right 196 and a band of 19, they cover 158 to 177 and 177 to 196.
    const int right = (w.style & WS_MAXIMIZEBOX) ? c.right - BandHeight() : c.right;
    return RECT{right - BandHeight(), c.top, right, c.bottom};
}

RECT MenuRect(const Window& w) {
    const FrameLayout f = LayoutFrame(w, Width(w));
    if (!f.menu) return RECT{0, 0, 0, 0};
    const int top = f.border + f.caption;
    return RECT{f.border, top, Width(w) - f.border, top + f.menu};
}

// The tests run from the client area to the border, caption, menu and scroll bars, and each relies
// on the earlier ones having returned.
int FrameHitTest(HWND hwnd, POINT screen) {
    Window* w = Find(hwnd);
    if (!w) return HTNOWHERE;
    const RECT wr = ScreenWindowRect(hwnd);
    if (!RectContains(wr, screen)) return HTNOWHERE;
    if (w->style & WS_MINIMIZE) return HTCAPTION; // an icon is dragged by any point
    if (RectContains(ScreenClientRect(hwnd), screen)) return HTCLIENT;

    // CaptionRect, the box rectangles and MenuRect count from the window's own corner, so the
    // screen point is shifted to match.
    const POINT p{screen.x - wr.left, screen.y - wr.top}; // window coordinates
    const int width = wr.right - wr.left, height = wr.bottom - wr.top;
    const FrameLayout f = LayoutFrame(*w, width);
    const bool in_border =
        p.x < f.border || p.y < f.border || p.x >= width - f.border || p.y >= height - f.border;
    if (in_border) {
        if (!f.sizing) return HTBORDER;
        // The corners reach along each edge as far as a caption button is wide, as in Windows 3.1.
        const int cx = GetSystemMetrics(SM_CXSIZE), cy = GetSystemMetrics(SM_CYSIZE);
        // In a window 200 wide with border 4 and cx 18, the point (190, 2) lies on the top edge
        // with 190 >= 182 and hits HTTOPRIGHT, while (100, 2) hits HTTOP.
        const bool left = p.x < cx, right = p.x >= width - cx, top = p.y < cy, bottom = p.y >= height - cy;
        if (p.x < f.border) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        if (p.x >= width - f.border) return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
        if (p.y < f.border) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    }
    // This takes in the line under the band, which lies outside the button boxes and so answers
    // HTCAPTION.
    if (f.caption && p.y < f.border + f.caption) {
        if (RectContains(SysBoxRect(*w), p)) return HTSYSMENU;
        if (RectContains(MaxBoxRect(*w), p)) return HTMAXBUTTON;
        if (RectContains(MinBoxRect(*w), p)) return HTMINBUTTON;
        return HTCAPTION;
    }
    if (RectContains(MenuRect(*w), p)) return HTMENU;
    const RECT c = RectOffset(w->client, -w->rect.left, -w->rect.top);
    const bool right_of = p.x >= c.right, below = p.y >= c.bottom;
    if (f.vscroll && right_of && !below) return HTVSCROLL;
    if (f.hscroll && below && !right_of) return HTHSCROLL;
    // The square where both scroll bars meet belongs to neither; it sizes the window only when the
    // frame does.
    if (f.vscroll && f.hscroll && right_of && below) return f.sizing ? HTGROWBOX : HTNOWHERE;
    return HTNOWHERE;
}

} // namespace orv::user

// Grows a client rectangle to its window rectangle, roughly ClientRectFor in reverse, but from
// styles alone: scroll bars are not added and the menu counts as one line. With border 4 and
// caption 20, (0, 0, 100, 50) becomes (-4, -24, 104, 54).
void AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style) {
    if (!rect) return;
    // BorderOf answers 0 for a minimized window, so the bit is masked out to get the border of the
    // restored frame.
    const int b = orv::user::BorderOf(style & ~WS_MINIMIZE, ex_style);
    int top = b;
    if (orv::user::HasCaption(style)) top += GetSystemMetrics(SM_CYCAPTION);
    if (menu) top += GetSystemMetrics(SM_CYMENU) + 1; // one line of menu bar and the line under it
    rect->left -= b;
    rect->right += b;
    rect->top -= top;
    rect->bottom += b;
}

void AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    AdjustWindowRectEx(rect, style, menu, 0);
}
