// orvbook: phone book files from the command line.
//
//     orvbook BOOK.ocf                                    prints the book, card by card
//     orvbook import FILE.vcf|FILE.csv -o BOOK.ocf [--append | --force]
//     orvbook export BOOK.ocf [--format vcard|csv] [-o FILE] [--force]
//
// Exit status: 0 done; 1 done, but cards were left out (each one is reported); 2 nothing done or
// written: a wrong command line, a file that cannot be read, is no book or holds no contacts, a
// book that exists already, no memory, or an output that cannot be written.
#include "contacts/book_entries.h"
#include "contacts/export.h"
#include "contacts/import.h"
#include "contacts/output_file.h"
#include "kernel/code_page.h"
#include "store/book_file.h"
#include "store/card_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kCardsLeftOut = 1;
constexpr int kFailed = 2;
constexpr int kPrintFailed = 1; // a book that could not be printed, as orvbook has always said
// 512 times 1,048,576, that is 536,870,912 bytes.
constexpr std::uintmax_t kLargestInput = 512u << 20;

constexpr const char* kUsage = "usage: orvbook BOOK.ocf\n"
                               "       orvbook import FILE.vcf|FILE.csv -o BOOK.ocf [--append | --force]\n"
                               "       orvbook export BOOK.ocf [--format vcard|csv] [-o FILE] [--force]\n"
                               "       orvbook --help | orvbook import --help | orvbook export --help\n";

constexpr const char* kImportHelp =
    "usage: orvbook import FILE.vcf|FILE.csv -o BOOK.ocf [--append | --force]\n"
    "\n"
    "Makes a phone book of the contacts in a vCard file (versions 2.1, 3.0, 4.0) or a CSV file\n"
    "whose first row names its columns. Each contact becomes a card: its name, its preferred\n"
    "number with the number's type, and everything else (more numbers, e-mail, addresses, notes)\n"
    "as lines of the card's notes. Favourites go into the quick list, ten at most.\n"
    "\n"
    "  -o BOOK       the phone book to write (.ocf is added to a name without one)\n"
    "  --append      add the cards to BOOK, which may exist already\n"
    "  --force       replace BOOK if it exists\n"
    "\n"
    "Whatever a card cannot hold as it is (a name longer than 24 characters, a character the\n"
    "book's code page lacks, ...) is kept in the notes or written as the closest letter, and\n"
    "reported on standard error. Exit status: 0 done, 1 done but some cards could not be read,\n"
    "2 nothing written.\n";

constexpr const char* kExportHelp =
    "usage: orvbook export BOOK.ocf [--format vcard|csv] [-o FILE] [--force]\n"
    "\n"
    "Writes the cards of a phone book as vCard 4.0 or as CSV (columns Name, Phone, Type,\n"
    "Quick list, Notes), in UTF-8, for other programs; importing the file again gives the same\n"
    "book.\n"
    "\n"
    "  --format F    vcard or csv; may be left out when FILE ends in .vcf or .csv\n"
    "  -o FILE       the file to write (standard output when left out)\n"
    "  --force       replace FILE if it exists\n"
    "\n"
    "Exit status: 0 done, 2 nothing written.\n";

// Returns the exit status, so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "orvbook: %s\n", message.c_str());
    return kFailed;
}

int Usage(const std::string& message) {
    std::fprintf(stderr, "orvbook: %s\n%s", message.c_str(), kUsage);
    return kFailed;
}

// lstat looks at a link itself, so a link whose target is gone still counts as existing and is not
// replaced without --force. A path that cannot be examined counts as absent.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The name the book gets: .ocf is added when its own name has no dot, as the program does.
std::string BookName(std::string name) {
    // The search starts after the last slash, so a dot in a folder's name does not count:
    // "my.books/friends" becomes "my.books/friends.ocf", while "friends.old" stays as it is.
    const std::size_t slash = name.rfind('/');
    if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) name += ".ocf";
    return name;
}

// The whole file, or nothing with *why.
std::optional<std::string> ReadWhole(const std::string& path, std::string* why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        *why = std::strerror(errno);
        return std::nullopt;
    }
    // A folder can often be opened for reading and fails only at the first read; testing here
    // gives a plainer message.
    if (S_ISDIR(st.st_mode)) {
        *why = "it is a folder";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kLargestInput) {
        *why = "it is larger than 512 MB";
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *why = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes.size() <= kLargestInput)
        bytes.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may overwrite errno.
    const int error = errno;
    std::fclose(file);
    if (failed) {
        *why = std::strerror(error);
        return std::nullopt;
    }
    return bytes;
}

// The store takes a book's name as a program holds it, in the code page; a name of the command line
// is the host's, so it is converted, or a book named "café.ocf" would not be found.
std::string StoreName(const std::string& path) {
    return orv::ProgramFileName(path);
}

// Loads a book into the empty store, or says why not.
bool LoadBook(const std::string& path, std::string* why) {
    // LoadBookFile gives 1 for a loaded book, 0 for a file that is no book or for lack of memory,
    // and -1 for one that cannot be read. The cards then sit in the program's one card store until
    // ClearCardStore, which is left to the caller.
    const int result = LoadBookFile(StoreName(path).c_str());
    if (result == -1) *why = "cannot be read";
    if (result == 0) *why = "is not a phone book file, or memory ran out";
    return result == 1;
}

void Report(const std::string& file, const contacts::Notice& n) {
    std::string where = file + ": ";
    if (n.line > 0) where += "line " + std::to_string(n.line) + ": ";
    if (!n.card.empty()) where += n.card + ": ";
    std::fprintf(stderr, "orvbook: %s%s\n", where.c_str(), n.text.c_str());
}

const char* Cards(int n) {
    return n == 1 ? "card" : "cards";
}

// ---- orvbook BOOK -------------------------------------------------------------------------------

// The book's Windows-1252 text for the terminal, padded to a width in characters.
std::string Shown(std::string_view cp1252, std::size_t width = 0) {
    // The padding is counted on the Windows-1252 text, where a character is one byte. "café" at
    // width 24 gets 20 blanks, though it takes five bytes in UTF-8; counting those would shift the
    // next column. Text longer than the width is not cut.
    return orv::text::Cp1252ToUtf8(cp1252) +
           std::string(width > cp1252.size() ? width - cp1252.size() : 0, ' ');
}

int PrintBook(const char* path) {
    // The path is used as typed, without the .ocf that BookName adds for import and export.
    const int result = LoadBookFile(StoreName(path).c_str());
    if (result != 1) {
        std::fprintf(stderr, "orvbook: %s: %s\n", path,
                     result == -1 ? "cannot be opened" : "is not a phone book file, or memory ran out");
        return kPrintFailed;
    }
    std::printf("%s: %d card%s, %d in the quick list\n", path, CardCount(), CardCount() == 1 ? "" : "s",
                QuickMarkCount());
    for (int i = 0; i < CardCount(); ++i) {
        Card card;
        GetCard(i, &card);
        // The widths 24 and 29 are the longest name and phone# a card holds, so the columns line
        // up from card to card.
        std::printf("\n%c %s  %s  %s\n", IsQuickMark(i) ? '*' : ' ', Shown(card.name, 24).c_str(),
                    Shown(card.phone, 29).c_str(), Shown(card.type).c_str());
        // One zero byte more than the notes' length, so that c_str() has an end to find; a
        // negative length counts as none.
        std::string notes(static_cast<std::size_t>(card.notes_length > 0 ? card.notes_length : 0) + 1, '\0');
        if (!ReadNotes(&card, notes.data())) continue;
        // Notes keep CR LF line ends; print each line indented.
        std::string line;
        // The CR is dropped and the LF prints the line gathered so far, so CR LF ends a line once.
        for (const char* p = notes.c_str(); *p; ++p) {
            if (*p == '\r') continue;
            if (*p == '\n') {
                std::printf("    %s\n", Shown(line).c_str());
                line.clear();
            } else {
                line += *p;
            }
        }
        // The last line has no break after it and is still waiting here. Notes that do end in a
        // break therefore print one more, blank, line.
        std::printf("    %s\n", Shown(line).c_str());
    }
    ClearCardStore();
    return kDone;
}

// ---- Options ------------------------------------------------------------------------------------

struct Options {
    std::vector<std::string> files;
    std::string output;
    // Empty means not given; FormatOf then goes by the output's extension.
    std::string format;
    bool append = false;
    bool force = false;
    bool help = false;
};

// False with *error on an option it does not know or one without its value.
bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
    // Begins at 2 because argv[1] is the command itself.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and moves i onto it, so the loop does not read it
        // again as an option or a file. The argument is taken even when it begins with "-".
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *into = argv[++i];
            return true;
        };
        if (arg == "-o" || arg == "--output") {
            if (!value(&o->output)) return false;
        } else if (arg == "--format") {
            if (!value(&o->format)) return false;
        } else if (arg.starts_with("--format=")) {
            // 9 is the length of "--format=". With nothing after it the format stays empty, as if
            // the option had not been given.
            o->format = arg.substr(9);
        } else if (arg == "--append") {
            o->append = true;
        } else if (arg == "--force") {
            o->force = true;
        } else if (arg == "-h" || arg == "--help") {
            // Parsing goes on after this, so an unknown option further along is still an error.
            o->help = true;
        } else if (arg.starts_with("-") && arg != "-") {
            *error = "unknown option " + arg;
            return false;
        } else {
            // A lone "-" lands here too, as an ordinary name. How many names are right is for
            // Import and Export to check.
            o->files.push_back(arg);
        }
    }
    return true;
}

// ---- orvbook import -----------------------------------------------------------------------------

int Import(const Options& o) {
    // Help comes before the other checks, so it works without a file or a book.
    if (o.help) return std::fputs(kImportHelp, stdout), kDone;
    if (o.files.size() != 1) return Usage("import: name one file of contacts");
    if (o.output.empty()) return Usage("import: name the book to write with -o BOOK.ocf");
    if (o.append && o.force) return Usage("import: --append and --force exclude each other");
    const std::string& source = o.files.front();
    const std::string book = BookName(o.output);

    // Tested before anything is read, so a refusal costs no work. The answer is used again below:
    // --append to a book that does not exist starts from the empty store.
    const bool exists = Exists(book);
    if (exists && !o.append && !o.force)
        return Fail(book + ": the book exists already; give --append to add to it or --force to replace it");
    std::string why;
    const std::optional<std::string> bytes = ReadWhole(source, &why);
    if (!bytes) return Fail(source + ": cannot be read: " + why);

    std::vector<contacts::ImportedCard> cards;
    contacts::Notices notices;
    // The contacts are read in full before the book is loaded, so a bad source ends the command
    // with the store still empty.
    if (!contacts::ImportContacts(*bytes, source, &cards, &notices, &why)) return Fail(source + ": " + why);
    if (o.append && exists && !LoadBook(book, &why))
        return Fail(book + ": " + why + "; nothing is added to it");
    // Taken after loading, so that the cards added can be told from those already there: 5 before
    // and 8 after means 3 imported.
    const int before = CardCount();
    const contacts::AddResult added = contacts::AddBookEntries(cards, &notices);

    // Printed before the outcome is tested, so the user sees the notices even when no book gets
    // written. AddBookEntries was handed the same list, so anything it adds is included.
    for (const contacts::Notice& n : notices)
        Report(source, n);
    // Only notices marked as errors count; adjustments such as a shortened name leave the status
    // at 0.
    const bool left_out =
        std::any_of(notices.begin(), notices.end(), [](const contacts::Notice& n) { return n.error; });
    if (added == contacts::AddResult::NoMemory) {
        ClearCardStore();
        return Fail("there is not enough memory for the cards; " + book + " is not written");
    }
    const int count = CardCount() - before;
    // Stops before saving, so even with --force an existing book is not replaced by one without
    // new cards.
    if (count == 0) {
        ClearCardStore();
        return Fail(source + ": holds no card to import; " + book + " is not written");
    }
    const int saved = SaveBookFile(StoreName(book).c_str());
    // The counts for the closing message are read while the store is still filled; after
    // ClearCardStore they would be lost.
    const int marks = QuickMarkCount();
    const int total = CardCount();
    ClearCardStore();
    if (saved != 1)
        return Fail(book + ": cannot be written" + (saved == 0 ? ": memory ran out" : "") +
                    "; it is as it was");
    std::printf("%s: %d %s imported from %s", book.c_str(), count, Cards(count), source.c_str());
    // The totals differ only when the book held cards before, so a new or replaced book gets the
    // shorter message.
    if (total != count) std::printf(", %d %s in the book", total, Cards(total));
    std::printf(", %d in the quick list\n", marks);
    return left_out ? kCardsLeftOut : kDone;
}

// ---- orvbook export -----------------------------------------------------------------------------

std::string FormatOf(const Options& o) {
    // An explicit format wins over the extension and is passed on unchecked; Export turns down
    // anything but "vcard" and "csv".
    if (!o.format.empty()) return o.format;
    const std::string& out = o.output;
    auto ends = [&](const char* extension) {
        const std::size_t n = std::strlen(extension);
        // The name must be longer than the extension, so a file called just ".csv" tells no
        // format. Only the name's letters are lowered, which is why the extensions passed in must
        // be lower case: "Friends.VCF" gives "vcard".
        return out.size() > n &&
               std::equal(out.end() - static_cast<long>(n), out.end(), extension,
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (ends(".vcf") || ends(".vcard")) return "vcard";
    if (ends(".csv")) return "csv";
    return "";
}

int Export(const Options& o) {
    if (o.help) return std::fputs(kExportHelp, stdout), kDone;
    if (o.files.size() != 1) return Usage("export: name one phone book");
    const std::string format = FormatOf(o);
    if (format != "vcard" && format != "csv")
        return Usage(format.empty() ? "export: give --format vcard or --format csv"
                                    : "export: the format is vcard or csv, not " + format);
    // The output's name is tested and used as typed; only the book's name may get .ocf. This comes
    // before loading, so a refusal leaves the store unused.
    if (!o.output.empty() && Exists(o.output) && !o.force)
        return Fail(o.output + ": the file exists already; give --force to replace it");
    const std::string book = BookName(o.files.front());
    std::string why;
    if (!LoadBook(book, &why)) return Fail(book + ": " + why);
    // The entries are held here on their own, so the store can be cleared at once and the returns
    // below have nothing to clean up.
    const std::vector<contacts::BookEntry> entries = contacts::ReadBookEntries();
    ClearCardStore();
    const std::string text = format == "vcard" ? contacts::WriteVCards(entries) : contacts::WriteCsv(entries);

    if (o.output.empty()) {
        // fwrite may only fill a buffer, so a full disk can show up as late as fflush; both must
        // succeed. No closing message is printed on this path, since it would end up in the
        // exported data.
        const bool written =
            std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
        return written ? kDone
                       : Fail(std::string("standard output cannot be written: ") + std::strerror(errno));
    }
    if (!contacts::WriteOutputFile(o.output, text, &why))
        return Fail(o.output + ": cannot be written: " + why);
    const int n = static_cast<int>(entries.size());
    std::printf("%s: %d %s exported from %s\n", o.output.c_str(), n, Cards(n), book.c_str());
    return kDone;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write then fails and the book is left as it was, rather than the
    // process being killed with its temporary file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) return Usage("name a phone book, or import or export");
    const std::string command = argv[1];
    if (command == "-h" || command == "--help") return std::fputs(kUsage, stdout), kDone;
    // Any other word is taken as a book to print. A book whose file is named just "import" or
    // "export" needs a path such as "./import".
    if (command != "import" && command != "export") {
        // Printing takes no options, so further arguments or a leading "-" are an error.
        if (argc != 2 || command.starts_with("-")) return Usage("name one phone book, or import or export");
        return PrintBook(argv[1]);
    }
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, &o, &error)) return Usage(command + ": " + error);
    return command == "import" ? Import(o) : Export(o);
}
