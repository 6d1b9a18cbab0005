/*
 * Loads and saves phone book files and checks what reaches the card store, what reaches the disk
 * and which result comes back. LoadBookFile gives 1 for a whole book, 0 for one that breaks the
 * format and -1 for a file that cannot be opened or read; SaveBookFile gives 1 or -1. The card
 * store is state shared by the whole process, so a test that loads more than one book empties it
 * in between, or an old card could pass for a loaded one. Later tests go in circles, from store to
 * file to store, and the last ones make a save meet a link, a missing folder and a full disk.
 */
#include "store_support.h"

#include "store/piece_reader.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace store_test {
namespace {

class BookFileTest : public StoreTest {};

// One fixture file with the load result it must give and the cards and marks that must then be in
// the store; marks are card indexes counted from 0.
struct LoadCase {
    const char* fixture;
    int result;
    std::vector<Entry> cards;
    std::vector<int> marks;
};

TEST_F(BookFileTest, LoadsFixturesAsTheFormatSays) {
    // Shared by the CRLF and the LF fixture: the break inside notes is stored as CR LF whichever
    // line end the file uses.
    const std::vector<Entry> ann_ben = {{"Ann Archer", "555-0101", "work", "line one\r\nline two"},
                                        {"Ben Baker", "(555) 0102", "", ""}};
    const LoadCase cases[] = {
        {"empty.ocf", 1, {}, {}},
        {"blank_lines.ocf", 1, {}, {}},
        {"ends_after_name.ocf", 0, {}, {}},
        {"ends_after_phone.ocf", 0, {}, {}},
        {"unclosed_notes.ocf", 0, {}, {}},
        {"empty_notes.ocf", 1, {{"Ann Archer", "555-0101", "work", ""}}, {}},
        {"type_line_opens_notes.ocf",
         1,
         {{"Ann Archer", "555-0101", "home", "Gate code 4411\r\nAsk for Ben"}},
         {}},
        {"blocks_without_blank_lines.ocf",
         1,
         {{"Ann Archer", "555-0101", "work", ""}, {"Ben Baker", "555-0102", "car", ""}},
         {}},
        {"crlf.ocf", 1, ann_ben, {1}},
        {"lf_only.ocf", 1, ann_ben, {1}},
        {"stray_cr.ocf", 1, {{"Ann Archer", "555-0101", "work", "onetwo"}}, {}},
        {"ctrl_z.ocf", 1, {{"Ann Archer", "555-0101", "work", ""}}, {}},
        {"long_fields.ocf",
         1,
         {{"Abcdefghijklmnopqrstuvwx", "+1 (555) 010-1234 ext 9876543", "residence", ""}},
         {}},
        {"notes_end_with_bracket_and_break.ocf",
         1,
         {{"Ann Archer", "555-0101", "work", "[array]"},
          {"Ben Baker", "555-0102", "home", "ends with a break\r\n"}},
         {}},
        {"blank_lines_before_notes.ocf", 1, {{"Ann Archer", "555-0101", "work", "after blanks"}}, {}},
        // Zero bytes in the text and a stretch of them at the end: dropped, every other byte kept.
        {"nul_bytes.ocf", 1, {{"Ann Archer", "555-0101", "work", "lineone\r\nline two"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ClearCardStore();
        EXPECT_EQ(LoadBookFile(Fixture(c.fixture).c_str()), c.result);
        EXPECT_EQ(StoredEntries(), c.cards);
        EXPECT_EQ(StoredMarks(), c.marks);
        EXPECT_EQ(CheckCardStore(), "");
        // Cards read before the fault must not stay behind: a refused file leaves the store equal
        // to a fresh one, not half filled.
        if (c.result == 0) {
            EXPECT_EQ(SnapshotCardStore(), CardStoreSnapshot{});
        }
    }
}

// Ten marks is the limit. The "!" before the eleventh name is still taken off, so the card at
// index 10 reads "Card 11", but its index is missing from the marks.
TEST_F(BookFileTest, AnEleventhMarkIsDroppedFromTheNameButNotRecorded) {
    ASSERT_EQ(LoadBookFile(Fixture("eleven_marks.ocf").c_str()), 1);
    EXPECT_EQ(StoredMarks(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(StoredEntries()[10].name, "Card 11");
}

TEST_F(BookFileTest, LongLinesAreReadInPiecesOf248) {
    // The 260 letters of long_name split into pieces of 248 and 12. The first is cut to the 24
    // characters a name holds, the 12 left over become the phone, and the real phone "1" slips
    // into the type, so each later line lands one field further on.
    const std::string n300(300, 'n'), n248(248, 'e'), long_name(260, 'a');
    // In the file the opening "[" comes first, so 1 + 246 letters + "]" make exactly 248
    // characters: the piece ends in "]" while 20 more letters of the same line follow.
    const std::string bracket_at_cut = std::string(246, 'b') + "]" + std::string(20, 'c');
    struct Case {
        std::string file;
        std::vector<Entry> cards;
    } cases[] = {
        // A notes line longer than a piece is joined without a break and so stays one line.
        {"A\r\n1\r\nwork\r\n[" + n300 + "\r\nend]\r\n\r\n", {{"A", "1", "work", n300 + "\r\nend"}}},
        // A line of exactly 248 characters is a full piece and an empty one that brings the break.
        {"A\r\n1\r\nwork\r\n[x\r\n" + n248 + "\r\n]\r\n\r\n", {{"A", "1", "work", "x\r\n" + n248 + "\r\n"}}},
        // A "]" that happens to end a piece in the middle of a line does not close the notes.
        {"A\r\n1\r\nwork\r\n[" + bracket_at_cut + "]\r\n\r\n", {{"A", "1", "work", bracket_at_cut}}},
        // But a "]" that fills a piece exactly and then ends its line does.
        {"A\r\n1\r\nwork\r\n[" + std::string(246, 'b') + "]\r\nB\r\n2\r\n\r\n\r\n",
         {{"A", "1", "work", std::string(246, 'b')}, {"B", "2", "", ""}}},
        // A name line of more than 247 characters is read as several lines.
        {long_name + "\r\n1\r\nwork\r\n\r\nB\r\n2\r\n\r\n\r\n",
         {{std::string(24, 'a'), std::string(12, 'a'), "1", ""}, {"work", "", "B", ""}, {"2", "", "", ""}}},
    };
    for (const auto& c : cases) {
        ClearCardStore();
        WriteBytes(Path("long.ocf"), c.file);
        EXPECT_EQ(LoadBookFile(Path("long.ocf").c_str()), 1);
        EXPECT_EQ(StoredEntries(), c.cards);
    }
}

TEST_F(BookFileTest, NotesLongerThanASixteenBitLengthAreRefused) {
    // 40000 would fit an unsigned 16-bit length but not a signed one, whose largest value is
    // 32767, the size that must still load below.
    WriteBytes(Path("huge.ocf"), "A\r\n1\r\nwork\r\n[" + std::string(40000, 'x') + "]\r\n\r\n");
    EXPECT_EQ(LoadBookFile(Path("huge.ocf").c_str()), 0);
    EXPECT_EQ(SnapshotCardStore(), CardStoreSnapshot{});
    WriteBytes(Path("big.ocf"), "A\r\n1\r\nwork\r\n[" + std::string(32767, 'x') + "]\r\n\r\n");
    EXPECT_EQ(LoadBookFile(Path("big.ocf").c_str()), 1);
    EXPECT_EQ(StoredEntries()[0].notes.size(), 32767u);
}

TEST_F(BookFileTest, AMissingFileLeavesTheStoreUntouched) {
    // The store holds a card with notes beforehand, so a load that emptied it before finding the
    // file missing would show in the snapshot.
    ASSERT_TRUE(AddEntry({"Kept", "1", "", "notes"}));
    const CardStoreSnapshot before = SnapshotCardStore();
    EXPECT_EQ(LoadBookFile(Path("missing.ocf").c_str()), -1);
    EXPECT_EQ(SnapshotCardStore(), before);
}

// To a reader that stops when no more bytes come, a failed read looks like the end of the file.
// Without a check for the error this would give 1 and no cards, just as empty.ocf does, and the
// user's book would seem empty.
TEST_F(BookFileTest, AFileThatCannotBeReadIsNotAnEmptyBook) {
    // A folder opens for reading, but every read of it fails.
    EXPECT_EQ(LoadBookFile(dir_.c_str()), -1);
    EXPECT_EQ(SnapshotCardStore(), CardStoreSnapshot{});
}

// A piece holds at most size - 2 characters: 4 for a size of 6, and 248 for the 250 used elsewhere
// in the table. Carriage returns and zero bytes are dropped before they count, and Ctrl-Z ends the
// file, so nothing after it is read.
TEST_F(BookFileTest, ReadFileLineGivesPiecesAndLineEnds) {
    struct Piece {
        std::string text;
        // True when a line feed ended the piece, false when the buffer was full or the file
        // stopped. It is what tells a cut line from a finished one.
        bool ended;
        bool operator==(const Piece&) const = default;
    };
    struct Case {
        // Cases with zero bytes pass their length, since a plain literal would stop at the first
        // zero. The Ctrl-Z literal is split in two because "c" and "d" are hex digits and would be
        // taken into the escape.
        std::string bytes;
        int size;
        std::vector<Piece> pieces;
    } cases[] = {
        {"ab\r\ncd", 250, {{"ab", true}, {"cd", false}}},
        {"abcdef\n", 6, {{"abcd", false}, {"ef", true}}},
        {"abcd\n", 6, {{"abcd", false}, {"", true}}},
        {"a\r\rbcde\n", 6, {{"abcd", false}, {"e", true}}}, // dropped CRs take no room
        {"\r\n\n", 250, {{"", true}, {"", true}}},
        {"ab\x1a"
         "cd\nef\n",
         250,
         {{"ab", false}}},
        {"\r", 250, {}},
        {std::string("a\0b\0\0\0cd\n", 9), 6, {{"abcd", false}, {"", true}}}, // zeros take no room either
        {std::string("\0\0\0", 3), 250, {}},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("lines"), c.bytes);
        std::FILE* f = std::fopen(Path("lines").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        std::vector<Piece> got;
        // Exactly as large as the size passed on, so a reader that writes one byte too many leaves
        // the vector's memory.
        std::vector<char> buffer(static_cast<std::size_t>(c.size));
        BOOL ended;
        while (ReadFileLine(f, buffer.data(), c.size, &ended))
            got.push_back({buffer.data(), ended == TRUE});
        std::fclose(f);
        // The loader's own reader gives the same pieces.
        f = std::fopen(Path("lines").c_str(), "rb");
        // The file is opened anew because the first pass used the stream up. Both readers must
        // agree here, and `got` is then held against the table, so agreeing on a wrong answer
        // still fails.
        PieceReader reader(f);
        std::vector<Piece> fast;
        while (reader.next(buffer.data(), c.size, &ended))
            fast.push_back({buffer.data(), ended == TRUE});
        std::fclose(f);
        EXPECT_EQ(fast, got) << testing::PrintToString(c.bytes);
        // Must stop the test on a mismatch, because the loop below indexes c.pieces by the size of
        // `got`.
        ASSERT_EQ(got.size(), c.pieces.size()) << testing::PrintToString(c.bytes);
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.pieces[i].text) << testing::PrintToString(c.bytes) << " piece " << i;
            EXPECT_EQ(got[i].ended, c.pieces[i].ended) << testing::PrintToString(c.bytes) << " piece " << i;
        }
    }
}

TEST_F(BookFileTest, SavesTheFormatExactly) {
    EXPECT_EQ(SaveBookFile(Path("empty.ocf").c_str()), 1);
    EXPECT_EQ(ReadBytes(Path("empty.ocf")), "");
    ASSERT_TRUE(AddEntry({"Ann Archer", "555-0101", "work", "line one\r\nline two"}));
    ASSERT_TRUE(AddEntry({"Ben Baker", "", "", ""}));
    ASSERT_TRUE(AddQuickMark(1));
    EXPECT_EQ(SaveBookFile(Path("two.ocf").c_str()), 1);
    // A card takes five line ends besides those in its notes: name, phone, type, notes and a blank
    // line. Empty fields keep their line, which is why Ben has five breaks in a row. His "!" is
    // the mark on index 1.
    EXPECT_EQ(ReadBytes(Path("two.ocf")), "Ann Archer\r\n555-0101\r\nwork\r\n[line one\r\nline two]\r\n\r\n"
                                          "!Ben Baker\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(FilesInDir(), 2u); // no temporary file stays behind
}

// Books that keep to the format's conditions: no name starts with "!", no type with "[", and no
// notes line but the last ends with "]". Nor may a name start with "[": after a card without
// notes the reader takes such a line for that card's notes.
std::vector<Entry> RandomBook(std::mt19937& rng) {
    // Holds the format's own signs and two bytes above 127, but no CR, LF, zero byte or Ctrl-Z,
    // which the reader drops or acts on and which could not come back unchanged.
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz ABC0123456789-()/.,;:'\"[]!#\xe9\xfc";
    // Gives 0 to max characters, both ends included. The limits used below, 24, 29 and 9, are the
    // lengths the fields of long_fields.ocf come back with, so nothing is cut on loading.
    auto text = [&](std::size_t max) {
        std::string s(std::uniform_int_distribution<std::size_t>(0, max)(rng), ' ');
        for (char& ch : s)
            ch = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        return s;
    };
    std::vector<Entry> book(std::uniform_int_distribution<int>(0, 40)(rng));
    for (auto& e : book) {
        // An empty name is drawn again as well, since blank lines between cards make no card and
        // the fields after it would shift.
        do
            e.name = text(24);
        while (e.name.empty() || e.name[0] == '!' || e.name[0] == '[');
        e.phone = text(29);
        do
            e.type = text(9);
        while (!e.type.empty() && e.type[0] == '[');
        const int lines = std::uniform_int_distribution<int>(0, 4)(rng);
        for (int l = 0; l < lines; ++l) {
            // The second line may run to 400 characters, past the 248 of a piece, so joined pieces
            // are tested as well.
            std::string line = text(l == 1 ? 400 : 60);
            // The last line keeps a final "]": the save adds its own after it, and only the last
            // one closes the notes. In an earlier line it would close them too soon.
            if (l + 1 < lines) {
                while (!line.empty() && line.back() == ']')
                    line.pop_back();
                line += "\r\n";
            }
            e.notes += line;
        }
    }
    return book;
}

TEST_F(BookFileTest, BooksThatKeepToTheFormatComeBackTheSame) {
    std::mt19937 rng(20261220);
    orv::kernel::SetMoveOnReAlloc(true); // a pointer kept across growth would show up
    for (int round = 0; round < 150; ++round) {
        ClearCardStore();
        const std::vector<Entry> book = RandomBook(rng);
        for (const auto& e : book)
            ASSERT_TRUE(AddEntry(e));
        std::vector<int> marks;
        // Stops at ten marks, since one more would not be recorded and the list could not match.
        for (int i = 0; i < static_cast<int>(book.size()) && marks.size() < 10; ++i)
            if (rng() % 3 == 0 && AddQuickMark(i)) marks.push_back(i);
        ASSERT_EQ(SaveBookFile(Path("book.ocf").c_str()), 1);
        const std::string first = ReadBytes(Path("book.ocf"));

        ClearCardStore();
        ASSERT_EQ(LoadBookFile(Path("book.ocf").c_str()), 1) << round;
        const std::vector<Entry> loaded = StoredEntries();
        ASSERT_EQ(loaded.size(), book.size()) << round;
        for (std::size_t i = 0; i < book.size(); ++i)
            ASSERT_EQ(loaded[i], book[i]) << round << " card " << i;
        EXPECT_EQ(StoredMarks(), marks) << round;
        // Saving what was loaded must give the same bytes, which also covers anything in the file
        // that the comparisons above do not look at.
        ASSERT_EQ(SaveBookFile(Path("again.ocf").c_str()), 1);
        EXPECT_TRUE(ReadBytes(Path("again.ocf")) == first) << round;
    }
}

TEST_F(BookFileTest, LoadingCompactsTheHeap) {
    ASSERT_TRUE(AddEntry({"A", "", "", "first notes"}));
    // Edit A's notes as the card entry dialog does: the old span becomes a hole.
    Card a;
    GetCard(0, &a);
    // Has to come before StoreNotes, which overwrites a.notes_offset with the new place;
    // afterwards the old span could no longer be named.
    ASSERT_TRUE(ReleaseNotes(a.notes_offset, a.notes_length));
    ASSERT_TRUE(StoreNotes("second, longer notes", &a.notes_offset));
    a.notes_length = 20;
    // Until this call the new offset and length exist only in the local copy, and the store's card
    // still points at the released span.
    PutCard(0, &a);
    ASSERT_TRUE(AddEntry({"B", "", "", "more notes!"}));
    ASSERT_EQ(SaveBookFile(Path("b.ocf").c_str()), 1);
    ClearCardStore();
    ASSERT_EQ(LoadBookFile(Path("b.ocf").c_str()), 1);
    // The 11 is B's "more notes!", not A's old "first notes", which happens to be as long; the 20
    // is A's second text. The released span must not come back from the file.
    EXPECT_EQ(theStore.heap_size, 11u + 20u);
    EXPECT_FALSE(SnapshotCardStore().has_holes);
}

TEST_F(BookFileTest, SavingThroughALinkReplacesTheBookItPointsAt) {
    fs::create_directory(dir_ / "real");
    WriteBytes(dir_ / "real/book.ocf", "old");
    fs::create_symlink(dir_ / "real/book.ocf", dir_ / "link.ocf");
    ASSERT_TRUE(AddEntry({"A", "1", "", ""}));
    ASSERT_EQ(SaveBookFile(Path("link.ocf").c_str()), 1);
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // the real book old, so both the link and its target are checked.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.ocf"));
    EXPECT_EQ(ReadBytes(dir_ / "real/book.ocf"), "A\r\n1\r\n\r\n\r\n\r\n");
}

TEST_F(BookFileTest, AFileThatCannotBeCreatedGivesMinusOne) {
    ASSERT_TRUE(AddEntry({"A", "", "", ""}));
    EXPECT_EQ(SaveBookFile(Path("no/such/folder.ocf").c_str()), -1);
}

// The save runs in a child process whose files may not grow past a few bytes, as on a full disk.
TEST_F(BookFileTest, ADiskFullSaveKeepsTheOldFile) {
    const std::string old_book = "Old Card\r\n1\r\n\r\n\r\n";
    WriteBytes(Path("book.ocf"), old_book);
    // Each card takes 35 or 36 bytes in the file, 1790 in all, so the save is sure to run into the
    // limit of 1000 set below.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(AddEntry({"Card " + std::to_string(i), "555", "home", "some notes"}));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child has its own copy of the filled store, and the limit and signal setting end with
    // it, so the parent can still write files.
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // An exit status cannot be negative, so the result is moved up by one: -1 becomes 0 and 1
        // becomes 2. _exit skips the exit handlers and output buffers copied from the test
        // program.
        _exit(SaveBookFile(Path("book.ocf").c_str()) + 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0); // SaveBookFile gave -1
    EXPECT_EQ(ReadBytes(Path("book.ocf")), old_book);
    EXPECT_EQ(FilesInDir(), 1u);
}

} // namespace
} // namespace store_test

namespace store_test {
namespace {

TEST_F(BookFileTest, TheSampleBookSavesBackByteForByte) {
    const fs::path sample = fs::path(ORV_TEST_SOURCE_DIR) / "examples/sample.ocf";
    ASSERT_EQ(LoadBookFile(sample.c_str()), 1);
    EXPECT_EQ(CardCount(), 12);
    EXPECT_EQ(StoredMarks(), (std::vector<int>{0, 4}));
    ASSERT_EQ(SaveBookFile(Path("copy.ocf").c_str()), 1);
    // Holds only while the sample is written just as SaveBookFile writes, with CR LF and five line
    // ends a card; an edit to it must keep that, and the card count and marks above.
    EXPECT_TRUE(ReadBytes(Path("copy.ocf")) == ReadBytes(sample));
}

} // namespace
} // namespace store_test
