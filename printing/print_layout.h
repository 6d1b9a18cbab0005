// The print job's layout, worked out without a window or a printer: the job's figures from the
// printer's font and page, the heading lines, the notes pieces (the lines the notes print as), and
// where the rule and the page ends fall. The job's drawing (print_page.h) is a thin layer over these.
#pragma once

#include "store/card_store.h"

#include <windows.h>

#include <cstddef>
#include <string_view>

// Values the job computes once from the printer's device context, all in its device units.
struct PrintMetrics {
    int line_height;      // the default font's height plus its external leading
    int external_leading; // the font's; the rule stands half of it above the next line
    int page_width;       // the printable width
    int lines_per_page;   // the printable height divided by the line height, rounded down
    int chars_per_line;   // the page width divided by the font's average character width, rounded down
};

PrintMetrics MeasurePrintPage(const TEXTMETRIC& metrics, int printable_width, int printable_height);

// ---- Heading lines -------------------------------------------------------------------------------

// The size of a heading line's buffer: the program's shared text buffer.
inline constexpr int kHeadingSize = 250;

// One card: "%s   %s   %s" of its name, phone# and phone type as stored, three blanks between them
// even when a field is empty.
void ComposeCardHeading(const Card& card, char* heading);
// Print All: "%d. " with the running number, then the card list's line text; cut to fit.
void ComposeListHeading(int number, const char* line_text, char* heading);

// ---- Notes pieces --------------------------------------------------------------------------------
//
// Notes are lines separated by CR LF. Each line prints as one piece or, when it is longer than a
// printed line holds, as several: it is wrapped at the last blank that fits, which then begins the
// next piece, or cut hard where there is no blank.

// The most characters of notes one printed line takes, whatever the page holds.
inline constexpr int kMaxPieceLength = 280;
// A piece with every character a tab, each expanded to three blanks, and its terminating zero.
inline constexpr int kPieceBufferSize = 3 * kMaxPieceLength + 1;

// Where printed lines wrap: at the smaller of the characters a line and kMaxPieceLength, at least 1.
int PieceWidth(int chars_per_line);

struct NotesPiece {
    std::size_t begin; // the piece is notes[begin, end)
    std::size_t end;
    std::size_t next; // where the next piece begins: past the line break when one ends the piece
    bool last;        // no piece follows
};

// The piece that begins at `begin` (0 for the first). A line break is a CR and the LF after it when
// there is one; notes that end with a line break end with an empty piece.
NotesPiece NextNotesPiece(std::string_view notes, std::size_t begin, int chars_per_line);

// Copies a piece into `line` (kPieceBufferSize bytes) with each tab as three blanks and ends it with
// a zero; returns its length.
int ExpandNotesPiece(std::string_view piece, char* line);

// ---- The rule and the page end -------------------------------------------------------------------

// The rule's y: just above the free line `line`, half the external leading up from its top.
int RuleY(const PrintMetrics& metrics, int line);

// Whether the page is ejected after a card's rule: every card when not continuous, else when the
// page is full or the card was the last.
bool PageEndsAfterCard(const PrintMetrics& metrics, int line, bool continuous, bool last);
