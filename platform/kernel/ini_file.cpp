/*
 * Holds a profile as a list of lines and answers each query by scanning them again, first for the
 * section and then for the key within its range. No index is kept beside the lines, so an edit has
 * nothing else to update. A Range is a pair of line indices and goes stale once lines are added or
 * removed, so each edit finds its range afresh. Saving joins the lines with the file's own line
 * end and hands the whole text to ReplaceFileAtomically.
 */
#include "kernel/ini_file.h"
#include "kernel/atomic_file.h"

#include <cstdio>

namespace orv::kernel {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// The result is a view into the argument and must not outlive it; a string of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Only A to Z are folded, whatever the locale; bytes from 0x80 up must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    // Text after the bracket is ignored, so "[ Fonts ] x" names "Fonts"; without a closing bracket
    // the rest of the line is the name.
    return Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line; comments (";") and lines without "=" hold no key.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    return KeyLine{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

std::string Unquote(std::string_view value) {
    // The length test keeps a lone quote character from being taken as both ends of a pair. Blanks
    // inside the quotes survive, since trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

} // namespace

IniFile IniFile::Load(const std::string& path) {
    // Every profile call reads its file anew: in blocks, not a character at a time.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return IniFile{};
    std::string text;
    char block[64 * 1024];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0)
        text.append(block, n);
    std::fclose(in);
    return Parse(text);
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    const auto first_lf = text.find('\n');
    // The first line end decides for the whole file, so one with mixed ends is rewritten with a
    // single kind.
    if (first_lf != std::string_view::npos && first_lf > 0 && text[first_lf - 1] == '\r') file.eol_ = "\r\n";
    while (!text.empty()) {
        auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file.lines_.emplace_back(line);
        // A last line without a line feed uses up the rest of the text. "a\nb" and "a\nb\n" both
        // give two lines, and text() ends both with a line end.
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return file;
}

std::optional<IniFile::Range> IniFile::find_section(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (!name || !SameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end]))
            ++end;
        // With the lines "[a]", "x=1", "" and "[b]", section "a" gets the range 0 to 3: the blank
        // line belongs to it, the next header does not.
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::find_key(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto line = ParseKeyLine(lines_[i]);
        if (line && SameName(line->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const auto range = find_section(section);
    if (!range) return std::nullopt;
    const auto index = find_key(*range, key);
    if (!index) return std::nullopt;
    // find_key returns only lines that ParseKeyLine accepts, so parsing this one again surely
    // yields a value.
    return Unquote(ParseKeyLine(lines_[*index])->value);
}

// A key written twice is listed twice, though value() reads only the first.
std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    const auto range = find_section(section);
    if (!range) return names;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (const auto line = ParseKeyLine(lines_[i])) names.emplace_back(line->key);
    return names;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (const auto& line : lines_)
        if (const auto name = SectionName(line)) names.emplace_back(*name);
    return names;
}

IniFile::Range IniFile::find_or_append_section(std::string_view section) {
    if (const auto range = find_section(section)) return *range;
    // Blank lines at the end of the file are dropped first, so exactly one parts the new section
    // from the text before it, and an empty file gets none.
    while (!lines_.empty() && Trim(lines_.back()).empty())
        lines_.pop_back();
    if (!lines_.empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    return Range{lines_.size() - 1, lines_.size()};
}

// Stops at the line after the header at the latest, so an empty section yields a place inside
// itself.
std::size_t IniFile::content_end(const Range& range) const {
    std::size_t end = range.end;
    while (end > range.header + 1 && Trim(lines_[end - 1]).empty())
        --end;
    return end;
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    const Range range = find_or_append_section(section);
    if (const auto index = find_key(range, key)) {
        // Keep the key's own spelling; only the value changes.
        std::string line = std::string(ParseKeyLine(lines_[*index])->key) + "=" + std::string(value);
        // The whole line is compared, not the value alone: setting "1" on "Key = 1" rewrites it as
        // "Key=1" and counts as a change.
        if (lines_[*index] == line) return false;
        lines_[*index] = std::move(line);
        return true;
    }
    // A new key goes after the section's last non-blank line, before the blank lines that part it
    // from the next section.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(content_end(range)),
                  std::string(key) + "=" + std::string(value));
    return true;
}

bool IniFile::erase_key(std::string_view section, std::string_view key) {
    const auto range = find_section(section);
    if (!range) return false;
    const auto index = find_key(*range, key);
    if (!index) return false;
    // Only the first match goes; a later line with the same key would then be the one that value()
    // finds.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

// The blank lines before the next header go with the section. A second section of the same name
// stays and becomes the one found.
bool IniFile::erase_section(std::string_view section) {
    const auto range = find_section(section);
    if (!range) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

// Comments among the old lines go too, while the blank lines before the next section stay. The
// erase leaves the header where it was, so the same index serves for the insert.
void IniFile::replace_section(std::string_view section, const std::vector<std::string>& lines) {
    const Range range = find_or_append_section(section);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range.header + 1),
                 lines_.begin() + static_cast<std::ptrdiff_t>(content_end(range)));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(range.header + 1), lines.begin(), lines.end());
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += eol_;
    }
    return out;
}

bool IniFile::save(const std::string& path) const {
    return ReplaceFileAtomically(path, text());
}

} // namespace orv::kernel
