// IniFile: one profile file in memory, kept as its lines so that a rewrite leaves comments, blank
// lines and the spelling of names as the user wrote them. Section and key names match without
// regard to ASCII letter case; where a file names a section twice, the first one counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::kernel {

class IniFile {
public:
    // The file's content; a missing or unreadable file reads as an empty one.
    static IniFile Load(const std::string& path);
    static IniFile Parse(std::string_view text);

    // The value of a key, blanks around it removed and one pair of enclosing quotes dropped.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::string> sections() const;

    // Changes in memory; each says whether anything changed.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool erase_key(std::string_view section, std::string_view key);
    bool erase_section(std::string_view section);
    // Replaces the section's lines with the given "key=value" lines (the section is made if new).
    void replace_section(std::string_view section, const std::vector<std::string>& lines);

    std::string text() const;
    // Writes the whole file through a temporary file; false when it could not be written.
    bool save(const std::string& path) const;

private:
    struct Range {
        std::size_t header; // index of the "[section]" line
        std::size_t end;    // one past the section's last line
    };
    std::optional<Range> find_section(std::string_view section) const;
    std::optional<std::size_t> find_key(const Range& range, std::string_view key) const;
    // The section's lines, made at the end of the file (after one blank line) when it is new.
    Range find_or_append_section(std::string_view section);
    // One past the section's last non-blank line: the blank lines before the next section stay.
    std::size_t content_end(const Range& range) const;

    std::vector<std::string> lines_; // without their line ends
    std::string eol_ = "\n";         // the file's own line end, kept on rewrite
};

} // namespace orv::kernel
