// The ternary raster operations. A raster code's bits 16-23 are its truth table: bit
// (P << 2 | S << 1 | D) of that byte is the result for pattern bit P, source bit S and destination
// bit D. Each of the 256 operations is a bitwise formula over whole pixels, applied row by row.
#pragma once

#include "gdi/pixels.h"

#include <cstdint>

// GCC on x86-64 also builds the row loops for AVX2 (rop_avx2.cpp) and uses them where the processor
// has it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ORV_ROP_AVX2 1
#else
#define ORV_ROP_AVX2 0
#endif

namespace orv::gdi {

using RopFormula = Px (*)(Px p, Px s, Px d);

// One row: dst[i] = formula(pattern[i & 7], src[i], dst[i]). pattern holds the 8 pattern pixels of
// the row, already turned so that pattern[0] falls on dst[0]. src may be null when the operation
// does not read the source.
using RopRow = void (*)(Px* dst, const Px* src, const Px* pattern, int count);

RopFormula RopFormulaOf(std::uint8_t index);
RopRow RopRowOf(std::uint8_t index);
// "avx2" or "baseline": the row loops RopRowOf gives (the baseline ones with ORV_ROP_BASELINE set).
const char* RopLoopsInUse();

constexpr std::uint8_t RopIndex(DWORD rop) {
    return static_cast<std::uint8_t>((rop >> 16) & 0xFF);
}
constexpr bool RopUsesSource(std::uint8_t i) {
    return (((i >> 2) ^ i) & 0x33) != 0;
}
constexpr bool RopUsesPattern(std::uint8_t i) {
    return (((i >> 4) ^ i) & 0x0F) != 0;
}
constexpr bool RopUsesDest(std::uint8_t i) {
    return (((i >> 1) ^ i) & 0x55) != 0;
}

// A binary raster operation (R2_ code of pens) is the ternary operation that ignores the source.
constexpr std::uint8_t RopIndexOfRop2(int rop2) {
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF; // bit (P << 1 | D)
    unsigned index = 0;
    for (unsigned p = 0; p < 2; ++p)
        for (unsigned s = 0; s < 2; ++s)
            for (unsigned d = 0; d < 2; ++d)
                if (table >> (p << 1 | d) & 1) index |= 1u << (p << 2 | s << 1 | d);
    return static_cast<std::uint8_t>(index);
}

} // namespace orv::gdi
