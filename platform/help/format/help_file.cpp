// Reading a help file: its lines, the directives, the blocks of each topic, and the checks that every
// link leads somewhere.
#include "help/format/help_file.h"
#include "help/format/help_ids.h"

#include "kernel/code_page.h"

#include <charconv>
#include <cstdio>
#include <unordered_map>

namespace orv::help {

namespace {

constexpr std::string_view kSignature = "@orvhelp";
constexpr std::string_view kVersion = "1";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// An id in the form that SameId compares, for looking ids up by hash.
std::string Folded(std::string_view id) {
    std::string out(id);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// One line of UTF-8 as Windows-1252, or an error message.
bool DecodeLine(std::string_view utf8, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t cp = text::DecodeUtf8(utf8, i);
        // U+FFFD can mean that the decoder met bad bytes or that the text really holds that
        // character. Only the bytes EF BF BD prove the second case, which then goes on to the code
        // page lookup below.
        const bool replacement_written = utf8.substr(start, i - start) == "\xEF\xBF\xBD";
        if (cp == 0xFFFD && !replacement_written) {
            error = "the text is not UTF-8";
            return false;
        }
        // Must come before the ASCII shortcut, which would let control characters through. A
        // carriage return inside a line is refused here too, since Run strips just one at the end.
        if (cp < 0x20 && cp != '\t') {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(cp));
            error = std::string("a control character (") + code + ") stands in the text";
            return false;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        const char byte = text::CodePointToCp1252(cp);
        // Zero can only mean "no such character" here, because a null in the text was refused
        // above.
        if (!byte) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            error = std::string("the character ") + code +
                    " has no Windows-1252 form, which help text is shown in";
            return false;
        }
        out += byte;
    }
    return true;
}

// A link may lead to a topic defined further down, so links are collected as blocks close and
// checked in Finish.
struct LinkUse {
    int line;
    SpanKind kind;
    std::string target;
};

// The block being read: its raw text joined from its lines, and where each line began in it.
struct Pending {
    bool open = false;
    BlockKind kind = BlockKind::Paragraph;
    std::string term;
    int term_line = 0;
    std::string text;
    std::vector<std::pair<std::size_t, int>> starts; // (offset in text, line number)
};

// Works line by line: Run decodes a line, Line sorts it, and Directive or BodyLine acts on it.
// Body text gathers in pending_ until Close parses its markup and adds the block to the current
// topic. The first failure ends the run. A Parser serves one run, since Run moves file_ out and
// leaves the other state behind.
class Parser {
public:
    ParseResult Run(std::string_view bytes);

private:
    // Answers false so that a caller can record the error and give up in one return statement.
    bool Fail(int line, std::string message) {
        error_ = ParseError{line, std::move(message)};
        return false;
    }
    bool Line(int number, std::string_view text);
    bool Directive(int number, std::string_view word, std::string_view rest);
    bool BodyLine(int number, std::string_view text);
    bool StartTopic(int number, std::string_view rest, bool popup);
    bool TopicDirectiveAllowed(int number, std::string_view word);
    void Open(BlockKind kind, int number, std::string_view text);
    bool Close();
    bool TopicHasText();
    bool ParseInto(std::string_view text, const std::vector<std::pair<std::size_t, int>>& starts,
                   std::vector<Span>& spans);
    bool Finish();

    HelpFile file_;
    ParseError error_;
    // Points at the last element of file_.topics, so it must be set again after each push_back,
    // which may move the elements. Null means that the head of the file is still being read.
    Topic* topic_ = nullptr;
    bool body_started_ = false;
    bool context_set_ = false;
    Pending pending_;
    // Zero means not seen yet; lines count from 1, so the number serves as the flag as well.
    int caption_line_ = 0;
    int contents_line_ = 0;
    std::vector<LinkUse> links_;
    // Holds indices, not pointers, because the topics move as the vector grows.
    std::unordered_map<std::string, int> ids_;        // folded id -> topic index
    std::unordered_map<std::uint32_t, int> contexts_; // context number -> topic index

    int Find(std::string_view id) const {
        const auto it = ids_.find(Folded(id));
        return it == ids_.end() ? -1 : it->second;
    }
};

ParseResult Parser::Run(std::string_view bytes) {
    ParseResult result;
    if (bytes.size() > kMaxHelpFileBytes) {
        result.error = ParseError{0, "the file is larger than the 8 MB a help file may have"};
        return result;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    int number = 0;
    bool ok = true;
    // One buffer serves every line. The views passed down are good only until the next line is
    // decoded, so whatever is kept has to be copied into a string.
    std::string text;
    while (ok && !bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        // Without a line feed lf is npos and substr takes the rest, so the last line needs no line
        // end. A line feed at the very end starts no further line.
        std::string_view raw = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        ++number;
        std::string error;
        if (!DecodeLine(raw, text, error)) {
            ok = Fail(number, error);
            break;
        }
        ok = Line(number, text);
    }
    // No line was read: the input was empty or held only the byte order mark.
    if (ok && number == 0) ok = Fail(0, "the file is empty");
    // The last block has no line after it to end it. It has to be closed before Finish, which
    // checks that the topic has text and that the links collected by Close lead somewhere.
    if (ok) ok = Close() && Finish();
    if (ok)
        result.file = std::move(file_);
    else
        result.error = error_;
    return result;
}

bool Parser::Line(int number, std::string_view text) {
    if (number == 1) {
        const std::string_view line = Trim(text);
        if (line.substr(0, kSignature.size()) != kSignature)
            return Fail(1, "this is not a help file: its first line must be \"@orvhelp 1\"");
        const std::string_view version = Trim(line.substr(kSignature.size()));
        if (version != kVersion)
            return Fail(1, "the file is of version " + Quoted(version) + "; this viewer reads version 1");
        return true;
    }
    // Tested on the untrimmed text, so only a ";" in the first column makes a comment; an indented
    // one is text. A comment line does not end the open block, so a paragraph runs on across it.
    if (!text.empty() && text.front() == ';') return true; // a comment
    const std::string_view trimmed = Trim(text);
    // A directive also needs its "@" in the first column. An indented "@" and a doubled "@@" go on
    // to BodyLine as text.
    if (trimmed.size() >= 1 && trimmed.front() == '@' && text.front() == '@' &&
        trimmed.substr(0, 2) != "@@") {
        const std::size_t space = trimmed.find_first_of(" \t");
        const std::string_view word = trimmed.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? "" : Trim(trimmed.substr(space));
        return Directive(number, word, rest);
    }
    if (!topic_) {
        if (trimmed.empty()) return true;
        return Fail(number, "text stands before the first @topic");
    }
    return BodyLine(number, text);
}

bool Parser::Directive(int number, std::string_view word, std::string_view rest) {
    if (word == "@caption" || word == "@contents") {
        if (topic_)
            return Fail(number,
                        std::string(word) + " belongs to the head of the file, before the first @topic");
        // A reference, so that the check and the assignment below serve both directives.
        int& seen = word == "@caption" ? caption_line_ : contents_line_;
        if (seen)
            return Fail(number,
                        std::string(word) + " is given twice (first on line " + std::to_string(seen) + ")");
        if (rest.empty()) return Fail(number, std::string(word) + " needs a value");
        // Only the form of the id can be checked here, as the topics come later; Finish looks it
        // up.
        if (word == "@contents" && !IsTopicId(rest))
            return Fail(number,
                        Quoted(rest) + " is not an id: ids are letters, digits, \"-\", \"_\" and \".\"");
        seen = number;
        (word == "@caption" ? file_.caption : file_.contents) = std::string(rest);
        return true;
    }
    if (word == "@topic" || word == "@popup") return StartTopic(number, rest, word == "@popup");
    if (word == "@keywords" || word == "@context") {
        if (!TopicDirectiveAllowed(number, word)) return false;
        if (word == "@context") {
            if (context_set_) return Fail(number, "the topic has its @context already");
            std::uint32_t value = 0;
            // The number must take up the whole of rest: "12x" stops at the "x", an empty value
            // and "-1" do not parse, and 4294967296 is out of range.
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            if (ec != std::errc() || end != rest.data() + rest.size())
                return Fail(number,
                            "@context wants a whole number from 0 to 4294967295, not " + Quoted(rest));
            // StartTopic has already pushed the current topic, so its index is the size less one.
            // When the number is taken, emplace changes nothing and gives the entry of the topic
            // that holds it.
            const auto [it, added] = contexts_.emplace(value, static_cast<int>(file_.topics.size()) - 1);
            if (!added)
                return Fail(number, "@context " + std::to_string(value) + " is given to " +
                                        Quoted(file_.topics[it->second].id) + " already");
            topic_->context = value;
            context_set_ = true;
            return true;
        }
        std::string_view list = rest;
        // "print; save" gives two keywords. "print;" and "print;;save" fail on their empty part,
        // as does a line with no keywords. A second @keywords line of the same topic adds to the
        // list.
        while (true) {
            const std::size_t semi = list.find(';');
            const std::string_view keyword = Trim(list.substr(0, semi));
            if (keyword.empty()) return Fail(number, "an empty keyword: keywords are separated by \";\"");
            topic_->keywords.emplace_back(keyword);
            if (semi == std::string_view::npos) break;
            list.remove_prefix(semi + 1);
        }
        return true;
    }
    if (word == "@include")
        return Fail(number, "@include belongs to the sources of a help file; orvhelpc joins them into one");
    if (word == "@orvhelp") return Fail(number, "\"@orvhelp\" belongs on the first line only");
    return Fail(number, "unknown directive " + Quoted(word) + " (write @@ for text that begins with @)");
}

bool Parser::TopicDirectiveAllowed(int number, std::string_view word) {
    if (!topic_) return Fail(number, std::string(word) + " belongs to a topic: it follows its @topic line");
    if (topic_->popup)
        return Fail(number, "a pop-up definition has no " + std::string(word) + ": only topics do");
    if (body_started_) return Fail(number, std::string(word) + " must come before the topic's text");
    return true;
}

bool Parser::StartTopic(int number, std::string_view rest, bool popup) {
    // The topic before is finished first, and in this order: Close may still add its only block,
    // without which TopicHasText would report a topic with no text.
    if (!Close() || !TopicHasText()) return false;
    const std::size_t space = rest.find_first_of(" \t");
    const std::string_view id = rest.substr(0, space);
    const std::string_view title = space == std::string_view::npos ? "" : Trim(rest.substr(space));
    const char* what = popup ? "@popup" : "@topic";
    if (id.empty()) return Fail(number, std::string(what) + " needs an id");
    if (!IsTopicId(id))
        return Fail(number, Quoted(id) + " is not an id: ids are letters, digits, \"-\", \"_\" and \".\"");
    if (popup && !title.empty())
        return Fail(number, "a pop-up definition has no title: write \"@popup ID\" alone");
    if (!popup && title.empty()) return Fail(number, "@topic needs a title after its id");
    // Topics and pop-up definitions share one set of ids, and letter case does not tell them
    // apart: "Intro" collides with "INTRO".
    if (const int other = Find(id); other >= 0)
        return Fail(number,
                    Quoted(id) + " is defined already, on line " + std::to_string(file_.topics[other].line));
    // Taken before the push, the size is the index that the new topic will get.
    ids_.emplace(Folded(id), static_cast<int>(file_.topics.size()));
    Topic t;
    t.id = std::string(id);
    t.title = std::string(title);
    t.popup = popup;
    t.line = number;
    file_.topics.push_back(std::move(t));
    topic_ = &file_.topics.back();
    body_started_ = false;
    context_set_ = false;
    return true;
}

// Overwrites whatever is pending, so callers must Close the block before it first.
void Parser::Open(BlockKind kind, int number, std::string_view text) {
    pending_ = Pending{};
    pending_.open = true;
    pending_.kind = kind;
    pending_.starts.emplace_back(0, number);
    pending_.text = std::string(text);
    body_started_ = true;
}

bool Parser::BodyLine(int number, std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // A blank line ends the block. Past this check neither text nor body is empty, which the
    // front() calls below rely on.
    if (trimmed.empty()) return Close();
    const bool indented = text.front() == ' ' || text.front() == '\t';
    std::string_view body = trimmed;
    // "@@home" is shown as "@home".
    if (body.substr(0, 2) == "@@") body.remove_prefix(1);
    // Comes before the tests for markers, so an indented "* x" under an open list item continues
    // that item and starts no new one. With no block open, an indented line is judged like any
    // other.
    if (indented && pending_.open && pending_.kind != BlockKind::Heading) {
        pending_.text += ' ';
        // Recorded after the space is added, so the offset is that of the line's first character.
        pending_.starts.emplace_back(pending_.text.size(), number);
        pending_.text += body;
        return true;
    }
    // Trimming has turned a "## " without text into "##", which the second test catches so that it
    // is reported. "##x" is ordinary text.
    if (body.substr(0, 3) == "## " || body == "##") {
        if (!Close()) return false;
        Open(BlockKind::Heading, number, Trim(body.substr(2)));
        if (pending_.text.empty()) return Fail(number, "a heading \"## \" needs its text");
        // A heading is one line long; closing it now keeps the next line from joining it.
        return Close();
    }
    if (body.substr(0, 2) == "* " || body == "*") {
        if (!Close()) return false;
        Open(BlockKind::Bullet, number, Trim(body.substr(1)));
        if (pending_.text.empty()) return Fail(number, "a list item \"* \" needs its text");
        return true;
    }
    if (body.front() == '|') {
        if (!Close()) return false;
        // The search starts past the leading bar. In "| F1 | Opens help" it finds offset 5, which
        // gives the term "F1" and the text "Opens help"; further bars belong to the text.
        const std::size_t bar = body.find('|', 1);
        if (bar == std::string_view::npos) return Fail(number, "a table row is written \"| term | text\"");
        const std::string_view term = Trim(body.substr(1, bar - 1)), rest = Trim(body.substr(bar + 1));
        if (term.empty() || rest.empty()) return Fail(number, "a table row needs both its term and its text");
        Open(BlockKind::Row, number, rest);
        pending_.term = std::string(term);
        pending_.term_line = number;
        return true;
    }
    // Unindented text joins only a paragraph. After a list item or a table row it starts a
    // paragraph of its own.
    if (pending_.open && pending_.kind == BlockKind::Paragraph) {
        pending_.text += ' ';
        pending_.starts.emplace_back(pending_.text.size(), number);
        pending_.text += body;
        return true;
    }
    if (!Close()) return false;
    Open(BlockKind::Paragraph, number, body);
    return true;
}

bool Parser::ParseInto(std::string_view text, const std::vector<std::pair<std::size_t, int>>& starts,
                       std::vector<Span>& spans) {
    std::string error;
    std::size_t at = 0;
    std::vector<std::size_t> span_starts;
    const auto line_of = [&](std::size_t offset) {
        int line = starts.front().second;
        for (const auto& [start, number] : starts)
            if (start <= offset) line = number;
        return line;
    };
    if (!ParseSpans(text, spans, error, at, &span_starts)) return Fail(line_of(at), error);
    // Where each link stands, for the check that it leads somewhere (Finish).
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans[i].kind == SpanKind::Jump || spans[i].kind == SpanKind::Popup)
            links_.push_back(LinkUse{line_of(span_starts[i]), spans[i].kind, spans[i].target});
    return true;
}

bool Parser::Close() {
    if (!pending_.open) return true;
    // Cleared before parsing, so a second Close does nothing.
    pending_.open = false;
    Block block;
    block.kind = pending_.kind;
    block.line = pending_.starts.front().second;
    // The term is parsed apart from the text, with offsets of its own, and first, so that its
    // links come before those of the text.
    if (block.kind == BlockKind::Row && !ParseInto(pending_.term, {{0, pending_.term_line}}, block.term))
        return false;
    if (!ParseInto(pending_.text, pending_.starts, block.spans)) return false;
    // A topic exists here, since Line passes text to BodyLine only after the first @topic or
    // @popup.
    topic_->blocks.push_back(std::move(block));
    return true;
}

bool Parser::TopicHasText() {
    // Having no topic yet counts as success, because the first @topic makes this check too.
    if (!topic_ || !topic_->blocks.empty()) return true;
    const char* what = topic_->popup ? "the pop-up " : "the topic ";
    return Fail(topic_->line, what + Quoted(topic_->id) + " has no text");
}

bool Parser::Finish() {
    if (!TopicHasText()) return false;
    if (!caption_line_) return Fail(0, "the file has no @caption line");
    if (!contents_line_) return Fail(0, "the file has no @contents line");
    // Tested before the lookup, which would otherwise blame @contents for a file without topics.
    if (file_.topics.empty()) return Fail(0, "the file has no @topic");
    const int contents = Find(file_.contents);
    if (contents < 0)
        return Fail(contents_line_,
                    "@contents names " + Quoted(file_.contents) + ", which no @topic defines");
    if (file_.topics[contents].popup)
        return Fail(contents_line_, "@contents names a pop-up definition; it must name a topic");
    // The links are in file order, so the first bad one is reported. Its kind must fit its target:
    // a jump needs a topic, a popup a definition.
    for (const LinkUse& link : links_) {
        const int target = Find(link.target);
        if (target < 0)
            return Fail(link.line,
                        "the link to " + Quoted(link.target) + " leads nowhere: no topic has that id");
        const bool popup = file_.topics[target].popup;
        if (link.kind == SpanKind::Jump && popup)
            return Fail(link.line, Quoted(link.target) + " is a pop-up definition: link it with {popup ...}");
        if (link.kind == SpanKind::Popup && !popup)
            return Fail(link.line, Quoted(link.target) + " is a topic: link it with {jump ...}");
    }
    return true;
}

} // namespace

int HelpFile::Find(std::string_view id) const {
    // Looks through the topics one by one, since the parser's hash of ids is not kept in the file.
    // Ids are unique in a parsed file, so the first match is the only one.
    for (std::size_t i = 0; i < topics.size(); ++i)
        if (SameId(topics[i].id, id)) return static_cast<int>(i);
    return -1;
}

int HelpFile::FindContext(std::uint32_t context) const {
    for (std::size_t i = 0; i < topics.size(); ++i)
        if (topics[i].context == context) return static_cast<int>(i);
    return -1;
}

ParseResult ParseHelpFile(std::string_view bytes) {
    return Parser{}.Run(bytes);
}

} // namespace orv::help
