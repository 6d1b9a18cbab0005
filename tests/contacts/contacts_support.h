// Helpers shared by the tests of the import and export: importing a text as a file would be, and
// cards and notices in a form that compares and prints.
#pragma once

#include "contacts/import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace contacts {

// Printed in failure messages with their texts escaped, so that CR LF and 8-bit bytes show.
inline std::ostream& operator<<(std::ostream& os, const BookEntry& e) {
    return os << "{" << testing::PrintToString(e.name) << ", " << testing::PrintToString(e.phone) << ", "
              << testing::PrintToString(e.type) << ", " << testing::PrintToString(e.notes)
              << (e.quick ? ", quick" : "") << "}";
}

inline std::ostream& operator<<(std::ostream& os, const Notice& n) {
    return os << (n.error ? "error " : "") << "line " << n.line << " " << n.card << ": " << n.text;
}

} // namespace contacts

namespace contacts_test {

using contacts::BookEntry;
using contacts::Notice;

struct Imported {
    bool ok = false;
    std::string why;
    std::vector<BookEntry> entries;
    std::vector<Notice> notices;

    std::vector<Notice> errors() const {
        std::vector<Notice> out;
        std::copy_if(notices.begin(), notices.end(), std::back_inserter(out),
                     [](const Notice& n) { return n.error; });
        return out;
    }
    // Whether some notice's text holds the words.
    bool told(const std::string& words) const {
        return std::any_of(notices.begin(), notices.end(),
                           [&](const Notice& n) { return n.text.find(words) != std::string::npos; });
    }
};

inline Imported Import(const std::string& bytes, const std::string& file_name) {
    Imported result;
    std::vector<contacts::ImportedCard> cards;
    result.ok = contacts::ImportContacts(bytes, file_name, &cards, &result.notices, &result.why);
    for (const contacts::ImportedCard& card : cards)
        result.entries.push_back(card.entry);
    return result;
}

// A line of the tables of files and the cards they give.
struct ImportCase {
    const char* what;
    std::string bytes;
    std::vector<BookEntry> cards;
};

// Imports the case's text as a file of that name and expects exactly its cards, with no errors.
inline void ExpectCards(const ImportCase& c, const std::string& file_name) {
    const Imported got = Import(c.bytes, file_name);
    ASSERT_TRUE(got.ok) << c.what << ": " << got.why;
    EXPECT_EQ(got.errors(), std::vector<Notice>{}) << c.what;
    EXPECT_EQ(got.entries, c.cards) << c.what;
}

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(ORV_TEST_SOURCE_DIR) / "tests/fixtures/contacts" / name;
}

} // namespace contacts_test
