// The phone book file: a plain text file of card blocks, one per Card in card array order.
//
//     [!]name CR LF          "!" when the card is in the quick list
//     phone# CR LF
//     type CR LF
//     [notes] CR LF          only when the card has notes; notes keep their own CR LFs
//     CR LF
//
// The reader is more lenient than the writer: LF alone ends a line, carriage returns and zero bytes
// are dropped, Ctrl-Z ends the file, blank lines may stand between blocks, and a notes line straight after
// the phone# means the type "home". Fields too long for a Card are cut.
#pragma once

#include <windows.h>

#include <cstdio>

// Lines are read in pieces of at most this size - 2 characters.
inline constexpr int kLineBufferSize = 250;

// 1: loaded (also an empty file); 0: a structure error or no memory (the store is left empty);
// -1: the file cannot be opened or read (the store is left as it was). The store must be empty on
// entry.
int LoadBookFile(const char* file_name);

// 1: written; 0: no memory for a card's notes; -1: the file could not be written (the user may not
// write the book or its folder, or a write, flush or close failed, as on a full disk). The book is
// written to a temporary file beside it that replaces it only when complete, so after 0 or -1 the old
// file is exactly as it was. The store is not changed.
int SaveBookFile(const char* file_name);

// Reads one piece of a line, at most size - 2 characters, dropping carriage returns and zero bytes
// and stopping at Ctrl-Z. When the piece ends the line, its line feed is removed and *line_ended is set.
// Returns the buffer, or nullptr at the end of the file.
char* ReadFileLine(std::FILE* file, char* buffer, int size, BOOL* line_ended);
