// The records that the import and the export pass between their readers, writers and the book.
//
// A Contact is what a reader made of one vCard or one CSV row, in UTF-8 and with nothing cut: its
// name, its main phone number and type, and the lines that go into the notes. FitContact (in
// fit_contact.h) turns it into a BookEntry, the card as the book holds it: Windows-1252 text within
// the Card's limits, safe for the phone book file. The export reads BookEntries back from the book.
#pragma once

#include <string>
#include <vector>

namespace contacts {

struct Contact {
    int line = 0;                   // where the card or row begins in its file, for the reports
    std::string name;               // may be empty: FitContact then names the card from what it holds
    std::string phone;              // the main number
    std::string type;               // its kind: "home", "work", "car", another word, or empty
    std::vector<std::string> notes; // the notes, one entry per piece (a labelled field or a note)
    std::string fallback_name;      // a name to use when name is empty: the firm, an e-mail address
    bool quick = false;             // marked as a favourite
};

struct BookEntry {
    std::string name;  // Windows-1252, at most 24 characters, never empty
    std::string phone; // at most 29
    std::string type;  // at most 9
    std::string notes; // line breaks as CR LF
    bool quick = false;

    bool operator==(const BookEntry&) const = default;
};

// Something the user is told about one card: an error when the card could not be read at all.
struct Notice {
    int line = 0;     // 0 when it concerns no particular line
    std::string card; // the card's name as its file gives it, or empty
    std::string text;
    bool error = false;

    bool operator==(const Notice&) const = default;
};

using Notices = std::vector<Notice>;

} // namespace contacts
