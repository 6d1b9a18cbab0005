// PieceReader: the phone book reader's source of line pieces. It gives exactly what ReadFileLine
// gives for the same file, from a buffer of its own, scanning a whole piece at a time, so that
// loading a large book costs little more than reading it line by line.
#pragma once

#include <windows.h>

#include <cstdio>
#include <vector>

class PieceReader {
public:
    // Reads the file from its current position; the file is the reader's alone from then on.
    explicit PieceReader(std::FILE* file);

    // The contract of ReadFileLine: at most size - 2 characters, carriage returns and zero bytes
    // dropped, Ctrl-Z ends the file, the line feed removed and *line_ended set when the piece ends its
    // line.
    char* next(char* buffer, int size, BOOL* line_ended);

    // The length of the last piece.
    std::size_t length() const { return length_; }

private:
    bool fill();

    std::FILE* file_;
    std::vector<char> data_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool stopped_ = false; // a Ctrl-Z was met: nothing after it is read
    std::size_t length_ = 0;
};
