// The vCard import: what cards vCards of each version and spelling give.
#include "contacts_support.h"

#include "kernel/code_page.h"

namespace contacts_test {
namespace {

// Wraps property lines into a whole vCard. Each line of the body must bring its own line end, as
// END:VCARD follows directly. A body of n lines makes a card of n + 3 lines, with the body
// starting at its third; the tests that expect line numbers count on this.
std::string Card(const std::string& body, const std::string& version = "4.0") {
    return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + body + "END:VCARD\r\n";
}

// Each case has a title, the vCard text and the expected cards as name, phone, type, notes and
// quick-list mark, in Windows-1252 bytes. A preferred number becomes the phone, otherwise the
// first one that isn't empty; the rest go to the notes with their type as label. In the 2.1 case,
// =0D=0A is a line break of the text, while the "=" at the line's end joins the next line on.
// Unfolding removes one leading blank, so "\r\n  five" keeps the other and gives " five".
const ImportCase kCases[] = {
    {"4.0: the PREF=1 number is the phone#, the other a labelled notes line",
     Card("FN:Anna Berg\r\nTEL;TYPE=home:+46 8 123\r\nTEL;TYPE=cell;PREF=1:070 111\r\n"),
     {{"Anna Berg", "070 111", "cell", "home: +46 8 123", false}}},
    {"3.0: TYPE lists in every spelling; type=pref marks the main number",
     Card("FN:Anna Berg\r\nTEL;TYPE=HOME,VOICE:123\r\nTEL;type=WORK;type=pref:456\r\nTEL;TYPE=CAR:789\r\n",
          "3.0"),
     {{"Anna Berg", "456", "work", "home: 123\r\ncar: 789", false}}},
    {"2.1: bare parameters, quoted-printable with soft line breaks and a character set",
     Card("N:Berg;Anna\r\nTEL;HOME;VOICE:123\r\nTEL;CELL;PREF:456\r\n"
          "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:caf=C3=A9=0D=0A=\r\nsecond line\r\n"
          "TITLE;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Directr=E9ce\r\n",
          "2.1"),
     {{"Anna Berg", "456", "cell",
       "home: 123\r\ncaf\xE9\r\nsecond line\r\ntitle: Directr\xE9"
       "ce",
       false}}},
    {"folded lines, 4.0 escapes in values and ^-escapes in parameters",
     Card("FN:Berg\\, Anna\r\nTEL;TYPE=\"my,cell\":1\r\n 23\r\nNOTE:one\\ntwo\\; three\\\\four\r\n  five\r\n"
          "EMAIL;TYPE=\"a^'b\":anna@example.org\r\n"),
     {{"Berg, Anna", "123", "my,cell", "one\r\ntwo; three\\four five\r\na\"b email: anna@example.org",
       false}}},
    {"no FN: the name from N, its parts in reading order",
     Card("N:Berg;Anna;Maria;Dr.;Jr.\r\nTEL:1\r\n", "3.0"),
     {{"Dr. Anna Maria Berg Jr.", "1", "", "", false}}},
    {"neither FN nor N: named after the firm; ORG, ADR, BDAY, URL and others as notes lines",
     Card("ORG:Acme;Sales\r\nTEL;VALUE=uri:tel:+1-555-0100\r\nADR;TYPE=work:;;Main St "
          "1;Springfield;;12345;USA\r\n"
          "BDAY:1980-04-02\r\nURL:https://acme.example\r\nNICKNAME:Ace,Top\r\nX-SKYPE:acme.sales\r\n"),
     {{"Acme, Sales", "+1-555-0100", "",
       "org: Acme, Sales\r\nwork address: Main St 1, Springfield, 12345, USA\r\nbirthday: 1980-04-02\r\n"
       "url: https://acme.example\r\nnickname: Ace, Top\r\nskype: acme.sales",
       false}}},
    {"empty fields give no lines; an empty TEL does not hide a full one",
     Card("FN:Anna\r\nTEL;TYPE=home:\r\nEMAIL:\r\nTEL;TYPE=work:456\r\nNOTE:\r\n"),
     {{"Anna", "456", "work", "", false}}},
    {"a photo is left out, also as 2.1 base64 running on without leading blanks",
     Card("FN:Anna\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\r\nAAAQABAAD/"
          "2wBDAAMCAgMCAgMDAw\r\n\r\n"
          "TEL:1\r\n",
          "2.1") +
         Card("FN:Bo\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ\r\n "
              "AAAQABAAD/2wBDAAMCAgMC\r\nTEL:2\r\n"),
     {{"Anna", "1", "", "", false}, {"Bo", "2", "", "", false}}},
    {"favourites in every spelling become quick-list marks; other categories stay in the notes",
     Card("FN:A\r\nCATEGORIES:Friends,Favorites\r\n") + Card("FN:B\r\nX-STARRED:true\r\n") +
         Card("FN:C\r\nX-FAVORITE:0\r\n") + Card("FN:D\r\nCATEGORIES:starred\r\n", "3.0"),
     {{"A", "", "", "categories: Friends", true},
      {"B", "", "", "", true},
      {"C", "", "", "", false},
      {"D", "", "", "", true}}},
    {"Apple's grouped labels give the number its type",
     Card("FN:Anna\r\nitem1.TEL:070 111\r\nitem1.X-ABLabel:_$!<Mobile>!$_\r\nitem2.TEL:08 222\r\n"
          "item2.X-ABLabel:Cabin\r\n",
          "3.0"),
     {{"Anna", "070 111", "mobile", "Cabin: 08 222", false}}},
    {"LF line ends and lower-case markers",
     "begin:vcard\nversion:3.0\nfn:Anna\ntel:1\nend:vcard\n",
     {{"Anna", "1", "", "", false}}},
};

// A class of its own, without members, ties the parameter type to the suite, so that the table
// below can be run case by case under one test.
class VCardImport : public testing::TestWithParam<ImportCase> {};

TEST_P(VCardImport, GivesTheCards) {
    // The .vcf name goes along with the text, because the import takes the file's name into
    // account as well as its content.
    ExpectCards(GetParam(), "contacts.vcf");
}

INSTANTIATE_TEST_SUITE_P(Table, VCardImport, testing::ValuesIn(kCases));

// UTF-16 little-endian with its byte order mark, as some Windows programs write vCards.
std::string Utf16(const std::string& utf8) {
    // These two bytes are the mark U+FEFF with its low byte first, which is how a reader learns
    // the byte order.
    std::string out = "\xFF\xFE";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // DecodeUtf8 moves pos past the character it reads, which is what brings the loop to its
        // end.
        const char32_t cp = orv::text::DecodeUtf8(utf8, pos); // the tests' texts stay within 16 bits
        // Low byte first, then the high one: U+00E9 goes out as E9 00.
        out += static_cast<char>(cp & 0xFF);
        out += static_cast<char>(cp >> 8);
    }
    return out;
}

TEST(VCardImport, ReadsUtf16ByItsByteOrderMark) {
    const Imported got = Import(Utf16(Card("FN:J\xC3\xA9r\xC3\xB4me\r\nTEL:1\r\n")), "contacts.vcf");
    ASSERT_TRUE(got.ok) << got.why;
    // Each accented letter was two octets in the UTF-8 source and must arrive as its single
    // Windows-1252 byte, E9 and F4.
    EXPECT_EQ(got.entries, (std::vector<BookEntry>{{"J\xE9r\xF4me", "1", "", "", false}}));
}

TEST(VCardImport, LeavesOutABrokenCardWithItsLineAndImportsTheOthers) {
    // Four ways to break a card, with whole cards in between to show that the import finds its way
    // back. Ed's card has no end, and the BEGIN of Flo's closes it off without harming Flo; Gus's
    // is cut off by the end of the text.
    const std::string vcf = Card("FN:Anna\r\n") +                           // lines 1-4
                            Card("FN:Bo\r\nthis line is no property\r\n") + // lines 5-9, broken at 8
                            Card("FN:Cy\r\nTEL;TYPE=\"home:1\r\n") +        // lines 10-14, broken at 13
                            Card("FN:Di\r\n") +                             // lines 15-18
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ed\r\n" +     // 19-21: a card cut off
                            Card("FN:Flo\r\n") +                            // 22-25
                            "BEGIN:VCARD\r\nFN:Gus\r\n";                    // 26-27: ends unfinished
    const Imported got = Import(vcf, "contacts.vcf");
    ASSERT_TRUE(got.ok) << got.why;
    std::vector<std::string> names;
    for (const BookEntry& e : got.entries)
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Di", "Flo"}));
    const std::vector<Notice> errors = got.errors();
    // The checks below index the list up to 3, so a different number of errors has to stop the
    // test here, with the notices printed.
    ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(got.notices);
    EXPECT_EQ(errors[0].line, 8);
    EXPECT_NE(errors[0].text.find("the card begun on line 5 is left out"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1].line, 13);
    EXPECT_NE(errors[1].text.find("not closed"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2].line, 19);
    EXPECT_NE(errors[2].text.find("no END:VCARD"), std::string::npos) << errors[2];
    EXPECT_EQ(errors[3].line, 26);
}

TEST(VCardImport, ReportsTextOutsideTheCardsOncePerRun) {
    const Imported got = Import(Card("FN:A\r\n") + "stray\r\nmore stray\r\n" + Card("FN:B\r\n"), "x.vcf");
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.entries.size(), 2u);
    ASSERT_EQ(got.errors().size(), 1u);
    EXPECT_EQ(got.errors()[0].line, 5);
}

TEST(VCardImport, CountsThePicturesItLeavesOut) {
    // An embedded photo and a logo given as a link count alike, which makes two; the second card
    // has neither and adds nothing.
    const Imported got =
        Import(Card("FN:A\r\nPHOTO;ENCODING=b:AAAA\r\nLOGO:https://example.org/l.png\r\n") + Card("FN:B\r\n"),
               "x.vcf");
    ASSERT_TRUE(got.ok);
    EXPECT_TRUE(got.told("2 pictures, sounds or keys are left out")) << testing::PrintToString(got.notices);
    // Leaving out pictures is told as a notice but is not an error, unlike a card that is lost.
    EXPECT_EQ(got.errors(), std::vector<Notice>{});
}

TEST(VCardImport, RefusesAVcfFileThatIsNoVCard) {
    // The text looks like a CSV file with a header row, yet under a .vcf name it is refused as no
    // vCard.
    const Imported got = Import("Name,Phone\r\nAnna,1\r\n", "contacts.vcf");
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.why.find("not a vCard file"), std::string::npos) << got.why;
}

TEST(VCardImport, KnowsAVCardByItsFirstLineWhateverTheFileIsCalled) {
    // The extension says nothing about the format, so the BEGIN:VCARD line has to, and the empty
    // line ahead of it must not hide it.
    const Imported got = Import("\r\n" + Card("FN:Anna\r\n"), "contacts.dat");
    ASSERT_TRUE(got.ok) << got.why;
    EXPECT_EQ(got.entries.size(), 1u);
}

} // namespace
} // namespace contacts_test
