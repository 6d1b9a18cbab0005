// The loader's reader against ReadFileLine over files several times its buffer: lines of every
// length around the piece's room, with CR LF and LF ends, carriage returns and zero bytes inside,
// so that pieces and their line ends fall on every side of a buffer's end.
#include "store/piece_reader.h"
#include "store_support.h"

#include <random>

namespace store_test {
namespace {

struct Piece {
    std::string text;
    bool ended;
    bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << testing::PrintToString(p.text) << (p.ended ? " ended" : "");
}

std::vector<Piece> SlowPieces(const std::string& path, int size) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<char> buffer(static_cast<std::size_t>(size));
    std::vector<Piece> pieces;
    BOOL ended;
    while (ReadFileLine(f, buffer.data(), size, &ended))
        pieces.push_back({buffer.data(), ended == TRUE});
    std::fclose(f);
    return pieces;
}

std::vector<Piece> FastPieces(const std::string& path, int size) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    PieceReader reader(f);
    std::vector<Piece> pieces;
    PieceReader::Piece piece;
    while (reader.next(static_cast<std::size_t>(size - 2), piece))
        pieces.push_back({std::string(piece.text), piece.ended});
    std::fclose(f);
    return pieces;
}

class PieceReaderTest : public StoreTest {};

TEST_F(PieceReaderTest, CutsLongFilesAsReadFileLineDoes) {
    std::mt19937 rng(248);
    // About 400 KB: six times the reader's buffer.
    std::string bytes;
    while (bytes.size() < 400 * 1024) {
        const std::size_t length = rng() % 4 == 0 ? 240 + rng() % 20 : rng() % 80;
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned roll = rng() % 400;
            bytes += roll == 0 ? '\r' : roll == 1 ? '\0' : static_cast<char>('a' + rng() % 26);
        }
        bytes += rng() % 3 == 0 ? "\n" : "\r\n";
    }
    WriteBytes(Path("long"), bytes);
    for (int size : {kLineBufferSize, 7}) {
        const auto slow = SlowPieces(Path("long"), size);
        ASSERT_GT(slow.size(), 5000u);
        EXPECT_EQ(FastPieces(Path("long"), size), slow) << "size " << size;
    }
    // Ctrl-Z ends the file for both, wherever it falls.
    bytes[300 * 1024] = 0x1A;
    WriteBytes(Path("stopped"), bytes);
    EXPECT_EQ(FastPieces(Path("stopped"), kLineBufferSize), SlowPieces(Path("stopped"), kLineBufferSize));
}

TEST_F(PieceReaderTest, LineEndsAtTheEdgeOfTheRoom) {
    struct Case {
        std::string bytes;
        std::vector<Piece> pieces; // with room for 4 characters
    } cases[] = {
        {"abc\r\n", {{"abc", true}}},                // CR inside the room, LF just past it
        {"abcd\r\n", {{"abcd", false}, {"", true}}}, // the line fills the room exactly
        {"abcd\n", {{"abcd", false}, {"", true}}},
        {"abc\r", {{"abc", false}}},    // a CR at the very end is dropped
        {"ab\rc\r\n", {{"abc", true}}}, // a CR inside takes no room
        {"abcde", {{"abcd", false}, {"e", false}}},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("edge"), c.bytes);
        EXPECT_EQ(FastPieces(Path("edge"), 6), c.pieces) << testing::PrintToString(c.bytes);
        EXPECT_EQ(SlowPieces(Path("edge"), 6), c.pieces) << testing::PrintToString(c.bytes);
    }
}

} // namespace
} // namespace store_test
