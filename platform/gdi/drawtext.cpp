// DrawText: formatted text in a rectangle — alignment, word wrapping, tabs, mnemonic prefixes, and
// measuring (DT_CALCRECT).
#include "gdi/raster.h"
#include "gdi/text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace orv::gdi;

namespace {

// A line as shown: its characters and which one (if any) carries the mnemonic underline.
struct Line {
    std::string text;
    int underline = -1;
};

// "&x" shows x underlined, "&&" shows one "&"; a lone "&" at the end shows nothing.
Line StripPrefixes(std::string_view text) {
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 >= text.size()) break;
            ++i;
            if (text[i] != '&') line.underline = static_cast<int>(line.text.size());
        }
        line.text += text[i];
    }
    return line;
}

class Layout {
public:
    Layout(DeviceContext& dc, RealizedFont& font, UINT format) : dc_(dc), font_(font), format_(format) {
        int tab_chars = 8;
        if (format & DT_TABSTOP) tab_chars = (format >> 8) & 0xFF;
        tab_ = std::max(1, tab_chars * font.metrics().tmAveCharWidth);
    }

    // Width of a piece of a line that starts at offset x of the line.
    int width(std::string_view text, int x = 0) const {
        if (!(format_ & DT_EXPANDTABS)) return RunWidth(dc_, font_, text);
        int w = x;
        for (unsigned char c : text)
            w = c == '\t' ? (w / tab_ + 1) * tab_ : w + font_.advance(c) + dc_.state.char_extra;
        return w - x;
    }

    // Breaks a paragraph (no line breaks inside) into lines of at most max_width, between words.
    // A word wider than the line stays whole on a line of its own; the blanks at a break vanish.
    void wrap(const Line& paragraph, int max_width, std::vector<Line>& out) const {
        const std::string& t = paragraph.text;
        std::size_t start = 0;
        while (true) {
            std::size_t end = start, last_fit = std::string::npos;
            while (end < t.size()) {
                std::size_t word_end = end;
                while (word_end < t.size() && t[word_end] == ' ')
                    ++word_end;
                while (word_end < t.size() && t[word_end] != ' ')
                    ++word_end;
                if (width(std::string_view(t).substr(start, word_end - start)) > max_width &&
                    last_fit != std::string::npos)
                    break;
                last_fit = word_end;
                end = word_end;
                if (word_end == t.size()) break;
            }
            if (end == start) end = t.size();
            std::size_t shown = end;
            while (shown > start && t[shown - 1] == ' ' && end < t.size())
                --shown;
            Line line{t.substr(start, shown - start), -1};
            if (paragraph.underline >= static_cast<int>(start) &&
                paragraph.underline < static_cast<int>(shown))
                line.underline = paragraph.underline - static_cast<int>(start);
            out.push_back(std::move(line));
            start = end;
            while (start < t.size() && t[start] == ' ')
                ++start;
            if (start >= t.size()) break;
        }
    }

    void draw(const Line& line, POINT at, const RECT* clip) {
        const bool opaque = dc_.state.bk_mode == OPAQUE;
        if (!(format_ & DT_EXPANDTABS)) {
            DrawRun(dc_, font_, at, line.text, opaque, clip, nullptr, line.underline);
            return;
        }
        // Tabs: draw the pieces between them at their stops.
        int x = 0;
        std::size_t start = 0;
        while (start <= line.text.size()) {
            std::size_t tab = line.text.find('\t', start);
            if (tab == std::string::npos) tab = line.text.size();
            const int underline =
                line.underline >= static_cast<int>(start) && line.underline < static_cast<int>(tab)
                    ? line.underline - static_cast<int>(start)
                    : -1;
            x += DrawRun(dc_, font_, POINT{at.x + x, at.y},
                         std::string_view(line.text).substr(start, tab - start), opaque, clip, nullptr,
                         underline);
            if (tab == line.text.size()) break;
            x = (x / tab_ + 1) * tab_;
            start = tab + 1;
        }
    }

private:
    DeviceContext& dc_;
    RealizedFont& font_;
    UINT format_;
    int tab_ = 8;
};

} // namespace

int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rect || !text) return 0;
    RealizedFont* font = CurrentFont(*dc);
    if (!font) return 0;
    const std::string_view all =
        count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
    Layout layout(*dc, *font, format);
    const RECT box = dc->to_surface(*rect);
    const TEXTMETRIC& tm = font->metrics();
    const int line_height = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);

    // Paragraphs end at CR LF, CR or LF, except on a single line, where they are shown as they are.
    std::vector<Line> lines;
    std::vector<std::string_view> paragraphs;
    if (format & DT_SINGLELINE) {
        paragraphs.push_back(all);
    } else {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= all.size(); ++i) {
            if (i == all.size() || all[i] == '\r' || all[i] == '\n') {
                paragraphs.push_back(all.substr(start, i - start));
                if (i + 1 < all.size() && all[i] == '\r' && all[i + 1] == '\n') ++i;
                start = i + 1;
                if (i + 1 == all.size() && i < all.size()) break; // a final line break opens no line
            }
        }
    }
    if (all.empty()) paragraphs.clear();
    for (std::string_view p : paragraphs) {
        const Line stripped = (format & DT_NOPREFIX) ? Line{std::string(p), -1} : StripPrefixes(p);
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
            layout.wrap(stripped, box.right - box.left, lines);
        else
            lines.push_back(stripped);
    }

    const int height = static_cast<int>(lines.size()) * line_height;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, layout.width(l.text));
        rect->right = rect->left + LogicalWidth(*dc, widest);
        rect->bottom = rect->top + LogicalHeight(*dc, height);
        return LogicalHeight(*dc, height);
    }

    int y = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = box.top + (box.bottom - box.top - line_height) / 2;
        else if (format & DT_BOTTOM)
            y = box.bottom - line_height;
    }
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : &box;
    for (const Line& l : lines) {
        const int w = layout.width(l.text);
        int x = box.left;
        if (format & DT_CENTER)
            x = box.left + (box.right - box.left - w) / 2;
        else if (format & DT_RIGHT)
            x = box.right - w;
        layout.draw(l, POINT{x, y}, clip);
        y += line_height;
    }
    return LogicalHeight(*dc, height);
}
