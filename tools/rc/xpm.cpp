/*
 * Turns the text of an XPM picture into a Picture without compiling the C around it: only the
 * quoted strings count. StringsOf collects them with their line numbers, and ReadXpm then reads
 * them by position: first the values line, then one string per colour, then one per pixel row.
 * Colour strings build a table from pixel key to colour through ParseColour, so they must be
 * handled before the rows that look keys up in it. Problems found on the way are thrown as
 * CompileError carrying the file and a line.
 */
#include "xpm.h"
#include "input_file.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <strings.h>

namespace orv::rctool {

namespace {

struct Line {
    std::string text;
    int line;
};

// The string literals of the file in order, with the line each starts on; comments are skipped.
std::vector<Line> StringsOf(const std::string& text, const std::string& file) {
    std::vector<Line> strings;
    int line = 1;
    // Both branches that jump ahead leave pos on the last character they consumed, so that the
    // loop's own increment steps past it. Stopping earlier on a string would make its closing
    // quote open a new one.
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '*') {
            const std::size_t end = text.find("*/", pos + 2);
            if (end == std::string::npos) throw CompileError({file, line}, "unterminated comment");
            // The jump skips the newline branch, so newlines inside the comment are counted here;
            // otherwise later errors would name too small a line.
            line += static_cast<int>(std::count(text.begin() + pos, text.begin() + end, '\n'));
            pos = end + 1;
        } else if (c == '"') {
            const std::size_t end = text.find('"', pos + 1);
            const std::size_t newline = text.find('\n', pos + 1);
            // A string must close on its own line. With no newline left, newline is npos, the
            // largest value, so the last line of a file passes without one.
            if (end == std::string::npos || end > newline)
                throw CompileError({file, line}, "unterminated string");
            strings.push_back({text.substr(pos + 1, end - pos - 1), line});
            pos = end;
        }
    }
    return strings;
}

// Built once, on the first call, and shared afterwards. Keys must be lower case without blanks,
// because ParseColour reduces a name to that form before the lookup.
const std::map<std::string, std::uint32_t>& NamedColours() {
    // The sixteen VGA colours under their usual X11 names (X11's "gray" is not VGA's, so the grey
    // names mean the VGA greys here).
    static const std::map<std::string, std::uint32_t> names = {
        {"black", 0x000000},    {"white", 0xFFFFFF},    {"red", 0xFF0000},       {"green", 0x00FF00},
        {"lime", 0x00FF00},     {"blue", 0x0000FF},     {"yellow", 0xFFFF00},    {"cyan", 0x00FFFF},
        {"magenta", 0xFF00FF},  {"maroon", 0x800000},   {"darkgreen", 0x008000}, {"navy", 0x000080},
        {"olive", 0x808000},    {"teal", 0x008080},     {"purple", 0x800080},    {"gray", 0x808080},
        {"grey", 0x808080},     {"silver", 0xC0C0C0},   {"lightgray", 0xC0C0C0}, {"lightgrey", 0xC0C0C0},
        {"darkgray", 0x808080}, {"darkgrey", 0x808080},
    };
    return names;
}

// A colour value; answers false for None.
bool ParseColour(const std::string& value, std::uint32_t& colour, const Location& where) {
    // Case is ignored, and colour is left untouched, so the caller must have given it a value
    // beforehand.
    if (strcasecmp(value.c_str(), "None") == 0) return false;
    if (!value.empty() && value[0] == '#') {
        const std::string hex = value.substr(1);
        const bool all_hex = !hex.empty() && std::all_of(hex.begin(), hex.end(), [](unsigned char ch) {
            return std::isxdigit(ch) != 0;
        });
        // Three equal components of one to four digits each. With the digit check above, this
        // means std::stoul can neither fail nor overflow.
        if (all_hex && hex.size() % 3 == 0 && hex.size() <= 12) {
            const std::size_t n = hex.size() / 3;
            std::uint32_t rgb = 0;
            for (int part = 0; part < 3; ++part) {
                // Keep the top 8 bits of each component, whatever its width.
                unsigned v = static_cast<unsigned>(std::stoul(hex.substr(part * n, n), nullptr, 16));
                // One digit is repeated to fill a byte: F becomes 15 * 17 = 255. Wider components
                // lose their low digits: ABC has n = 3 and shifts by 4, giving AB. So "#F80"
                // yields 0xFF8800.
                if (n == 1)
                    v *= 17;
                else
                    v >>= 4 * (n - 2);
                rgb = (rgb << 8) | (v & 0xFF);
            }
            colour = rgb;
            return true;
        }
        throw CompileError(where, "bad colour \"" + value + "\"");
    }
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    // Dropping blanks lets "Light Grey" match the key "lightgrey".
    lower.erase(std::remove(lower.begin(), lower.end(), ' '), lower.end());
    const auto named = NamedColours().find(lower);
    if (named == NamedColours().end()) throw CompileError(where, "unknown colour \"" + value + "\"");
    colour = named->second;
    return true;
}

} // namespace

Picture ReadXpm(const std::string& text, const std::string& file) {
    // The marker may start at offset 64 at the latest, which leaves room for a little text before
    // it. A missing marker gives npos, which also exceeds 64.
    if (text.find("XPM") == std::string::npos || text.find("/* XPM */") > 64)
        throw CompileError({file, 1}, "not an XPM file (it must begin with /* XPM */)");
    const std::vector<Line> strings = StringsOf(text, file);
    if (strings.empty()) throw CompileError({file, 1}, "XPM without its values line");

    Picture picture;
    int colours = 0, chars_per_pixel = 0;
    {
        std::istringstream values(strings[0].text);
        values >> picture.width >> picture.height >> colours >> chars_per_pixel;
        // The limits keep later arithmetic within int: a row has at most 4096 * 4 = 16384
        // characters.
        if (!values || picture.width <= 0 || picture.height <= 0 || colours <= 0 || chars_per_pixel <= 0 ||
            chars_per_pixel > 4 || picture.width > 4096 || picture.height > 4096)
            throw CompileError({file, strings[0].line}, "bad XPM values line \"" + strings[0].text + "\"");
        int x = 0, y = 0;
        // The hot spot counts only if both numbers are present; otherwise the failed read leaves
        // has_hot_spot false.
        if (values >> x >> y) {
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
                throw CompileError({file, strings[0].line}, "the hot spot lies outside the picture");
            picture.has_hot_spot = true;
            picture.hot_x = x;
            picture.hot_y = y;
        }
    }
    // Counted in size_t: the values line may claim any number of colours.
    if (strings.size() < 1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(picture.height))
        throw CompileError({file, strings.back().line}, "XPM has fewer lines than its values line says");

    struct Entry {
        bool none;
        std::uint32_t colour;
    };
    std::map<std::string, Entry> table;
    for (int i = 1; i <= colours; ++i) {
        const Line& line = strings[static_cast<std::size_t>(i)];
        const Location where{file, line.line};
        if (static_cast<int>(line.text.size()) < chars_per_pixel)
            throw CompileError(where, "bad colour line");
        // The key is cut by position before the rest is split at blanks, since a blank is itself a
        // valid key character.
        const std::string key = line.text.substr(0, static_cast<std::size_t>(chars_per_pixel));
        // The rest is pairs of a context key and a value (a value may hold blanks: "light grey").
        std::istringstream rest(line.text.substr(static_cast<std::size_t>(chars_per_pixel)));
        std::map<std::string, std::string> by_context;
        std::string word, context;
        while (rest >> word) {
            // "s" is recognised so that its words don't run into the value before it, but it is
            // never chosen as a colour below.
            if (word == "c" || word == "m" || word == "g" || word == "g4" || word == "s") {
                context = word;
                by_context[context];
            } else if (context.empty()) {
                throw CompileError(where, "colour line without c, m, g or s key");
            } else {
                // Words after a context key are joined with single blanks: "c light grey m white"
                // gives "light grey" for c and "white" for m.
                std::string& value = by_context[context];
                value += (value.empty() ? "" : " ") + word;
            }
        }
        std::string value;
        // The first context with a non-empty value wins, so a bare "c" falls through to "m".
        for (const char* c : {"c", "m", "g4", "g"})
            if (by_context.count(c) && !by_context[c].empty()) {
                value = by_context[c];
                break;
            }
        if (value.empty()) throw CompileError(where, "colour line without a colour");
        // Zeroed first because ParseColour doesn't set the colour for None.
        Entry entry{};
        entry.none = !ParseColour(value, entry.colour, where);
        // emplace leaves an existing key alone and reports false, which exposes duplicates.
        if (!table.emplace(key, entry).second)
            throw CompileError(where, "colour \"" + key + "\" defined twice");
    }

    const std::size_t count =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    picture.pixels.resize(count);
    picture.none.resize(count);
    for (int y = 0; y < picture.height; ++y) {
        // Rows follow the values line and the colours: with 2 colours, row 0 is strings[3].
        // Strings after the last row are ignored.
        const Line& line = strings[static_cast<std::size_t>(1 + colours + y)];
        const Location where{file, line.line};
        // An exact length guarantees that each substr below yields a full key.
        if (static_cast<int>(line.text.size()) != picture.width * chars_per_pixel)
            throw CompileError(where, "pixel row " + std::to_string(y) + " is not " +
                                          std::to_string(picture.width) + " pixels wide");
        for (int x = 0; x < picture.width; ++x) {
            const std::string key = line.text.substr(static_cast<std::size_t>(x * chars_per_pixel),
                                                     static_cast<std::size_t>(chars_per_pixel));
            const auto entry = table.find(key);
            if (entry == table.end())
                throw CompileError(where,
                                   "pixel \"" + key + "\" at column " + std::to_string(x) + " has no colour");
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                  static_cast<std::size_t>(x);
            picture.none[i] = entry->second.none ? 1 : 0;
            picture.pixels[i] = entry->second.none ? 0 : entry->second.colour;
            picture.has_none = picture.has_none || entry->second.none;
        }
    }
    return picture;
}

// Errors in the contents are reported against path; referenced_from is passed only to the file
// read.
Picture ReadXpmFile(const std::string& path, const Location& referenced_from) {
    return ReadXpm(ReadInputFile(path, referenced_from, "the picture"), path);
}

} // namespace orv::rctool
