/*
 * Builds made-up phone books from a seeded random generator and formats them as file bytes or as
 * list line text. MakeBook passes one std::mt19937 by reference through the helpers, so each draw
 * depends on those before it: adding, dropping or moving one changes the rest of the book for the
 * same seed. BookFileBytes and LineText draw nothing and only format finished entries. BenchFolder
 * stands apart and gives the benchmark files a temporary folder that lives until the program
 * exits.
 */
#include "book_generator.h"

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

namespace orv::bench {

namespace {

// The size is written out here and in the lists below. With fewer names than the size the array
// still compiles, but it is filled up with empty strings that Pick would then draw; change the
// number along with the list.
constexpr std::array<std::string_view, 60> kLastNames = {
    "Abbott",   "Alvarez",   "Andersson",    "Baker",     "Bianchi",  "Brennan",   "Castillo", "Chen",
    "Clarke",   "Dimitrov",  "Dubois",       "Eriksen",   "Evans",    "Fischer",   "Fontaine", "Garcia",
    "Gonzalez", "Gruber",    "Hansen",       "Hernandez", "Hoffmann", "Ivanova",   "Jansen",   "Johansson",
    "Kaminski", "Kelly",     "Kowalski",     "Lambert",   "Larsen",   "Lindqvist", "Lopez",    "MacDonald",
    "Martinez", "Meyer",     "Moreau",       "Murphy",    "Nakamura", "Nguyen",    "Novak",    "O'Brien",
    "Okafor",   "Olsen",     "Papadopoulos", "Peters",    "Petrovic", "Quinn",     "Ramirez",  "Richter",
    "Rossi",    "Schneider", "Silva",        "Smith",     "Svensson", "Tanaka",    "Thompson", "Van der Berg",
    "Wagner",   "Walsh",     "Yamamoto",     "Zimmermann"};

constexpr std::array<std::string_view, 60> kFirstNames = {
    "Aisha",   "Alexander", "Ana",     "Andrew", "Anna",      "Benjamin", "Carlos", "Charlotte", "Chloe",
    "Daniel",  "David",     "Elena",   "Elif",   "Emma",      "Fatima",   "Felix",  "Francesca", "George",
    "Grace",   "Hannah",    "Hiroshi", "Ingrid", "Isabel",    "Jack",     "James",  "Jan",       "Julia",
    "Karl",    "Katarzyna", "Laura",   "Leon",   "Liam",      "Lucia",    "Magnus", "Maria",     "Mei",
    "Michael", "Mohammed",  "Nadia",   "Noah",   "Olivia",    "Olusegun", "Oscar",  "Paul",      "Pedro",
    "Priya",   "Rafael",    "Robert",  "Sara",   "Sebastian", "Sofia",    "Thomas", "Tom",       "Valentina",
    "Victor",  "William",   "Xavier",  "Yusuf",  "Zoe",       "Zofia"};

// Surnames beyond the list above are made of two parts, as many are: a few thousand of them, so that
// a big book holds few people of one full name, as a real one does.
constexpr std::array<std::string_view, 40> kSurnameStarts = {
    "Ash",   "Berg",  "Black", "Brad", "Brook", "Carl", "Dal",   "Eck",  "Feld",  "Fitz",
    "Gold",  "Green", "Hal",   "Hart", "Hol",   "Kirk", "Lang",  "Lind", "Mar",   "Mont",
    "Nord",  "Ost",   "Pem",   "Ring", "Ros",   "Sand", "Schaf", "Sil",  "Stein", "Stras",
    "Thorn", "Ull",   "Vand",  "Wal",  "West",  "Whit", "Win",   "Wood", "Yar",   "Zell"};
constexpr std::array<std::string_view, 40> kSurnameEnds = {
    "berg", "bury",  "by",   "dale",   "eker", "er",   "ford", "gaard", "ham",   "hardt",
    "holm", "hurst", "ing",  "ington", "kamp", "ley",  "lin",  "mann",  "mark",  "mont",
    "more", "quist", "rick", "ridge",  "sen",  "shaw", "son",  "stead", "stein", "strom",
    "ton",  "vik",   "wald", "well",   "wick", "win",  "wood", "worth", "yard",  "zog"};

constexpr std::array<std::string_view, 16> kFirmWords = {
    "Plumbing", "Dental", "Garage",   "Bakery",  "Insurance", "Travel", "Florist",  "Pharmacy",
    "Taxi",     "Clinic", "Bookshop", "Joinery", "Opticians", "Print",  "Catering", "Removals"};

constexpr std::array<std::string_view, 8> kFirmEnds = {"Ltd",  "& Sons", "GmbH", "Co.",
                                                       "Inc.", "",       "SA",   "AB"};

// "home" and "work" stand twice, so each is drawn for two cards in eight and the other types for
// one in eight.
constexpr std::array<std::string_view, 8> kTypes = {"home",   "work", "car",  "",
                                                    "mobile", "fax",  "home", "work"};

constexpr std::array<std::string_view, 24> kWords = {
    "street", "road",    "flat",   "second",   "floor", "office",  "call",    "after",
    "six",    "mobile",  "email",  "birthday", "March", "wife",    "husband", "children",
    "school", "meeting", "Friday", "door",     "code",  "parking", "behind",  "station"};

// Takes one draw from rng. The list must not be empty, since its size is the divisor.
std::string Pick(std::mt19937& rng, auto& words) {
    return std::string(words[rng() % words.size()]);
}

std::string Surname(std::mt19937& rng) {
    // One surname in three comes from the list of whole names; the others are joined from a start
    // and an end, 40 by 40 or 1,600 pairs.
    if (rng() % 3 == 0) return Pick(rng, kLastNames);
    return Pick(rng, kSurnameStarts) + Pick(rng, kSurnameEnds);
}

std::string Name(std::mt19937& rng) {
    std::string name;
    // One card in eight is a firm, the rest are people written surname first.
    if (rng() % 8 == 0) {
        name = Surname(rng) + " " + Pick(rng, kFirmWords);
        const std::string end = Pick(rng, kFirmEnds);
        // The space is added together with the ending, so a firm without one has no trailing
        // space.
        if (!end.empty()) name += " " + end;
    } else {
        name = Surname(rng) + ", " + Pick(rng, kFirstNames);
        // One person in three gets an initial. The std::string matters: adding a char to a bare
        // literal would move a pointer instead of joining text.
        if (rng() % 3 == 0) name += std::string(" ") + static_cast<char>('A' + rng() % 26) + ".";
    }
    // Keeps the 24-character limit of BookEntry::name, cutting wherever it falls: "Papadopoulos,
    // Alexander Q." has 26 characters and loses "Q.", keeping the space before it.
    return name.substr(0, 24);
}

std::string Phone(std::mt19937& rng) {
    char text[32];
    // Three of the five values have a format of their own; the other two share the default, which
    // so makes up two numbers in five.
    switch (rng() % 5) {
    case 0:
        std::snprintf(text, sizeof text, "+44 20 %04u %04u", static_cast<unsigned>(rng() % 10000),
                      static_cast<unsigned>(rng() % 10000));
        break;
    case 1:
        std::snprintf(text, sizeof text, "%03u-%04u", static_cast<unsigned>(rng() % 1000),
                      static_cast<unsigned>(rng() % 10000));
        break;
    case 2:
        // The longest format: "+49 89 123 45678 ext. 99" has 24 characters, which fits both the
        // buffer and the 29 that BookEntry::phone allows. Each remainder keeps its number within
        // the printed width.
        std::snprintf(text, sizeof text, "+49 89 %03u %05u ext. %u", static_cast<unsigned>(rng() % 1000),
                      static_cast<unsigned>(rng() % 100000), static_cast<unsigned>(rng() % 100));
        break;
    default:
        std::snprintf(text, sizeof text, "(%03u) %03u-%04u", static_cast<unsigned>(rng() % 1000),
                      static_cast<unsigned>(rng() % 1000), static_cast<unsigned>(rng() % 10000));
        break;
    }
    return text;
}

// A line of words of about `length` characters.
std::string NotesLine(std::mt19937& rng, std::size_t length) {
    std::string line = Pick(rng, kWords);
    // Lowercase ASCII letters lie 32 above their capitals. Words that already begin with a
    // capital, such as "March", stay as they are.
    line[0] = static_cast<char>(line[0] - ('a' <= line[0] && line[0] <= 'z' ? 32 : 0));
    // Runs until the line is at least `length` long, so the cut below gives exactly `length`
    // characters, perhaps ending inside a word.
    while (line.size() < length)
        line += (rng() % 5 == 0 ? ", " : " ") + Pick(rng, kWords);
    return line.substr(0, length);
}

} // namespace

// `cards` must not be negative: the cast for reserve would turn it into a huge size. Zero gives an
// empty book.
std::vector<BookEntry> MakeBook(int cards, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<BookEntry> book;
    book.reserve(static_cast<std::size_t>(cards));
    for (int i = 0; i < cards; ++i) {
        BookEntry entry;
        entry.name = Name(rng);
        // Of 32 values, 0 leaves the phone empty and 1 gives "n/a", the two forms LineText treats
        // as no phone; the other 30 get a number.
        const unsigned kind = rng() % 32;
        if (kind == 0)
            entry.phone = "";
        else if (kind == 1)
            entry.phone = "n/a";
        else
            entry.phone = Phone(rng);
        // The type is drawn for cards without a phone too. Notes go by the card's index instead of
        // a draw, so exactly the even cards have them.
        entry.type = Pick(rng, kTypes);
        // Three lines of 65 characters and two line breaks: 199 bytes.
        if (i % 2 == 0)
            entry.notes = NotesLine(rng, 65) + "\r\n" + NotesLine(rng, 65) + "\r\n" + NotesLine(rng, 65);
        book.push_back(std::move(entry));
    }
    return book;
}

std::string BookFileBytes(const std::vector<BookEntry>& book) {
    std::string bytes;
    for (const BookEntry& e : book) {
        bytes += e.name + "\r\n" + e.phone + "\r\n" + e.type + "\r\n";
        if (!e.notes.empty()) bytes += "[" + e.notes + "]";
        // The first line break ends the notes line, which is there even when the card has no
        // notes; the second makes the empty line between cards. A card without notes therefore
        // ends in two empty lines after its type.
        bytes += "\r\n\r\n";
    }
    return bytes;
}

std::string LineText(const BookEntry& entry) {
    // Without a phone the type is left out as well: "Chen, Mei" with "n/a" and "home" becomes
    // "Chen, Mei,   no phone".
    const bool no_phone = entry.phone.empty() || entry.phone == "n/a";
    if (no_phone) return entry.name + ",   no phone";
    return entry.name + ",   " + entry.phone + ",   " + entry.type;
}

const std::filesystem::path& BenchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            // mkdtemp replaces the six X's in place and creates the folder, so the pattern must be
            // a writable string, and afterwards it holds the real path.
            std::string pattern = (std::filesystem::temp_directory_path() / "orv-bench-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            path = pattern;
        }
        ~Folder() {
            // The overload with an error code reports a failed removal there instead of throwing,
            // which would end the program from inside a destructor.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    // Made on the first call and shared by later ones; its destructor runs at normal program exit,
    // so the returned reference stays valid until then.
    static const Folder folder;
    return folder.path;
}

} // namespace orv::bench
