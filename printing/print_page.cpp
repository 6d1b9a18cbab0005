/*
 * Runs a print job entry by entry, with page.line as the shared state: each text line or rule
 * moves it down by one, and an eject sets it back to 0. An entry is its heading, optionally its
 * card's notes cut into pieces, then the rule and perhaps a page end. A failed eject or card read
 * is passed up and ends the job.
 */
#include "printing/print_page.h"

void PrintTextLine(PrintPage& page, std::string_view text) {
    TextOut(page.dc, 0, page.line * page.metrics.line_height, text.data(), static_cast<int>(text.size()));
    ++page.line;
}

bool EjectPage(PrintPage& page) {
    // The line index is reset only once the escape succeeds; a failed eject leaves it as it was.
    if (Escape(page.dc, NEWFRAME, 0, nullptr, nullptr) <= 0) return false;
    page.line = 0;
    return true;
}

bool PrintNotesPieces(PrintPage& page, std::string_view notes) {
    char line[kPieceBufferSize];
    for (std::size_t begin = 0;;) {
        if (page.line >= page.metrics.lines_per_page && !EjectPage(page)) return false;
        const NotesPiece piece = NextNotesPiece(notes, begin, page.metrics.chars_per_line);
        const int length = ExpandNotesPiece(notes.substr(piece.begin, piece.end - piece.begin), line);
        PrintTextLine(page, std::string_view(line, static_cast<std::size_t>(length)));
        if (piece.last) return true;
        begin = piece.next;
    }
}

void PrintRule(PrintPage& page) {
    const int y = RuleY(page.metrics, page.line);
    MoveTo(page.dc, 0, y);
    LineTo(page.dc, page.metrics.page_width, y);
    ++page.line;
}

PrintResult PrintCardNotes(PrintPage& page, const Card& card) {
    if (card.notes_length == 0) return PrintResult::kDone;
    // The step through uint16_t keeps the length within 0 to 65535: a stored -1 becomes 65535, not
    // a huge DWORD.
    const DWORD length = static_cast<DWORD>(static_cast<std::uint16_t>(card.notes_length));
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, length + 1);
    if (!block) return PrintResult::kFailed;
    char* text = static_cast<char*>(GlobalLock(block));
    bool printed = false;
    if (text && ReadNotes(&card, text)) printed = PrintNotesPieces(page, std::string_view(text, length));
    GlobalUnlock(block);
    GlobalFree(block);
    return printed ? PrintResult::kDone : PrintResult::kFailed;
}

JobEnd PrintEntries(PrintPage& page, int count, const PrintEntrySource& source, bool print_notes,
                    bool continuous, const std::function<bool()>& cancelled) {
    page.line = 0;
    for (int position = 0; position < count; ++position) {
        PrintEntry entry{};
        source(position, entry);
        PrintTextLine(page, entry.heading);
        if (print_notes) {
            Card card{};
            if (!GetCard(entry.card, &card) || PrintCardNotes(page, card) != PrintResult::kDone)
                return JobEnd::kFailed;
        }
        PrintRule(page);
        if (PageEndsAfterCard(page.metrics, page.line, continuous, position == count - 1) && !EjectPage(page))
            return JobEnd::kFailed;
        // An empty function means the job cannot be cancelled here.
        if (cancelled && cancelled()) return JobEnd::kCancelled;
    }
    return JobEnd::kFinished;
}
