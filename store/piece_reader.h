// PieceReader: the phone book reader's source of line pieces. It gives exactly what ReadFileLine
// gives for the same file, from a buffer of its own. A piece that is a plain run of text ending at
// its line end, or filling its room, is handed out where it lies in the buffer, found by one scan
// for the bytes that need care; only pieces that hold those bytes are copied piece by piece. So
// loading a large book costs little more than reading it line by line.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string_view>
#include <vector>

class PieceReader {
public:
    // Reads the file from its current position; the file is the reader's alone from then on.
    explicit PieceReader(std::FILE* file);

    struct Piece {
        std::string_view text; // carriage returns and zero bytes left out
        bool ended = false;    // the piece ends its line (the line feed is not in the text)
    };

    // The next piece of at most `room` characters, with the contract of ReadFileLine (carriage
    // returns and zero bytes dropped, Ctrl-Z ends the file); false at the end of the file. The text
    // stays valid until the next call.
    bool next(std::size_t room, Piece& piece);

    // The same into a buffer, as ReadFileLine: at most size - 2 characters, *line_ended set when the
    // piece ends its line; the buffer, or nullptr at the end of the file.
    char* next(char* buffer, int size, BOOL* line_ended);

private:
    bool plain(std::size_t room, Piece& piece);
    bool copied(std::size_t room, Piece& piece);
    bool fill();

    std::FILE* file_;
    std::vector<char> data_; // what was read of the file and is not yet handed out, from pos_
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool at_end_ = false;    // the file has nothing more to read
    bool stopped_ = false;   // a Ctrl-Z was met: nothing after it is read
    std::vector<char> copy_; // a piece that needed copying
};
