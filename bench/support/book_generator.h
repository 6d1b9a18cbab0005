// Phone books as a heavy user keeps them, for the benchmarks: people and firms with names and
// numbers of realistic length in no particular order, a few cards without a number, and half the
// cards with about 200 bytes of notes over three lines. The same seed gives the same book.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::bench {

struct BookEntry {
    std::string name;  // at most 24 characters
    std::string phone; // at most 29 characters; empty for a card without a number
    std::string type;  // at most 9 characters, often empty
    std::string notes; // lines joined by CR LF; empty for a card without notes
};

std::vector<BookEntry> MakeBook(int cards, unsigned seed = 7);

// The book as the program saves it: each card's name, phone# and type lines, its notes in brackets
// when it has some, and an empty line.
std::string BookFileBytes(const std::vector<BookEntry>& book);

// The card list's line text of an entry, with the phone type shown.
std::string LineText(const BookEntry& entry);

// A folder of its own for the files of one benchmark program, removed when the program ends.
const std::filesystem::path& BenchFolder();

} // namespace orv::bench
