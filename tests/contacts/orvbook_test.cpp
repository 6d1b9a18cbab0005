// The orvbook command line: import and export as a user runs them, with what they print, their
// exit status and what they leave on disk.
#include "contacts_support.h"
#include "file_bytes.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace contacts_test {
namespace {

namespace fs = std::filesystem;

using orv::test::ReadFileBytes;
using orv::test::WriteFileBytes;

// Makes one shell word of any text. Inside single quotes the shell treats nothing as special
// except the closing quote, so a quote in the text closes the word, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'. An empty argument becomes '' and still counts as an
// argument.
std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What one run left behind. The status stays -1 unless the command exited normally, so it can't be
// taken for the 0, 1 or 2 the tests expect.
struct Ran {
    int status = -1;
    std::string out, err;
};

// Each test gets a new folder and runs the built program in it through the shell. The captured
// output goes through files in that same folder, so the names "out" and "err" are taken while a
// command runs; a test must not use them for its own files.
class Orvbook : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "orv-orvbook-XXXXXX").string();
        // mkdtemp writes the final name over the six X's, so it needs the string's own writable
        // buffer; dir_ takes the name only after that has succeeded.
        ASSERT_TRUE(::mkdtemp(name.data()));
        dir_ = name;
    }
    void TearDown() override {
        std::error_code ignored;
        // Some tests change the folder's permissions. The owner's rights are put back before the
        // removal, and the error_code forms keep a failed cleanup from throwing.
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }

    // orvbook with the arguments, as this user or as the unprivileged one, after `prefix` (a command
    // that sets a limit, say).
    Ran orvbook(const std::vector<std::string>& args, bool unprivileged = false,
                const std::string& prefix = "") {
        // The prefix goes in unquoted, because it is a command with its own arguments, and it must
        // end with a blank to stay apart from what follows.
        std::string command = prefix;
        // Changing to another user id needs privilege, so the tests that ask for this have to run
        // as root or the like.
        if (unprivileged) command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        command += Quote(std::string(ORV_TEST_BINARY_DIR) + "/bin/orvbook");
        for (const std::string& a : args)
            command += " " + Quote(a);
        // The shell opens both files as the user running the test, before setpriv or prlimit
        // starts, so an unprivileged run needs no right to create them. With /dev/null as input, a
        // program that asks something gets end of file instead of waiting for a key.
        command += " >" + Quote(path("out").string()) + " 2>" + Quote(path("err").string()) + " </dev/null";
        Ran run;
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not the exit code: on Linux an exit with 2 comes back
        // as 512, which WEXITSTATUS turns into 2 again.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFileBytes(path("out"));
        run.err = ReadFileBytes(path("err"));
        // With the captures gone, the folder holds what the test and the program put there; the
        // file size limit test counts its entries.
        fs::remove(path("out"));
        fs::remove(path("err"));
        return run;
    }

    fs::path path(const std::string& name) const { return dir_ / name; }
    // A copy of a fixture in the test's own folder.
    std::string copy(const std::string& fixture) {
        // copy_file fails when the target exists, so a test can copy a given fixture once. Later
        // uses in the same test take path() with the fixture's name.
        fs::copy_file(Fixture(fixture), path(fixture));
        return path(fixture).string();
    }

    fs::path dir_;
};

TEST_F(Orvbook, ImportsRealExportsIntoTheBooksTheyShouldGive) {
    // Each expected book was checked by eye: names, preferred numbers, labelled notes lines.
    for (const char* source : {"android.vcf", "apple.vcf", "google.csv", "outlook.csv"}) {
        const std::string stem = fs::path(source).stem().string();
        // The book is named without an extension here and read back below with .ocf, so this also
        // checks that the import adds it: "android" must become android.ocf.
        const Ran run = orvbook({"import", copy(source), "-o", path(stem).string()});
        EXPECT_EQ(run.status, 0) << source << ": " << run.err;
        EXPECT_EQ(ReadFileBytes(path(stem + ".ocf")), ReadFileBytes(Fixture(stem + ".ocf"))) << source;
        EXPECT_NE(run.out.find(" imported from "), std::string::npos) << run.out;
    }
}

TEST_F(Orvbook, ReportsWhatItChangedOnStandardError) {
    const Ran run = orvbook({"import", copy("android.vcf"), "-o", path("b.ocf").string()});
    EXPECT_EQ(run.status, 0);
    // A notice gives the file, the line, the card and then the change. The card's name appears in
    // UTF-8 as in the source, not in the reduced spelling that the book gets.
    EXPECT_NE(
        run.err.find("android.vcf: line 24: Pawe\xC5\x82 Wi\xC5\x9Bniewski: characters that the book's code "
                     "page lacks are written as the closest it has: \"\xC5\x82\" as \"l\""),
        std::string::npos)
        << run.err;
    // One left-out item takes the singular wording; the plural has its own test with the vCard
    // import.
    EXPECT_NE(run.err.find("1 picture, sound or key is left out"), std::string::npos) << run.err;
}

TEST_F(Orvbook, NeverReplacesABookWithoutForceAndAppendsWithAppend) {
    const std::string book = path("b.ocf").string();
    const std::string vcf = copy("apple.vcf");
    ASSERT_EQ(orvbook({"import", vcf, "-o", book}).status, 0);
    // The book's bytes before the refused import, kept to show that the refusal changed nothing
    // and that the append leaves the old cards as they were.
    const std::string first = ReadFileBytes(book);

    const Ran refused = orvbook({"import", copy("android.vcf"), "-o", book});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--append"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadFileBytes(book), first);

    // The refused run above already copied android.vcf into the folder, so its path is used here
    // and copy() is not called again.
    EXPECT_EQ(orvbook({"import", path("android.vcf").string(), "-o", book, "--append"}).status, 0);
    // An appended book is exactly the old bytes followed by the bytes of the new cards, so nothing
    // ahead of the cards, such as a count, has to be updated.
    EXPECT_EQ(ReadFileBytes(book), first + ReadFileBytes(Fixture("android.ocf")));

    // With --force the result equals a fresh import: neither the apple cards nor the android cards
    // appended before remain.
    EXPECT_EQ(orvbook({"import", path("android.vcf").string(), "-o", book, "--force"}).status, 0);
    EXPECT_EQ(ReadFileBytes(book), ReadFileBytes(Fixture("android.ocf")));
}

TEST_F(Orvbook, AppendingKeepsTheQuickListAtTenAndSaysWhichCardsMissOut) {
    // Nine cards marked with "!" leave one place of ten. The three favourites bring the book to
    // twelve cards: Ann takes the last place, while Bo and Cy are imported without the mark.
    std::string nine, three;
    for (int i = 0; i < 9; ++i)
        nine += "!Card " + std::to_string(i) + "\r\n\r\n\r\n\r\n";
    WriteFileBytes(path("b.ocf"), nine);
    for (const char* name : {"Ann", "Bo", "Cy"})
        three += std::string("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:") + name +
                 "\r\nCATEGORIES:favorites\r\nEND:VCARD\r\n";
    WriteFileBytes(path("fav.vcf"), three);
    const Ran run = orvbook({"import", path("fav.vcf").string(), "-o", path("b.ocf").string(), "--append"});
    // A card that misses the quick list is still imported, so this is a notice and the status
    // stays 0.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("3 cards imported from"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("12 cards in the book, 10 in the quick list"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("line 6: Bo: the quick list holds 10 cards and is full"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("line 11: Cy: the quick list"), std::string::npos) << run.err;
    EXPECT_NE(ReadFileBytes(path("b.ocf")).find("!Ann\r\n"), std::string::npos);
}

TEST_F(Orvbook, ImportsTheOtherCardsOfAFileWithABrokenOneAndExitsWith1) {
    WriteFileBytes(path("x.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nEND:VCARD\r\n"
                                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bo\r\nno colon here\r\nEND:VCARD\r\n");
    const Ran run = orvbook({"import", path("x.vcf").string(), "-o", path("b").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(
                  "x.vcf: line 8: this line is not a vCard property; the card begun on line 5 is left out"),
              std::string::npos)
        << run.err;
    // A card with nothing but a name is saved as the name and four empty lines; no trace of Bo may
    // follow.
    EXPECT_EQ(ReadFileBytes(path("b.ocf")), "Anna\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(Orvbook, FailsWithStatus2AndWritesNothingForFilesItCannotUse) {
    WriteFileBytes(path("neither.csv"), "Colour,Size\r\nred,2\r\n");
    WriteFileBytes(path("neither.vcf"), "hello\r\n");
    WriteFileBytes(path("empty.vcf"), "");
    // This one is a well-formed vCard without any content, so it gets past the format check and
    // fails for want of a card.
    WriteFileBytes(path("nothing.vcf"), "BEGIN:VCARD\r\nVERSION:4.0\r\nEND:VCARD\r\n");
    fs::create_directory(path("folder.csv"));
    struct Case {
        std::string file;
        const char* says;
    };
    // The file's extension shapes the message: an unrecognised .csv is called neither format, an
    // unrecognised .vcf just not a vCard file. A missing file and a folder get their own reasons.
    for (const Case& c : {Case{path("missing.vcf").string(), "cannot be read: No such file or directory"},
                          Case{path("folder.csv").string(), "cannot be read: it is a folder"},
                          Case{path("neither.csv").string(), "neither a vCard file nor a CSV file"},
                          Case{path("neither.vcf").string(), "not a vCard file"},
                          Case{path("empty.vcf").string(), "not a vCard file"},
                          Case{path("nothing.vcf").string(), "holds no card to import"}}) {
        const Ran run = orvbook({"import", c.file, "-o", path("b.ocf").string()});
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.file << ": " << run.err;
        // The cases share one output name, so this is checked after each run; a book left by one
        // case would also change how the next one fails.
        EXPECT_FALSE(fs::exists(path("b.ocf"))) << c.file;
    }
}

TEST_F(Orvbook, FailsWithStatus2ForAFileItMayNotRead) {
    // Ran as an unprivileged user: root reads any file whatever its permissions.
    fs::permissions(dir_, fs::perms::all);
    const std::string vcf = copy("apple.vcf");
    // mkdtemp makes a folder for its owner alone, which is why it was opened up above. With the
    // folder open to everyone, the refusal can come just from the file's own permissions.
    fs::permissions(vcf, fs::perms::none);
    const Ran run = orvbook({"import", vcf, "-o", path("b.ocf").string()}, true);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("cannot be read: Permission denied"), std::string::npos) << run.err;
    // The user could have created a book in the open folder, so its absence shows that the import
    // stopped before writing.
    EXPECT_FALSE(fs::exists(path("b.ocf")));
}

TEST_F(Orvbook, FailsWithStatus2WhenTheBookOrTheExportCannotBeWritten) {
    fs::permissions(dir_, fs::perms::all);
    const std::string vcf = copy("apple.vcf");
    // The source is readable by everyone, so that the run gets past reading and fails at the
    // write.
    fs::permissions(vcf, fs::perms::all);
    const fs::path locked = path("locked");
    fs::create_directory(locked);
    // Others may list and enter this folder but not create anything in it.
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                                fs::perms::group_exec | fs::perms::others_exec);
    const Ran import = orvbook({"import", vcf, "-o", (locked / "b.ocf").string()}, true);
    EXPECT_EQ(import.status, 2);
    EXPECT_NE(import.err.find("cannot be written"), std::string::npos) << import.err;

    fs::copy_file(Fixture("apple.ocf"), path("apple.ocf"));
    fs::permissions(path("apple.ocf"), fs::perms::all);
    const Ran exported =
        orvbook({"export", path("apple.ocf").string(), "-o", (locked / "a.vcf").string()}, true);
    EXPECT_EQ(exported.status, 2);
    EXPECT_NE(exported.err.find("cannot be written: Permission denied"), std::string::npos) << exported.err;
    // Empty means that no temporary file was left there either.
    EXPECT_TRUE(fs::is_empty(locked));
}

// Past a file size limit the write fails and says so; the process is not killed with its temporary
// file left half written. (The limit is the messages' too: it lets them through.)
TEST_F(Orvbook, AFileSizeLimitFailsTheWriteWithStatus2) {
    const std::string book = copy("apple.ocf");
    // The limit has an effect only if the export is longer than 500 bytes; the vCard fixture of
    // the same name serves as the measure.
    ASSERT_GT(fs::file_size(Fixture("apple.vcf")), 500u);
    const Ran run = orvbook({"export", book, "-o", path("a.vcf").string()}, false, "prlimit --fsize=500 ");
    // A write past the limit raises SIGXFSZ, which by default ends the process. An ordinary exit
    // with 2 shows that the program got the error back and handled it.
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("a.vcf: cannot be written: File too large"), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1); // apple.ocf
}

TEST_F(Orvbook, ExportsToStandardOutputOrToAFileItDoesNotReplaceWithoutForce) {
    const std::string book = copy("apple.ocf");
    // Standard output has no file name to tell the format, so --format must; further down, a.csv
    // and old.vcf settle it by their extensions.
    const Ran vcard = orvbook({"export", book, "--format", "vcard"});
    EXPECT_EQ(vcard.status, 0) << vcard.err;
    EXPECT_TRUE(vcard.out.starts_with("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Chidi Okafor\r\n")) << vcard.out;
    EXPECT_NE(vcard.out.find("CATEGORIES:favorites\r\n"), std::string::npos);

    const Ran csv = orvbook({"export", book, "-o", path("a.csv").string()});
    EXPECT_EQ(csv.status, 0) << csv.err;
    // The CSV starts with the UTF-8 byte order mark, ahead of the header row.
    EXPECT_TRUE(ReadFileBytes(path("a.csv")).starts_with("\xEF\xBB\xBFName,Phone,Type,Quick list,Notes\r\n"));

    WriteFileBytes(path("old.vcf"), "keep me");
    const Ran refused = orvbook({"export", book, "-o", path("old.vcf").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadFileBytes(path("old.vcf")), "keep me");
    EXPECT_EQ(orvbook({"export", book, "-o", path("old.vcf").string(), "--force"}).status, 0);
    // The export to a file must equal the one to standard output byte for byte, with nothing left
    // of the old text.
    EXPECT_EQ(ReadFileBytes(path("old.vcf")), vcard.out);

    // And back: the exported file gives the same book.
    EXPECT_EQ(orvbook({"import", path("a.csv").string(), "-o", path("again.ocf").string()}).status, 0);
    EXPECT_EQ(ReadFileBytes(path("again.ocf")), ReadFileBytes(book));
}

TEST_F(Orvbook, SaysWhatIsWrongWithACommandLine) {
    const std::string book = copy("apple.ocf");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The test never creates a.vcf or b.vcf: the expected messages concern the command line, which
    // is therefore checked before any file is read.
    for (const Case& c : {Case{{}, "usage: orvbook BOOK.ocf"}, Case{{"import", book}, "-o BOOK.ocf"},
                          Case{{"import", "a.vcf", "b.vcf", "-o", "x"}, "name one file"},
                          Case{{"import", "a.vcf", "-o", "x", "--append", "--force"}, "exclude each other"},
                          Case{{"import", "a.vcf", "-o"}, "-o needs a value"},
                          Case{{"export", book}, "--format vcard or --format csv"},
                          Case{{"export", book, "--format", "xml"}, "not xml"},
                          Case{{"export", book, "--colour"}, "unknown option --colour"},
                          Case{{book, "extra"}, "name one phone book"}}) {
        const Ran run = orvbook(c.args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(c.args);
        EXPECT_NE(run.err.find(c.says), std::string::npos)
            << testing::PrintToString(c.args) << ": " << run.err;
    }
    // Help that was asked for goes to standard output with status 0, whereas a wrong command line
    // gets its message on standard error with status 2.
    for (const std::vector<std::string>& help :
         {std::vector<std::string>{"--help"}, {"import", "--help"}, {"export", "--help"}}) {
        const Ran run = orvbook(help);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("usage: orvbook")) << run.out;
    }
}

// A book's name on the command line is the host's text; the store gets it in the code page, a
// character outside it escaped, and the file on the disk keeps the name it was given.
TEST_F(Orvbook, FindsBooksByNamesOutsideAscii) {
    const std::string vcf = copy("apple.vcf");
    // The first name has a character that Windows-1252 holds as one byte; the arrow of the second
    // is not in that code page and takes the escaped way.
    for (const char* name : {"caf\xC3\xA9.ocf", "\xE2\x86\x92.ocf"}) {
        const std::string book = path(name).string();
        ASSERT_EQ(orvbook({"import", vcf, "-o", book}).status, 0) << name;
        EXPECT_TRUE(fs::exists(book)) << name;
        // The append has to find the book that the first import made, so the name must lead to the
        // same file for reading and for writing.
        EXPECT_EQ(orvbook({"import", vcf, "-o", book, "--append"}).status, 0) << name;
        const Ran printed = orvbook({book});
        EXPECT_EQ(printed.status, 0) << name << ": " << printed.err;
    }
}

TEST_F(Orvbook, StillPrintsABookGivenAlone) {
    const Ran run = orvbook({copy("google.ocf")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("google.ocf: 2 cards, 1 in the quick list"), std::string::npos) << run.out;
    // The literal is split after \xAD because a hex escape takes every hex digit that follows, and
    // the "a" of the name would be read as part of it. The star marks a quick-list card.
    EXPECT_NE(run.out.find("* Sof\xC3\xAD"
                           "a Ram\xC3\xAD"
                           "rez             +34 612 34 56 78"),
              std::string::npos)
        << run.out;
    // A missing book given alone ends with 1, unlike a missing import file, which ends with 2.
    EXPECT_EQ(orvbook({path("missing.ocf").string()}).status, 1);
}

} // namespace
} // namespace contacts_test
