// Text from other programs: between the files people bring (UTF-8, UTF-16, old 8-bit character sets) and the
// book's single-byte Windows-1252. The byte tables are the platform kernel's (kernel/code_page.h); ICU adds
// what they cannot do: other character sets, composing accents, and the closest letters for characters the
// code page lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace contacts {

// A character the code page does not hold, as the book writes it instead.
struct Substitution {
    std::string character;   // UTF-8
    std::string replacement; // Windows-1252; "?" when nothing close exists
    bool operator==(const Substitution&) const = default;
};

// UTF-8 to Windows-1252. Accents are composed first (e + U+0301 is é); a character the code page
// lacks is written as its closest letters (ł as l, Ж as Ž, 北 as bei), or as "?" when it has none,
// and added to *substitutions once. Malformed UTF-8 becomes "?" too.
std::string ToCodePage(std::string_view utf8, std::vector<Substitution>* substitutions);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

// A file's bytes as UTF-8 text: a UTF-8 byte order mark is dropped, UTF-16 with a byte order mark
// is converted. Anything else is given back as it is (*converted false), to be decoded value by
// value or as a whole.
std::string DropByteOrderMark(std::string_view bytes, bool* converted);

// Bytes in a named character set ("ISO-8859-1", "UTF-8", "windows-1250", ...) as UTF-8; false
// when the set is unknown.
bool DecodeCharset(std::string_view bytes, std::string_view charset, std::string* utf8);

// Bytes of unknown set: UTF-8 when they are well-formed UTF-8, else Windows-1252, the set that
// Windows programs write.
std::string DecodeGuessing(std::string_view bytes);

} // namespace contacts
