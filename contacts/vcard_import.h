// What a vCard gives the book: its name (FN, or N when FN is missing), its preferred number as the
// phone# with its type, every other field as a labelled line of the notes ("work: 555 1234",
// "email: anna@example.org"), its NOTE as the notes' own text, and the quick-list mark of a
// favourite. Pictures, sounds and keys have no place on a card; they are counted, not kept.
#pragma once

#include "contacts/contact.h"
#include "contacts/vcard_reader.h"

namespace contacts {

// The parameter in which a written vCard keeps a phone type that its TYPE values would not give
// back exactly.
inline constexpr const char* kExactTypeParameter = "X-CONTALO-TYPE";

Contact ContactFromVCard(const VCard& card, int* left_out);

} // namespace contacts
