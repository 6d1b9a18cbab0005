/*
 * Lays out, scrolls and paints a text field from its window and an EditState. ApplyFont has to run
 * before the rest, because it sets up the measuring DC and the line height that wrapping, hit
 * testing and scrolling use. Refresh then brings scroll position, scroll bar and caret in line
 * with the text and invalidates the window, and Paint draws from the same state. FormatRect is the
 * shared origin, which keeps drawn text, caret and mouse positions in agreement.
 */
#include "user/stdctls/edit_view.h"

#include <algorithm>

namespace orv::stdctls::edit {

RECT FormatRect(HWND hwnd, const EditState& s) {
    RECT r;
    GetClientRect(hwnd, &r);
    InflateRect(&r, -kMargin, 0);
    if (!Multi(hwnd)) {
        // A single line stands in the middle of the field.
        const int top = r.top + std::max(0, (r.bottom - r.top - s.line_height) / 2);
        r.top = top;
        r.bottom = top + s.line_height;
    } else {
        r.top += kMargin;
    }
    return r;
}

int VisibleLines(HWND hwnd, const EditState& s) {
    RECT client;
    GetClientRect(hwnd, &client);
    // Only whole lines count, but at least one, so ScrollToCaret has a line to put the caret on.
    return std::max(1, (client.bottom - client.top - kMargin) / s.line_height);
}

int Measure(const EditState& s, std::string_view text) {
    if (text.empty()) return 0;
    // No tab stops and a null array select the default tab spacing, as in DrawRun, so measured and
    // drawn widths match. The low word of the result is the width.
    const DWORD extent =
        GetTabbedTextExtent(s.measure_dc, text.data(), static_cast<int>(text.size()), 0, nullptr);
    return LOWORD(extent);
}

// Multi-line fields wrap at their width unless they scroll sideways.
void Relayout(HWND hwnd, EditState& s) {
    const DWORD style = Style(hwnd);
    const bool wraps = (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
    const RECT f = FormatRect(hwnd, s);
    // The text object stores the callback with this raw pointer, so s must stay at its address as
    // long as that object may measure. A width of 0 would turn wrapping off, hence the minimum of
    // 1.
    EditState* p = &s;
    s.text->set_wrap(wraps ? std::max(1, static_cast<int>(f.right - f.left)) : 0,
                     [p](std::string_view t) { return Measure(*p, t); });
}

void ApplyFont(HWND hwnd, EditState& s, HFONT font) {
    s.font = font;
    if (!s.measure_dc) s.measure_dc = CreateCompatibleDC(0);
    // The font must be in the DC before the metrics are read and before Relayout measures with it.
    // line_height is a divisor elsewhere, so it is kept at 1 or more.
    SelectObject(s.measure_dc, ControlFont(font));
    TEXTMETRIC tm{};
    GetTextMetrics(s.measure_dc, &tm);
    s.line_height = std::max(1, tm.tmHeight);
    Relayout(hwnd, s);
}

// ---- scrolling and the caret ----

void UpdateScrollBar(HWND hwnd, const EditState& s) {
    if (!(Style(hwnd) & WS_VSCROLL)) return;
    const int max_first = std::max(0, s.text->line_count() - VisibleLines(hwnd, s));
    SetScrollRange(hwnd, SB_VERT, 0, max_first, FALSE);
    SetScrollPos(hwnd, SB_VERT, s.first_line, TRUE);
}

namespace {
POINT CaretPoint(HWND hwnd, const EditState& s) {
    const RECT f = FormatRect(hwnd, s);
    const int line = s.text->line_of(s.text->caret());
    return POINT{f.left + s.text->x_of(s.text->caret()) - s.scroll_x,
                 f.top + (line - s.first_line) * s.line_height};
}

} // namespace

void PlaceCaret(HWND hwnd, const EditState& s) {
    if (!s.focus) return;
    const POINT p = CaretPoint(hwnd, s);
    SetCaretPos(p.x, p.y);
}

// Scrolls so that the caret shows; answers whether anything moved.
bool ScrollToCaret(HWND hwnd, EditState& s) {
    bool moved = false;
    const RECT f = FormatRect(hwnd, s);
    const int width = f.right - f.left;
    const int x = s.text->x_of(s.text->caret());
    // Sideways the view jumps by more than needed, so that typing doesn't scroll at each
    // character. With a width of 90 and scroll_x 0, a caret at 100 sets scroll_x to 40 and stands
    // 60 pixels in.
    if (x < s.scroll_x) {
        s.scroll_x = std::max(0, x - width / 3);
        moved = true;
    } else if (x > s.scroll_x + width - 1) {
        s.scroll_x = x - width + width / 3;
        moved = true;
    }
    if (Multi(hwnd)) {
        const int line = s.text->line_of(s.text->caret());
        const int visible = VisibleLines(hwnd, s);
        if (line < s.first_line) {
            s.first_line = line;
            moved = true;
        } else if (line >= s.first_line + visible) {
            s.first_line = line - visible + 1;
            moved = true;
        }
    }
    return moved;
}

void Refresh(HWND hwnd, EditState& s, bool scroll) {
    if (scroll) ScrollToCaret(hwnd, s);
    // The text may have become shorter, so first_line is clamped before the scroll bar and the
    // caret position use it.
    s.first_line = std::clamp(s.first_line, 0, std::max(0, s.text->line_count() - 1));
    UpdateScrollBar(hwnd, s);
    InvalidateRect(hwnd, nullptr, TRUE);
    PlaceCaret(hwnd, s);
}

std::size_t PosAt(HWND hwnd, const EditState& s, POINT p) {
    const RECT f = FormatRect(hwnd, s);
    // Division rounds toward zero, so a point 5 pixels above the top would land on the first
    // visible line; the extra 1 selects the line before it.
    const int line = Multi(hwnd) ? s.first_line + (p.y - f.top) / s.line_height - (p.y < f.top ? 1 : 0) : 0;
    return s.text->pos_at_x(std::clamp(line, 0, s.text->line_count() - 1), p.x - f.left + s.scroll_x);
}

// ---- drawing ----

namespace {
void DrawRun(HDC dc, int x, int y, std::string_view run, int tab_origin) {
    if (!run.empty())
        TabbedTextOut(dc, x, y, run.data(), static_cast<int>(run.size()), 0, nullptr, tab_origin);
}

} // namespace

void Paint(HWND hwnd, EditState& s) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const HGDIOBJ old_font = SelectObject(dc, ControlFont(s.font));
    const HBRUSH brush = ControlBrush(hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, brush);
    // The colour is read after ControlBrush had the DC, so a text colour set there applies to an
    // enabled field.
    const COLORREF text_color = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const RECT f = FormatRect(hwnd, s);
    // Clipping starts after the fill, which has to cover the margins too.
    IntersectClipRect(dc, f.left, Multi(hwnd) ? f.top : client.top, f.right, client.bottom);
    const bool show_sel = s.text->has_selection() && (s.focus || (Style(hwnd) & ES_NOHIDESEL));
    const std::size_t a = s.text->sel_start(), b = s.text->sel_end();
    const std::string& text = s.text->text();
    // One line more than fits whole, so that a partly visible last line is drawn.
    const int last = std::min(s.text->line_count(), s.first_line + VisibleLines(hwnd, s) + 1);
    SetBkMode(dc, TRANSPARENT);
    for (int i = Multi(hwnd) ? s.first_line : 0; i < last; ++i) {
        const EditLine& l = s.text->lines()[static_cast<std::size_t>(i)];
        const int y = f.top + (i - (Multi(hwnd) ? s.first_line : 0)) * s.line_height;
        const int x0 = f.left - s.scroll_x;
        const std::string_view line(text.data() + l.start, l.end - l.start);
        SetTextColor(dc, text_color);
        if (!show_sel || b <= l.start || a >= l.end) {
            DrawRun(dc, x0, y, line, x0);
            continue;
        }
        // Selection offsets become relative to the line: for line {4, 8} and selection 6 to 12,
        // from is 2 and to is 4.
        const std::size_t from = std::max(a, l.start) - l.start, to = std::min(b, l.end) - l.start;
        // Both edges are measured from the line start, since a tab's width depends on where it
        // stands.
        const int xa = x0 + Measure(s, line.substr(0, from)), xb = x0 + Measure(s, line.substr(0, to));
        DrawRun(dc, x0, y, line.substr(0, from), x0);
        FillColor(dc, RECT{xa, y, xb, y + s.line_height}, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawRun(dc, xa, y, line.substr(from, to - from), x0);
        SetTextColor(dc, text_color);
        DrawRun(dc, xb, y, line.substr(to), x0);
    }
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

} // namespace orv::stdctls::edit
