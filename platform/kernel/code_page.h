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

} // namespace orv::text
