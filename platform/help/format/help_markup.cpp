// The inline markup of a block's text, and a topic as plain text.
#include "help/format/help_file.h"
#include "help/format/help_ids.h"

namespace orv::help {

namespace {

struct Markup {
    std::string_view word;
    SpanKind kind;
    bool has_target;
};
// Words are compared exactly, so "{B x}" is unknown markup.
constexpr Markup kMarkups[] = {
    {"b", SpanKind::Bold, false},
    {"jump", SpanKind::Jump, true},
    {"popup", SpanKind::Popup, true},
};

// Writes straight into the caller's vectors. Add is the one place that makes a span, which keeps
// starts in step with spans.
struct Out {
    std::vector<Span>& spans;
    std::vector<std::size_t>* starts;

    void Add(Span span, std::size_t at) {
        spans.push_back(std::move(span));
        if (starts) starts->push_back(at);
    }
    // Plain text joins the plain text before it.
    void Text(std::string_view text, std::size_t at) {
        // Empty pieces turn up where markup opens the text or follows other markup directly; they
        // must not become empty spans.
        if (text.empty()) return;
        // A joined run keeps the offset of its first piece: "a {{ b" becomes the single span "a {
        // b" at offset 0.
        if (spans.empty() || spans.back().kind != SpanKind::Text) Add(Span{}, at);
        spans.back().text += text;
    }
};

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    return i;
}

// One "{...}" from its "{" at `start`; answers the offset after its "}", or npos with `error` set.
std::size_t ParseMarkup(std::string_view text, std::size_t start, Out& out, std::string& error,
                        std::size_t& error_at) {
    // Errors point at the opening brace unless a nested one is found, which sets its own offset
    // below.
    error_at = start;
    std::size_t i = start + 1;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '}')
        ++end;
    const std::string_view word = text.substr(i, end - i);
    const Markup* markup = nullptr;
    for (const Markup& m : kMarkups)
        if (m.word == word) markup = &m;
    if (!markup) {
        error = "unknown markup \"{" + std::string(word) +
                "\": use {b ...}, {jump ID ...} or {popup ID ...}, and {{ for a brace";
        return std::string_view::npos;
    }
    Span span{markup->kind, {}, {}};
    i = SkipBlanks(text, end);
    if (markup->has_target) {
        std::size_t id_end = i;
        while (id_end < text.size() && text[id_end] != ' ' && text[id_end] != '}')
            ++id_end;
        // The id ends at a space or "}". "{jump INTRO First steps}" gives the target INTRO and
        // leaves "First steps" as the text; "{jump}" gives an empty target.
        span.target = std::string(text.substr(i, id_end - i));
        if (span.target.empty()) {
            error = "{" + std::string(word) + "} needs the id of what it leads to, then its text";
            return std::string_view::npos;
        }
        if (!IsTopicId(span.target)) {
            error = "\"" + span.target + "\" is not an id: ids are letters, digits, \"-\", \"_\" and \".\"";
            return std::string_view::npos;
        }
        i = SkipBlanks(text, id_end);
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') {
            // A doubled brace is tested before a closing one, so in "{b a}}}" the first two give a
            // "}" in the text and the third closes the markup.
            const bool doubled = i + 1 < text.size() && text[i + 1] == c;
            if (doubled) {
                span.text += c;
                ++i;
                continue;
            }
            if (c == '{') {
                error_at = i;
                error = "markup cannot stand inside markup (write {{ for a brace)";
                return std::string_view::npos;
            }
            break;
        }
        span.text += c;
    }
    // The loop leaves i on the closing brace, so reaching the end means that there was none.
    if (i >= text.size()) {
        error = "\"{" + std::string(word) + "\" has no closing \"}\"";
        return std::string_view::npos;
    }
    // Done before the test for empty text; the blanks in front were skipped earlier.
    while (!span.text.empty() && (span.text.back() == ' ' || span.text.back() == '\t'))
        span.text.pop_back();
    if (span.text.empty()) {
        error = "{" + std::string(word) + (markup->has_target ? " " + span.target : std::string()) +
                "} has no text to show";
        return std::string_view::npos;
    }
    // The offset is that of the "{", so a link broken over two lines is reported on the line where
    // it opens.
    out.Add(std::move(span), start);
    return i + 1;
}

void AppendSpans(std::string& out, const std::vector<Span>& spans) {
    for (const Span& s : spans)
        out += s.text;
}

} // namespace

bool ParseSpans(std::string_view text, std::vector<Span>& spans, std::string& error, std::size_t& error_at,
                std::vector<std::size_t>* starts) {
    Out out{spans, starts};
    // Between plain and i lies text that has been scanned but not yet handed to out. Each brace
    // first hands it over, which keeps the spans in reading order, and then moves plain past what
    // it used up.
    std::size_t plain = 0; // where the pending plain text starts
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '{' && c != '}') {
            ++i;
            continue;
        }
        out.Text(text.substr(plain, i - plain), plain);
        // Tested before markup, so "{{b x}}" is shown as "{b x}" in plain text.
        if (i + 1 < text.size() && text[i + 1] == c) { // "{{" or "}}": the brace itself
            out.Text(text.substr(i, 1), i);
            i += 2;
        } else if (c == '}') {
            error_at = i;
            error = "a \"}\" closes nothing here (write }} for a brace)";
            return false;
        } else {
            i = ParseMarkup(text, i, out, error, error_at);
            // On failure spans may already hold what came before the fault, so the caller should
            // not use them.
            if (i == std::string_view::npos) return false;
        }
        plain = i;
    }
    // Hands over what follows the last brace. When nothing does, the piece is empty and Text drops
    // it.
    out.Text(text.substr(plain), plain);
    return true;
}

std::string PlainText(const Topic& topic) {
    std::string out = topic.title;
    const Block* previous = nullptr;
    for (const Block& b : topic.blocks) {
        // Items of one list or rows of one table stand on lines of their own; other blocks are set
        // apart by an empty line.
        const bool same_list =
            previous && previous->kind == b.kind && (b.kind == BlockKind::Bullet || b.kind == BlockKind::Row);
        // No break comes before the first block of a pop-up definition, whose title is empty. A
        // paragraph and two list items give an empty line before the first item and a single line
        // break between the two.
        if (!out.empty()) out += same_list ? "\r\n" : "\r\n\r\n";
        if (b.kind == BlockKind::Bullet) out += "\x95 "; // the bullet of Windows-1252
        if (b.kind == BlockKind::Row) {
            AppendSpans(out, b.term);
            out += '\t';
        }
        AppendSpans(out, b.spans);
        previous = &b;
    }
    return out;
}

} // namespace orv::help
