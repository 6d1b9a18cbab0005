#include "store/piece_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr std::size_t kBufferBytes = 64 * 1024;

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

PieceReader::PieceReader(std::FILE* file) : file_(file), data_(kBufferBytes) {}

// Keeps what is not handed out yet and reads more behind it; false when nothing more came.
bool PieceReader::fill() {
    if (at_end_) return false;
    std::memmove(data_.data(), data_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    const std::size_t got = std::fread(data_.data() + end_, 1, data_.size() - end_, file_);
    end_ += got;
    if (got == 0) at_end_ = true;
    return got > 0;
}

// A piece that lies in the buffer as it is: text up to a line feed or a CR LF within the room, or
// `room` characters without any special byte.
bool PieceReader::plain(std::size_t room, Piece& piece) {
    // The line end may lie one byte past the room (the LF of a CR LF), and a CR LF is only seen
    // whole with both bytes read.
    if (end_ - pos_ < room + 2 && !at_end_) fill();
    const char* start = data_.data() + pos_;
    const std::size_t ahead = end_ - pos_;
    const char* p = FindSpecial(start, start + std::min(ahead, room));
    const auto length = static_cast<std::size_t>(p - start);
    if (length == room) {
        piece = Piece{std::string_view(start, room), false};
        pos_ += room;
        return true;
    }
    std::size_t line_end = 0; // bytes of the line end
    if (length < ahead && *p == '\n')
        line_end = 1;
    else if (length + 1 < ahead && p[0] == '\r' && p[1] == '\n')
        line_end = 2;
    if (line_end == 0) return false;
    piece = Piece{std::string_view(start, length), true};
    pos_ += length + line_end;
    return true;
}

// Any piece, character run by character run into a copy: carriage returns and zero bytes are
// dropped and take no room, Ctrl-Z ends the file.
bool PieceReader::copied(std::size_t room, Piece& piece) {
    copy_.resize(room + 1);
    std::size_t length = 0;
    bool ended = false;
    while (length < room && !stopped_) {
        if (pos_ == end_ && !fill()) break;
        const char* start = data_.data() + pos_;
        const char* limit = start + std::min(end_ - pos_, room - length);
        const char* p = FindSpecial(start, limit);
        std::memcpy(copy_.data() + length, start, static_cast<std::size_t>(p - start));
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
    if (length == 0 && !ended) return false;
    piece = Piece{std::string_view(copy_.data(), length), ended};
    return true;
}

bool PieceReader::next(std::size_t room, Piece& piece) {
    if (stopped_) return false;
    return plain(room, piece) || copied(room, piece);
}

char* PieceReader::next(char* buffer, int size, BOOL* line_ended) {
    const auto room = static_cast<std::size_t>(size - 2);
    Piece piece;
    if (!next(room, piece)) {
        buffer[0] = '\0';
        *line_ended = FALSE;
        return nullptr;
    }
    std::memcpy(buffer, piece.text.data(), piece.text.size());
    buffer[piece.text.size()] = '\0';
    *line_ended = piece.ended ? TRUE : FALSE;
    return buffer;
}
