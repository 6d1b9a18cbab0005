// Laying a topic's text out for a width: words wrapped into lines, list items with their bullets,
// table rows in two columns, and where each link (hotspot) lies. It knows no window: the measures of the
// text come through a Measurer, so that a test can lay text out with widths of its own.
#pragma once

#include "help/format/help_file.h"
#include "wintypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv::help {

enum class Style : unsigned char {
    Body,    // plain text
    Bold,    // {b ...}, table terms
    Jump,    // a jump: green, a solid underline
    Popup,   // a pop-up definition: green, a dotted underline
    Heading, // "## ..."
    Title,   // the topic's title, in the region above the text
};

class Measurer {
public:
    virtual ~Measurer() = default;
    virtual int Width(std::string_view text, Style style) const = 0;
    virtual int LineHeight(Style style) const = 0;
    virtual int Ascent(Style style) const = 0; // from the top of a line of that style to its baseline
};

// A run of text in one style on one line.
struct Piece {
    int x = 0;
    int y = 0; // the top of the text (lines of mixed styles share their baseline)
    int width = 0;
    int baseline = 0;
    std::string text;
    Style style = Style::Body;
    int hotspot = -1; // the index of its hotspot, or -1
};

struct Hotspot {
    SpanKind kind = SpanKind::Jump; // Jump or Popup
    std::string target;
    std::vector<RECT> rects; // one for each line it lies on
};

struct Layout {
    std::vector<Piece> pieces;
    std::vector<Hotspot> hotspots; // in reading order
    int height = 0;                // down to the bottom margin
    int widest = 0;                // the right edge of the widest line
};

inline constexpr int kMargin = 8;    // left and right of the text
inline constexpr int kTopMargin = 6; // above the first line

// The blocks laid out for a window `width` pixels wide.
Layout LayOutBlocks(const std::vector<Block>& blocks, int width, const Measurer& measure);
// A topic's title, wrapped to the width, in the title style.
Layout LayOutTitle(std::string_view title, int width, const Measurer& measure);

// The hotspot under a point of the laid-out text, or -1.
int HotspotAt(const Layout& layout, POINT point);

} // namespace orv::help
