/*
 * Exercises EditText, the text model of an edit field, without a window: limit, selection, caret
 * steps, undo, copying out and line breaking. A test constructs it with false for a single-line or
 * true for a multi-line field, changes it through calls such as replace or erase_back, and reads
 * back text, caret and lines. Positions are offsets into the stored text, where a CR LF takes two
 * places. Wrapping is measured through the function given to set_wrap, here Chars, so the expected
 * lines can be found by counting characters.
 */
#include "user/stdctls/edit_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv::stdctls::EditText;

// Every character 1 pixel wide: wrap widths are then character counts.
int Chars(std::string_view s) {
    return static_cast<int>(s.size());
}

// Cuts the text at each line's start and end. A hard line break lies outside that range, while
// blanks at a wrapped end are inside it.
std::vector<std::string> Lines(const EditText& e) {
    std::vector<std::string> out;
    for (const auto& l : e.lines())
        out.push_back(e.text().substr(l.start, l.end - l.start));
    return out;
}

TEST(EditText, TypingRespectsTheLimitAndReportsTheCut) {
    EditText e(false);
    e.set_limit(5);
    EXPECT_TRUE(e.replace("abc", true).changed);
    // Three of five places are taken, so "de" goes in and "fg" is dropped: the call reports both a
    // change and a cut.
    const auto cut = e.replace("defg");
    EXPECT_TRUE(cut.changed);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(e.text(), "abcde");
    const auto full = e.replace("x", true);
    EXPECT_FALSE(full.changed);
    EXPECT_TRUE(full.truncated);
    // Replacing a selection frees its room first.
    e.set_sel(1, 3);
    // Removing "bc" leaves three characters and room for two, so "XY" fits whole and the caret
    // ends at 1 + 2 = 3.
    EXPECT_FALSE(e.replace("XY").truncated);
    EXPECT_EQ(e.text(), "aXYde");
    EXPECT_EQ(e.caret(), 3u);
}

TEST(EditText, SetTextIsNotBoundByTheLimitAndResetsState) {
    EditText e(false);
    e.set_limit(2);
    // This typing leaves an undo step and a modified flag, which set_text then has to clear.
    e.replace("ab", true);
    e.set_text("longer than two");
    EXPECT_EQ(e.text(), "longer than two");
    EXPECT_FALSE(e.can_undo());
    EXPECT_FALSE(e.modified());
    EXPECT_EQ(e.caret(), 0u);
}

TEST(EditText, LimitZeroMeansTheLargestField) {
    EditText e(false);
    e.set_limit(0);
    EXPECT_EQ(e.limit(), EditText::kMaxLimit);
}

struct SelCase {
    long start, end;
    std::size_t sel_start, sel_end;
};
class SetSel : public testing::TestWithParam<SelCase> {};

TEST_P(SetSel, FollowsWindowsRules) {
    EditText e(true);
    e.set_text("ab\r\ncd");
    // The caret starts at 1 so that a start of -1 has a place to keep. In this text the CR is at 2
    // and the LF at 3, so position 3 falls between them and is moved back to 2.
    e.move_to(1, false);
    e.set_sel(GetParam().start, GetParam().end);
    EXPECT_EQ(e.sel_start(), GetParam().sel_start);
    EXPECT_EQ(e.sel_end(), GetParam().sel_end);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetSel,
                         testing::Values(SelCase{0, -1, 0, 6},   // all
                                         SelCase{2, 5, 2, 5},    //
                                         SelCase{5, 2, 2, 5},    // reversed
                                         SelCase{0, 99, 0, 6},   // clamped
                                         SelCase{3, 3, 2, 2},    // never between CR and LF
                                         SelCase{-1, 4, 1, 1})); // removes the selection, caret stays

TEST(EditText, CaretMovesStepOverLineBreaksAndWords) {
    EditText e(true);
    e.set_text("one  two\r\nthree");
    EXPECT_EQ(e.char_right(8), 10u); // CR LF is one step
    EXPECT_EQ(e.char_left(10), 8u);
    EXPECT_EQ(e.word_right(0), 5u);  // start of "two"
    EXPECT_EQ(e.word_right(5), 10u); // over the line break to "three"
    EXPECT_EQ(e.word_left(10), 5u);
    // From inside a word the step goes to that word's start; from the start itself it goes to the
    // word before. To the right of the last word there is only the end of the text, 15.
    EXPECT_EQ(e.word_left(7), 5u);
    EXPECT_EQ(e.word_left(5), 0u);
    EXPECT_EQ(e.word_right(12), 15u);
}

TEST(EditText, BackspaceAndDeleteTakeALineBreakWhole) {
    EditText e(true);
    e.set_text("a\r\nb");
    // Position 3 is just behind the LF, and position 1, used for the forward delete, is just
    // before the CR. From either side both characters must go in one step.
    e.move_to(3, false);
    EXPECT_TRUE(e.erase_back().changed);
    EXPECT_EQ(e.text(), "ab");
    e.set_text("a\r\nb");
    e.move_to(1, false);
    EXPECT_TRUE(e.erase_forward().changed);
    EXPECT_EQ(e.text(), "ab");
    e.move_to(0, false);
    EXPECT_FALSE(e.erase_back().changed);
}

TEST(EditText, UndoTakesBackATypedRunAndASecondUndoRedoes) {
    EditText e(false);
    e.set_text("x");
    e.move_to(1, false);
    // Three separate calls marked as typing join into one undo step, so a single undo goes from
    // "xabc" back to "x".
    for (char c : std::string("abc"))
        e.replace(std::string(1, c), true);
    EXPECT_EQ(e.text(), "xabc");
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.text(), "x");
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.text(), "xabc");
    // A caret move ends the run: the next typing is an undo step of its own.
    e.move_to(0, false);
    e.replace("_", true);
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.text(), "xabc");
}

TEST(EditText, SingleLinePasteStopsAtTheFirstLineBreak) {
    EditText e(false);
    e.replace("first\r\nsecond");
    EXPECT_EQ(e.text(), "first");
}

TEST(EditText, LimitNeverKeepsHalfALineBreak) {
    EditText e(true);
    e.set_limit(3);
    // Three characters would be "ab" and a lone CR, so the CR is dropped too and the text stays
    // one short of the limit.
    const auto r = e.replace("ab\r\ncd");
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(e.text(), "ab");
}

TEST(EditText, GetTextTruncatesToTheBufferLessItsZero) {
    EditText e(false);
    e.set_text("hello");
    char buf[4] = {'?', '?', '?', '?'};
    EXPECT_EQ(e.copy_text(buf, sizeof buf), 3u);
    EXPECT_STREQ(buf, "hel");
    // With a size of 0 there is no room even for the zero, so nothing is written and the "h" from
    // the copy above remains.
    EXPECT_EQ(e.copy_text(buf, 0), 0u);
    EXPECT_EQ(buf[0], 'h');
}

// The name becomes the suffix of the test's name, so it must be unique and free of blanks. A width
// of 0 turns wrapping off.
struct WrapCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};
class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtBlanksAndHardBreaks) {
    EditText e(true);
    e.set_wrap(GetParam().width, Chars);
    e.set_text(GetParam().text);
    EXPECT_EQ(Lines(e), GetParam().lines);
}

// At width 10, "the quick " fills the line exactly and "brown fox" goes to the next. A word longer
// than the width is cut by count, 4 + 4 + 2, and a line break at the very end opens an empty last
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    testing::Values(WrapCase{"fits", "short", 10, {"short"}}, WrapCase{"empty", "", 10, {""}},
                    WrapCase{"hard", "a\r\nb\r\n", 10, {"a", "b", ""}},
                    WrapCase{"words", "the quick brown fox", 10, {"the quick ", "brown fox"}},
                    // Blanks at a break hang at the end of the line.
                    WrapCase{"blanks", "aaaa    bbbb", 5, {"aaaa    ", "bbbb"}},
                    WrapCase{"long_word", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
                    WrapCase{"nowrap", "the quick brown fox", 0, {"the quick brown fox"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(EditText, LinesFollowEveryChangeAndPositionsMapToThem) {
    EditText e(true);
    e.set_wrap(6, Chars);
    // At width 6 no two words fit together, so the lines start at 0, 4 and 8.
    e.set_text("one two three");
    ASSERT_EQ(e.line_count(), 3); // "one ", "two ", "three"
    EXPECT_EQ(e.line_of(4), 1);   // the end of a wrapped line is the start of the next
    EXPECT_EQ(e.line_of(13), 2);
    // Position 6 is two characters into the line that starts at 4. On that line even a far x gives
    // 7, because 8 already belongs to the next line; the last line has no such neighbour and gives
    // its end, 13.
    EXPECT_EQ(e.x_of(6), 2);
    EXPECT_EQ(e.pos_at_x(1, 2), 6u);
    EXPECT_EQ(e.pos_at_x(1, 99), 7u); // stops before the wrapped line's end
    EXPECT_EQ(e.pos_at_x(2, 99), 13u);
    e.move_to(13, false);
    e.replace("\r\n");
    EXPECT_EQ(e.line_count(), 4);
    EXPECT_EQ(e.text(), "one two three\r\n");
}

} // namespace
