// A help file as the viewer shows it: its caption, the topic it opens at, and its topics, each a list
// of blocks of text with jumps to other topics and pop-up definitions. docs/help-format.md describes the
// file; ParseHelpFile reads one from its bytes and nothing else, so that any input at all gives either
// a file or an error naming the line, never a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::help {

enum class SpanKind {
    Text,  // plain text
    Bold,  // {b ...}
    Jump,  // {jump ID ...}: shows another topic
    Popup, // {popup ID ...}: shows a definition in a pop-up window
};

// A run of text in one style. Texts here and below are Windows-1252.
struct Span {
    SpanKind kind = SpanKind::Text;
    std::string text;
    std::string target; // the id of the topic or definition a Jump or Popup leads to
};

enum class BlockKind {
    Paragraph, // text lines
    Heading,   // "## ..."
    Bullet,    // "* ...": an item of a list
    Row,       // "| term | text": a row of a two-column table
};

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    std::vector<Span> term; // a Row's first column
    std::vector<Span> spans;
    int line = 0; // where it begins in the file
};

struct Topic {
    std::string id;    // as written; ids match without regard to letter case
    std::string title; // a topic's title; empty for a pop-up definition
    bool popup = false;
    std::vector<std::string> keywords;
    std::optional<std::uint32_t> context; // the number HELP_CONTEXT asks for
    std::vector<Block> blocks;
    int line = 0;
};

struct HelpFile {
    std::string caption;  // the viewer's caption
    std::string contents; // the id of the topic the file opens at
    std::vector<Topic> topics;

    // The index of a topic or definition by id, or -1.
    int Find(std::string_view id) const;
    int FindContext(std::uint32_t context) const;
    int Contents() const { return Find(contents); }
};

struct ParseError {
    int line = 0; // 1 for the first line; 0 when the error is the file's as a whole
    std::string message;
};

struct ParseResult {
    std::optional<HelpFile> file; // empty when `error` says why
    ParseError error;
};

// A file larger than this is refused before it is read as text.
inline constexpr std::size_t kMaxHelpFileBytes = 8 * 1024 * 1024;

// Reads a help file (UTF-8, its first line "@orvhelp 1").
ParseResult ParseHelpFile(std::string_view bytes);

// The inline markup of one block's text: "{b ...}", "{jump ID ...}", "{popup ID ...}", "{{" and "}}"
// for braces. False with `error` set (and `error_at`, the offset of the fault) when it is malformed.
// `starts`, when given, gets the offset in `text` where each span begins.
bool ParseSpans(std::string_view text, std::vector<Span>& spans, std::string& error, std::size_t& error_at,
                std::vector<std::size_t>* starts = nullptr);

// The text of a topic as plain lines (what Copy puts on the clipboard): the title, then each block.
std::string PlainText(const Topic& topic);

} // namespace orv::help
