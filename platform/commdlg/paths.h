// What the file dialogs make of names, without looking at the file system: the filter list, pattern
// matching, full paths from what the user typed, extensions, and the answer written back into an
// OPENFILENAME. Every name is a program's: in its code page, "/" between folders.
#pragma once

#include "commdlg.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv::commdlg {

// One pair of lpstrFilter: the text the type list shows and its patterns ("*.txt;*.log").
struct Filter {
    std::string text;
    std::string patterns;
};

// The pairs of a filter list, up to its empty text; a last text without its patterns is dropped.
std::vector<Filter> ParseFilters(LPCSTR list);

// Whether the name matches one of the ";"-separated patterns, without regard to letter case, as
// Windows matches them. "*.*" and "*" match every name, those without a "." too.
bool MatchesPatterns(std::string_view name, std::string_view patterns);

// The text without the blanks around it, which a typed name never means.
std::string_view TrimBlanks(std::string_view text);

// Text with a "*" or "?" in its name part is a pattern, not a name.
bool IsPattern(std::string_view text);

// The full path of what the user typed, from the folder shown: "~" is the home folder, and "." and
// ".." are taken out as the names say. Several "/" in a row count as one; no "/" ends the result,
// except the root's own.
std::string ResolvePath(std::string_view typed, std::string_view folder, std::string_view home);

// The name after the last "/" (all of it without one), and the folder before it ("/" for the root's
// names, "" when there is no "/").
std::string_view NamePart(std::string_view path);
std::string FolderPart(std::string_view path);

// The folders from the root down to `path` itself: "/home/ann" gives "/", "/home", "/home/ann".
std::vector<std::string> FolderChain(std::string_view path);

// `path` with "." and the default extension after it when its name part has no "." at all.
std::string WithDefaultExtension(std::string path, std::string_view extension);

// Writes a chosen name into the caller's structure: lpstrFile, nFileOffset, nFileExtension,
// lpstrFileTitle and OFN_EXTENSIONDIFFERENT. When the name does not fit in nMaxFile bytes, writes
// only the size it needs (a WORD at the start of lpstrFile, when two bytes are there) and answers
// false.
bool WriteChosenName(OPENFILENAME& ofn, const std::string& path);

} // namespace orv::commdlg
