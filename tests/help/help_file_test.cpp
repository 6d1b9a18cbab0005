// Reading help files: what a sound file gives, and a table of malformed files with the line and the
// message each one gets.
#include "help/format/help_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using orv::help::BlockKind;
using orv::help::HelpFile;
using orv::help::ParseHelpFile;
using orv::help::PlainText;
using orv::help::SpanKind;

constexpr char kHead[] = "@orvhelp 1\n@caption Test Help\n@contents start\n";

// A fault is recorded without ending the test, and an empty HelpFile is returned. Callers
// therefore assert the number of topics before they index into them.
HelpFile Parse(const std::string& text) {
    const auto result = ParseHelpFile(text);
    EXPECT_TRUE(result.file) << "line " << result.error.line << ": " << result.error.message;
    return result.file.value_or(HelpFile{});
}

TEST(HelpFile, ASoundFileGivesItsTopicsBlocksAndLinks) {
    const HelpFile f = Parse(std::string(kHead) + R"(
; a comment
@topic start The First Topic
@keywords one; Two words ;three
@context 12
Some text that goes on
  and on, with {b bold} and {jump second a jump}.

## A heading
* an item with a {popup def the definition}
* another
| F1 | opens help,
  wrapped
@@text that begins with an at sign, and {{braces}}.

@topic second Second
Text.

@popup def
The definition.
)");
    ASSERT_EQ(f.topics.size(), 3u);
    EXPECT_EQ(f.caption, "Test Help");
    EXPECT_EQ(f.Contents(), 0);
    const auto& t = f.topics[0];
    EXPECT_EQ(t.title, "The First Topic");
    // Keywords are split at the semicolons and lose the spaces around them, but keep the space
    // inside and their letter case.
    EXPECT_EQ(t.keywords, (std::vector<std::string>{"one", "Two words", "three"}));
    EXPECT_EQ(t.context, 12u);
    EXPECT_EQ(f.FindContext(12), 0);
    // The six are a paragraph, a heading, two bullets, a row and a last paragraph. A line wrapped
    // under a row or a paragraph adds to that block and makes none of its own.
    ASSERT_EQ(t.blocks.size(), 6u);
    EXPECT_EQ(t.blocks[0].kind, BlockKind::Paragraph);
    EXPECT_EQ(t.blocks[0].line, 9);
    // The five spans are the text before the bold, the bold, the " and " between, the jump, and
    // the final full stop.
    ASSERT_EQ(t.blocks[0].spans.size(), 5u);
    // The line break and the indent of the wrapped line become one space.
    EXPECT_EQ(t.blocks[0].spans[0].text, "Some text that goes on and on, with ");
    EXPECT_EQ(t.blocks[0].spans[1].kind, SpanKind::Bold);
    EXPECT_EQ(t.blocks[0].spans[3].kind, SpanKind::Jump);
    EXPECT_EQ(t.blocks[0].spans[3].target, "second");
    EXPECT_EQ(t.blocks[0].spans[3].text, "a jump");
    EXPECT_EQ(t.blocks[1].kind, BlockKind::Heading);
    EXPECT_EQ(t.blocks[2].kind, BlockKind::Bullet);
    EXPECT_EQ(t.blocks[2].spans[1].kind, SpanKind::Popup);
    EXPECT_EQ(t.blocks[3].kind, BlockKind::Bullet);
    EXPECT_EQ(t.blocks[4].kind, BlockKind::Row);
    EXPECT_EQ(t.blocks[4].term[0].text, "F1");
    EXPECT_EQ(t.blocks[4].spans[0].text, "opens help, wrapped");
    // A doubled @ at the start of a line and doubled braces each stand for one plain character, so
    // the text is not taken for a directive or markup.
    EXPECT_EQ(t.blocks[5].spans[0].text, "@text that begins with an at sign, and {braces}.");
    // Pop-ups share the list with the topics, in file order, and only this flag tells them apart.
    EXPECT_TRUE(f.topics[2].popup);
    EXPECT_EQ(f.Find("SECOND"), 1) << "ids match without regard to letter case";
}

TEST(HelpFile, TextIsReadAsUtf8AndKeptInWindows1252) {
    // The byte order mark comes before the signature and must not hide it, and the lines end in CR
    // LF, whose CR must not stay in the title or the text.
    const HelpFile f = Parse(std::string("\xEF\xBB\xBF") + kHead +
                             "@topic start Caf\xC3\xA9\r\nIt costs \xE2\x82\xAC"
                             "5.\r\n");
    ASSERT_EQ(f.topics.size(), 1u);
    EXPECT_EQ(f.topics[0].title, "Caf\xE9");
    // The euro sign, three bytes in UTF-8, becomes the one byte 0x80. The literal is split because
    // a hex escape takes in all the hex digits that follow, and would swallow the 5.
    EXPECT_EQ(f.topics[0].blocks[0].spans[0].text, "It costs \x80"
                                                   "5.");
}

TEST(HelpFile, PlainTextSetsBlocksApartAndListsTogether) {
    const HelpFile f =
        Parse(std::string(kHead) + "@topic start Title\nOne {b two}.\n* a\n* b\n| k | v\nEnd.\n");
    // Neighbouring bullets are parted by one line break, blocks of different kinds by an empty
    // line. 0x95 is the bullet in Windows-1252, and a tab parts a row's term from its text.
    EXPECT_EQ(PlainText(f.topics[0]),
              "Title\r\n\r\nOne two.\r\n\r\n\x95 a\r\n\x95 b\r\n\r\nk\tv\r\n\r\nEnd.");
}

struct Malformed {
    const char* name;
    std::string text;
    // 0 is for faults of the file as a whole, such as a missing @caption, which no single line can
    // be blamed for.
    int line;
    const char* message; // a part of the message
};

// googletest finds this by the argument's type and prints the name. Otherwise it would show the
// raw bytes of the struct when a case fails.
void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.name;
}

const std::string kTopic = "@topic start Start\nText.\n";

class MalformedFile : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedFile, IsRefusedWithItsLineAndWhy) {
    const Malformed& m = GetParam();
    const auto result = ParseHelpFile(m.text);
    // The error is worth reading only when there is no file, so the test stops here if the text
    // was accepted.
    ASSERT_FALSE(result.file) << m.name;
    EXPECT_EQ(result.error.line, m.line) << m.name << ": " << result.error.message;
    EXPECT_NE(result.error.message.find(m.message), std::string::npos)
        << m.name << ": " << result.error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedFile,
    testing::Values(
        Malformed{"empty", "", 0, "empty"}, Malformed{"no signature", "@caption X\n", 1, "not a help file"},
        Malformed{"another version", "@orvhelp 2\n", 1, "version \"2\""},
        Malformed{"no caption", "@orvhelp 1\n@contents start\n" + kTopic, 0, "no @caption"},
        Malformed{"no contents", "@orvhelp 1\n@caption X\n" + kTopic, 0, "no @contents"},
        Malformed{"no topic", "@orvhelp 1\n@caption X\n@contents start\n", 0, "no @topic"},
        Malformed{"caption twice", std::string(kHead) + "@caption Y\n" + kTopic, 4,
                  "twice (first on line 2)"},
        Malformed{"caption in a topic", std::string(kHead) + kTopic + "@caption Y\n", 6, "head of the file"},
        Malformed{"contents names nothing", "@orvhelp 1\n@caption X\n@contents nowhere\n" + kTopic, 3,
                  "which no @topic defines"},
        Malformed{"contents names a pop-up", std::string(kHead) + "@popup start\nText.\n", 3,
                  "must name a topic"},
        Malformed{"text before the first topic", std::string(kHead) + "Hello.\n" + kTopic, 4,
                  "before the first @topic"},
        Malformed{"unknown directive", std::string(kHead) + kTopic + "@picture x.png\n", 6,
                  "unknown directive \"@picture\""},
        Malformed{"include in a help file", std::string(kHead) + "@include more.topics\n", 4, "orvhelpc"},
        Malformed{"topic without title", std::string(kHead) + "@topic start\nText.\n", 4, "needs a title"},
        Malformed{"bad id", std::string(kHead) + "@topic st/art Start\nText.\n", 4,
                  "\"st/art\" is not an id"},
        Malformed{"id twice", std::string(kHead) + kTopic + "@topic START Again\nText.\n", 6,
                  "defined already, on line 4"},
        Malformed{"topic without text", std::string(kHead) + "@topic start Start\n\n@topic b B\nText.\n", 4,
                  "has no text"},
        Malformed{"last topic without text", std::string(kHead) + kTopic + "@popup def\n", 6,
                  "pop-up \"def\" has no text"},
        Malformed{"pop-up with a title", std::string(kHead) + kTopic + "@popup def Title\nText.\n", 6,
                  "has no title"},
        Malformed{"pop-up with keywords", std::string(kHead) + kTopic + "@popup def\n@keywords a\nText.\n", 7,
                  "only topics do"},
        Malformed{"keywords after the text", std::string(kHead) + kTopic + "@keywords late\n", 6,
                  "before the topic's text"},
        Malformed{"empty keyword", std::string(kHead) + "@topic start Start\n@keywords a;;b\nText.\n", 5,
                  "empty keyword"},
        Malformed{"bad context", std::string(kHead) + "@topic start Start\n@context twelve\nText.\n", 5,
                  "whole number"},
        Malformed{"context given twice",
                  std::string(kHead) +
                      "@topic start Start\n@context 1\nText.\n@topic b B\n@context 1\nText.\n",
                  8, "given to \"start\" already"},
        Malformed{"jump to nowhere", std::string(kHead) + "@topic start Start\nSee\n{jump missing this}.\n",
                  6, "leads nowhere"},
        Malformed{"jump to a pop-up",
                  std::string(kHead) + "@topic start Start\n{jump def x}\n@popup def\nY.\n", 5,
                  "link it with {popup"},
        Malformed{"pop-up of a topic", std::string(kHead) + "@topic start Start\n{popup start x}\n", 5,
                  "link it with {jump"},
        Malformed{"unknown markup", std::string(kHead) + "@topic start Start\nSome {i text}.\n", 5,
                  "unknown markup \"{i\""},
        Malformed{"unclosed markup", std::string(kHead) + "@topic start Start\nSome {b text\nand more.\n", 5,
                  "no closing \"}\""},
        Malformed{"markup in markup", std::string(kHead) + "@topic start Start\n{jump start a {b b}}\n", 5,
                  "inside markup"},
        Malformed{"lone closing brace", std::string(kHead) + "@topic start Start\nOne\ntwo } three\n", 6,
                  "closes nothing"},
        Malformed{"jump without text", std::string(kHead) + "@topic start Start\n{jump start}\n", 5,
                  "no text to show"},
        Malformed{"jump without id", std::string(kHead) + "@topic start Start\n{jump}\n", 5, "needs the id"},
        Malformed{"empty list item", std::string(kHead) + "@topic start Start\n*\n", 5, "needs its text"},
        Malformed{"row without its text", std::string(kHead) + "@topic start Start\n| F1 |\n", 5,
                  "both its term and its text"},
        Malformed{"row without a second bar", std::string(kHead) + "@topic start Start\n| F1 opens help\n", 5,
                  "\"| term | text\""},
        Malformed{"not UTF-8", std::string(kHead) + "@topic start Caf\xE9\nText.\n", 4, "not UTF-8"},
        Malformed{"no Windows-1252 form", std::string(kHead) + "@topic start Start\n\xE2\x86\x92 arrow\n", 5,
                  "U+2192 has no Windows-1252 form"},
        Malformed{"control character",
                  std::string(kHead) + "@topic start Start\nA\x01"
                                       "b\n",
                  5, "control character (0x01)"},
        Malformed{"too large", std::string(orv::help::kMaxHelpFileBytes + 1, 'x'), 0,
                  "larger than the 8 MB"}),
    [](const testing::TestParamInfo<Malformed>& param) {
        // googletest accepts only letters, digits and underscores in these names, so "no
        // Windows-1252 form" becomes "no_Windows_1252_form". Names must still differ after that
        // change, as two equal ones are refused.
        std::string name = param.param.name;
        // The cast matters because isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
