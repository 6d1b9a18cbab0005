// The fonts of help text, measures taken from them, and painting a laid-out text into a DC.
#pragma once

#include "help/topic_layout.h"
#include "windows.h"

#include <array>

namespace orv::help {

// The viewer's fonts, one for each style, made once and deleted with it; for the screen, or for a
// printer of `dots_per_inch`.
class TopicFonts {
public:
    explicit TopicFonts(int dots_per_inch = 96);
    ~TopicFonts();
    TopicFonts(const TopicFonts&) = delete;
    TopicFonts& operator=(const TopicFonts&) = delete;

    HFONT Font(Style style) const { return fonts_[static_cast<int>(style)]; }

private:
    std::array<HFONT, 6> fonts_{};
};

// Measures of text in a device context with the viewer's fonts; the metrics of each style are read
// once.
class DcMeasurer final : public Measurer {
public:
    DcMeasurer(HDC dc, const TopicFonts& fonts);
    int Width(std::string_view text, Style style) const override;
    int LineHeight(Style style) const override { return metrics_[static_cast<int>(style)].height; }
    int Ascent(Style style) const override { return metrics_[static_cast<int>(style)].ascent; }

private:
    struct Metrics {
        int height = 0;
        int ascent = 0;
    };
    HDC dc_;
    const TopicFonts& fonts_;
    std::array<Metrics, 6> metrics_{};
};

// The colour of links, as help has always shown them.
inline constexpr COLORREF kLinkColour = RGB(0, 128, 0);

// Paints the pieces that meet `clip` (client coordinates), the text moved up by `scroll` pixels; the
// hotspot `focused` (or none, -1) is shown selected, as the keyboard chose it.
void PaintLayout(HDC dc, const Layout& layout, const TopicFonts& fonts, int scroll, int focused,
                 const RECT& clip);

// One piece moved up by `dy`, as on paper: every word in the text colour, links without their marks.
void PrintPiece(HDC dc, const Piece& piece, const TopicFonts& fonts, int dy);

} // namespace orv::help
