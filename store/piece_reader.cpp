#include "store/piece_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kCtrlZ = 0x1A;

// The bytes that end a run of plain text inside a piece.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'\n', '\r', '\0', static_cast<char>(kCtrlZ)})
        table[c] = true;
    return table;
}();

// The first special byte in [p, limit), or limit. Sixteen bytes at a time where the processor
// allows: book lines are short, and this scan is most of the reading.
const char* FindSpecial(const char* p, const char* limit) {
#if defined(__SSE2__)
    const __m128i line_feed = _mm_set1_epi8('\n');
    const __m128i carriage_return = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const __m128i ctrl_z = _mm_set1_epi8(kCtrlZ);
    while (limit - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, line_feed), _mm_cmpeq_epi8(v, carriage_return)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, zero), _mm_cmpeq_epi8(v, ctrl_z)));
        if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < limit && !kSpecial[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

} // namespace

PieceReader::PieceReader(std::FILE* file) : file_(file), data_(64 * 1024) {}

bool PieceReader::fill() {
    pos_ = 0;
    end_ = std::fread(data_.data(), 1, data_.size(), file_);
    return end_ > 0;
}

char* PieceReader::next(char* buffer, int size, BOOL* line_ended) {
    const std::size_t room = static_cast<std::size_t>(size - 2);
    std::size_t length = 0;
    bool ended = false;
    while (length < room && !stopped_) {
        if (pos_ == end_ && !fill()) break;
        const char* start = data_.data() + pos_;
        const char* limit = start + std::min(end_ - pos_, room - length);
        const char* p = FindSpecial(start, limit);
        std::memcpy(buffer + length, start, static_cast<std::size_t>(p - start));
        length += static_cast<std::size_t>(p - start);
        pos_ += static_cast<std::size_t>(p - start);
        if (p == limit) continue;
        switch (*p) {
        case '\n':
            ++pos_;
            ended = true;
            break;
        case '\r':
        case '\0':
            ++pos_; // dropped, and takes no room
            continue;
        default: // Ctrl-Z: the end of the file, for this read and every later one
            stopped_ = true;
            break;
        }
        break;
    }
    buffer[length] = '\0';
    length_ = length;
    *line_ended = ended ? TRUE : FALSE;
    if (length == 0 && !ended) return nullptr;
    return buffer;
}
