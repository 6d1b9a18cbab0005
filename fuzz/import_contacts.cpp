// Fuzzes the vCard and CSV import (the first byte chooses the format) and checks that every card
// it gives is one the phone book file reads back as it is: within the Card's limits, a name, no
// line break or Ctrl-Z in a field, no "!" or "[" where the file would take it for a mark, no notes
// line but the last ending with "]".
#include "contacts/fit_contact.h"
#include "contacts/import.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok, const char* what, const std::string& text) {
    if (ok) return;
    std::fprintf(stderr, "import gave a card the book file cannot hold: %s: \"%s\"\n", what, text.c_str());
    std::abort();
}

bool OneLine(const std::string& s) {
    return s.find_first_of(std::string("\r\n\x1A\0", 4)) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<contacts::ImportedCard> cards;
    contacts::Notices notices;
    std::string why;
    if (!contacts::ImportContacts(bytes, data[0] & 1 ? "x.csv" : "x.vcf", &cards, &notices, &why)) return 0;
    for (const contacts::ImportedCard& card : cards) {
        const contacts::BookEntry& e = card.entry;
        Check(!e.name.empty() && e.name.size() <= contacts::kNameLimit, "name length", e.name);
        Check(e.phone.size() <= contacts::kPhoneLimit, "phone# length", e.phone);
        Check(e.type.size() <= contacts::kTypeLimit, "type length", e.type);
        Check(OneLine(e.name) && OneLine(e.phone) && OneLine(e.type), "line break in a field", e.name);
        Check(e.name[0] != '!' && e.name[0] != '[', "name that reads as a mark", e.name);
        Check(e.type.empty() || e.type[0] != '[', "type that reads as notes", e.type);
        Check(e.notes.size() <= contacts::kNotesLimit, "notes length", e.notes.substr(0, 40));
        Check(e.notes.find("]\r\n") == std::string::npos, "notes line ending with ]", e.notes.substr(0, 40));
        Check(e.notes.find_first_of(std::string("\x1A\0", 2)) == std::string::npos,
              "Ctrl-Z or zero in the notes", e.notes.substr(0, 40));
        for (std::size_t i = 0; i < e.notes.size(); ++i) {
            const bool cr = e.notes[i] == '\r', lf = e.notes[i] == '\n';
            Check(!cr || (i + 1 < e.notes.size() && e.notes[i + 1] == '\n'), "carriage return alone",
                  e.notes.substr(0, 40));
            Check(!lf || (i > 0 && e.notes[i - 1] == '\r'), "line feed alone", e.notes.substr(0, 40));
        }
    }
    return 0;
}
