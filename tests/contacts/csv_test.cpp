// The CSV import: quoting, separators and encodings, and the columns of the common exports.
#include "contacts_support.h"

namespace contacts_test {
namespace {

// A card is written as name, phone, type, notes and quick list mark. What has no field of its own
// goes into the notes as labelled lines joined by CR LF. In the Google row the starred "Mobile"
// cell holds two numbers: 070 1 becomes the card's phone, while 070 2 and the home number go to
// the notes. In the Outlook row the primary phone 555 3 equals the mobile number, so the card
// takes the type "mobile" and the number is not repeated in the notes.
const ImportCase kCases[] = {
    {"quotes, separators and line breaks inside fields; blanks kept",
     "Name,Phone,Notes\r\n\"Berg, Anna\",\"1\"\"2\",\"one\r\ntwo, \"\"three\"\"\"\r\n Bo ,2,\n",
     {{"Berg, Anna", "1\"2", "", "one\r\ntwo, \"three\"", false}, {" Bo ", "2", "", "", false}}},
    {"a byte order mark, semicolons as separators, LF line ends",
     "\xEF\xBB\xBFName;Phone;Notes\nAnna;1;a,b\nBo;2;\n",
     {{"Anna", "1", "", "a,b", false}, {"Bo", "2", "", "", false}}},
    {"tabs as separators", "Name\tPhone\nAnna\t1\n", {{"Anna", "1", "", "", false}}},
    {"Windows-1252 text, which is no UTF-8",
     "Name,Phone\r\nJ\xE9r\xF4me,1\r\n",
     {{"J\xE9r\xF4me", "1", "", "", false}}},
    {"this program's own columns: Type as it stands, even with no number",
     "Name,Phone,Type,Quick list,Notes\r\nAnna,1,Fax,yes,n\r\nBo,,work,,\r\n",
     {{"Anna", "1", "Fax", "n", true}, {"Bo", "", "work", "", false}}},
    {"Google: numbered groups, \" ::: \" between numbers, the * of the main one, starred labels",
     "Name,Given Name,Family Name,Labels,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,Phone 1 - Value,"
     "Phone 2 - Type,Phone 2 - Value,Address 1 - Type,Address 1 - Formatted,Address 1 - Street\r\n"
     "Anna Berg,Anna,Berg,* myContacts ::: * starred ::: Family,* Home,anna@example.org,Home,08 111,"
     "* Mobile,070 1 ::: 070 2,Home,\"Main St 1\n12345 Town\",Main St 1\r\n",
     {{"Anna Berg", "070 1", "mobile",
       "labels: Family\r\nhome email: anna@example.org\r\nhome: 08 111\r\nmobile: 070 2\r\nhome address: "
       "Main St 1\r\n"
       "12345 Town",
       true}}},
    {"Outlook: names in parts, phone columns by kind, a primary phone repeating another, defaults dropped",
     "Title,First Name,Middle Name,Last Name,Suffix,Company,Business Phone,Home Phone,Mobile Phone,Car Phone,"
     "Business Fax,Primary Phone,E-mail Address,Notes,Sensitivity,Priority\r\n"
     "Dr.,Anna,,Berg,,Acme,555 1,555 2,555 3,555 4,555 5,555 3,anna@acme.example,\"Met at the "
     "fair\",Normal,Normal\r\n",
     {{"Anna Berg", "555 3", "mobile",
       "Title: Dr.\r\nCompany: Acme\r\nwork: 555 1\r\nhome: 555 2\r\ncar: 555 4\r\nwork fax: 555 5\r\n"
       "email: anna@acme.example\r\nMet at the fair",
       false}}},
    {"Thunderbird: the display name, Primary Email, Work Phone, Mobile Number",
     "First Name,Last Name,Display Name,Primary Email,Work Phone,Mobile Number,Custom 1\r\n"
     "Anna,Berg,Anna B.,anna@example.org,555 1,070 1,blue\r\n",
     {{"Anna B.", "555 1", "work", "email: anna@example.org\r\nmobile: 070 1\r\nCustom 1: blue", false}}},
    {"no name column filled: named after the firm, then the e-mail address; empty rows skipped",
     "First Name,Last Name,Company,E-mail\r\n,,Acme,info@acme.example\r\n,,,\r\n,,,bo@example.org\r\n",
     {{"Acme", "", "", "Company: Acme\r\nemail: info@acme.example", false},
      {"bo@example.org", "", "", "email: bo@example.org", false}}},
    {"a Type column without a plain Phone column is no phone type; cells past the header are kept",
     "Name,Mobile,Type\r\nAnna,070 1,person,extra\r\n",
     {{"Anna", "070 1", "mobile", "Type: person\r\ncolumn 4: extra", false}}},
    {"Starred and Quick list columns: set unless empty, 0, no or false",
     "Name,Starred\r\nA,1\r\nB,0\r\nC,no\r\nD,x\r\n",
     {{"A", "", "", "", true}, {"B", "", "", "", false}, {"C", "", "", "", false}, {"D", "", "", "", true}}},
};

// The plain TESTs below can share this name without using the fixture, because the table's tests
// run under the suite name Table/CsvImport.
class CsvImport : public testing::TestWithParam<ImportCase> {};

TEST_P(CsvImport, GivesTheCards) {
    // The helper fails on any notice marked as an error but lets other notices pass, so a row of
    // the table may cause remarks without failing.
    ExpectCards(GetParam(), "contacts.csv");
}

// The tests are named by their index in the table, so a failure is best recognised by the "what"
// text in its message.
INSTANTIATE_TEST_SUITE_P(Table, CsvImport, testing::ValuesIn(kCases));

TEST(CsvImport, LeavesOutARowWhoseQuoteNeverClosesWithItsLine) {
    const Imported got = Import("Name,Notes\r\nAnna,ok\r\nBo,\"never closed\r\nCy,lost\r\n", "x.csv");
    ASSERT_TRUE(got.ok) << got.why;
    EXPECT_EQ(got.entries, (std::vector<BookEntry>{{"Anna", "", "", "ok", false}}));
    // An ASSERT, because the next line reads the first element, which must exist.
    ASSERT_EQ(got.errors().size(), 1u);
    // The error names the line where the row begins, not the end of the text where the missing
    // quote is noticed.
    EXPECT_EQ(got.errors()[0].line, 3);
}

TEST(CsvImport, RefusesWhatIsNoCsvFileOfContacts) {
    // These are a header without any known column, plain words, the start of a PNG image and an
    // empty text. The image's length of 16 is given because the text holds zeros, at the first of
    // which a plain literal would end.
    for (const std::string& bytes :
         {std::string("Colour,Size\r\nred,2\r\n"), std::string("just some words\n"),
          std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), std::string()}) {
        // The name ends in .csv in all four cases, so the extension alone does not get a text
        // accepted.
        const Imported got = Import(bytes, "x.csv");
        EXPECT_FALSE(got.ok) << testing::PrintToString(bytes);
        EXPECT_NE(got.why.find("neither a vCard file nor a CSV file"), std::string::npos) << got.why;
    }
}

} // namespace
} // namespace contacts_test
