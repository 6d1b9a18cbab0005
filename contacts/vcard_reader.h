// Reading vCard files (2.1, 3.0 and 4.0) into their properties.
//
// The reader undoes what the formats do to text on the way into a file: folded lines (a line
// starting with a blank continues the one before), quoted-printable values with their soft line
// breaks (2.1), 8-bit values in the character set a CHARSET parameter names (2.1), and quoted
// parameter values with their ^-escapes (4.0). Backslash escapes inside values are left in place,
// since where a value splits into components depends on the property (see Components and Text).
#pragma once

#include "contacts/contact.h"

#include <string>
#include <string_view>
#include <vector>

namespace contacts {

struct VCardParameter {
    std::string name;                // upper case; a bare 2.1 parameter (TEL;HOME) is a TYPE
    std::vector<std::string> values; // a list parameter split at its commas
};

struct VCardProperty {
    int line = 0;
    std::string group; // "item1" of item1.TEL, or empty
    std::string name;  // upper case
    std::vector<VCardParameter> parameters;
    std::string value;   // UTF-8, backslash escapes kept
    bool binary = false; // base64 data (a photo, a sound): not text

    // The values of every parameter of that name (TYPE may come several times).
    std::vector<std::string> values_of(std::string_view parameter) const;
    bool has(std::string_view parameter) const;
};

struct VCard {
    int line = 0;        // the BEGIN:VCARD line
    std::string version; // "2.1", "3.0", "4.0"
    std::vector<VCardProperty> properties;
};

// Whether the file begins (after blank lines and a byte order mark) with BEGIN:VCARD.
bool LooksLikeVCard(std::string_view bytes);

// Every card the file holds. A card that cannot be read (a line that is no property, a card
// without its END:VCARD) is left out, and an error with its line goes into *notices; so does
// text outside the cards.
std::vector<VCard> ReadVCards(std::string_view bytes, Notices* notices);

// A structured value (N, ADR, ORG) split at its unescaped semicolons, each part unescaped.
std::vector<std::string> Components(std::string_view value, const std::string& version);
// A list value (CATEGORIES, NICKNAME) split at its unescaped commas, each part unescaped.
std::vector<std::string> ListValues(std::string_view value, const std::string& version);
// A text value unescaped: \n is a line break, \\ \, \; stand for themselves.
std::string Text(std::string_view value, const std::string& version);

} // namespace contacts
