// Laying topics out, with a measurer whose every character is 6 pixels wide, and the navigation that
// Back and History keep.
#include "help/navigation.h"
#include "help/topic_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orv::help;

// Because a width is just the byte count times 6, the positions the tests expect can be worked out
// by hand.
class FixedWidth final : public Measurer {
public:
    // The style is ignored, so bold terms and titles are as wide as plain text: "Ctrl+F" is 6 * 6
    // = 36 pixels in either.
    int Width(std::string_view text, Style) const override { return 6 * static_cast<int>(text.size()); }
    // Titles get taller lines than other text, so a height shows which style was measured.
    int LineHeight(Style style) const override { return style == Style::Title ? 16 : 12; }
    int Ascent(Style style) const override { return style == Style::Title ? 13 : 10; }
};

// The spans are taken by value and moved in. A row's term is not set here; the caller fills it in
// afterwards.
Block Paragraph(std::vector<Span> spans, BlockKind kind = BlockKind::Paragraph) {
    Block b;
    b.kind = kind;
    b.spans = std::move(spans);
    return b;
}

Span Text(std::string t) {
    return Span{SpanKind::Text, std::move(t), {}};
}
Span Jump(std::string t, std::string target) {
    return Span{SpanKind::Jump, std::move(t), std::move(target)};
}

// Turns the pieces back into readable lines. A piece whose y differs from the one before starts a
// new line, and pieces that share a y are joined with '|', so the result shows both the wraps and
// the seams between spans. This relies on the layout giving its pieces line by line.
std::vector<std::string> Lines(const Layout& l) {
    std::vector<std::string> lines;
    // No piece lies at -1, so the first one opens a line and back() has a string to work on.
    int y = -1;
    for (const Piece& p : l.pieces) {
        if (p.y != y)
            lines.emplace_back();
        else
            lines.back() += '|';
        lines.back() += p.text;
        y = p.y;
    }
    return lines;
}

const FixedWidth kMeasure;

// 100 pixels of room between the margins: 16 characters a line.
constexpr int kWidth = 2 * kMargin + 100;

TEST(TopicLayout, WordsWrapAtTheRightMargin) {
    // "one two three" takes 13 * 6 = 78 pixels; adding " four" would make 18 * 6 = 108, more than
    // the 100 there are.
    const Layout l = LayOutBlocks({Paragraph({Text("one two three four five six")})}, kWidth, kMeasure);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"one two three", "four five six"}));
    EXPECT_EQ(l.pieces[0].x, kMargin);
    EXPECT_EQ(l.pieces[1].y, l.pieces[0].y + 12);
    // The widest extent is a right edge counted from the window's left side: it includes the left
    // margin but not the right one.
    EXPECT_EQ(l.widest, kMargin + 6 * 13);
}

TEST(TopicLayout, AWordLongerThanTheLineBreaksWhereTheLineEnds) {
    // 16 letters take 96 pixels and a 17th would need 102, so the 26 letters split into 16 and 10.
    const Layout l = LayOutBlocks({Paragraph({Text("abcdefghijklmnopqrstuvwxyz")})}, kWidth, kMeasure);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"abcdefghijklmnop", "qrstuvwxyz"}));
}

TEST(TopicLayout, ALinkThatWrapsHasARectangleOnEachLine) {
    const Layout l = LayOutBlocks(
        {Paragraph({Text("see the "), Jump("long link text here", "t"), Text(".")})}, kWidth, kMeasure);
    // "see the long" is 12 characters, and " link" would bring it to 17, or 102 pixels. The blank
    // at a seam belongs to neither piece, and the full stop stays on the link's last line.
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"see the|long", "link text here|."}));
    ASSERT_EQ(l.hotspots.size(), 1u);
    const Hotspot& h = l.hotspots[0];
    EXPECT_EQ(h.target, "t");
    ASSERT_EQ(h.rects.size(), 2u);
    // "long" after "see the " on the first line; "link text here" at the start of the second.
    EXPECT_EQ(h.rects[0].left, kMargin + 6 * 8);
    EXPECT_EQ(h.rects[0].right, kMargin + 6 * 12);
    EXPECT_EQ(h.rects[1].left, kMargin);
    EXPECT_EQ(h.rects[1].right, kMargin + 6 * 14);
    // The two rectangles meet without a gap, so a link that wraps leaves no dead strip between its
    // lines.
    EXPECT_EQ(h.rects[1].top, h.rects[0].bottom);
    // The link's own text hits it; the full stop after it, and the blank between the two, do not.
    EXPECT_EQ(HotspotAt(l, POINT{kMargin + 2, h.rects[1].top + 5}), 0);
    EXPECT_EQ(HotspotAt(l, POINT{kMargin + 6 * 14 + 2, h.rects[1].top + 5}), -1);
    EXPECT_EQ(HotspotAt(l, POINT{kMargin + 6 * 7 + 2, h.rects[0].top + 5}), -1);
}

TEST(TopicLayout, TextRightAfterALinkStaysWithoutABlank) {
    const Layout l = LayOutBlocks({Paragraph({Jump("link", "t"), Text("s, and more")})}, 400, kMeasure);
    ASSERT_GE(l.pieces.size(), 2u);
    // The second piece starts at the exact pixel where the link ends, since neither span has a
    // blank at the seam.
    EXPECT_EQ(l.pieces[1].x, l.pieces[0].x + l.pieces[0].width);
    EXPECT_EQ(l.pieces[1].text, "s, and more");
}

TEST(TopicLayout, BulletsHangAndRowsKeepTheirColumn) {
    Block row1 = Paragraph({Text("opens the help contents")}, BlockKind::Row);
    row1.term = {Text("F1")};
    Block row2 = Paragraph({Text("finds")}, BlockKind::Row);
    row2.term = {Text("Ctrl+F")};
    // The rows must be measured together before either is placed: "F1" is 12 pixels wide, yet its
    // text starts at 48 like the other's, which is 36 for "Ctrl+F" plus a gap of 12.
    const Layout l = LayOutBlocks(
        {Paragraph({Text("an item that wraps here")}, BlockKind::Bullet), row1, row2}, 400, kMeasure);
    std::vector<int> xs;
    for (const Piece& p : l.pieces)
        xs.push_back(p.x);
    // The bullet at the margin, its text 16 pixels in; the terms at the margin and the texts in one
    // column after the widest term ("Ctrl+F", 36 pixels) and the gap.
    ASSERT_EQ(l.pieces.size(), 6u);
    EXPECT_EQ(l.pieces[0].text, "\x95");
    EXPECT_EQ(xs, (std::vector<int>{kMargin, kMargin + 16, kMargin, kMargin + 48, kMargin, kMargin + 48}));
    // The term was built as a plain text span, so the bold comes from the layout.
    EXPECT_EQ(l.pieces[2].style, Style::Bold);
}

TEST(TopicLayout, TheTitleWrapsInItsOwnStyle) {
    // "A title that is" takes 90 pixels and " long" would bring it to 120. The two lines of 16
    // have 4 pixels above and below.
    const Layout l = LayOutTitle("A title that is long", kWidth, kMeasure);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"A title that is", "long"}));
    EXPECT_EQ(l.pieces[0].style, Style::Title);
    EXPECT_EQ(l.height, 4 + 2 * 16 + 4);
}

TEST(Navigation, BackReturnsThroughThePlacesLeftAndHistoryListsEachTopicOnce) {
    Navigation n;
    EXPECT_FALSE(n.CanGoBack());
    // Go takes the place being left and the topic being shown. An empty place means nothing was
    // left, so this call adds no step back.
    n.Go(Place{}, 0);
    n.Go(Place{0, 30}, 1);
    n.Go(Place{1, 0}, 2);
    n.Go(Place{2, 5}, 0);
    // Newest first: showing topic 0 again moves it to the front instead of listing it twice.
    EXPECT_EQ(n.History(), (std::vector<int>{0, 2, 1}));
    const Place last = n.Back();
    EXPECT_EQ(last.topic, 2);
    EXPECT_EQ(last.scroll, 5);
    EXPECT_EQ(n.Back().topic, 1);
    const Place first = n.Back();
    EXPECT_EQ(first.topic, 0);
    EXPECT_EQ(first.scroll, 30) << "Back shows a topic where it was left";
    EXPECT_FALSE(n.CanGoBack());
    EXPECT_EQ(n.Back().topic, -1);
    // Going back counts as showing a topic too, so the list went from 0 2 1 to 2 0 1, then 1 2 0,
    // then 0 1 2. The last Back had nowhere to go and left it alone.
    EXPECT_EQ(n.History(), (std::vector<int>{0, 1, 2}));
}

TEST(Navigation, KeepsItsLimit) {
    Navigation n;
    // The first round leaves topic -1, which is no place, so 99 places and 100 topics are offered.
    // Both lists have to drop their oldest entries to end at the limit.
    for (int i = 0; i < 100; ++i)
        n.Go(Place{i - 1, 0}, i);
    EXPECT_EQ(n.History().size(), Navigation::kLimit);
    EXPECT_EQ(n.History().front(), 99);
    int back = 0;
    while (n.CanGoBack()) {
        n.Back();
        ++back;
    }
    EXPECT_EQ(back, static_cast<int>(Navigation::kLimit));
}

} // namespace
