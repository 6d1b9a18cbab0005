#include "printing/print_layout.h"

#include <algorithm>
#include <cstdio>

PrintMetrics MeasurePrintPage(const TEXTMETRIC& metrics, int printable_width, int printable_height) {
    PrintMetrics m{};
    m.line_height = metrics.tmHeight + metrics.tmExternalLeading;
    m.external_leading = metrics.tmExternalLeading;
    m.page_width = printable_width;
    m.lines_per_page = m.line_height > 0 ? printable_height / m.line_height : 0;
    m.chars_per_line = metrics.tmAveCharWidth > 0 ? printable_width / metrics.tmAveCharWidth : 0;
    return m;
}

void ComposeCardHeading(const Card& card, char* heading) {
    std::snprintf(heading, kHeadingSize, "%s   %s   %s", card.name, card.phone, card.type);
}

void ComposeListHeading(int number, const char* line_text, char* heading) {
    std::snprintf(heading, kHeadingSize, "%d. %s", number, line_text);
}

int PieceWidth(int chars_per_line) {
    return std::clamp(chars_per_line, 1, kMaxPieceLength);
}

NotesPiece NextNotesPiece(std::string_view notes, std::size_t begin, int chars_per_line) {
    NotesPiece piece{begin, notes.find('\r', begin), 0, false};
    if (piece.end == std::string_view::npos) {
        piece.end = notes.size();
        piece.last = true;
    }
    const std::size_t width = static_cast<std::size_t>(PieceWidth(chars_per_line));
    if (piece.end - begin > width) {
        // Back from the first character that does not fit to a blank; a blank at the piece's own
        // start does not count, and without one the line is cut where it is full.
        std::size_t end = begin + width;
        while (end > begin && notes[end] != ' ')
            --end;
        piece.end = end > begin ? end : begin + width;
        piece.last = false;
    }
    piece.next = piece.end;
    // A line break is the CR and, only when one follows, its LF: notes may end in a lone CR.
    if (piece.next < notes.size() && notes[piece.next] == '\r') {
        ++piece.next;
        if (piece.next < notes.size() && notes[piece.next] == '\n') ++piece.next;
    }
    return piece;
}

int ExpandNotesPiece(std::string_view piece, char* line) {
    int n = 0;
    for (char c : piece.substr(0, kMaxPieceLength)) {
        if (c == '\t') {
            for (int i = 0; i < 3; ++i)
                line[n++] = ' ';
        } else {
            line[n++] = c;
        }
    }
    line[n] = '\0';
    return n;
}

int RuleY(const PrintMetrics& metrics, int line) {
    return line * metrics.line_height - metrics.external_leading / 2;
}

bool PageEndsAfterCard(const PrintMetrics& metrics, int line, bool continuous, bool last) {
    return !continuous || line >= metrics.lines_per_page || last;
}
