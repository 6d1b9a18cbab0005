// The print job's drawing on the printer's device context: lines of text at the current line of the
// page, the notes pieces, the rule, the page ends, and the loop over the entries of a job. Lines are
// placed at x = 0 and y = line index x line height, from the top-left of the printable area.
#pragma once

#include "printing/print_layout.h"

#include <windows.h>

#include <functional>
#include <string_view>

// The page as the job fills it.
struct PrintPage {
    HDC dc;
    PrintMetrics metrics;
    int line = 0; // the current line index on the page, from 0
};

// Prints the text at the current line and advances it.
void PrintTextLine(PrintPage& page, std::string_view text);
// Ejects the page (the NEWFRAME escape) and starts the next at line 0; false when the escape
// failed, as it does when the abort procedure cancelled the job.
bool EjectPage(PrintPage& page);
// Prints notes as their pieces, ejecting the page whenever the next piece would start at or below
// its last line; false when an eject failed.
bool PrintNotesPieces(PrintPage& page, std::string_view notes);
// Draws the rule across the page just above the current line and advances it.
void PrintRule(PrintPage& page);

enum class PrintResult { kDone, kFailed };

// The card's notes, when it has any (length 0 prints nothing): copied out of the store into a
// fixed block of their length + 1 bytes while they print. kFailed when the block cannot be had or
// an eject failed.
PrintResult PrintCardNotes(PrintPage& page, const Card& card);

// What a job prints as its entry at `position` (0 for the first): the heading line, and the index
// of the card whose notes follow it.
struct PrintEntry {
    char heading[kHeadingSize];
    int card;
};
using PrintEntrySource = std::function<void(int position, PrintEntry& entry)>;

enum class JobEnd { kFinished, kCancelled, kFailed };

// Prints `count` entries: each heading line, its card's notes when print_notes is set, the rule,
// and the page end of the print style (continuous or one entry a page). `cancelled` is asked after
// each entry; a cancel that makes an eject fail ends the job as kFailed, which the caller tells
// apart by its own cancel flag.
JobEnd PrintEntries(PrintPage& page, int count, const PrintEntrySource& source, bool print_notes,
                    bool continuous, const std::function<bool()>& cancelled);
