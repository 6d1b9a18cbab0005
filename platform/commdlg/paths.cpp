/*
 * Works on names, patterns and paths as plain text, without asking the file system, so links are
 * not followed and nothing needs to exist. Filter strings are split into pairs, and names are held
 * against the patterns of one. A typed name becomes an absolute path through ResolvePath, may gain
 * an extension, and is finally written into the caller's OPENFILENAME with its offsets.
 */
#include "commdlg/paths.h"

#include "commdlg/text.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace orv::commdlg {

namespace {

// Windows patterns know "*" and "?" alone: the brackets and backslashes of fnmatch are plain text.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // "*.*" has to match names without a dot too, which fnmatch would turn down.
    if (pattern == "*" || pattern == "*.*") return true;
    std::string p;
    for (char c : pattern) {
        // The name "a[1].txt" used as a pattern becomes "a\[1].txt" and matches itself.
        if (c == '[' || c == '\\') p += '\\';
        p += c;
    }
    const std::string n(name);
    return fnmatch(p.c_str(), n.c_str(), FNM_CASEFOLD) == 0;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The list is pairs of zero-terminated strings, closed by an empty one: "Text", "*.txt", "". A
// description with no patterns after it ends the reading and is dropped.
std::vector<Filter> ParseFilters(LPCSTR list) {
    std::vector<Filter> filters;
    if (!list) return filters;
    for (const char* p = list; *p;) {
        Filter f{p, ""};
        p += f.text.size() + 1;
        if (!*p) break;
        f.patterns = p;
        p += f.patterns.size() + 1;
        filters.push_back(std::move(f));
    }
    return filters;
}

bool MatchesPatterns(std::string_view name, std::string_view patterns) {
    while (!patterns.empty()) {
        const std::size_t semicolon = patterns.find(';');
        const std::string_view pattern = TrimBlanks(patterns.substr(0, semicolon));
        // Empty pieces, as in "*.c;;*.h", are passed over.
        if (!pattern.empty() && MatchesPattern(name, pattern)) return true;
        if (semicolon == std::string_view::npos) break;
        patterns.remove_prefix(semicolon + 1);
    }
    return false;
}

bool IsPattern(std::string_view text) {
    return NamePart(text).find_first_of("*?") != std::string_view::npos;
}

// With folder "/home/a", a typed "../b//c/." gives "/home/b/c": ".." drops the part before it,
// while "." and empty parts vanish. At the root ".." has no effect. An empty text gives the folder
// itself, and "~" is home only when alone or before a slash.
std::string ResolvePath(std::string_view typed, std::string_view folder, std::string_view home) {
    std::string whole;
    if (typed == "~" || typed.starts_with("~/"))
        whole = std::string(home) + "/" + std::string(typed.substr(1));
    else if (typed.starts_with("/"))
        whole = typed;
    else
        whole = std::string(folder) + "/" + std::string(typed);
    // These are views into `whole`, which must not change until the path is built.
    std::vector<std::string_view> parts;
    std::string_view rest = whole;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    std::string path;
    for (std::string_view part : parts)
        path.append("/").append(part);
    return path.empty() ? "/" : path;
}

std::string_view NamePart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// An empty result means no slash at all, as distinct from "/" for a name in the root.
std::string FolderPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

// "/home/a" gives "/", "/home" and "/home/a". The search starts at 1 to step over the leading
// slash, so the path must be absolute.
std::vector<std::string> FolderChain(std::string_view path) {
    std::vector<std::string> chain{"/"};
    for (std::size_t slash = path.find('/', 1); slash != std::string_view::npos;
         slash = path.find('/', slash + 1))
        chain.emplace_back(path.substr(0, slash));
    if (path.size() > 1) chain.emplace_back(path);
    return chain;
}

std::string WithDefaultExtension(std::string path, std::string_view extension) {
    // Any dot in the name counts, so "notes." and ".profile" stay as they are; dots in folder
    // names do not.
    if (!extension.empty() && NamePart(path).find('.') == std::string_view::npos)
        path.append(".").append(extension);
    return path;
}

// For "/home/a/notes.txt" the buffer needs 18 bytes, the file offset is 8 and the extension offset
// 14. When the buffer is too small, the other fields are left untouched.
bool WriteChosenName(OPENFILENAME& ofn, const std::string& path) {
    if (path.size() + 1 > ofn.nMaxFile) {
        // The size it needs in the first two bytes, as Windows gives it, when the buffer has them.
        const auto needed = static_cast<WORD>(std::min<std::size_t>(path.size() + 1, 0xFFFF));
        if (ofn.nMaxFile >= 2) std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
        return false;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    const std::string_view name = NamePart(path);
    const std::size_t name_at = path.size() - name.size();
    ofn.nFileOffset = static_cast<UINT>(name_at);
    const std::size_t dot = name.rfind('.');
    std::string_view extension;
    if (dot == std::string_view::npos) {
        ofn.nFileExtension = static_cast<UINT>(path.size()); // the terminating zero
    } else if (dot + 1 == name.size()) {
        ofn.nFileExtension = 0; // a name ending in "." has said it wants no extension
    } else {
        ofn.nFileExtension = static_cast<UINT>(name_at + dot + 1);
        extension = name.substr(dot + 1);
    }
    // A name without an extension differs from a default that is not empty. The flag is cleared
    // otherwise, as it may be set from an earlier call.
    if (ofn.lpstrDefExt && !SameWithoutCase(extension, ofn.lpstrDefExt))
        ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    else
        ofn.Flags &= ~OFN_EXTENSIONDIFFERENT;
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        // A title too long for its buffer is cut short, and the call still succeeds.
        const std::size_t n = std::min<std::size_t>(name.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, name.data(), n);
        ofn.lpstrFileTitle[n] = '\0';
    }
    return true;
}

} // namespace orv::commdlg
