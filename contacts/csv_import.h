// What a CSV file of contacts gives the book. The first row names the columns; the columns of the
// common exports are recognised by those names, in the spellings of the programs that write them:
// the name (Name, Display Name, or First/Middle/Last Name and their kin), phone columns with the
// type their name or a type column gives (Home Phone, Business Fax, Phone 1 - Value with
// Phone 1 - Type), e-mail, notes, and a quick-list mark (Quick list, Starred, or a "starred"
// label). Every other column goes into the notes as "Header: value", so nothing is dropped.
#pragma once

#include "contacts/contact.h"

#include <string>
#include <string_view>
#include <vector>

namespace contacts {

// False, with *why, when the file is no CSV file of contacts: no header row naming a column that
// could give a card its name or number.
bool ReadCsvContacts(std::string_view bytes, std::vector<Contact>* contacts, Notices* notices,
                     std::string* why);

} // namespace contacts
