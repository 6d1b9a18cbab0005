// Windows-1252 ↔ UTF-8 at the edges of the platform.
#include "kernel/code_page.h"

#include <gtest/gtest.h>

namespace orv::text {
namespace {

TEST(ScriptText, ConvertsWindows1252ToUtf8) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"caf\xE9", "café"},
        {"\x80 \x85 \x91quoted\x92 \x99 \x9F", "€ … ‘quoted’ ™ Ÿ"},
        {"\xA0\xFF", "\u00A0ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"}, // undefined bytes keep their values
    };
    for (const auto& [cp1252, utf8] : cases)
        EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
}

TEST(ScriptText, RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(ScriptText, ReplacesWhatWindows1252CannotHold) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"naïve €5", "na\xEFve \x80"
                     "5"},
        {"Ω≠", "??"},          // no byte for them
        {"😀x", "?x"},          // four-byte sequence, one character
        {"a\xC3", "a?"},       // truncated sequence
        {"\xC0\xAF", "?"},     // an overlong slash
        {"\xED\xA0\x80", "?"}, // a surrogate half
        {"\xFF", "?"},         // no lead byte
    };
    for (const auto& [utf8, cp1252] : cases)
        EXPECT_EQ(Utf8ToCp1252(utf8), cp1252) << utf8;
}

} // namespace
} // namespace orv::text
