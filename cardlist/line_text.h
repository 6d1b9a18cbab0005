// The texts the card list composes from a Card: the line text that the list box stores and sorts
// by, and the phone column of the two-column layout.
#pragma once

#include "store/card_store.h"

#include <cstddef>

// A card has no phone# when it is empty or "n/a" in any letter case.
bool HasPhone(const Card& card);

// "name,   phone#,   type", "name,   phone#" without the type, or "name,   no phone".
void ComposeLineText(const Card& card, bool show_phone_type, char* text, std::size_t size);

// What the phone column shows: "phone#,   (type)", the phone# alone without the type, or "no phone".
void ComposePhoneColumn(const Card& card, bool show_phone_type, char* text, std::size_t size);

// Where the phone column starts, from the start of the name: the name's width and 20 pixels more, or
// the common name column when that is wider.
constexpr unsigned PhoneColumnOffset(unsigned name_width, unsigned name_column_width) {
    return name_width + 20 > name_column_width ? name_width + 20 : name_column_width;
}
