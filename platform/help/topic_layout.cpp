// Words into lines, blocks one under the other.
#include "help/topic_layout.h"

#include <algorithm>

namespace orv::help {

namespace {

constexpr int kBulletIndent = 16; // from the bullet to its item's text
constexpr int kColumnGap = 12;    // between a table's two columns
constexpr int kItemGap = 2;       // between list items and table rows

struct Word {
    std::string text;
    Style style;
    int hotspot;
    bool space_before; // white space stood before it in the text
};

// Fills lines between two edges, one word after the other, from a top edge down.
class Flow {
public:
    Flow(const Measurer& m, Layout& out, int left, int right, int top)
        : m_(m), out_(out), left_(left), right_(std::max(right, left + 1)), y_(top), x_(left) {}

    void Add(const Word& w) {
        const int room = right_ - left_;
        int width = m_.Width(w.text, w.style);
        const int gap = line_.empty() || !w.space_before ? 0 : m_.Width(" ", w.style);
        if (!line_.empty() && x_ + gap + width > right_) {
            Break();
            Add(Word{w.text, w.style, w.hotspot, false});
            return;
        }
        if (!line_.empty() || width <= room || w.text.size() < 2) {
            line_.push_back(Placed{w, x_ + gap, width, gap > 0});
            x_ += gap + width;
            return;
        }
        // A word longer than the line breaks where each line ends. Its letters are measured one by one,
        // once, so that even a huge word (a damaged file) is laid out in a time of its length.
        std::size_t start = 0;
        while (start < w.text.size()) {
            std::size_t end = start;
            int used = 0;
            while (end < w.text.size()) {
                const int letter = m_.Width(std::string_view(w.text).substr(end, 1), w.style);
                if (end > start && used + letter > room) break;
                used += letter;
                ++end;
            }
            line_.push_back(
                Placed{Word{w.text.substr(start, end - start), w.style, w.hotspot, false}, x_, used, false});
            x_ += used;
            start = end;
            if (start < w.text.size()) Break();
        }
    }

    // Ends the last line; answers the y under it.
    int Finish() {
        if (!line_.empty()) Break();
        return y_;
    }

private:
    struct Placed {
        Word word;
        int x;
        int width;
        bool spaced; // a gap stands before it on its line
    };

    void Break() {
        int height = 0, ascent = 0;
        for (const Placed& p : line_) {
            height = std::max(height, m_.LineHeight(p.word.style));
            ascent = std::max(ascent, m_.Ascent(p.word.style));
        }
        // Words of one style and one hotspot that follow each other make one piece.
        for (std::size_t i = 0; i < line_.size();) {
            const Placed& first = line_[i];
            Piece piece;
            piece.x = first.x;
            piece.y = y_ + ascent - m_.Ascent(first.word.style);
            piece.baseline = y_ + ascent;
            piece.style = first.word.style;
            piece.hotspot = first.word.hotspot;
            piece.text = first.word.text;
            std::size_t j = i + 1;
            for (; j < line_.size() && line_[j].word.style == piece.style &&
                   line_[j].word.hotspot == piece.hotspot;
                 ++j)
                piece.text += (line_[j].spaced ? " " : "") + line_[j].word.text;
            const Placed& last = line_[j - 1];
            piece.width = last.x + last.width - first.x;
            if (piece.hotspot >= 0)
                out_.hotspots[piece.hotspot].rects.push_back(
                    RECT{piece.x, y_, piece.x + piece.width, y_ + height});
            out_.widest = std::max(out_.widest, piece.x + piece.width);
            out_.pieces.push_back(std::move(piece));
            i = j;
        }
        line_.clear();
        x_ = left_;
        y_ += height;
    }

    const Measurer& m_;
    Layout& out_;
    int left_, right_;
    int y_, x_;
    std::vector<Placed> line_;
};

Style StyleOf(SpanKind kind, Style plain, Style bold) {
    switch (kind) {
    case SpanKind::Bold: return bold;
    case SpanKind::Jump: return Style::Jump;
    case SpanKind::Popup: return Style::Popup;
    case SpanKind::Text: break;
    }
    return plain;
}

// The words of some spans; each link becomes a hotspot of the layout.
std::vector<Word> Words(const std::vector<Span>& spans, Style plain, Style bold, Layout& out) {
    std::vector<Word> words;
    bool space = false;
    for (const Span& s : spans) {
        const Style style = StyleOf(s.kind, plain, bold);
        int hotspot = -1;
        if (s.kind == SpanKind::Jump || s.kind == SpanKind::Popup) {
            hotspot = static_cast<int>(out.hotspots.size());
            out.hotspots.push_back(Hotspot{s.kind, s.target, {}});
        }
        std::string word;
        for (const char c : s.text) {
            if (c == ' ' || c == '\t') {
                if (!word.empty()) words.push_back(Word{std::move(word), style, hotspot, space});
                word.clear();
                space = true;
            } else {
                if (word.empty() && !words.empty() && words.back().hotspot == hotspot && !space &&
                    words.back().style == style) {
                    // Text that goes on from the previous span without a blank joins its last word.
                    word = std::move(words.back().text);
                    words.pop_back();
                }
                word += c;
            }
        }
        if (!word.empty()) {
            words.push_back(Word{std::move(word), style, hotspot, space});
            space = false;
        }
    }
    return words;
}

int FlowWords(const std::vector<Word>& words, const Measurer& m, Layout& out, int left, int right, int top) {
    Flow flow(m, out, left, right, top);
    for (const Word& w : words)
        flow.Add(w);
    return flow.Finish();
}

// The first column's width of the table that starts at `first`: its widest term, within bounds.
int TermColumn(const std::vector<Block>& blocks, std::size_t first, int room, const Measurer& m) {
    int widest = 0;
    for (std::size_t i = first; i < blocks.size() && blocks[i].kind == BlockKind::Row; ++i) {
        int w = 0;
        for (const Span& s : blocks[i].term)
            w += m.Width(s.text, StyleOf(s.kind, Style::Bold, Style::Bold));
        widest = std::max(widest, w);
    }
    return std::min(widest + kColumnGap, room * 2 / 5);
}

} // namespace

Layout LayOutBlocks(const std::vector<Block>& blocks, int width, const Measurer& m) {
    Layout out;
    const int left = kMargin, right = width - kMargin;
    const int paragraph_gap = m.LineHeight(Style::Body) / 2;
    int y = kTopMargin;
    int term_column = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const bool next_same = i + 1 < blocks.size() && blocks[i + 1].kind == b.kind;
        const bool listed = b.kind == BlockKind::Bullet || b.kind == BlockKind::Row;
        switch (b.kind) {
        case BlockKind::Paragraph:
            y = FlowWords(Words(b.spans, Style::Body, Style::Bold, out), m, out, left, right, y);
            break;
        case BlockKind::Heading:
            if (i > 0) y += paragraph_gap / 2;
            y = FlowWords(Words(b.spans, Style::Heading, Style::Heading, out), m, out, left, right, y);
            break;
        case BlockKind::Bullet: {
            const int bottom = FlowWords({Word{"\x95", Style::Body, -1, false}}, m, out, left, right, y);
            y = std::max(bottom, FlowWords(Words(b.spans, Style::Body, Style::Bold, out), m, out,
                                           left + kBulletIndent, right, y));
            break;
        }
        case BlockKind::Row: {
            if (i == 0 || blocks[i - 1].kind != BlockKind::Row)
                term_column = TermColumn(blocks, i, right - left, m);
            const int term_bottom = FlowWords(Words(b.term, Style::Bold, Style::Bold, out), m, out, left,
                                              left + term_column - kColumnGap, y);
            const int text_bottom = FlowWords(Words(b.spans, Style::Body, Style::Bold, out), m, out,
                                              left + term_column, right, y);
            y = std::max(term_bottom, text_bottom);
            break;
        }
        }
        y += listed && next_same ? kItemGap : b.kind == BlockKind::Heading ? kItemGap : paragraph_gap;
    }
    out.height = y + kMargin - paragraph_gap;
    return out;
}

Layout LayOutTitle(std::string_view title, int width, const Measurer& m) {
    Layout out;
    Block b;
    b.spans.push_back(Span{SpanKind::Text, std::string(title), {}});
    const int bottom =
        FlowWords(Words(b.spans, Style::Title, Style::Title, out), m, out, kMargin, width - kMargin, 4);
    out.height = bottom + 4;
    return out;
}

int HotspotAt(const Layout& layout, POINT p) {
    for (std::size_t i = 0; i < layout.hotspots.size(); ++i)
        for (const RECT& r : layout.hotspots[i].rects)
            if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
    return -1;
}

} // namespace orv::help
