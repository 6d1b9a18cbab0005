// Reading and writing the phone book file.
#include "store/book_file.h"
#include "store/card_store_state.h"
#include "store/piece_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr int kFirstCards = 20;
constexpr DWORD kFirstHeap = 2000; // 100 bytes for each of the first cards

// Copies a text, cut to `limit` characters, into a field and terminates it.
void CopyCut(char* field, std::string_view text, std::size_t limit) {
    const std::size_t n = std::min(text.size(), limit);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

template <std::size_t N> void CopyCut(char (&field)[N], std::string_view text) {
    CopyCut(field, text, N - 1);
}

// The current piece of the file and whether there is one.
class Pieces {
public:
    explicit Pieces(std::FILE* file) : reader_(file) {}

    bool next() {
        have_ = reader_.next(kLineBufferSize - 2, piece_);
        if (!have_) piece_ = {};
        return have_;
    }
    bool have() const { return have_; }
    std::string_view text() const { return piece_.text; }
    bool ended() const { return piece_.ended; }
    bool empty() const { return piece_.text.empty(); }
    bool starts_with(char c) const { return !piece_.text.empty() && piece_.text[0] == c; }

private:
    PieceReader reader_;
    PieceReader::Piece piece_;
    bool have_ = false;
};

class Loader {
public:
    explicit Loader(std::FILE* file) : pieces_(file) {}

    int run();

private:
    int fail();
    bool read_notes(Card& card);
    bool place(Card& card, std::string_view bytes, bool line_end = false);

    CardStore& s_ = theStore;
    Pieces pieces_;
    BYTE* heap_ = nullptr; // the heap stays locked while the book is read into it
    DWORD used_ = 0;       // notes bytes placed so far
};

int Loader::fail() {
    ClearCardStore();
    return 0;
}

// Places the bytes of one piece, and a CR LF after them when the piece ended a line of the notes.
bool Loader::place(Card& card, std::string_view bytes, bool line_end) {
    const auto n = static_cast<DWORD>(bytes.size() + (line_end ? 2 : 0));
    if (std::uint64_t{used_} + n > s_.heap_size) {
        const std::uint64_t wanted = std::uint64_t{s_.heap_size} + 10ull * n;
        if (wanted > 0xFFFFFFF0u || !GlobalReAlloc(s_.heap, static_cast<DWORD>(wanted), GMEM_MOVEABLE))
            return false;
        s_.heap_size = GlobalSize(s_.heap);
        // The block may have moved: take its new address, keeping the one lock.
        heap_ = static_cast<BYTE*>(GlobalLock(s_.heap));
        GlobalUnlock(s_.heap);
    }
    if (!bytes.empty()) std::memcpy(heap_ + used_, bytes.data(), bytes.size());
    if (line_end) std::memcpy(heap_ + used_ + bytes.size(), "\r\n", 2);
    used_ += n;
    // Notes longer than a 16-bit length can say would wrap it; such a file is refused whole rather
    // than read into a card whose notes are garbage.
    if (used_ - card.notes_offset > 0x7FFF) return false;
    card.notes_length = static_cast<std::int16_t>(used_ - card.notes_offset);
    return true;
}

// The notes block starts in the current piece with its "[" and runs to the "]" that ends a line.
// A piece of a long line may happen to end in "]" too; that one is text, or a notes line longer
// than a piece could not come back as it was saved.
bool Loader::read_notes(Card& card) {
    std::string_view piece = pieces_.text().substr(1);
    for (;;) {
        if (!pieces_.have()) return false; // the file ended inside the notes
        const bool ended = pieces_.ended();
        const bool bracket = !piece.empty() && piece.back() == ']';
        if (bracket) piece.remove_suffix(1);
        if (!place(card, piece, !bracket && ended)) return false;
        pieces_.next();
        piece = pieces_.text();
        if (bracket) {
            // The "]" ends a line when its piece did, when the file ends, or when the next piece
            // is only the line end of a line that filled its piece exactly.
            if (ended || !pieces_.have() || (pieces_.empty() && pieces_.ended())) return true;
            if (!place(card, "]")) return false; // the line goes on: the "]" was text
        }
    }
}

int Loader::run() {
    s_.heap = GlobalAlloc(GMEM_MOVEABLE, kFirstHeap);
    if (!s_.heap) return 0;
    s_.heap_size = GlobalSize(s_.heap);
    heap_ = static_cast<BYTE*>(GlobalLock(s_.heap));
    s_.cards = GlobalAlloc(GMEM_MOVEABLE, kFirstCards * sizeof(Card));
    if (!s_.cards) return fail();
    s_.card_capacity = kFirstCards;

    if (!pieces_.next()) {
        ClearCardStore(); // an empty file is an empty book
        return 1;
    }
    int i = 0;
    for (;;) {
        bool end_of_file = false;
        while (!end_of_file && pieces_.empty())
            end_of_file = !pieces_.next();
        if (end_of_file) {
            --i;
            break;
        }

        Card card{};
        std::string_view name = pieces_.text();
        if (name[0] == '!') {
            if (s_.quick_count < kMaxQuickMarks)
                s_.quick_marks[s_.quick_count++] = static_cast<std::int16_t>(i);
            name.remove_prefix(1);
        }
        CopyCut(card.name, name);

        if (!pieces_.next()) return fail();
        CopyCut(card.phone, pieces_.text());

        if (!pieces_.next()) return fail();
        card.notes_offset = used_;
        card.notes_length = 0;
        bool notes = pieces_.starts_with('[');
        if (notes) {
            CopyCut(card.type, "home");
        } else {
            CopyCut(card.type, pieces_.text());
            while (pieces_.next() && pieces_.empty()) {
            }
            notes = pieces_.starts_with('[');
        }
        if (notes && !read_notes(card)) return fail();

        if (i < kFirstCards) {
            PutCard(i, &card);
            s_.card_count = i + 1;
        } else if (!AppendCard(&card)) {
            return fail();
        }
        if (!pieces_.have()) break;
        ++i;
    }

    s_.card_count = i + 1;
    GlobalUnlock(s_.heap);
    if (used_ == 0) {
        GlobalFree(s_.heap);
        s_.heap = 0;
        s_.heap_size = 0;
    } else {
        if (!GlobalReAlloc(s_.heap, used_, GMEM_MOVEABLE)) return fail();
        s_.heap_size = used_;
    }
    return 1;
}

// ---- Writing -----------------------------------------------------------------------------------

class Writer {
public:
    explicit Writer(std::FILE* file) : file_(file) {}
    void put(std::string_view bytes) {
        if (ok_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            ok_ = false;
    }
    void put_field(const char* field, std::size_t width) {
        put(std::string_view(field, strnlen(field, width)));
    }
    bool ok() const { return ok_; }

private:
    std::FILE* file_;
    bool ok_ = true;
};

// 1, or 0 when a card's notes buffer could not be had; write errors are left in the writer.
int WriteCards(Writer& out) {
    for (int i = 0; i < theStore.card_count && out.ok(); ++i) {
        Card card;
        GetCard(i, &card);
        if (IsQuickMark(i)) out.put("!");
        out.put_field(card.name, sizeof card.name);
        out.put("\r\n");
        out.put_field(card.phone, sizeof card.phone);
        out.put("\r\n");
        out.put_field(card.type, sizeof card.type);
        out.put("\r\n");
        const DWORD length = card.notes_length > 0 ? static_cast<DWORD>(card.notes_length) : 0;
        const HGLOBAL buffer = GlobalAlloc(GMEM_MOVEABLE, length + 3);
        if (!buffer) return 0;
        char* notes = static_cast<char*>(GlobalLock(buffer));
        if (ReadNotes(&card, notes)) {
            out.put("[");
            out.put(std::string_view(notes, length));
            out.put("]");
        }
        GlobalUnlock(buffer);
        GlobalFree(buffer);
        out.put("\r\n\r\n");
    }
    return 1;
}

} // namespace

char* ReadFileLine(std::FILE* file, char* buffer, int size, BOOL* line_ended) {
    // Character by character, as a text-mode stream delivers them: carriage returns never reach
    // the piece, so they take none of its room. One call reads a short line in a single pass,
    // with none of the per-call cost of a locked fgets.
    const int room = size - 2;
    int length = 0;
    bool ended = false;
    while (length < room) {
        const int c = getc_unlocked(file);
        if (c == EOF) break;
        // A zero byte is no text of any code page: it is dropped like a carriage return, so that the
        // rest of its line is kept (and saved again), and a stretch of zeros, as a crash or a failing
        // disk can leave in a file, reads as nothing.
        if (c == '\r' || c == '\0') continue;
        if (c == kCtrlZ) {
            // Pushed back, so that every later read meets it first and ends there too.
            std::ungetc(c, file);
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    *line_ended = ended ? TRUE : FALSE;
    if (length == 0 && !ended) return nullptr;
    return buffer;
}

int LoadBookFile(const char* file_name) {
    std::FILE* file = orv::OpenFileForReading(file_name);
    if (!file) return -1;
    int result = Loader(file).run();
    // A file that opens but cannot be read (a folder, an I/O error part way) is not a book that
    // ended early: what was read is dropped, which leaves the store as empty as it was given.
    if (std::ferror(file)) {
        ClearCardStore();
        result = -1;
    }
    std::fclose(file);
    return result;
}

int SaveBookFile(const char* file_name) {
    return orv::WriteFileAtomically(file_name, [](std::FILE* file) {
        Writer out(file);
        const int result = WriteCards(out);
        return result == 1 && !out.ok() ? -1 : result;
    });
}
