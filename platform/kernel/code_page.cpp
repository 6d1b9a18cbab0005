/*
 * Converts text between Windows-1252 and UTF-8 one code point at a time, by two pairs of functions
 * that share the same table and encoders. The plain pair turns what has no byte into '?', so that
 * direction can lose text. The file name pair writes such characters and stray bytes as escapes
 * instead, and reads them back. EscapeAt is the one judge of what counts as an escape, and both
 * file name directions ask it, which is what makes the round trip hold.
 */
#include "kernel/code_page.h"

#include <array>
#include <cstdio>
#include <optional>

namespace orv::text {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The size of the code point picks one to four bytes, and each byte after the first carries six
// bits: 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252) {
        auto byte = static_cast<unsigned char>(c);
        char32_t cp = (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
        AppendUtf8(out, cp);
    }
    return out;
}

// The caller must pass a `pos` below the size, since the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos) {
    constexpr char32_t kBad = 0xFFFD;
    auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        cp = lead & 0x07;
    } else {
        return kBad;
    }
    for (int i = 0; i < more; ++i) {
        // A byte that does not continue the sequence is left unread, so after E2 41 the next call
        // starts at 41 and the "A" is kept.
        if (pos >= utf8.size() || (static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80) return kBad;
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    // Overlong forms and surrogates are malformed, not alternative spellings.
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // The bytes C0 AF, for instance, add up to 0x2F, below the two-byte minimum of 0x80, so they
    // do not pass as "/".
    if (cp < kMinimum[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
    return cp;
}

// A result of 0 has two meanings, as U+0000 is itself the byte 0; callers have to look at `cp` too
// to tell them apart.
char CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return 0;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = DecodeUtf8(utf8, pos);
        char c = CodePointToCp1252(cp);
        // NUL stays NUL; only a character with no byte becomes '?'.
        out += (c != 0 || cp == 0) ? c : '?';
    }
    return out;
}

namespace {

// The code points an escape may stand for: those Windows-1252 lacks (the stray bytes of a name that
// is not UTF-8 among them, as U+DC80..U+DCFF), and "{" itself. Any other "{U+...}" is plain text, so
// that a file system name can never carry an escaped "/" or "." past the program's checks.
constexpr char32_t kOpenBrace = U'{';
constexpr char32_t kStrayByte = 0xDC00;

bool Escapable(char32_t cp) {
    if (cp == kOpenBrace) return true;
    // This test must come before the next one, which refuses the whole surrogate range that these
    // values lie in.
    if (cp >= kStrayByte + 0x80 && cp <= kStrayByte + 0xFF) return true;
    // Zero is refused here because CodePointToCp1252 returns 0 for it, which the last line would
    // take for "has no byte".
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    return CodePointToCp1252(cp) == 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Escape {
    char32_t cp = 0;
    std::size_t length = 0;
};

// The escape that begins at `pos`, if one does.
std::optional<Escape> EscapeAt(std::string_view text, std::size_t pos) {
    if (text.substr(pos, 3) != "{U+") return std::nullopt;
    std::size_t i = pos + 3;
    char32_t cp = 0;
    int digits = 0;
    // Stopping at six digits keeps `cp` from overflowing; a seventh digit then stands where the
    // "}" should be and the text is no escape.
    for (; i < text.size() && digits < 6 && HexValue(text[i]) >= 0; ++i, ++digits)
        cp = cp * 16 + static_cast<char32_t>(HexValue(text[i]));
    // "{U+0416}" passes, while "{U+0041}" stays plain text because "A" has a byte of its own.
    if (digits < 4 || i >= text.size() || text[i] != '}' || !Escapable(cp)) return std::nullopt;
    return Escape{cp, i + 1 - pos};
}

void AppendEscape(std::string& out, char32_t cp) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "{U+%04X}", static_cast<unsigned>(cp));
    out += escape;
}

} // namespace

std::string FileNameToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (std::size_t pos = 0; pos < cp1252.size();) {
        if (const auto escape = EscapeAt(cp1252, pos)) {
            // U+DCE9 goes out as the single raw byte E9, not as an encoded character, which
            // restores the name's original bytes.
            if (escape->cp >= kStrayByte && escape->cp <= kStrayByte + 0xFF)
                out += static_cast<char>(escape->cp - kStrayByte);
            else
                AppendUtf8(out, escape->cp);
            pos += escape->length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(cp1252[pos++]);
        AppendUtf8(out, (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}

std::string Utf8ToFileName(std::string_view host) {
    std::string out;
    out.reserve(host.size());
    for (std::size_t pos = 0; pos < host.size();) {
        // Only the brace is escaped and the rest follows as ordinary text: a host name "{U+0416}"
        // becomes "{U+007B}U+0416}", which reads back as the same eight characters.
        if (host[pos] == '{' && EscapeAt(host, pos)) {
            AppendEscape(out, kOpenBrace);
            ++pos;
            continue;
        }
        std::size_t next = pos;
        const char32_t cp = DecodeUtf8(host, next);
        // DecodeUtf8 reads a malformed sequence as U+FFFD; a real U+FFFD is spelt EF BF BD.
        if (cp == 0xFFFD && host.substr(pos, 3) != "\xEF\xBF\xBD") {
            // Just one byte is consumed, whatever DecodeUtf8 read past, so each byte of a broken
            // sequence is judged again and none is dropped. A lone E9 becomes "{U+DCE9}".
            AppendEscape(out, kStrayByte + static_cast<unsigned char>(host[pos]));
            ++pos;
            continue;
        }
        const char c = CodePointToCp1252(cp);
        if (c != 0 || cp == 0)
            out += c;
        else
            AppendEscape(out, cp);
        pos = next;
    }
    return out;
}

} // namespace orv::text
