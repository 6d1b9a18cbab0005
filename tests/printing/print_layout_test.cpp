// The print job's layout without a printer: its figures, the heading lines, the notes pieces with
// their wrapping, hard breaks and tabs, and the places of the rule and the page ends.
#include "printing/print_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Both counts round down, so a partly fitting line or character is not counted.
TEST(PrintLayout, TheFiguresComeFromTheFontAndThePrintableArea) {
    TEXTMETRIC courier{}; // Courier New 12 point at 300 dpi on the PDF printer's A4
    courier.tmHeight = 57;
    courier.tmExternalLeading = 0;
    courier.tmAveCharWidth = 30;
    PrintMetrics m = MeasurePrintPage(courier, 2180, 3208);
    EXPECT_EQ(m.line_height, 57);
    EXPECT_EQ(m.page_width, 2180);
    EXPECT_EQ(m.lines_per_page, 56); // 3208 / 57 = 56.3
    EXPECT_EQ(m.chars_per_line, 72); // 2180 / 30 = 72.7

    // Leading adds to the line height: 57 + 7 = 64, and 3208 / 64 = 50.1 gives 50 lines.
    TEXTMETRIC leading = courier;
    leading.tmExternalLeading = 7;
    m = MeasurePrintPage(leading, 2180, 3208);
    EXPECT_EQ(m.line_height, 64);
    EXPECT_EQ(m.lines_per_page, 50);
    // Half of 7 is 3 in whole numbers, so the rule stands at 192 - 3 = 189.
    EXPECT_EQ(RuleY(m, 3), 3 * 64 - 3) << "half the leading above the free line";
}

TEST(PrintLayout, HeadingLines) {
    Card card{};
    std::strcpy(card.name, "Anna Berg");
    std::strcpy(card.phone, "555-0100");
    std::strcpy(card.type, "home");
    char heading[kHeadingSize];
    ComposeCardHeading(card, heading);
    EXPECT_STREQ(heading, "Anna Berg   555-0100   home");
    // Clearing the first byte empties both fields, but their separators stay: the name is followed
    // by 3 + 3 = 6 blanks.
    card.phone[0] = card.type[0] = '\0';
    ComposeCardHeading(card, heading);
    EXPECT_STREQ(heading, "Anna Berg      ") << "three blanks between the fields, even empty ones";

    ComposeListHeading(12, "Berg, Anna\t555-0100", heading);
    EXPECT_STREQ(heading, "12. Berg, Anna\t555-0100");
    // A text longer than the buffer is cut, number included, leaving room for the closing zero.
    const std::string long_text(400, 'x');
    ComposeListHeading(1, long_text.c_str(), heading);
    EXPECT_EQ(std::strlen(heading), static_cast<std::size_t>(kHeadingSize - 1));
}

// The printed lines of notes, each as ExpandNotesPiece makes it.
std::vector<std::string> Pieces(const std::string& notes, int chars_per_line) {
    // Walks the notes as a print loop does: each piece gives the range to print and the place
    // where the next one starts. The characters of a line break lie between the two and are not
    // printed.
    std::vector<std::string> lines;
    char line[kPieceBufferSize];
    // The limit of 100 lines ends the loop even if a piece fails to move forward, so such an error
    // shows as a mismatch and not as a hang.
    for (std::size_t begin = 0; lines.size() < 100;) {
        const NotesPiece p = NextNotesPiece(notes, begin, chars_per_line);
        EXPECT_LE(p.end, notes.size());
        EXPECT_LE(p.next, notes.size());
        // The width is counted before tabs are expanded, so a printed line can be longer than
        // chars_per_line: 12 tabs and "end" are 15 characters, within 20, but print as 39.
        const int n = ExpandNotesPiece(std::string_view(notes).substr(p.begin, p.end - p.begin), line);
        lines.emplace_back(line, static_cast<std::size_t>(n));
        if (p.last) break;
        begin = p.next;
    }
    return lines;
}

// The expected lines are compared after tab expansion, and an empty string stands for a blank
// printed line.
struct PieceCase {
    const char* what;
    std::string notes;
    int chars_per_line;
    std::vector<std::string> lines;
};

class NotesPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(NotesPieces, PrintAs) {
    const PieceCase& c = GetParam();
    EXPECT_EQ(Pieces(c.notes, c.chars_per_line), c.lines) << c.what;
}

// Wrapping traced at width 10: "call me at" fills the line and the blank after it starts the next
// one. From there " home plea" would fit, but the last blank lies before "please", so " home" is
// printed alone. The blank at a line's own start is no place to wrap, since the piece before it
// would be empty and the walk would not advance. A width of 0 is treated as 1 for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotesPieces,
    ::testing::Values(
        PieceCase{"lines", "Office\r\n12 High St", 20, {"Office", "12 High St"}},
        PieceCase{"a break at the end gives an empty line", "a\r\n", 20, {"a", ""}},
        PieceCase{"only blank lines", "\r\n\r\n", 20, {"", "", ""}},
        PieceCase{"wrapped at the last blank, which starts the next line",
                  "call me at home please",
                  10,
                  {"call me at", " home", " please"}},
        PieceCase{"cut hard without a blank", "abcdefghijklmnop", 6, {"abcdef", "ghijkl", "mnop"}},
        PieceCase{"a blank at the line's own start does not count", " abcdefgh", 4, {" abc", "defg", "h"}},
        PieceCase{"a line of exactly the width is not wrapped", "abcd\r\nef", 4, {"abcd", "ef"}},
        PieceCase{"a lone CR at the end", "pasted\r", 20, {"pasted", ""}},
        PieceCase{"a lone CR within", "one\rtwo", 20, {"one", "two"}},
        PieceCase{"tabs are three blanks", "a\tb\t\tc", 20, {"a   b      c"}},
        PieceCase{"a page of more than 280 characters a line wraps at 280",
                  std::string(600, 'w'),
                  400,
                  {std::string(280, 'w'), std::string(280, 'w'), std::string(40, 'w')}},
        PieceCase{"no room on the line still prints a character a line", "abc", 0, {"a", "b", "c"}},
        PieceCase{
            "many tabs lose nothing", std::string(12, '\t') + "end", 20, {std::string(36, ' ') + "end"}}));

TEST(PrintLayout, PageEnds) {
    PrintMetrics m{57, 0, 2180, 56, 72};
    EXPECT_TRUE(PageEndsAfterCard(m, 3, false, false)) << "one entry a page";
    EXPECT_FALSE(PageEndsAfterCard(m, 3, true, false));
    EXPECT_TRUE(PageEndsAfterCard(m, 3, true, true)) << "the last card";
    EXPECT_TRUE(PageEndsAfterCard(m, 56, true, false)) << "a full page";
    EXPECT_TRUE(PageEndsAfterCard(m, 57, true, false));
}

} // namespace
