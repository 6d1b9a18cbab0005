/*
 * Chooses a reader by the file's extension or, failing that, by its content, collects the contacts
 * it yields and fits them one by one into cards. Reading and fitting write to separate notice
 * lists, which are joined and sorted by line at the end. Until reading has succeeded everything
 * stays in local variables, so a failure leaves the caller's cards and notices untouched and sets
 * only *why.
 */
#include "contacts/import.h"

#include "contacts/csv_import.h"
#include "contacts/fit_contact.h"
#include "contacts/vcard_import.h"
#include "contacts/vcard_reader.h"
#include "contacts/words.h"
#include "kernel/code_page.h"

#include <algorithm>

namespace contacts {

namespace {

enum class Kind { VCard, Csv, Unknown };

// The folders are taken off first, so the dot in "my.files/contacts" is no extension. Case does
// not matter: "A.VCF" is a vCard file.
Kind KindByName(std::string_view file_name) {
    const std::size_t slash = file_name.rfind('/');
    const std::string_view base = file_name.substr(slash == std::string_view::npos ? 0 : slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos) return Kind::Unknown;
    const std::string extension = Lower(base.substr(dot + 1));
    if (extension == "vcf" || extension == "vcard") return Kind::VCard;
    if (extension == "csv" || extension == "tsv" || extension == "txt") return Kind::Csv;
    return Kind::Unknown;
}

bool ReadContacts(std::string_view bytes, std::string_view file_name, std::vector<Contact>* contacts,
                  Notices* notices, std::string* why) {
    Kind kind = KindByName(file_name);
    // CSV is the fallback, and its reader then decides whether the bytes hold contacts at all.
    if (kind == Kind::Unknown) kind = LooksLikeVCard(bytes) ? Kind::VCard : Kind::Csv;
    if (kind == Kind::Csv) {
        if (ReadCsvContacts(bytes, contacts, notices, why)) return true;
        *why = "it is neither a vCard file nor a CSV file of contacts: " + *why;
        return false;
    }
    if (!LooksLikeVCard(bytes)) {
        *why = "it is not a vCard file: it does not begin with BEGIN:VCARD";
        return false;
    }
    int left_out = 0;
    for (const VCard& card : ReadVCards(bytes, notices))
        contacts->push_back(ContactFromVCard(card, &left_out));
    if (left_out > 0)
        notices->push_back(
            {0, "",
             std::to_string(left_out) +
                 (left_out == 1 ? " picture, sound or key is" : " pictures, sounds or keys are") +
                 " left out: a card holds only text",
             false});
    return true;
}

} // namespace

bool ImportContacts(std::string_view bytes, std::string_view file_name, std::vector<ImportedCard>* cards,
                    Notices* notices, std::string* why) {
    std::vector<Contact> contacts;
    Notices reading;
    if (!ReadContacts(bytes, file_name, &contacts, &reading, why)) return false;
    Notices fitting;
    for (const Contact& contact : contacts) {
        std::optional<BookEntry> entry = FitContact(contact, &fitting);
        // FitContact has already reported why there is no card.
        if (!entry) continue;
        // The notices about a card name it as its file does, or as the card does when the file
        // gives no name.
        std::string name = Trim(contact.name).empty() ? orv::text::Cp1252ToUtf8(entry->name) : contact.name;
        cards->push_back({std::move(*entry), contact.line, std::move(name)});
    }
    // In file order: the readers' notices and the fitting's interleave by line.
    notices->insert(notices->end(), reading.begin(), reading.end());
    notices->insert(notices->end(), fitting.begin(), fitting.end());
    std::stable_sort(notices->begin(), notices->end(), [](const Notice& a, const Notice& b) {
        return (a.line == 0 ? 1 << 30 : a.line) < (b.line == 0 ? 1 << 30 : b.line);
    });
    return true;
}

} // namespace contacts
