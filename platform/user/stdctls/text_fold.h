// Letter case folding of Windows-1252 text, as list boxes sort and search it: the letters of the
// upper half of the code page fold with their lower-case partners, everything else is left alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orv::stdctls {

namespace fold_detail {

constexpr unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A; // S caron
    case 0x8C: return 0x9C; // OE
    case 0x8E: return 0x9E; // Z caron
    case 0x9F: return 0xFF; // Y diaeresis
    default: return c;
    }
}

// Sorting a long list folds every character of every comparison: one look-up each.
inline constexpr std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = Fold(static_cast<unsigned char>(c));
    return table;
}();

} // namespace fold_detail

constexpr unsigned char FoldCase(unsigned char c) {
    return fold_detail::kFolded[c];
}

// <0, 0, >0 as a comes before, equals or comes after b without regard to letter case.
constexpr int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = FoldCase(static_cast<unsigned char>(a[i]));
        const int cb = FoldCase(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// The first sixteen characters of a text folded, as a number that orders as CompareNoCase does:
// the first character in the highest byte, missing ones as zero bytes. Where the keys of two texts
// differ they order the texts; where they are equal only the texts can tell. Names in a phone book
// mostly differ within their first sixteen characters.
struct FoldedKey {
    std::uint64_t high = 0; // characters 0 to 7
    std::uint64_t low = 0;  // characters 8 to 15
    friend constexpr auto operator<=>(const FoldedKey&, const FoldedKey&) = default;

    static constexpr std::size_t kChars = 16;

    constexpr explicit FoldedKey(std::string_view text = {}) {
        for (std::size_t i = 0; i < 8; ++i)
            high = high << 8 | Byte(text, i);
        for (std::size_t i = 8; i < 16; ++i)
            low = low << 8 | Byte(text, i);
    }

    // The key of the text's first `chars` characters.
    constexpr FoldedKey cut(std::size_t chars) const {
        FoldedKey key = *this;
        key.high &= Mask(chars);
        key.low &= Mask(chars > 8 ? chars - 8 : 0);
        return key;
    }

private:
    static constexpr std::uint64_t Byte(std::string_view text, std::size_t i) {
        return i < text.size() ? FoldCase(static_cast<unsigned char>(text[i])) : 0u;
    }
    // The bytes of one half that its first `chars` characters fill.
    static constexpr std::uint64_t Mask(std::size_t chars) {
        return chars >= 8 ? ~std::uint64_t{0} : chars == 0 ? 0 : ~std::uint64_t{0} << (8 * (8 - chars));
    }
};

} // namespace orv::stdctls
