// A book exported and imported again is the same book, byte for byte, in both formats.
#include "contacts/book_entries.h"
#include "contacts/export.h"
#include "contacts/foreign_text.h"
#include "contacts_support.h"
#include "file_bytes.h"
#include "kernel/memory_hooks.h"
#include "store/book_file.h"
#include "store/card_store.h"

#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace contacts_test {
namespace {

namespace fs = std::filesystem;

// Cards that test what each format must escape, and what the book file can hold: every byte
// Windows-1252 has (the five it leaves undefined too), the types the import would read otherwise,
// fields at their limits, notes ending with "]" or a line break, long lines, the quick list full.
std::vector<BookEntry> TrickyBook() {
    // The counter is an int because an unsigned char could never exceed 0xFF and the loop would
    // not end. It yields 224 bytes, 0x20 to 0xFF.
    std::string all_bytes;
    for (int c = 0x20; c <= 0xFF; ++c)
        all_bytes += static_cast<char>(c);
    std::string long_notes;
    while (long_notes.size() < 31999)
        long_notes += "caf\xE9 \x80 li]ne\r\n";
    // The pattern is 14 bytes long, so the loop stops at 2286 repeats, 32004 bytes. The cut to
    // 31999 drops the last five, and the notes end in "li", in the middle of a line.
    long_notes.resize(31999);
    // Each row is name, phone, type, notes and quick-list mark. Twelve rows carry the mark, two
    // more than the quick list holds, so the saved book differs from this list in its marks.
    std::vector<BookEntry> book = {
        {"Abbott, Margaret", "(555) 201-4417", "home", "a;b,c\\d\\n\r\n:colon; \"quoted\"", true},
        {"Ann \"Q\" O'Neil", "", "work", "", false},
        {"Bo", "tel:123", "Fax", "\r\n", true},
        {"\xC9\x80\x81\x8D\x8F\x90\x9D\xFF", "\x80", "pref", all_bytes, false},
        {"Trail ", " 555 ", "my cell", "end]", true},
        {"Semi;colon\\back,comma", "1;2,3", "a,b", "a]b\r\nc", false},
        {"123456789012345678901234", "12345678901234567890123456789", "123456789",
         std::string(300, 'x') + "\r\nnext", true},
        {"Types", "1", "x:y;z", "", true},
        {"Types", "2", "q\"t", "", true},
        {"Types", "3", "^c", "", true},
        {"Types", "4", "2", "", true},
        {"Types", "5", "voice", "", true},
        {"Types", "6", "Work", "", true},
        {"Types", "7", "HOME", "", true},
        {"Long notes", "", "", long_notes, false},
        {"Controls", "", "car", "tab\there\x01", true},
    };
    return book;
}

// Runs once for each format. The card store is shared by the whole process, so it is cleared
// before and after; the process id in the folder's name keeps test programs running side by side
// apart.
class RoundTrip : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orv-round-trip-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        ClearCardStore();
    }
    void TearDown() override {
        ClearCardStore();
        fs::remove_all(dir_);
    }

    // Saves the cards through the store as the program would, and gives back the file's bytes.
    std::string Save(const std::vector<contacts::ImportedCard>& cards, const std::string& name) {
        // The store must be empty on entry, or cards from before would land in the file as well.
        // The notices are not checked here, since the full quick list may give some.
        contacts::Notices notices;
        EXPECT_EQ(contacts::AddBookEntries(cards, &notices), contacts::AddResult::Added);
        const std::string path = (dir_ / name).string();
        EXPECT_EQ(SaveBookFile(path.c_str()), 1);
        ClearCardStore();
        return orv::test::ReadFileBytes(path);
    }

    fs::path dir_;
};

TEST_P(RoundTrip, GivesTheSameBookByteForByte) {
    const std::string format = GetParam();
    std::vector<contacts::ImportedCard> original;
    for (const BookEntry& e : TrickyBook())
        original.push_back({e, 0, e.name});
    const std::string before = Save(original, "before.ocf");

    // The reference is what the saved file gives back, not TrickyBook() itself, as saving may
    // already have dropped marks.
    ASSERT_EQ(LoadBookFile((dir_ / "before.ocf").c_str()), 1);
    const std::vector<BookEntry> loaded = contacts::ReadBookEntries();
    ClearCardStore();
    const std::string exported =
        format == "vcard" ? contacts::WriteVCards(loaded) : contacts::WriteCsv(loaded);

    std::vector<contacts::ImportedCard> cards;
    contacts::Notices notices;
    std::string why;
    ASSERT_TRUE(contacts::ImportContacts(exported, format == "vcard" ? "book.vcf" : "book.csv", &cards,
                                         &notices, &why))
        << why;
    // Reading back the program's own export must change nothing, so it may report nothing either.
    EXPECT_EQ(notices, contacts::Notices{});
    const std::string after = Save(cards, "after.ocf");
    // The books are large; on a difference, the cards that differ say more than the bytes.
    EXPECT_TRUE(after == before)
        << "the books differ from byte "
        << std::distance(before.begin(),
                         std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first);
    // The loop below indexes both lists by one counter, so a difference in size has to end the
    // test here.
    ASSERT_EQ(cards.size(), loaded.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_TRUE(cards[i].entry == loaded[i]) << "card " << i << ": " << loaded[i].name;
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::Values("vcard", "csv"));

TEST(AddBookEntries, StopsWhenTheStoreRunsOutOfMemory) {
    ClearCardStore();
    std::vector<contacts::ImportedCard> cards(30, {{"Anna", "1", "", "notes", false}, 1, "Anna"});
    orv::kernel::FailAllocationAfter(5, true);
    contacts::Notices notices;
    EXPECT_EQ(contacts::AddBookEntries(cards, &notices), contacts::AddResult::NoMemory);
    // The failure is switched off before the store is cleared, so that neither the cleanup nor a
    // later test meets it.
    orv::kernel::ClearAllocationFailures();
    ClearCardStore();
}

TEST(AddBookEntries, FillsTheBookToItsLastCardAndReportsTheRest) {
    ClearCardStore();
    std::vector<contacts::ImportedCard> cards(kMaxCards + 2, {{"A", "", "", "", false}, 1, "A"});
    cards[kMaxCards].line = 7;
    contacts::Notices notices;
    EXPECT_EQ(contacts::AddBookEntries(cards, &notices), contacts::AddResult::Full);
    EXPECT_EQ(CardCount(), kMaxCards);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].line, 7);
    EXPECT_TRUE(notices[0].error);
    EXPECT_NE(notices[0].text.find("this card and the 1 after it are left out"), std::string::npos)
        << notices[0];
    ClearCardStore();
}

TEST(Export, WritesVCardLinesOfAtMost75OctetsFoldedBetweenCharacters) {
    // The ten \xE9 bytes become two octets each in UTF-8, so the notes take 100 + 20 + 200 = 320
    // octets and need at least five lines.
    const std::string vcf = contacts::WriteVCards(
        {{"Name", "", "",
          std::string(100, 'x') + "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9" + std::string(200, 'y'),
          false}});
    std::istringstream in(vcf);
    for (std::string line; std::getline(in, line);) {
        // getline removes the LF and leaves the CR, which must be there and doesn't count towards
        // the 75.
        ASSERT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        EXPECT_LE(line.size(), 75u) << line;
        // A fold inside a two-octet character would leave half of it on each side, and neither
        // line would be valid UTF-8.
        EXPECT_TRUE(contacts::IsUtf8(line)) << line;
    }
}

} // namespace
} // namespace contacts_test
