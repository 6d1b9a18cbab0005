// Conversion between the platform's single-byte Windows-1252 text and the host's UTF-8.
//
// Everything inside the platform is Windows-1252, as a Windows 3.1 program expects; the host speaks
// UTF-8 (scripts, the automation output, the host keyboard and clipboard), so text is converted at
// those edges and nowhere else.
#pragma once

#include <string>
#include <string_view>

namespace orv::text {

// Every byte converts: the five bytes that Windows-1252 leaves undefined map to the C1 control code
// points of the same value, as Windows' own conversion does, so a round trip loses nothing.
std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters that Windows-1252 cannot hold, and malformed UTF-8 sequences, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Decodes one UTF-8 sequence at `pos`, advancing it; returns U+FFFD for a malformed one.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos);

// The Windows-1252 byte of a code point, or 0 when it has none.
char CodePointToCp1252(char32_t cp);

// File names, which the program holds in Windows-1252 and the file system in UTF-8 (or in any bytes).
// A character of a file system name that Windows-1252 lacks stands in the program's name as the
// escape "{U+XXXX}", its code point in four to six upper-case hexadecimal digits; a byte that is not
// UTF-8 as "{U+DCXX}" with the byte's value in XX; and a "{" that would begin such an escape as
// "{U+007B}". So every name the file system holds comes to the program as a name that leads back to
// it, and the escape holds no ".", "/" or lower-case letter: extension rules, path splitting and
// upper-casing keep it whole. (Hexadecimal digits typed in lower case are understood too.)
std::string FileNameToUtf8(std::string_view cp1252);
std::string Utf8ToFileName(std::string_view host);

} // namespace orv::text
