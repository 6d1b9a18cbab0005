// Importing a file of contacts: a vCard file or a CSV file, told apart by the file's extension
// (.vcf, .vcard; .csv, .tsv, .txt) or else by its first line, read and fitted into cards.
#pragma once

#include "contacts/book_entries.h"
#include "contacts/contact.h"

#include <string>
#include <string_view>
#include <vector>

namespace contacts {

// False, with *why, when the file is neither a vCard nor a CSV file of contacts. Otherwise the
// cards it gives, and in *notices what had to change or could not be read, in file order.
bool ImportContacts(std::string_view bytes, std::string_view file_name, std::vector<ImportedCard>* cards,
                    Notices* notices, std::string* why);

} // namespace contacts
