#include "search/notes_scan.h"

#include "search/find_rules.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::vector<std::uint32_t> PlacesOfUpperCased(std::string_view text, std::string_view upper) {
    std::vector<std::uint32_t> places;
    const std::size_t m = upper.size();
    if (m == 0 || m > text.size()) return places;
    const std::size_t last_start = text.size() - m;
    const auto stands_at = [&](std::size_t at) {
        for (std::size_t k = 0; k < m; ++k)
            if (UpperCaseAZ(text[at + k]) != upper[k]) return false;
        return true;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen places at a time: those whose first and last characters may match, with bit 5 set in
    // both (which makes a letter's two cases one) are the only ones looked at character by character.
    const __m128i fold = _mm_set1_epi8(0x20);
    const __m128i first = _mm_set1_epi8(static_cast<char>(upper.front() | 0x20));
    const __m128i last = _mm_set1_epi8(static_cast<char>(upper.back() | 0x20));
    for (; at + 15 <= last_start; at += 16) {
        const auto* starts = reinterpret_cast<const __m128i*>(text.data() + at);
        const auto* ends = reinterpret_cast<const __m128i*>(text.data() + at + m - 1);
        const __m128i a = _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(starts), fold), first);
        const __m128i b = _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(ends), fold), last);
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(a, b))); mask != 0;
             mask &= mask - 1) {
            const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(mask));
            if (stands_at(place)) places.push_back(static_cast<std::uint32_t>(place));
        }
    }
#endif
    for (; at <= last_start; ++at)
        if (stands_at(at)) places.push_back(static_cast<std::uint32_t>(at));
    return places;
}
