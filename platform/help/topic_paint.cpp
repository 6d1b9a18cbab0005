/*
 * Creates the fonts, takes the layout's measures from them, and draws laid-out pieces on the
 * screen or on paper. Fonts and metrics sit in arrays indexed by `Style`, so the order of `kFonts`
 * has to follow that enum. A `DcMeasurer` only refers to its `TopicFonts` and its DC, and both
 * must outlive it. Pieces keep the coordinates of the whole text, and the scroll is subtracted
 * only while drawing.
 */
#include "help/topic_paint.h"

namespace orv::help {

namespace {

struct FontSpec {
    int height; // negative: the character height in pixels
    int weight;
};
// Body, Bold, Jump, Popup, Heading, Title: 10-point text, the title at 12 points.
constexpr FontSpec kFonts[] = {{-13, 400}, {-13, 700}, {-13, 400}, {-13, 400}, {-13, 700}, {-16, 700}};
constexpr const char* kFace = "Helv";

// A line of single pixels on every other x: the dotted underline of a pop-up's text.
void DottedLine(HDC dc, int x0, int x1, int y, COLORREF colour) {
    // The right end is left out: from 10 to 15 the pixels 10, 12 and 14 are set.
    for (int x = x0; x < x1; x += 2)
        SetPixel(dc, x, y, colour);
}

void SolidLine(HDC dc, int x0, int x1, int y, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    // FillRect leaves out the bottom edge, so y + 1 gives a line one pixel high.
    const RECT r{x0, y, x1, y + 1};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void DrawPiece(HDC dc, const Piece& p, const TopicFonts& fonts, int dy, COLORREF colour) {
    // The font stays selected when this returns; the callers put the old one back after their last
    // piece.
    SelectObject(dc, fonts.Font(p.style));
    SetTextColor(dc, colour);
    TextOut(dc, p.x, p.y - dy, p.text.data(), static_cast<int>(p.text.size()));
}

} // namespace

TopicFonts::TopicFonts(int dots_per_inch) {
    // The heights are meant for 96 dots per inch and scale from there, rounded towards zero: -13
    // at 300 gives -3900 / 96, which is -40.
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        fonts_[i] = CreateFont(kFonts[i].height * dots_per_inch / 96, 0, 0, 0, kFonts[i].weight, 0, 0, 0,
                               ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, kFace);
}

TopicFonts::~TopicFonts() {
    for (const HFONT f : fonts_)
        if (f) DeleteObject(f);
}

DcMeasurer::DcMeasurer(HDC dc, const TopicFonts& fonts) : dc_(dc), fonts_(fonts) {
    // This first selection serves to learn which font the DC held, so that it can be restored
    // after the loop.
    const HGDIOBJ old = SelectObject(dc_, fonts_.Font(Style::Body));
    for (std::size_t i = 0; i < metrics_.size(); ++i) {
        SelectObject(dc_, fonts_.Font(static_cast<Style>(i)));
        TEXTMETRIC tm{};
        GetTextMetrics(dc_, &tm);
        metrics_[i] = Metrics{tm.tmHeight + tm.tmExternalLeading, tm.tmAscent};
    }
    SelectObject(dc_, old);
}

int DcMeasurer::Width(std::string_view text, Style style) const {
    const HGDIOBJ old = SelectObject(dc_, fonts_.Font(style));
    SIZE size{};
    GetTextExtentPoint(dc_, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc_, old);
    return size.cx;
}

void PaintLayout(HDC dc, const Layout& layout, const TopicFonts& fonts, int scroll, int focused,
                 const RECT& clip) {
    const HGDIOBJ old_font = SelectObject(dc, fonts.Font(Style::Body));
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // The highlight is filled before any text, which is then drawn over it with a transparent
    // background.
    if (focused >= 0 && focused < static_cast<int>(layout.hotspots.size())) {
        const HBRUSH highlight = GetSysColorBrush(COLOR_HIGHLIGHT);
        // Each rectangle is a copy, so moving it by the scroll leaves the layout as it was.
        for (RECT r : layout.hotspots[focused].rects) {
            OffsetRect(&r, 0, -scroll);
            FillRect(dc, &r, highlight);
        }
    }
    for (const Piece& p : layout.pieces) {
        // The 4 pixels under the baseline take in the underline, so a piece is not skipped while
        // its line still shows.
        const int top = p.y - scroll, bottom = p.baseline - scroll + 4;
        if (bottom < clip.top || top > clip.bottom || p.x > clip.right || p.x + p.width < clip.left) continue;
        const bool link = p.style == Style::Jump || p.style == Style::Popup;
        // Plain pieces have hotspot -1, the same value as no focus. Without the test for `link`
        // they would all take the highlight's text colour whenever nothing is focused.
        const bool selected = link && p.hotspot == focused;
        const COLORREF colour = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : link ? kLinkColour : text;
        DrawPiece(dc, p, fonts, scroll, colour);
        const int under = p.baseline - scroll + 1;
        if (p.style == Style::Jump) SolidLine(dc, p.x, p.x + p.width, under, colour);
        if (p.style == Style::Popup) DottedLine(dc, p.x, p.x + p.width, under, colour);
    }
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
}

void PrintPiece(HDC dc, const Piece& piece, const TopicFonts& fonts, int dy) {
    const HGDIOBJ old_font = SelectObject(dc, fonts.Font(Style::Body));
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    DrawPiece(dc, piece, fonts, dy, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
}

} // namespace orv::help
