// Phone types between the book and other programs. The book keeps one word or a few ("home",
// "work", "car", or the user's own, as the card entry dialog stores them); vCards and CSV files
// label numbers with lists of words (TYPE=HOME,VOICE,PREF; "* Mobile"; "Business Fax").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace contacts {

struct PhoneKind {
    std::string type;       // for the card: "home", "work", "car", other words, or empty
    bool preferred = false; // the words marked the number as the main one
};

// The kind that a list of label words gives. Words that only say "a number" (voice, tel, other)
// or "the main one" (pref, primary, a leading "*") carry no type; business and office mean work;
// the words of the vCard standard are written in lower case, anyone else's as they stand.
PhoneKind PhoneKindFromWords(const std::vector<std::string>& words);

// The TYPE values a card's phone type is written as: its words, or the type whole when it is not
// a list of plain words. *exact is set when reading those values back would not give the type
// exactly (a "Work" of the user's own, a "pref"), so that the writer adds the type as it stands.
std::vector<std::string> TypeValuesForPhoneType(std::string_view type, bool* exact);

} // namespace contacts
